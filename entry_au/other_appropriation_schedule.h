#pragma once
// frmOthAppr, "OTHER APPROPRIATION": the Australian P&L's total other
// appropriation (StatPLArr aus::pl::Av_Approp) broken into the transfer from
// reserves, ordinary and preference dividends and the transfer to reserves,
// one column per shown period. Opened modally from the statutory P&L screen;
// its Close stores aus::pl::Trans_Fr_Res, OrdDiv, PrefDiv, Trans_To_Res and
// Av_Approp of every shown period (the blank rows after Trans_Fr_Res and
// Trans_To_Res untouched) and puts each total into the screen's TotAvailApp
// cell.

#include "statpl_parent.h"
#include "year_column_dialog.h"

namespace qv {

class frmOthAppr : public YearColumnDialog {
  Q_OBJECT

 public:
  frmOthAppr(AppState& state, StatPLParent& parent);

  enum Row : int { kYear, kTransFrRes, kOrdDiv, kPrefDiv, kTransToRes, kTotAvailApp };

  void Display_OthApprop_Details();
  // Total of a column: transfer from reserves - (preference + ordinary dividends + transfer to reserves).
  void Calc_TotOthApprop(int col);

 protected:
  void display() override { Display_OthApprop_Details(); }
  void recompute_column(int col) override { Calc_TotOthApprop(col); }
  void store_column(int col, int16_t period) override;
  void push_column(int col) override;

 private:
  StatPLParent& parent_;
};

}  // namespace qv

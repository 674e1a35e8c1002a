#pragma once
// frmInterest, "INTEREST": interest on overdraft, short-term and long-term
// debt, their total, the capitalised interest and the net interest paid of
// the shown periods, with the switch box of the capitalised-interest
// adjustment. Opened modally from the expenses schedule; its Close stores
// aus::pl::ODInt, STInt, LTInt, Tot_Int, CapInt and Net_Int of every shown
// period, puts each net interest into the parent's NetInterest cell and
// stores the switch.

#include "year_column_dialog.h"

namespace qv {

class frmInterest : public YearColumnDialog {
  Q_OBJECT

 public:
  // `parent`: the grid whose NetInterest cells take the net interest.
  frmInterest(AppState& state, YearColumnGrid& parent);

  enum Row : int { kYear, kODInt, kSTInt, kLTInt, kTotInt, kCapInt, kNetInt };

  void Display_Interest_Details();
  // Total of the three lines, and net of the capitalised interest.
  void Calc_TotInt(int col);

 protected:
  void display() override { Display_Interest_Details(); }
  void recompute_column(int col) override { Calc_TotInt(col); }
  void store_column(int col, int16_t period) override;
  void push_column(int col) override;

 private:
  YearColumnGrid& parent_;
};

}  // namespace qv

#pragma once
// Y1ExtItems: the extraordinary items of the shown periods (profit or loss
// before tax, its income tax and the net amount) and the choice whether the
// statutory P&L screen shows them before or after the operating profit after
// tax (Disp_Before). Opened modally from the screen's two net extraordinary
// items buttons; captions follow the analyst's extraordinary-items label. Its
// Close stores aus::pl::Ext_Prof, Ext_Tax and NetExtItems_B of every shown
// period, rewrites the screen's after-tax cells of each column, sets
// Disp_Before and the caption of the screen's lblOpProf.

#include "statpl_parent.h"
#include "year_column_dialog.h"

class QGroupBox;
class QRadioButton;

namespace qv {

class Y1ExtItems : public YearColumnDialog {
  Q_OBJECT

 public:
  Y1ExtItems(AppState& state, StatPLParent& parent);

  enum Row : int { kYear, kMonth, kProfExt, kIncTax, kProfAT };

  QRadioButton* optBefore() { return optBefore_; }
  QRadioButton* optAfter() { return optAfter_; }
  QGroupBox* Frame1() { return Frame1_; }

  void Display_Extraord_Details();
  // ProfAT := ProfExt - IncTax; marks the screen edited.
  void Calc_ProfAT(int col);
  // Writes column col (from 1) of the P&L screen from its operating profit,
  // minority interest, the stored income tax of the period and ProfAT.
  void Update_OpProf_Details(int col, int16_t period);

 protected:
  void display() override;
  void recompute_column(int col) override { Calc_ProfAT(col); }
  void store_column(int col, int16_t period) override;
  void push_column(int col) override { Update_OpProf_Details(col + 1, grid().period(col)); }
  void finish_close() override;

 private:
  void Display_Extraord_Labels();

  StatPLParent& parent_;
  QGroupBox* Frame1_;
  QRadioButton* optBefore_;
  QRadioButton* optAfter_;
};

}  // namespace qv

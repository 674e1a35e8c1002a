#pragma once
// frmY1CL, "Current Liabilities": the current liabilities of the shown
// periods, one column of 16 cells each: creditors, accruals, equity loans,
// the debt items, the total of other funds (read-only, set by the provisions
// schedule behind "&Provisions", never stored here), income in advance, other
// current liabilities and the total (BSArr aus::bs::TCL). One switch box:
// income in advance. Shown modally by the balance sheet summary. The lines
// are aus::bs::kCurrentLiabilities, shown over the company's document
// (aus_balance_section.h).

#include "aus_balance_section.h"
#include "aus_rows.h"
#include "balance_sheet_parents.h"

class QCheckBox;

namespace qv {

class frmY1CL : public AusBalanceSheetSection, public GridSectionParent<CurrentLiabilitiesParent> {
  Q_OBJECT

 public:
  frmY1CL(AppState& state, BalanceSummaryParent& summary);

  QCheckBox* chkAdvInc() { return chkAdvInc_; }
  QPushButton* Command2() { return grid().button(grid_row_of(aus::bs::TOF)); }

  // The total of column i: the 14 cells between the heading and the total;
  // DataChanged := 1.
  void Calc_TCL_Details(int i) { work_out_column(i); }

 protected:
  void recompute_column(int col) override { Calc_TCL_Details(col); }

 private:
  QCheckBox* chkAdvInc_;
};

}  // namespace qv

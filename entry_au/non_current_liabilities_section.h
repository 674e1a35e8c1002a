#pragma once
// frmY1NCL, "Non-Current Liabilities": the non-current liabilities of the
// shown periods, one column of 14 cells each: creditors, equity loans, the
// debt items, the provisions total (read-only, set by the provisions schedule
// behind "&Provisions", never stored here), other non-current liabilities,
// income in advance and the total (BSArr aus::bs::TNCL). One switch box:
// income in advance. Shown modally by the balance sheet summary; the lines
// are aus::bs::kNonCurrentLiabilities, shown over the company's document
// (aus_balance_section.h). After its close the main window is enabled again.

#include "aus_balance_section.h"
#include "aus_rows.h"
#include "balance_sheet_parents.h"

class QCheckBox;

namespace qv {

class frmY1NCL : public AusBalanceSheetSection, public GridSectionParent<NonCurrentLiabilitiesParent> {
  Q_OBJECT

 public:
  frmY1NCL(AppState& state, BalanceSummaryParent& summary);

  QCheckBox* chkAdvInc() { return chkAdvInc_; }
  QPushButton* cmdProvision() { return grid().button(grid_row_of(aus::bs::TotProv_NCL)); }

  // The total of column i: the 12 cells between the heading and the total;
  // DataChanged := 1.
  void Calc_TNCL_Details(int i) { work_out_column(i); }

 protected:
  void recompute_column(int col) override { Calc_TNCL_Details(col); }
  void finish_close() override;

 private:
  QCheckBox* chkAdvInc_;
};

}  // namespace qv

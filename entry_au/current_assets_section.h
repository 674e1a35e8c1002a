#pragma once
// frmY1CA, "Current Assets": the current assets of the shown periods, one
// column of 14 cells each: trade debtors less the provision for doubtful
// debts (net debtors), eight further items, the net stock (read-only, set by
// the stock schedule behind "Net &Stock", never stored here) and the total
// (BSArr aus::bs::TCA). Three switch boxes: provision for doubtful debts,
// deferred expenditure and unearned income. Shown modally by the balance
// sheet summary. The lines are aus::bs::kCurrentAssets, shown over the
// company's document (aus_balance_section.h).

#include "aus_balance_section.h"
#include "aus_rows.h"
#include "balance_sheet_parents.h"

class QCheckBox;

namespace qv {

class frmY1CA : public AusBalanceSheetSection, public GridSectionParent<CurrentAssetsParent> {
  Q_OBJECT

 public:
  frmY1CA(AppState& state, BalanceSummaryParent& summary);

  QCheckBox* chkProvDDebt() { return chkProvDDebt_; }
  QCheckBox* chkDefExp() { return chkDefExp_; }
  QCheckBox* chkUnInc() { return chkUnInc_; }
  QPushButton* cmdStock() { return grid().button(grid_row_of(aus::bs::NetStock)); }

  // Net debtors (Dtors - DDebt) and the total of column i; DataChanged := 1.
  void Calc_TCA_Details(int i) { work_out_column(i); }

 protected:
  void recompute_column(int col) override { Calc_TCA_Details(col); }

 private:
  QCheckBox* chkProvDDebt_;
  QCheckBox* chkDefExp_;
  QCheckBox* chkUnInc_;
};

}  // namespace qv

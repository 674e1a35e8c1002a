#pragma once
// frmY1CA, "Current Assets": the current assets of the shown periods, one
// column of 14 cells each: trade debtors less the provision for doubtful
// debts (net debtors), eight further items, the net stock (read-only, set by
// the stock schedule behind "Net &Stock", never stored here) and the total
// (BSArr aus::bs::TCA). Three switch boxes: provision for doubtful debts,
// deferred expenditure and unearned income. Shown modally by the balance
// sheet summary; the close of balance_sheet_section.h.

#include "balance_sheet_parents.h"
#include "balance_sheet_section.h"

class QCheckBox;

namespace qv {

class frmY1CA : public BalanceSheetSection, public GridSectionParent<CurrentAssetsParent> {
  Q_OBJECT

 public:
  frmY1CA(AppState& state, BalanceSummaryParent& summary);

  enum Row : int {
    kYear, kDtors, kDDebt, kNetDDebt, kOthDtors, kLoans_Eqty, kLoans_Debt, kShrtTrmDep, kDefExp, kCash, kStock,
    kUnearnInc, kOthCA, kTCA
  };

  QCheckBox* chkProvDDebt() { return chkProvDDebt_; }
  QCheckBox* chkDefExp() { return chkDefExp_; }
  QCheckBox* chkUnInc() { return chkUnInc_; }
  QPushButton* cmdStock() { return grid().button(kStock); }

  // Net debtors (Dtors - DDebt) and the total of column i; DataChanged := 1.
  void Calc_TCA_Details(int i);

 protected:
  void recompute_column(int col) override { Calc_TCA_Details(col); }

 private:
  QCheckBox* chkProvDDebt_;
  QCheckBox* chkDefExp_;
  QCheckBox* chkUnInc_;
};

}  // namespace qv

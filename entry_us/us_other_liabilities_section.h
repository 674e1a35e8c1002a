#pragma once
// frmY1NCL_US, "Other Liabilities": the other (non-current) liabilities of a
// US company for the shown periods, one column of 19 cells each: accounts
// payable (BSArr 117), the employee compensation and benefits (118, kept by
// the pension schedule behind "Employee Compen.&&Ben."), ten more typed
// lines (119-128), the total provisions (138, kept by the provisions
// schedule behind "&Provisions"; counted, never stored here), four typed
// lines (140-143) and the total (145) of the 17 amounts. Four switch boxes
// chkBox(0-3): PrepaidPension, TermBenAccrued_NCL, DefCompLiab_CL (the one
// switch of both liabilities sections) and AdvInc_NCL. Keys in a line mark
// nothing: the column's recomputation does.
//
// Shown modally by the US summary (CmdBttn(3)). Close stores the rows
// us::bs::AccntPayable_NCL to Oth_Dbt_NCL, OthLiab to OthCommitment and TOL
// of the shown periods and the boxes, writes the summary's TNCL from its
// total and TCL from BSArr us::bs::TCL, and sets DataChanged. The pension
// schedule opens with CurScrn 3; afterwards the employee compensation and
// the total show us::bs::EmplCompBen_NCL and us::bs::TOL as the schedule
// left them.

#include <array>

#include "balance_sheet_parents.h"
#include "us_balance_section.h"

class QCheckBox;

namespace qv {

class frmY1NCL_US : public UsBalanceSheetSection, public GridSectionParent<NonCurrentLiabilitiesParent> {
  Q_OBJECT

 public:
  frmY1NCL_US(AppState& state, BalanceSummaryParent& summary);

  enum Row : int {
    kYear, kAccPayable, kEmpComp, kTermBenAccrued, kDefCompLiab, kLoansEqty, kLoansDebt, kBnkLoans, kTrmLoans,
    kBillFac, kLeases, kHire, kOthDebt, kTotProv, kOthNCL, kAdvInc, kMinInterest, kOthCommit, kTNCL
  };

  QCheckBox* chkBox(int index) { return chkBox_.at(static_cast<size_t>(index)); }
  QPushButton* cmdEmpCompBen() { return grid().button(kEmpComp); }
  QPushButton* cmdProvision() { return grid().button(kTotProv); }

  // TNCL := the 17 amounts of column i (from 0); DataChanged := 1.
  void Calc_TNCL_Details(int i);

 protected:
  void recompute_column(int col) override { Calc_TNCL_Details(col); }
  void show_schedule(BalanceSchedule schedule) override;

 private:
  std::array<QCheckBox*, 4> chkBox_{};
};

}  // namespace qv

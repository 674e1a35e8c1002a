#pragma once
// frmY1CL_US, "Current Liabilities": the current liabilities of a US
// company for the shown periods, one column of 19 cells each: accounts
// payable (BSArr 83), the employee compensation and benefits (84, kept by
// the pension schedule behind "EmployeeCompen.&&Ben."), twelve more typed
// lines (85-96), the total provisions (109, kept by the provisions schedule
// behind "&Provisions"; counted, never stored here), income in advance and
// other current liabilities (111, 112) and the total (114) of the 17
// amounts. Four switch boxes chkBox(0-3): PrepaidPension, TermBenAccrued_CL,
// DefCompLiab_CL (the one switch of both liabilities sections) and
// AdvInc_CL.
//
// Shown modally by the US summary (CmdBttn(2)). Close stores the rows
// us::bs::AccntPayable_CL to Oth_Dbt_CL, DefdCredit_CL, Oth_CL and TCL of
// the shown periods and the boxes, writes the summary's TCL from its total
// and TNCL from BSArr us::bs::TOL, and sets DataChanged. The pension
// schedule opens with CurScrn 2; afterwards the employee compensation and
// the total show us::bs::EmplCompBen_CL and us::bs::TCL as the schedule left
// them.
//
// The section's lines are us::bs::kCurrentLiabilities (us_balance_sections.h);
// its total is worked out by the section's rule (section_rules.h), the one
// the company's document works the total out by.

#include <array>

#include "balance_sheet_parents.h"
#include "us_balance_section.h"

class QCheckBox;

namespace qv {

class frmY1CL_US : public UsBalanceSheetSection, public GridSectionParent<CurrentLiabilitiesParent> {
  Q_OBJECT

 public:
  frmY1CL_US(AppState& state, BalanceSummaryParent& summary);

  enum Row : int {
    kYear, kAccPayable, kEmpComp, kTermBenAccrd, kDefCompLiab, kOthAccPayable, kAccruals, kLoansEqty, kBnkODrft,
    kBnkLoans, kTrmLoans, kBillFac, kLeases, kHire, kOthDebt, kTotOF, kAdvInc, kOthCL, kTCL
  };

  QCheckBox* chkBox(int index) { return chkBox_.at(static_cast<size_t>(index)); }
  QPushButton* cmdEmpCompBen() { return grid().button(kEmpComp); }
  QPushButton* Command2() { return grid().button(kTotOF); }

  // TCL := the 17 amounts of column i (from 0); DataChanged := 1.
  void Calc_TCL_Details(int i);

 protected:
  void recompute_column(int col) override { Calc_TCL_Details(col); }
  void show_schedule(BalanceSchedule schedule) override;

 private:
  std::array<QCheckBox*, 4> chkBox_{};
};

}  // namespace qv

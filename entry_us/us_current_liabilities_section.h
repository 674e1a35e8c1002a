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
// Shown modally by the US summary (CmdBttn(2)). The section's lines are
// us::bs::kCurrentLiabilities (us_balance_sections.h): the grid shows them
// through a StatementSectionModel over the company's document. While the
// analyst types, the column's total shows what the section's rule
// (section_rules.h) makes of the typed figures; Close hands the figures
// typed into each shown column to the document, which stores them and works
// out the period's total, stores the boxes, writes the summary's TCL from
// its total and TNCL from BSArr us::bs::TOL, and sets DataChanged. The
// pension schedule opens with CurScrn 2 and stores the employee
// compensation itself; afterwards that line and the total show
// us::bs::EmplCompBen_CL and us::bs::TCL as the schedule left them. The
// provisions schedule stores its lines and total itself and moves the
// section's provisions cell and total by its change.

#include "balance_sheet_parents.h"
#include "us_liabilities_section.h"
#include "us_rows.h"

namespace qv {

class frmY1CL_US : public UsLiabilitiesSection, public GridSectionParent<CurrentLiabilitiesParent> {
  Q_OBJECT

 public:
  frmY1CL_US(AppState& state, BalanceSummaryParent& summary);

  QPushButton* Command2() { return grid().button(grid_row_of(us::bs::TotProv_CL)); }

 protected:
  void show_provisions() override;
};

}  // namespace qv

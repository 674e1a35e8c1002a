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
// Shown modally by the US summary (CmdBttn(3)). The section's lines are
// us::bs::kOtherLiabilities (us_balance_sections.h): the grid shows them
// through a StatementSectionModel over the company's document. While the
// analyst types, the column's total shows what the section's rule
// (section_rules.h) makes of the typed figures; Close hands the figures
// typed into each shown column to the document, which stores them and works
// out the period's total, stores the boxes, writes the summary's TNCL from
// its total and TCL from BSArr us::bs::TCL, and sets DataChanged. The
// pension schedule opens with CurScrn 3 and stores the employee
// compensation itself; afterwards that line and the total show
// us::bs::EmplCompBen_NCL and us::bs::TOL as the schedule left them. The
// provisions schedule stores its lines and total itself and moves the
// section's provisions cell and total by its change.

#include "balance_sheet_parents.h"
#include "us_liabilities_section.h"
#include "us_rows.h"

namespace qv {

class frmY1NCL_US : public UsLiabilitiesSection, public GridSectionParent<NonCurrentLiabilitiesParent> {
  Q_OBJECT

 public:
  frmY1NCL_US(AppState& state, BalanceSummaryParent& summary);

  QPushButton* cmdProvision() { return grid().button(grid_row_of(us::bs::TotProv_NCL)); }

 protected:
  void show_provisions() override;
};

}  // namespace qv

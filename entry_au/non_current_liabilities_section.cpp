/*
 * Puts the non-current liabilities lines into a balance sheet section window, with a heading over
 * the debt lines, a box for income in advance and a button to the provisions schedule. The
 * constructor adds these to the placed rows and then calls Load.
 */
#include "non_current_liabilities_section.h"

#include <QPushButton>

#include "aus_balance_sections.h"

namespace qv {
namespace {

std::vector<GridRow> non_current_liabilities_rows() {
  static constexpr int kTops[] = {45,   555,  900,  1530, 1890, 2250, 2610,
                                  2970, 3330, 3690, 4140, 4590, 4950, 5400};
  std::vector<GridRow> rows = Placed_Section_Rows(aus::bs::kNonCurrentLiabilities, kTops);
  for (GridRow& row : rows)
    if (row.kind == CellKind::Entry) row.key_form = KeyForm::B;
  return rows;
}

}  // namespace

frmY1NCL::frmY1NCL(AppState& state, BalanceSummaryParent& summary)
    : AusBalanceSheetSection(state, aus::bs::kNonCurrentLiabilities, non_current_liabilities_rows(), summary,
                             "frmY1NCL", "Non-Current Liabilities"),
      GridSectionParent(this) {
  // The two rows bound the debt lines that stand under the heading; grid_row_of turns the
  // section's item numbers into grid rows, so they follow the section's layout.
  indent_under_heading("lblDebt", "DEBT", 1260, grid_row_of(aus::bs::Loans_Debt_NCL),
                       grid_row_of(aus::bs::Oth_Dbt_NCL));
  chkAdvInc_ = add_switch_box("chkAdvInc", state.engine.Switches.AdvInc_NCL, grid_row_of(aus::bs::AdvInc_NCL));
  schedule_button(grid_row_of(aus::bs::TotProv_NCL), "cmdProvision", BalanceSchedule::Provisions);
  Load();
}

void frmY1NCL::finish_close() {
  // Leaving the section enables the main window again.
  if (QWidget* main = summary().widget()->window()) main->setEnabled(true);
}

}  // namespace qv

/*
 * Sets up the current liabilities dialog on the shared section base. A row table is built first
 * and handed to the base constructor; the constructor body then adds the heading, switch box and
 * schedule button, and calls Load once they exist. The order of these calls matters for the tab
 * order.
 */
#include "current_liabilities_section.h"

#include <QPushButton>

#include "aus_balance_sections.h"

namespace qv {
namespace {

std::vector<GridRow> current_liabilities_rows() {
  static constexpr int kTops[] = {45,   450,  810,  1170, 1530, 1980, 2340, 2700,
                                  3060, 3420, 3780, 4140, 4500, 4860, 5220, 5580};
  std::vector<GridRow> rows = Placed_Section_Rows(aus::bs::kCurrentLiabilities, kTops);
  // Rows are looked up by item, so the height stays with its line if the section is reordered.
  for (int16_t item : {aus::bs::LoansEqty, aus::bs::TOF})
    rows[static_cast<size_t>(Section_Grid_Row(aus::bs::kCurrentLiabilities, item))].height = 330;
  return rows;
}

}  // namespace

frmY1CL::frmY1CL(AppState& state, BalanceSummaryParent& summary)
    : AusBalanceSheetSection(state, aus::bs::kCurrentLiabilities, current_liabilities_rows(), summary, "frmY1CL",
                             "Current Liabilities"),
      GridSectionParent(this) {
  indent_under_heading("lblDebt", "DEBT", 1770, grid_row_of(aus::bs::Ov_Draft), grid_row_of(aus::bs::Oth_Dbt_CL));
  chkAdvInc_ = add_switch_box("chkAdvInc", state.engine.Switches.AdvInc_CL, grid_row_of(aus::bs::AdvInc_CL));
  // Called before the button is added, which puts Close ahead of it.
  close_in_tab_order();
  // The Provisions button comes last in the tab order.
  grid().add_trailing_control(schedule_button(grid_row_of(aus::bs::TOF), "Command2", BalanceSchedule::OtherFunds));
  Load();
}

}  // namespace qv

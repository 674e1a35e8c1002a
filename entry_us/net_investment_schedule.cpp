/*
 * Shows the US net investment gains and losses as a waited-for schedule over the equity-change
 * table, with filling the grid, previewing a column and storing it all passing through the same
 * section_.
 */
#include "net_investment_schedule.h"

#include "section_grid_rows.h"
#include "us_rows.h"

namespace qv {
namespace {

namespace ce = us::ce;

std::vector<GridRow> net_investment_rows() {
  constexpr int kTops[] = {135, 585, 945, 1305, 1770, 2130, 2490, 2925};
  auto rows = Period_Schedule_Grid_Rows(ce::kNetInvestment, false, "YEAR", kTops);
  return rows;
}

}  // namespace

frmNetInv_US::frmNetInv_US(AppState& state, QWidget* over)
    : USIncomeSchedule(state, net_investment_rows(), CloseSequence::Guarded, state.engine.ChangeEqtyArr, over,
                       Showing::Waited) {
  set_design("frmNetInv_US", "Net Investments Gains (Losses)", 3000, 3465);
  AdjustmentSwitches& s = state.engine.Switches;
  add_box(0, s.InvGain, kInvGain);
  add_box(1, s.UnrealInvGain, kUnrealInvGain);
  Load();
}

void frmNetInv_US::display() { show_section(section_); }

void frmNetInv_US::Calc_NetInvest_Details(int col) {
  YearColumnGrid& g = grid();
  section_.show_preview(g, col, [&g](int16_t item) {
    // A heading is skipped even if its us_row matches, so the item maps to a figure row; -1 means
    // none shows it.
    for (int r = 0; r < g.k(); ++r)
      if (g.row(r).us_row == item && g.row(r).kind != CellKind::Heading) return r;
    return -1;
  });
  // Set on every call, even if no figure moved; storing is left to store_column.
  state().company.DataChanged = 1;
}

void frmNetInv_US::store_column(int col, int16_t period) { section_.store(state(), col, period); }

}  // namespace qv

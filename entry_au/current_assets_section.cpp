#include "current_assets_section.h"

#include <QPushButton>

#include "aus_balance_sections.h"

namespace qv {
namespace {

std::vector<GridRow> current_assets_rows() {
  static constexpr int kTops[] = {45,   495,  855,  1215, 1575, 1935, 2295,
                                  2655, 3015, 3375, 3735, 4095, 4455, 4905};
  std::vector<GridRow> rows = Placed_Section_Rows(aus::bs::kCurrentAssets, kTops);
  // Filled only by the stock schedule, yet handled as an entry cell: an
  // arrow recomputes the column, any key marks the screen edited.
  rows[static_cast<size_t>(Section_Grid_Row(aus::bs::kCurrentAssets, aus::bs::NetStock))].entry_keys = true;
  return rows;
}

}  // namespace

frmY1CA::frmY1CA(AppState& state, BalanceSummaryParent& summary)
    : AusBalanceSheetSection(state, aus::bs::kCurrentAssets, current_assets_rows(), summary, "frmY1CA",
                             "Current Assets"),
      GridSectionParent(this) {
  AdjustmentSwitches& s = state.engine.Switches;
  // Tab order after the cells as designed.
  chkUnInc_ = add_switch_box("chkUnInc", s.UnearnInc_CA, grid_row_of(aus::bs::UnearnInc_CA));
  chkDefExp_ = add_switch_box("chkDefExp", s.DefExp, grid_row_of(aus::bs::DefExp_CA));
  grid().add_trailing_control(
      schedule_button(grid_row_of(aus::bs::NetStock), "cmdStock", BalanceSchedule::Stock));
  chkProvDDebt_ = add_switch_box("chkProvDDebt", s.Prov_DDebts, grid_row_of(aus::bs::Prov_DDebts));
  Load();
}

}  // namespace qv

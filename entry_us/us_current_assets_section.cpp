/*
 * Sets up the current assets window on the shared balance-sheet section: the constructor applies
 * the design, ties six boxes to the engine's switches, adds the schedule buttons and loads last,
 * once the controls exist.
 */
#include "us_current_assets_section.h"

#include <QCheckBox>
#include <QPushButton>

#include "us_balance_sections.h"
#include "us_rows.h"

namespace qv {
frmY1CA_US::frmY1CA_US(AppState& state, BalanceSummaryParent& summary)
    : UsBalanceSheetSection(state, us::bs::kCurrentAssets, Section_Grid_Rows(us::bs::kCurrentAssets, false), summary),
      GridSectionParent(this) {
  Design_Us_Section(*this, "frmY1CA_US", "Current Assets", 46);
  AdjustmentSwitches& s = state.engine.Switches;
  // The order fixes each box's index: PrepaidPension must stay at 2, which add_pension_button
  // takes below, and DefIncTax_CA at 5, where the loop passes true.
  const std::pair<int16_t*, int16_t> boxes[] = {
      {&s.Prov_DDebts, us::bs::AllowDbtfulAccnt},     {&s.DefExp, us::bs::DefExp_CA},
      {&s.PrepaidPension, us::bs::PrepaidPension_CA}, {&s.OthDefDebit_CA, us::bs::OthDefDebit_CA},
      {&s.UnearnInc_CA, us::bs::UnearnInc_CA},        {&s.DefIncTax_CA, us::bs::DefIncTax_CA}};
  for (size_t i = 0; i < chkBox_.size(); ++i)
    chkBox_[i] =
        add_switch_box("chkBox_" + std::to_string(i), *boxes[i].first, grid_row_of(boxes[i].second), i == 5);
  grid().add_trailing_control(schedule_button(grid_row_of(us::bs::NetStock), "cmdStock", BalanceSchedule::Stock));
  add_pension_button(*cmdPrepaidPen(), "cmdPrepaidPen", 0, *chkBox_[2]);
  Load();
}

}  // namespace qv

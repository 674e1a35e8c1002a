#include "us_liabilities_section.h"

#include <string>

#include <QCheckBox>
#include <QPushButton>

namespace qv {

UsLiabilitiesSection::UsLiabilitiesSection(AppState& state, SectionLines lines, std::vector<GridRow> rows,
                                           BalanceSummaryParent& summary, const UsLiabilitiesControls& controls)
    : UsBalanceSheetSection(state, lines, std::move(rows), summary), controls_(controls) {}

void UsLiabilitiesSection::add_controls() {
  AdjustmentSwitches& s = state().engine.Switches;
  for (size_t i = 0; i < chkBox_.size(); ++i)
    chkBox_[i] =
        add_switch_box("chkBox_" + std::to_string(i), s.*controls_.switches[i], grid_row_of(controls_.items[i]));
  add_pension_button(*cmdEmpCompBen(), "cmdEmpCompBen", controls_.pension_screen, *chkBox_[0]);
  grid().add_trailing_control(
      schedule_button(grid_row_of(controls_.provisions_item), controls_.provisions_name, controls_.provisions));
}

}  // namespace qv

#include "us_liabilities_section.h"

#include <string>

#include <QCheckBox>
#include <QPushButton>

#include "adjustment_switches.h"
#include "us_balance_sections.h"
#include "us_rows.h"

namespace qv {

// A side's lines, the boxes' switches and the lines they stand beside (in
// box order, the first the employee compensation's), the pension schedule's
// CurScrn, and the provisions button: its line, its name and its schedule.
struct UsLiabilitiesControls {
  SectionLines lines;
  std::array<int16_t AdjustmentSwitches::*, 4> switches;
  std::array<int16_t, 4> items;
  int16_t pension_screen;
  int16_t provisions_item;
  const char* provisions_name;
  BalanceSchedule provisions;
};

namespace {

using S = AdjustmentSwitches;
namespace ub = us::bs;

// The deferred compensation's box shows the one switch of both sides.
// clang-format off
const UsLiabilitiesControls kControls[] = {
    {ub::kCurrentLiabilities, {&S::PrepaidPension, &S::TermBenAccrued_CL, &S::DefCompLiab_CL, &S::AdvInc_CL},
     {ub::EmplCompBen_CL, ub::TermBenAccrued_CL, ub::DefCompLiab_CL, ub::DefdCredit_CL}, 2, ub::TotProv_CL,
     "Command2", BalanceSchedule::OtherFunds},
    {ub::kOtherLiabilities, {&S::PrepaidPension, &S::TermBenAccrued_NCL, &S::DefCompLiab_CL, &S::AdvInc_NCL},
     {ub::EmplCompBen_NCL, ub::TermBenAccrued_NCL, ub::DefCompLiab_NCL, ub::DefdCredit_NCL}, 3, ub::TotProv_NCL,
     "cmdProvision", BalanceSchedule::Provisions},
};
// clang-format on

}  // namespace

UsLiabilitiesSection::UsLiabilitiesSection(AppState& state, UsLiabilities side, std::vector<GridRow> rows,
                                           BalanceSummaryParent& summary)
    : UsBalanceSheetSection(state, kControls[static_cast<size_t>(side)].lines, std::move(rows), summary),
      controls_(kControls[static_cast<size_t>(side)]) {}

QPushButton* UsLiabilitiesSection::cmdEmpCompBen() { return grid().button(grid_row_of(controls_.items[0])); }

void UsLiabilitiesSection::add_controls() {
  AdjustmentSwitches& s = state().engine.Switches;
  for (size_t i = 0; i < chkBox_.size(); ++i)
    chkBox_[i] =
        add_switch_box("chkBox_" + std::to_string(i), s.*controls_.switches[i], grid_row_of(controls_.items[i]));
  add_pension_button(*cmdEmpCompBen(), "cmdEmpCompBen", controls_.pension_screen, *chkBox_[0]);
  grid().add_trailing_control(
      schedule_button(grid_row_of(controls_.provisions_item), controls_.provisions_name, controls_.provisions));
}

void UsLiabilitiesSection::show_schedule(BalanceSchedule schedule) {
  if (schedule == controls_.provisions) {
    show_provisions();
  } else {
    UsBalanceSheetSection::show_schedule(schedule);
  }
}

}  // namespace qv

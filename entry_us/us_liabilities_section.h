#pragma once
// What the two US liabilities sections (current and other) share: four
// switch boxes chkBox(0-3) beside their lines, the first the section's
// PrepaidPension box; the employee compensation's button, which opens the
// pension schedule for the section with that box; and the provisions
// button, which opens the section's provisions schedule.

#include <array>
#include <cstdint>
#include <vector>

#include "adjustment_switches.h"
#include "us_balance_section.h"

class QCheckBox;
class QPushButton;

namespace qv {

struct UsLiabilitiesControls {
  // The boxes' switches and the lines they stand beside, in box order; the
  // first line is the employee compensation's.
  std::array<int16_t AdjustmentSwitches::*, 4> switches;
  std::array<int16_t, 4> items;
  int16_t pension_screen;  // CurScrn of the pension schedule
  // The provisions button: its line, its name and the schedule it opens.
  int16_t provisions_item;
  const char* provisions_name;
  BalanceSchedule provisions;
};

class UsLiabilitiesSection : public UsBalanceSheetSection {
  Q_OBJECT

 public:
  // `controls` lives as long as the section.
  UsLiabilitiesSection(AppState& state, SectionLines lines, std::vector<GridRow> rows, BalanceSummaryParent& summary,
                       const UsLiabilitiesControls& controls);

  QCheckBox* chkBox(int index) { return chkBox_.at(static_cast<size_t>(index)); }
  QPushButton* cmdEmpCompBen() { return grid().button(grid_row_of(controls_.items[0])); }

 protected:
  // Before Load: the boxes, then the pension and provisions buttons.
  void add_controls();

 private:
  const UsLiabilitiesControls& controls_;
  std::array<QCheckBox*, 4> chkBox_{};
};

}  // namespace qv

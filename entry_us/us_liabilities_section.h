#pragma once
// What the two US liabilities sections (current and other) share: four
// switch boxes chkBox(0-3) beside their lines, the first the section's
// PrepaidPension box; the employee compensation's button, which opens the
// pension schedule for the section with that box; and the provisions
// button, which opens the section's provisions schedule.

#include <array>
#include <cstdint>
#include <vector>

#include "us_balance_section.h"

class QCheckBox;
class QPushButton;

namespace qv {

enum class UsLiabilities { Current, Other };

struct UsLiabilitiesControls;

class UsLiabilitiesSection : public UsBalanceSheetSection {
  Q_OBJECT

 public:
  // `rows` shows the section's lines (us::bs::kCurrentLiabilities or
  // us::bs::kOtherLiabilities).
  UsLiabilitiesSection(AppState& state, UsLiabilities side, std::vector<GridRow> rows, BalanceSummaryParent& summary);

  QCheckBox* chkBox(int index) { return chkBox_.at(static_cast<size_t>(index)); }
  QPushButton* cmdEmpCompBen();

 protected:
  // Before Load: the boxes, then the pension and provisions buttons.
  void add_controls();
  // The column's total (TCL or TNCL) := its 17 amounts, as typed;
  // DataChanged := 1.
  void recompute_column(int col) override { work_out_column(col); }
  void show_schedule(BalanceSchedule schedule) override;
  // Shows the side's provisions schedule modally over the section.
  virtual void show_provisions() = 0;

 private:
  const UsLiabilitiesControls& controls_;
  std::array<QCheckBox*, 4> chkBox_{};
};

}  // namespace qv

#pragma once
// The switch box of the statutory depreciation adjustments (DepExp_COGS,
// DepExp_OC and ProvDep switch together), as the cost of goods sold schedule
// and the non-current assets section show it: a press of the box does not
// toggle it; the analyst is asked, and the answer decides the switches and the
// tick.

#include <functional>

#include <QCheckBox>

#include "app_state.h"

namespace qv {

// A check box whose press (mouse or keyboard) runs a decision instead of
// toggling; the decision sets the tick itself.
class DecidingCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;
  std::function<void()> decide;

 protected:
  void nextCheckState() override {
    if (decide) decide();
  }
};

enum class DepreciationPress { Kept, SwitchedOff, SwitchedOn };

// The press of the box, `on` being the state it shows.
// On: asks whether to turn the trio off; OK -> DepExp_COGS, DepExp_OC and
// ProvDep := 0, DataChanged := 1, SwitchedOff.
// Off: asks whether to turn it on; OK -> Turn_Stat_Depreciation_Adj_On; when
// that succeeds, the capitalisation notice (Help: topic 29), FileChanged := 1,
// SwitchedOn. A refusal there has shown its own message.
// Cancel, or a refusal: Kept, nothing changed.
// A question_help_topic other than 0 gives both questions a Help button on
// that topic of the country's help file.
DepreciationPress Press_Depreciation_Box(AppState& state, bool on, int question_help_topic = 0);

}  // namespace qv

#pragma once
// The switch box of the statutory depreciation trio (DepExp_OC, DepExp_COGS,
// ProvDep), shown on the cost-of-goods-sold and other-expenses schedules. A
// press decides before the box changes: it asks, then switches the trio and
// the box follows.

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

enum class TrioChange { None, TurnedOff, TurnedOn };

// A press on the trio box, `on` telling whether the box's switch is on now.
// On: "Turning this adjustment OFF ..." (OK/Cancel); OK turns the three
// switches off and marks DataChanged. Off: "Turning this adjustment ON ..."
// (OK/Cancel); OK runs Turn_Stat_Depreciation_Adj_On, and when it accepted,
// shows the capitalisation message (Help topic 29) and marks FileChanged.
// Cancel, or a refused switch-on, changes nothing.
TrioChange Press_Depreciation_Trio(AppState& state, bool on);

}  // namespace qv

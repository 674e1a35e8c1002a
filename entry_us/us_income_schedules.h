#pragma once
// The income-side schedules behind the row buttons of the US statutory P&L
// screen: 0 frmSales_US (waited for), 2 frmOthInc_US, 3 frmInterest_US and
// 4 frmDiscontOp (beside the screen, the main window disabled while they
// are open), 5 frmExtItems_US (waited for). An error while one opens is
// reported at the command boundary and the main window stays usable.

#include <QWidget>

#include "app_state.h"
#include "statpl_us_parent.h"

namespace qv {

// Opens the schedule of cmdBttn(index); false for an index that has none here.
bool Open_US_Income_Schedule(AppState& state, StatPLUSParent& parent, int index, QWidget* over);

}  // namespace qv

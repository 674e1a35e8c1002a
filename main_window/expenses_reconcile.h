#pragma once
// The expenses reconciliation dialog frmReconcile for the Australian expenses
// screen Y1Costs: shown modally when Y1Costs closes while the detailed and
// automatic expenses of some period differ.

#include "app_state.h"
#include "expenses_schedule.h"
#include "statpl_screen.h"

namespace qv {

// Shows frmReconcile over the expenses screen and gives the answer chosen.
// "&Continue" has posted every difference to the fixed expenses (and shown
// the new figures in the screen's boxes); "O&ther" has ticked chkOther. The
// expenses screen's close does the rest (the strip colour, the unload); a
// dialog left without an answer counts as "&OK" (the screen stays open).
ReconcileAnswer Reconcile_Y1Costs(AppState& state, Y1Costs& expenses, StatPLFrm& statpl);

}  // namespace qv

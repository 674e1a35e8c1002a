#pragma once
// The Edit menu's three group commands: the EcnV family on, the CVA family on
// and every adjustment off, each leaving the switches as the catalogue's
// command columns say (state/adjustment_switches.h). Each is refused by the
// navigation guard, by the lock ("Adjustment File is locked. Changes not
// possible.") and by an asset record with the rolled-over mark; it asks
// first, and when it goes through it recalculates, refreshes the open screen
// and marks the company changed. DataChanged, the status tables and the
// locked set are not touched.

#include "adjustment_host.h"

namespace qv {

void Turn_ZaZI_Adjustment_On(AppState& state, AdjustmentHost& host);
void Turn_CVA_Adjustment_On(AppState& state, AdjustmentHost& host);
void Turn_All_Adjustment_Off(AppState& state, AdjustmentHost& host);

// The report refresh after a group command: unless the valuation screen
// shows its first tab, the first loaded of the value-based P&L, the
// value-based balance sheet and the value report is shown again and its
// loaded flag cleared.
void TestForm(AppState& state, AdjustmentHost& host);

}  // namespace qv

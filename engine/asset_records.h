#pragma once
// Resetting the asset write-off records and the depreciation histories.

#include "app_state.h"

namespace qv {

// Assets 1 to 5: every per-period amount, year count and rate 0, method
// "NONE", allocation "FC", TOS and RollOver 0, name "ASSET n", switch on (1),
// history cleared; the asset grid gets " " in rows 4, 8, 12 and 16,
// "========" in row 20 and 0 elsewhere, periods 1 to 44.
void Initialise_Asset_Records(AppState& state);

// Every history entry := the empty entry (all 0, method "NONE").
void Clear_History_Stack(HistoryArray& history);

}  // namespace qv

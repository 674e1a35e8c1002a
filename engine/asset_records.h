#pragma once
// Resetting the asset write-off records, their grid and the depreciation
// histories, and bringing the asset switches in line with the statutory
// depreciation switch.

#include "app_state.h"

namespace qv {

// Assets 1 to 5: every per-period amount, year count and rate 0, method
// "NONE", allocation "FC", TOS and RollOver 0, name "ASSET n", switch on (1),
// history cleared; then the asset grid (Initialise_Cap_WO_Arr).
void Initialise_Asset_Records(AppState& state);

// History entries 1 to 44 := the empty entry (all 0, method "NONE"); entry 0,
// never used, is left alone.
void Clear_History_Stack(HistoryArray& history);

// The asset grid, periods 1 to 44: the text " " in the separator rows 4, 8,
// 12 and 16, "========" in row 20, the number 0 in every other row.
void Initialise_Cap_WO_Arr(AppState& state);

// Each asset whose method is "NONE" (any letter case) or that is not rolled
// over gets AssetAdjOn 0 while DepExp_OC is on, else 1; a rolled-over asset
// with a method keeps its switch.
void Set_Asset_Adjustment_Status(AppState& state);

}  // namespace qv

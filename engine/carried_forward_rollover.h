#pragma once
// The roll-over of the carried-forward totals: before the oldest period drops
// out of every table, its value-based adjustments are added, item by item, to
// the 48 accumulated amounts of AccumCF_Arr, so that they keep counting in
// the first period's value-based accounts.
//
// Each group step rounds the entries' accumulated amounts to whole numbers
// (halves to even), adds or subtracts period 1's source amounts in 32-bit
// arithmetic and sets each adjustment to the new amount while the entry's
// switch is on (0 otherwise). Entries the layout has no source for become 0
// (Australian 32 to 48; US 3, 6 and 7).

#include "app_state.h"

namespace qv {

// The whole roll-over: every adjustment := 0, then the five group steps in
// order. Works on a copy: a sum beyond the 32-bit range (error 6) or a source
// that cannot be read raises, and AccumCF_Arr stays as it was.
void Calc_AccumCF_Details(AppState& state);

// The group steps: other income (1-4, 15, 24, 30, 32-36, 43-46), other costs
// (5-9, 25, 31, 37-42), additional adjustments (10-14, 26-29, 47, 48),
// capitalised expenditure (16-18) and the assets (19-23). Each raises before
// writing anything when one of its sums leaves the 32-bit range.
void Calc_AccumCF_OthInc(AppState& state);
void Calc_AccumCF_OthCost(AppState& state);
void Calc_AccumCF_ManAdj(AppState& state);
void Calc_AccumCF_Capital(AppState& state);
void Calc_AccumCF_CapWO(AppState& state);

}  // namespace qv

#pragma once
// The working carried-forward totals of the P&L adjustments: for each
// adjustment item a running total over the periods of a recalculation, kept
// in AccumCF_Calc (every entry but 21-25, which belong to the assets). In
// period 1 a total starts from the item's carried-forward adjustment (an
// AccumCF_Arr entry) plus the period's amount, taken to the nearest whole
// number; every later period adds its amount. An amount counts only while its
// switch is on and its country test holds.
//
// Periods must come in ascending order from 1 after Clear_AccumCF_Calc. Cells
// convert as whole numbers (a statement cell that is not a number raises 13;
// an additional-adjustment cell reads the number its text begins with, 0 for
// none); a total beyond 32 bits raises 6.

#include <cstdint>

#include "app_state.h"

namespace qv {

// The four summers below (the losses one only for the country "US"), then
// entries 15, 16, 26, 31, 32, 43, 44, 47 and 48.
void Sum_Period_PL_Adjustments(AppState& state, int16_t period);

void Sum_OthInc_Adjustments(AppState& state, int16_t period);          // 2, 3, 5, 9, 20, 33-36
void Sum_OthCost_Adjustments(AppState& state, int16_t period);         // 1, 4, 6-8, 10-12
void Sum_ManAdj_Adjustments(AppState& state, int16_t period);          // 13, 14, 17-19, 27-30, 45, 46
void Sum_UnrealRealLoss_Adjustments(AppState& state, int16_t period);  // 37-42

}  // namespace qv

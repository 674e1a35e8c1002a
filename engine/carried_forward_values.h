#pragma once
// The carried-forward adjustments that take effect in a recalculation, the
// working totals it builds, and the per-asset differences between value-based
// and statutory depreciation.
//
// At the start of every recalculation the working totals are cleared and each
// carried-forward entry's adjustment is set to its accumulated amount while
// the entry's switch is on (0 otherwise), by the four setters in turn.

#include <cstdint>
#include <string_view>

#include "app_state.h"

namespace qv {

// AccumCF_Calc items 1 to 48 := 0.
void Clear_AccumCF_Calc(AppState& state);

// The adjustment of every AccumCF_Arr entry := 0.
void Clear_AccumCF_Adjustments(AppState& state);

// Adjustment := accumulated amount for each entry of the setter's group whose
// switch is on: other income (1, 2, 3, 4, 15, 24, 30, 32-36, 43-46), other
// costs (5-9, 25, 31, 37-42), additional adjustments (10-14, 26-29, 47, 48)
// and capitalisation (16-18, then 19-23 by the asset switches).
void Set_AccumCF_OthInc_Adj(AppState& state);
void Set_AccumCF_OthCost_Adj(AppState& state);
void Set_AccumCF_ManAdj_Adj(AppState& state);
void Set_AccumCF_Capital_Adj(AppState& state);

// Per asset k (switched on), the running difference of value-based less
// statutory depreciation, as a whole number (halves to even): in period 1 it
// starts from the asset's carried-forward adjustment (entry 18 + k) and is
// set, later periods add the period's difference. Kept in AccumCF_Calc items
// 21 to 25 and returned with their sum. A total beyond 32 bits raises 6.
void Accumulate_Asset_Dep_Adjustments(AppState& state, int32_t& asset1, int32_t& asset2, int32_t& asset3,
                                      int32_t& asset4, int32_t& asset5, int32_t& total, int16_t period);

// Per asset switched on and allocated to `target` ("FCOS" or "FC", any letter
// case), the period's difference of value-based less statutory depreciation
// as a whole number; 0 for the others; and their sum.
void Allocate_Asset_Dep_Adjustments(AppState& state, int32_t& asset1, int32_t& asset2, int32_t& asset3,
                                    int32_t& asset4, int32_t& asset5, int32_t& total, int16_t period,
                                    std::string_view target);

}  // namespace qv

#pragma once
// The detail blocks of the US value-based P&L (VBAPL_Arr) for one period p,
// 2 or more: the first sales and cost-of-sales lines and the value-based
// results come from the adjustment trail, the other lines from the statutory
// P&L (copied unchanged where they repeat a statutory line). The allocation
// switches place pension costs and deferred compensation among the variable
// (0) or fixed expenses, and the net result of discontinued operations and the
// cumulative effect of accounting changes among operating income or expenses
// by their sign (0) or among the non-operating items.
//
// The value-based P&L step calls them for every code but "AUS", after the
// whole trail is built: sales and other income, then the five expense blocks
// in the order declared here. A cell that is not a number raises 13 and a sum
// beyond 32 bits raises 6, before any row of the block is written.

#include <cstdint>

#include "app_state.h"

namespace qv {

// Sales lines and value-based sales (rows 33-44).
void Calc_VBAPL_Sales_US(AppState& state, int16_t p);

// Value-based other income (rows 47-51).
void Calc_VBAPL_OthInc_US(AppState& state, int16_t p);

// Value-based cost of sales (rows 54-67); returns row 67.
int32_t Calc_VBAPL_COS_US(AppState& state, int16_t p);

// Value-based variable expenses (rows 70-81); returns row 81.
int32_t Calc_VBAPL_VarExp_US(AppState& state, int16_t p);

// Value-based fixed expenses (rows 84-96); returns row 96.
int32_t Calc_VBAPL_FixExp_US(AppState& state, int16_t p);

// Value-based other expenses (rows 99-104); returns row 104.
int32_t Calc_VBAPL_OthExp_US(AppState& state, int16_t p);

// Value-based non-operating expenses (rows 107-116).
void Calc_VBAPL_NonOpExp_US(AppState& state, int16_t p);

}  // namespace qv

#pragma once
// The value-based P&L (VBAPL_Arr), the second step of the recalculation
// chain: built period by period from the value-based rows of the adjustment
// trail, a few statutory P&L cells and, for US-layout companies, the detail
// schedules the US P&L steps write into the lower rows of VBAPL_Arr.
//
// The bottom line (AUS row 45, retained profit at the end of the year; US row
// 30, net income to common shareholders) feeds the equity of the value-based
// balance sheet and, in the Australian layout, the next period's opening
// retained profit. Period 1 gets only its bottom line: the trail's value-based
// closing retained income of the base year. Separator rows are never written.
//
// Nothing is caught: a cell that cannot be converted raises 13, a sum
// outside 32 bits raises 6; rows already written keep their new values.

#include <cstdint>

#include "app_state.h"

namespace qv {

// Periods 1 to n in ascending order; nothing for n < 1. The layout is the
// Australian one for "AUS" in any letter case, the US one otherwise.
void Calculate_VBA_PL(AppState& state, int16_t n);

// The expense rows of period p (2 or later): AUS rows 8-11 and their total in
// row 13; US rows 7-10 from the cost-of-sales, variable, fixed and other
// expense schedules (after which the non-operating schedule runs) and their
// total in row 12. Total receives that total.
void Calc_VBAPL_Expenses(AppState& state, int32_t& Total, int16_t p);

}  // namespace qv

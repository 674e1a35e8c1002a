#pragma once
// The value-based balance sheet (VBABS_Arr), the third step of the
// recalculation chain. For each period it builds the net assets (current
// assets less current liabilities, plus non-current or other assets less
// non-current or other liabilities) from the statutory balance sheet and the
// value-based rows of the adjustment trail, then the capital employed that
// finances them (capital_employed.h) with the check that both agree.
//
// The allocation switches decide on which line some items appear: the US
// plan assets appear once, as a current or other asset when positive or
// zero and as a current or other liability when negative; with
// ProvIncTax_OthFund on the income-tax provisions leave the liabilities for
// the other funding. The net-asset deferred-tax lines are always 0: the
// statutory deferred-tax balances are carried in the other funding.
//
// Each step chooses the layout per call ("AUS" in any letter case, else the
// US rows), reads all its cells, then writes its rows of column p in
// ascending order. Separator rows are never written. Nothing is caught: a
// cell that cannot be converted raises 13, a sum outside 32 bits raises 6.

#include <cstdint>

#include "app_state.h"
#include "statement_cells.h"

namespace qv {

// Periods 1 to n in ascending order (nothing for n < 1); each runs the four
// net-asset steps and then the equity, debt and other-funding steps.
// Returns the statement cells the equity step rebuilt (after a US roll-over,
// us_retained_earnings.h), unwritten: the caller has the company's document
// write them (or writes them into the tables it was lent).
StatementCells Calculate_VBA_BS(AppState& state, int16_t n);

// Current assets and their total (AUS row 13, US row 16).
void Calc_VBABS_CA(AppState& state, int16_t p);
// Current liabilities, their total and the working capital (AUS row 27, US
// row 33); reads the current-asset total.
void Calc_VBABS_CL(AppState& state, int16_t p);
// Non-current (AUS) or other (US) assets and their total (AUS 37, US 48).
void Calc_VBABS_NCA(AppState& state, int16_t p);
// Non-current (AUS) or other (US) liabilities, their total, the net
// non-current assets and the total net assets (AUS row 51, US row 65); reads
// the working capital and the non-current asset total.
void Calc_VBABS_NCL(AppState& state, int16_t p);

}  // namespace qv

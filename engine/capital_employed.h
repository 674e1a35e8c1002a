#pragma once
// The capital half of the value-based balance sheet for one period p: equity
// capital, debt (overdraft, loans, bills, leases and hire purchase taken from
// the liabilities plus the present value of the operating leases, less the
// cash, deposits and loans held among the assets) and other funding (dividend
// and tax provisions, deferred taxes, construction in progress), the total
// capital (AUS row 118, US row 175) and the check against the total net
// assets (AUS row 127, US row 177: 0 when the two halves agree; US row 178
// its change since the previous period). The check rows are shown only.
//
// Calculate_VBA_BS runs these after the net-asset steps of the same period;
// the periods must go in ascending order (the US differential and retained
// earnings read the previous period). Each step chooses the layout per call.
// Nothing is caught: a cell that cannot be converted raises 13, a sum outside
// 32 bits raises 6.

#include <cstdint>

#include "app_state.h"
#include "statement_cells.h"

namespace qv {

// Equity capital (AUS rows 56-73, US 70-109); the US step first has the
// retained-earnings step write rows 78-87 and takes their end balance.
// Returns the statement cells that step rebuilt (us_retained_earnings.h),
// unwritten: none but after a US roll-over.
StatementCells Calc_VBABS_SE(AppState& state, int16_t p);

// Debt (AUS rows 77-102 and the share counts 120-121, US 113-148), after
// the short-term and long-term debt.
void Calc_VBABS_Debt(AppState& state, int16_t p);
// The debt of the current liabilities (AUS rows 84-90, US 113-119); Total
// receives their sum.
void Calc_VBABS_ShortTermDebt(AppState& state, int32_t& Total, int16_t p);
// The debt of the non-current (other) liabilities with the present value of
// the operating leases (AUS rows 93-100, US 122-129); Total receives their sum.
void Calc_VBABS_LongTermDebt(AppState& state, int32_t& Total, int16_t p);

// Other funding, total capital and the check rows; reads the total net
// assets, the equity total and the debt total of the period.
void Calc_VBABS_OthFund(AppState& state, int16_t p);

}  // namespace qv

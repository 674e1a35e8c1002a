#pragma once
// The balance-sheet half of the adjustment trail for one period p. For each
// adjustable item a step writes the statutory amount, the adjustment (0 while
// its switch is off) and the value-based amount, their sum, into AuditArr
// column p; section totals follow. An item the value-based accounts remove
// (a provision, income in advance, a reserve written back) is adjusted by its
// negated amount; a net asset gets its provision or accumulated amortisation
// added back, so its value-based amount is the gross one.
//
// Each step reads all its cells first and then writes its rows; the rows are
// the Australian ones for "AUS" and the US ones for any other code. The steps
// catch no error: a cell that cannot be converted raises 13, a sum outside
// 32 bits raises 6, a period outside the tables raises 9, and rows already
// written keep their new values.

#include <cstdint>

#include "app_state.h"

namespace qv {

// The period's balance-sheet steps, the last steps of a period of the
// trail: the Australian current assets, or the US current-asset, pooling and
// equity-gain steps; then non-current assets, current liabilities,
// non-current liabilities, reserves and the transfer-pricing balances.
void Calc_BS_Adjustments(AppState& state, int16_t p);

// Australian current assets (rows 215-250).
void Calc_CA_Adjustments_AUS(AppState& state, int16_t p);

// Non-current assets (AUS rows 253-294 and 352-355) or other assets (US rows
// 445-497); the US step takes the value-based other investments and other
// deferred debits from the other-investments step, which it runs after its
// reads and before its writes.
void Calc_NCA_Adjustments(AppState& state, int16_t p);

// Current liabilities (AUS rows 298-313, US 544-593).
void Calc_CL_Adjustments(AppState& state, int16_t p);

// Non-current liabilities (AUS rows 317-332) or other liabilities (US rows
// 596-625), and the present value of the operating leases (row 334 / 627).
void Calc_NCL_Adjustments(AppState& state, int16_t p);

// The foreign-currency-translation and asset-revaluation reserves (AUS rows
// 338-348; US rows 630 and 632, the accumulated revaluation to reserve).
void Calc_Reserve_Adjustments(AppState& state, int16_t p);

}  // namespace qv

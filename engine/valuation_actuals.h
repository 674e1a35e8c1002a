#pragma once
// The valuation table's actual periods and the economic-value rows of every
// period.
//
// Amounts are read as 32-bit whole numbers (halves to even) and summed with
// checks: a value or a sum outside the 32-bit range raises 6, which reaches
// the command that ran the recalculation.

#include <cstdint>

#include "app_state.h"

namespace qv {

// The step of the recalculation chain after the analysis: columns 1..n
// (callers pass NumYrs) of both blocks from the value-based balance sheet,
// the adjustment trail, the statutory balance sheet, the cost of capital and
// the analysis results, with the label and months of each period. Column 1
// gets a WACC of 0 and a blank share count. Then the EcRoce (items 17 and 81,
// single precision) of columns 2..NumYrs from each block's NOPAT and capital.
// Rows are those of the Australian layout for "AUS" (any letter case), of the
// US layout otherwise.
void Load_Valuation_Details(AppState& state, int16_t n);

// The number of shares of actual period p as the valuation takes it over
// from the statutory balance sheet (with the convertible notes, or the
// preferred stock and common stock equivalents); 0 for period 1, which holds
// none.
int32_t Period_Shares(const AppState& state, int16_t p);

// The EcRoce of one period in percent a year: NOPAT n against the opening
// capital o for m months, or, when the period opens without capital and
// `closing_counts`, against the closing capital c when n is positive; 0 where
// a divisor would be 0.
double Period_EcRoce(double n, double o, double c, int16_t m, bool closing_counts);

// For block base b (14 value-based, 78 statutory) and columns 2..a-1: the
// WACC (value-based item 14 for both blocks), NOPAT, capital charge, EcRoce,
// spread and SWC, in double precision. A period opening without capital has
// an EcRoce only inside the window s < p <= e. ValuationMethod 1 forms the
// SWC from the capital charge, any other value from the spread. Column 1 and
// column a are left alone.
void Calc_SWC_Details(AppState& state, int16_t a, int16_t b, int16_t s, int16_t e);

}  // namespace qv

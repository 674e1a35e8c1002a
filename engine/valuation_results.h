#pragma once
// The valuation of the open company over its window (start column s, end
// column e, s < e): discount factors, the perpetuity rows and end values, the
// present values with the SWC summary, and the free-cash-flow valuation, for
// one block at a time (base b: 14 value-based, 78 statutory). Every operation
// takes the window and a = NumValPeriods + 1, the column after the last
// period, as arguments so the valuation screen can rerun it with its own.
//
// The perpetuity WACC R is NominatedWacc when OverwriteDefaultWACC is set,
// else the WACC of the end column; every division that could be by 0 gives 0.

#include <cstdint>

#include "app_state.h"

namespace qv {

// The one limit of the growth in perpetuity g against the perpetuity WACC w
// (both percent): w, to two decimals as the valuation shows it, stands above
// g. An end value grown in perpetuity is worked out only then; the Settings
// tab's growth and perpetuity WACC and the WACC changes of the Sensitivity
// and Target tabs are refused where they would break it.
bool Growth_Below_Perpetuity_WACC(double g, double w);

// Item 134 of columns 1..count: 1 + WACC x months / 12 in the first valued
// column s + 1, chained by multiplication through the window and into column
// e + 1, 0 elsewhere.
void Calc_Valuation_Discount_Factors(AppState& state, int16_t count, int16_t s, int16_t e);

// GrowResult := GrowBase x (1 + GrowMonths / 12 x GrowRate / 100).
void Calc_Growth_Value(AppState& state);

// Columns 2..a from column p - 1: its NOPAT, capital, the capital charge on
// it (at R in column e + 1, else at the WACC of p - 1) and NOPAT less charge.
void Calc_Nopat_In_Perpetuity(AppState& state, int16_t a, int16_t b, int16_t e);

// Columns 2..a from column p - 1: its EcRoce and WACC, the spread over the
// WACC (R in column e + 1) and the value of that spread on its capital.
void Calc_EcRoce_In_Perpetuity(AppState& state, int16_t a, int16_t b, int16_t e);

// Offset +7: the SWC of the window's periods and, in column e + 1, the end
// value of EndValueMethod; offset +8 the same with the end value brought to a
// full year (not for the realised end capital value).
void Calc_SWC_In_Valuation(AppState& state, int16_t a, int16_t s, int16_t e, int16_t b);

// Offset +9 of columns 2..a: the present value of offset +8.
void Calc_SWC_PV_Details(AppState& state, int16_t a, int16_t b, int16_t s, int16_t e);

// Offsets +11 to +25 of column s + 1: opening capital, market value added,
// market value, debt, other balances, outside equity, their total, market
// capitalisation, shares and share price; these items of every other column
// are emptied.
void Calc_SWC_Valuation_Summary(AppState& state, int16_t a, int16_t s, int16_t b);

// The SWC valuation of one block in its order: Calc_SWC_Details,
// Calc_Nopat_In_Perpetuity, Calc_EcRoce_In_Perpetuity, Calc_SWC_In_Valuation,
// Calc_SWC_PV_Details and Calc_SWC_Valuation_Summary (the discount factors
// as they stand).
void Calc_SWC_Valuation(AppState& state, int16_t a, int16_t s, int16_t e, int16_t b);

// Offsets +38 to +45 of columns 2..a: the free cash flows, the flow counted
// (the end flow in column e + 1) and its present value.
void Calc_FCF_Details(AppState& state, int16_t a, int16_t b, int16_t s, int16_t e);

// Offsets +46 to +55 of column s + 1 (and zeros in column s): market value
// from the free cash flows down to the share price; these items of every
// other column are emptied.
void Calc_FCF_Valuation_Summary(AppState& state, int16_t a, int16_t s, int16_t b);

// The last step of the recalculation chain: working dates that are not
// labels of the valued columns, or an end before the start, fall back to the
// first and the last actual period (StartYear and EndYear too); the default
// perpetuity WACC (the end column's WACC to two decimals) unless overridden;
// and PerpWACC, the perpetuity WACC shown and saved; the discount factors;
// then every valuation row of both blocks. Nothing
// without actual periods.
void Calc_Valuation_Results(AppState& state);

}  // namespace qv

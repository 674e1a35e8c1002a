#pragma once
// The projected columns NumYrs + 1 .. NumValPeriods of the valuation table,
// both blocks, grown from the last actual period: by one NOPAT rate and one
// capital rate for every period (constant projection) or by the rates of each
// period in SpecificProjArr (period-by-period projection).

#include <cstdint>

#include "app_state.h"
#include "vb_bool.h"

namespace qv {

// Every balance (debt, equity, other balances with their components, outside
// equity and closing capital) grows by 1 + Capital% x months / 12, carried to
// eight decimals; the grown quantity (NOPAT, or EcRoce with ProjectData 2) by
// 1 + Nopat% x months / 12. Shares and WACC stay those of the last actual
// period (the shares are the price run's, PriceRunShares, while one is under
// way). A projected EcRoce earns its NOPAT on the period's opening capital.
void Calc_Constant_Projection(AppState& state);

// The same per projected period i with the rates of period i of
// SpecificProjArr (NOPAT and capital rates per block, shares and WACC), which
// receives back the grown quantity and closing capital of each block. While
// WACCChanged is set the value-based WACC of every projected period is
// LastWACC.
void Calc_Specific_Projection(AppState& state);

// The number of shares a valuation that starts at the end of the last actual
// period divides its market capitalisation by: those of the first projected
// period as the valuation table now holds them, or, without projected
// periods, those of the last actual period. A cell without a number counts 0.
int32_t Price_Run_Shares(const AppState& state);

// True when the value is numeric and, as a 16-bit whole number, 1 to 20. A
// number beyond the 16-bit range is false.
VbBool Is_Valid_Proj_Years(const Cell& value);

}  // namespace qv

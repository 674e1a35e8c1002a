#pragma once
// US adjustment-trail steps of the balance sheet and the equity statement:
// the current assets, other current assets and other investments, and the
// equity items of the statement of changes in shareholders' equity. Each
// writes, for period p, the statutory balance, its adjustments (the period's
// balance under its switch, 0 while off, or a working carried-forward total)
// and the value-based balance into AuditArr column p, US rows only. They run
// for every period from 1.
//
// A cell that is not a number raises 13 (an additional-adjustment cell is
// converted as a whole number here) and a sum beyond 32 bits raises 6, before
// any row of the step is written. Rows that copy a balance copy its cell
// unchanged.

#include <cstdint>

#include "app_state.h"

namespace qv {

// Current assets (rows 358-414), then Calc_AT_OthCurrAssets_US for the same
// period. Run for every code but "AUS".
void Calc_AT_CurrAssets_US(AppState& state, int16_t p);

// Other current assets (rows 417-441).
void Calc_AT_OthCurrAssets_US(AppState& state, int16_t p);

// Other investments and other deferred debits (rows 476-490); returns the
// value-based other investments plus the value-based deferred debits (rows
// 485 + 490). Run for every code but "AUS".
int32_t Calc_AT_OthInvest_US(AppState& state, int16_t p);

// Foreign currency translation and the re-organisation of paid-in capital
// (rows 222-233). Run for the code "US" only.
void Calc_AT_SHEquity_US(AppState& state, int16_t p);

// Pooling-of-interest and re-organisation adjustments of retained earnings
// (rows 317-324). Run for every code but "AUS".
void Calc_AT_PoolInt_ReOrg_US(AppState& state, int16_t p);

// Net investment gains with their taxes, ESOP obligations and the minimum
// pension liability (rows 327-355). Run for every code but "AUS".
void Calc_AT_NetInvGain_US(AppState& state, int16_t p);

}  // namespace qv

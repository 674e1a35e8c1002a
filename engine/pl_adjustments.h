#pragma once
// The P&L half of the adjustment trail for one period p: for each section the
// statutory amount, one row per adjustment (0 while its switch is off) and
// the value-based amount, in AuditArr column p. Each step reads all its cells
// first and then writes its rows in order; the row numbers depend on the
// layout (Australian for "AUS", US for any other code).
//
// The steps catch no error: a cell that cannot be converted raises 13, a sum
// outside 32 bits raises 6, a period outside the tables raises 9, and rows
// already written keep their new values.

#include <cstdint>

#include "app_state.h"

namespace qv {

// Other income (AUS rows 11-21, US 165-177).
void Calc_OthInc_Adjustments(AppState& state, int16_t p);

// Other expenses (AUS rows 70-84, US 115-124).
void Calc_OthExp_Adjustments(AppState& state, int16_t p);

// The movement of the provision for obsolete stock that the value-based
// accounts remove: 0 while ProvObs is off; in period 1 the provision itself,
// later its fall since the period before (negative when it rose).
void Calc_ProvObs_Movement(AppState& state, int32_t& amount, int16_t p);

// Interest (AUS rows 87-94, US 180-184).
void Calc_Interest_Adjustments(AppState& state, int16_t p);

// Extraordinary items, and in the Australian layout the income tax on the
// operating profit (AUS rows 97-111, US 205-219).
void Calc_ExtItems_Tax_Adjustments(AppState& state, int16_t p);

// US deferred compensation costs (rows 101-111); the driver runs it only for
// US companies.
void Calc_DefComp_Adjustments_US(AppState& state, int16_t p);

// Fixed expenses (AUS rows 39-49 and 67, US 41-59 and 77), from period 2 on:
// the provision rows are movements since period p - 1. The additional
// fixed-expense adjustments write their own rows and their total is added in.
void Calc_FixExp_Adjustments(AppState& state, int16_t p);

}  // namespace qv

#pragma once
// US adjustment-trail steps of the expense and income sections, run for the
// country code "US" (any letter case) from period 2: the statutory amount,
// each adjustment on its own row (0 while its switch is off) and the
// value-based amount, in AuditArr column p. Rows of US layout only.
//
// A cell that is not a number raises 13 (an additional-adjustment cell is
// converted as a whole number here) and a sum beyond 32 bits raises 6, before
// any row of the step is written. Rows that copy a statutory item copy its
// cell unchanged.

#include <cstdint>

#include "app_state.h"

namespace qv {

// ESOP compensation expense (variable) and variable expenses other, with the
// falls of the warranty provision and of the accrued cost of returns (rows
// 31-38).
void Calc_AT_VarExp_Other_US(AppState& state, int16_t p);

// Pension and retirement costs (rows 84-98): the statutory lines, then the
// changes of plan asset value, net prepayment and minimum pension liability.
void Calc_AT_PenRet_US(AppState& state, int16_t p);

// Unrealised and realised losses added back (rows 128-161).
void Calc_AT_UnrealRealLoss_US(AppState& state, int16_t p);

// Discontinued operations (rows 188-202): the gain or loss on sale with its
// tax reversed and the fall of the termination benefits accrued.
void Calc_AT_DiscontOper_US(AppState& state, int16_t p);

}  // namespace qv

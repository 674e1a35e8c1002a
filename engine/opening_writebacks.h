#pragma once
// The write-backs of the first period. The value-based accounts do not carry
// a number of provisions, allowances, accumulated amortisation and deferred
// items of the statutory balance sheet, nor the carried-forward adjustments
// made before the first period; the opening step of the adjustment trail adds
// them to the statutory closing retained income of period 1. Each procedure
// here writes its rows of AuditArr column 1 (a value whose switch is off is
// written as 0) and returns their sum.
//
// Rows marked US only in the tables are written for every code but "AUS" and
// read their balance only for the code "US" itself (any letter case). A cell
// that is not a number raises 13 and a sum beyond 32 bits raises 6, before
// any row of the procedure is written.

#include <cstdint>

#include "app_state.h"

namespace qv {

// Current-liability provisions (AUS rows 132, 134; US 283, 285 and the US
// only 237, 246-248). The period is always 1.
int32_t Calc_AT_Opening_CL_Provs(AppState& state, int16_t p);

// Non-current liability provisions (AUS 133, 136; US 284, 287, 238).
int32_t Calc_AT_Opening_NCL_Provs(AppState& state, int16_t p);

// Amortisation and allowances on non-current assets (AUS 123-127, US
// 274-278), period 1.
int32_t Calc_AT_Opening_Amort_Provs(AppState& state);

// US pension, ESOP and deferred items (rows 239-245, 253, 254); the opening
// step runs it for the code "US" only.
int32_t Calc_AT_Opening_Pension_Items(AppState& state, int16_t p);

// US gains and losses carried forward on securities, other current assets
// and investments (rows 257, 258, 260-265, 267, 268; the property rows 259 and
// 266 belong to the opening step). Returns the sum of working totals 33-42.
int32_t Calc_Opening_Gains_Losses_US(AppState& state, int16_t p);

// The carried-forward write-offs, depreciation, LIFO reserve, deferred and
// unearned items and asset depreciation differences (AUS rows 128-157, US
// 279-307); adds their sum to `total`. It runs the asset differences of
// period 1 (AccumCF_Calc 21-25).
void Calc_Opening_WriteBacks(AppState& state, int32_t& total);

}  // namespace qv

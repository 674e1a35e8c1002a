#pragma once
// Short names for the columns of the engine's tables of trail lines
// (trail_lines.h), so that a line reads as a row of its table:
// {123, 274, BS, ab::Prov_Amort, ub::Prov_Amort, Val, &S::Prov_Amort} and
// us_line(360, Sum, 358). For the files of the step tables.

#include "trail_lines.h"

namespace qv {

using S = AdjustmentSwitches;  // the switch a line counts under: &S::Prov_Amort

// Where a line's amount comes from.
inline constexpr auto PL = From::StatPL;
inline constexpr auto BS = From::BS;
inline constexpr auto E = From::Equity;
inline constexpr auto W = From::Working;
inline constexpr auto AT = From::Trail;
inline constexpr auto G = From::Given;
inline constexpr auto Row = From::Line;
inline constexpr auto Sum = From::Lines;

// How it is taken.
inline constexpr auto Val = Take::Value;
inline constexpr auto Neg = Take::Minus;
inline constexpr auto Copy = Take::Copy;

// When the line counts: while its switch is on, or while it is 0.
inline constexpr bool kOn = false;
inline constexpr bool kWhileOff = true;

// Its country test: read for US companies only.
inline constexpr auto US = Only::US;

}  // namespace qv

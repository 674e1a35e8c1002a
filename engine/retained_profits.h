#pragma once
// The retained profit carried through the periods of the Australian P&L
// (StatPLArr rows 79, 90 and 92), whether or not the P&L screen is shown: the
// P&L screen runs it after a change on its page, the roll-over command and
// the balance sheet summary after a roll-over.

#include <cstdint>

#include "app_state.h"

namespace qv {

// A P&L table cell read as a whole 32-bit amount: numbers and numeric text by
// value, other text by the number it begins with, empty as 0; beyond 32 bits
// raises 6.
int32_t Whole_Table_Amount(const Cell& c);

// For each period p from StartYear to NumYrs: the opening retained profit
// (row 79) := the closing one (row 92) of period p - 1, period 1 keeping its
// own; then row 92 := net profit (78) + row 79 + other appropriation (90).
// Every period is worked out before any is written, so an amount beyond 32
// bits (error 6) leaves the table as it was. A StartYear outside 1 to NumYrs
// does nothing.
void Update_RetProf_Details(AppState& state, int16_t StartYear);

}  // namespace qv

#pragma once
// The retained income carried into a new period, worked out and unwritten.

#include <cstdint>
#include <string>

#include "statement_cells.h"
#include "table.h"

namespace qv {

// Period n takes the closing retained income of period n - 1 (a null cell
// counts as 0). Australian layout ("AUS"): the P&L's opening retained
// profit, profit available and closing retained profit, and the balance
// sheet's retained profit rows take the P&L's closing retained profit, the
// balance sheet's difference its negative. Otherwise: the changes in
// equity's opening retained earnings and both closing balances take its
// closing balance before adjustments, its net income the 16-bit 0, the
// balance sheet's retained earnings and equity totals the same amount and
// its difference the negative. A cell that is not a number raises 13, an
// amount beyond 32 bits 6.
StatementCells Retained_Income_Carried(const Table& StatPLArr, const Table& ChangeEqtyArr, int16_t n,
                                       const std::string& Country);

}  // namespace qv

#pragma once
// The retained profit of the Australian P&L carried through the periods, no
// Qt: what the company's document works out after a P&L figure of a period
// moved, and what the roll-over and the balance sheet's roll-over step carry
// (Update_RetProf_Details below), each reading the lines its
// own way. The roll is the one of retained_profits.h. Whole currency units in
// signed 32-bit integers; a result beyond that range raises 6 and gives
// nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "table.h"

namespace qv {

// A line of the P&L (StatPLArr) in a period, worked out.
struct PeriodItemAmount {
  int16_t period;
  int16_t item;
  int32_t amount;

  bool operator==(const PeriodItemAmount&) const = default;
};

// The whole amount of a P&L line in a period.
using AmountOfPeriodItem = std::function<int32_t(int16_t item, int16_t period)>;

// For each period from `from` to `last`: the opening retained profit (the
// first period's own, a later one the closing retained profit of the period
// before), the profit available (net profit + opening) and the closing
// retained profit (+ the other appropriation), unwritten. A `from` outside
// 1 to `last` gives nothing.
std::vector<PeriodItemAmount> AU_Retained_Profit_Carry(int16_t from, int16_t last, const AmountOfPeriodItem& amount);

// Over the Australian P&L table, what the roll-over and the balance sheet's
// roll-over step carry: for each period p from StartYear to NumYrs, by the
// carry above, each line read as Whole_Table_Amount (retained_profits.h)
// reads it, the opening retained profit (row 79) := the closing one (row 92)
// of period p - 1, period 1 keeping its own; then row 92 := net profit (78)
// + row 79 + other appropriation (90); the profit available between them is
// left as it is.
// Every period is worked out before any is written, so an amount beyond 32
// bits (error 6) leaves the table as it was. A StartYear outside 1 to NumYrs
// does nothing. The P&L (StatPLArr) of `periods` periods is the caller's to
// hand.
void Update_RetProf_Details(Table& pl, int16_t periods, int16_t StartYear);

}  // namespace qv

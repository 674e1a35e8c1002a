#pragma once
// The retained profit of the Australian P&L carried through the periods, no
// Qt: what the company's document works out after a P&L figure of a period
// moved. The roll is the one of retained_profits.h. Whole currency units in
// signed 32-bit integers; a result beyond that range raises 6 and gives
// nothing.

#include <cstdint>
#include <functional>
#include <vector>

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

}  // namespace qv

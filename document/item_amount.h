#pragma once
// A year column's amounts by catalogue item, no Qt: how a rule reads a line
// of the column, and a line it works out. Whole currency units in signed
// 32-bit integers.

#include <cstdint>
#include <functional>

namespace qv {

// The whole amount of a line of the column.
using AmountOfItem = std::function<int32_t(int16_t item)>;

// A line of the column and the amount a rule worked out for it.
struct ItemAmount {
  int16_t item;
  int32_t amount;

  bool operator==(const ItemAmount&) const = default;
};

}  // namespace qv

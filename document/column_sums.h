#pragma once
// The shapes of sum a year column of either layout's statements and
// schedules is made of, no widgets: lines added in order, an amount net of
// what is taken off it followed by further lines, lines added and then one
// amount more. Whole currency units in signed 32-bit integers, worked out in
// the order given; a result beyond that range raises 6.

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "qv_error.h"

namespace qv {

// The lines of a column added in line order.
int32_t Sum_Lines(std::span<const int32_t> lines);

// A first result (a net amount or a subtotal) and the column's total.
struct ColumnTotals {
  int32_t Net = 0;
  int32_t Total = 0;

  bool operator==(const ColumnTotals&) const = default;
};

// Net := gross - less; Total := Net + the other lines in order (net debtors
// or net property, plant and equipment and the rest of the section).
ColumnTotals Net_Then_Lines(int32_t gross, int32_t less, std::span<const int32_t> others);

// Net := the lines added; Total := Net + `added` (the equity lines and the
// minority interest, the other income lines and the sales).
ColumnTotals Lines_Then_Added(std::span<const int32_t> lines, int32_t added);

// What `work` works out (a total, or a section's worked-out lines): beyond
// the range, error 6 names it `name` unless it is named already.
template <typename Work>
auto Named_Total_Lines(const std::string& name, Work&& work) -> decltype(work()) {
  try {
    return work();
  } catch (const QvError& e) {
    if (e.number() != kOverflow || std::string(e.what()) != error_text(kOverflow)) throw;
    raise(kOverflow, name);
  }
}
template <typename Work>
int32_t Named_Total(const std::string& name, Work&& work) {
  return Named_Total_Lines(name, std::forward<Work>(work));
}

}  // namespace qv

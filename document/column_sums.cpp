/*
 * Adds and subtracts through add32 and sub32, one line at a time, so a running total that leaves
 * 32 bits raises even where later lines would bring it back.
 */
#include "column_sums.h"

#include "int16.h"

namespace qv {

int32_t Sum_Lines(std::span<const int32_t> lines) {
  int32_t total = 0;
  for (int32_t v : lines) total = add32(total, v);
  return total;
}

ColumnTotals Net_Then_Lines(int32_t gross, int32_t less, std::span<const int32_t> others) {
  ColumnTotals t;
  t.Net = sub32(gross, less);
  t.Total = t.Net;
  for (int32_t v : others) t.Total = add32(t.Total, v);
  return t;
}

ColumnTotals Lines_Then_Added(std::span<const int32_t> lines, int32_t added) {
  ColumnTotals t;
  t.Net = Sum_Lines(lines);
  t.Total = add32(t.Net, added);
  return t;
}

}  // namespace qv

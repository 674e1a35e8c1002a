/*
 * Runs one table of figures through the three sums, then checks that a result beyond 32 bits
 * raises, whether the lines, the net or the last amount takes it there.
 */
#include "column_sums.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "qv_error.h"
#include "totals_test_support.h"

namespace qv {
namespace {

using testing::expect_overflow;

TEST(ColumnSums, LinesAddedInOrder) {
  struct Case {
    std::string name;
    int32_t first, second;  // gross and less; or the amount added
    std::vector<int32_t> lines;
    int32_t sum;                   // Sum_Lines
    ColumnTotals net_then_lines;   // Net_Then_Lines(first, second, lines)
    ColumnTotals lines_then_added; // Lines_Then_Added(lines, first)
  } const cases[] = {
      {"net debtors and items", 1000, 100, {50, 25, -10}, 65, {900, 965}, {65, 1065}},
      {"no lines", 300, 300, {}, 0, {0, 0}, {0, 300}},
      {"provision above the gross", 100, 400, {1000}, 1000, {-300, 700}, {1000, 1100}},
      {"equity lines and minority interest", 30, 0, {500, 200, -50, 1000}, 1650, {30, 1680}, {1650, 1680}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sum_Lines(c.lines), c.sum);
    EXPECT_EQ(Net_Then_Lines(c.first, c.second, c.lines), c.net_then_lines);
    EXPECT_EQ(Lines_Then_Added(c.lines, c.first), c.lines_then_added);
  }
}

TEST(ColumnSums, ASumBeyond32BitsRaisesOverflow) {
  const std::vector<int32_t> big{INT_MAX, 1};
  expect_overflow([&] { Sum_Lines(big); });
  // INT_MIN less 1 passes the lower end in the net itself, with no further lines to add.
  expect_overflow([&] { Net_Then_Lines(INT_MIN, 1, {}); });
  // Added in order: the sum raises on the way even where the lines cancel.
  const std::vector<int32_t> cancelling{1, -1};
  expect_overflow([&] { Net_Then_Lines(INT_MAX, 0, cancelling); });
  expect_overflow([&] { Lines_Then_Added(std::vector<int32_t>{INT_MAX}, 1); });
}

}  // namespace
}  // namespace qv

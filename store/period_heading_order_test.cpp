/*
 * Checks the month number read from single headings, then the comparison built on it, including
 * headings that cannot be read.
 */
#include "period_heading_order.h"

#include <gtest/gtest.h>

#include <optional>

#include "number_format.h"

namespace qv {
namespace {

TEST(PeriodHeadingOrder, HeadingsReadAsMonths) {
  // An empty month means the heading must be refused: an unknown or two-letter month, a missing
  // year, a year with a letter, or an empty cell.
  const struct {
    Cell heading;
    std::optional<int> month;
  } cases[] = {
      {Cell("Jun - 2004"), 2004 * 12 + 6}, {Cell("dec-2003"), 2003 * 12 + 12}, {Cell(" June -  2004 "), 2004 * 12 + 6},
      {Cell("2004"), 2004 * 12},           {Cell(int32_t{2004}), 2004 * 12},  {Cell("Foo - 2004"), std::nullopt},
      {Cell("Jun - "), std::nullopt},      {Cell("Jun - 04x"), std::nullopt}, {Cell(""), std::nullopt},
      {Cell::null(), std::nullopt},        {Cell("Ju - 2004"), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Heading_Month_Index(c.heading), c.month) << cell_text(c.heading);
}

TEST(PeriodHeadingOrder, OnlyAReadableLaterHeadingIsLater) {
  EXPECT_TRUE(Is_Later_Heading(Cell("Jan - 2005"), Cell("Dec - 2004")));
  // Differing letter case gives the same month, and equal months are not later.
  EXPECT_FALSE(Is_Later_Heading(Cell("Dec - 2004"), Cell("DEC - 2004")));
  EXPECT_FALSE(Is_Later_Heading(Cell("Nov - 2004"), Cell("Dec - 2004")));
  EXPECT_FALSE(Is_Later_Heading(Cell("Unknown"), Cell("Dec - 2004")));
  EXPECT_TRUE(Is_Later_Heading(Cell("Jan - 1990"), Cell("Unknown")));
  // With both unreadable, the candidate decides and the answer is false.
  EXPECT_FALSE(Is_Later_Heading(Cell("Unknown"), Cell("Other")));
}

}  // namespace
}  // namespace qv

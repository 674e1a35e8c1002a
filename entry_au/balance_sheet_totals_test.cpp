/*
 * Checks the section and summary arithmetic against hand-worked tables, then pushes the sums past
 * the 32-bit range. The tables compare whole result structs through their defaulted equality, so a
 * wrong Net fails even when Total is right. The overflow cases go through one helper that also
 * checks the error number.
 */
#include "balance_sheet_totals.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "qv_error.h"

namespace qv {
namespace {

// ADD_FAILURE records the failure without throwing, so the handler below sees only what f raised;
// an exception of another type passes through to the test framework.
void expect_overflow(const std::function<void()>& f) {
  try {
    f();
    ADD_FAILURE() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kOverflow);
  }
}

TEST(SectionTotals, ItemsAddedInOrder) {
  struct Case {
    std::string name;
    int32_t gross, less;
    std::vector<int32_t> others;
    SectionTotals totals;  // Net_Section_Totals
    int32_t total;         // Section_Total of the others
  } const cases[] = {
      {"net debtors and items", 1000, 100, {50, 25, -10}, {900, 965}, 65},
      {"no items", 300, 300, {}, {0, 0}, 0},
      {"provision above the gross", 100, 400, {1000}, {-300, 700}, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Net_Section_Totals(c.gross, c.less, c.others), c.totals);
    EXPECT_EQ(Section_Total(c.others), c.total);
  }
}

TEST(SectionTotals, EquityLinesThenMinorityInterest) {
  const std::vector<int32_t> lines{500, 200, -50, 1000};
  // 500 + 200 - 50 + 1000 gives a Net of 1650, and the minority interest of 30 makes 1680.
  EXPECT_EQ(Equity_Section_Totals(lines, 30), (SectionTotals{1650, 1680}));
  EXPECT_EQ(Equity_Section_Totals({}, -5), (SectionTotals{0, -5}));
}

TEST(SectionTotals, ATotalBeyond32BitsRaisesOverflow) {
  const std::vector<int32_t> big{INT_MAX, 1};
  expect_overflow([&] { Section_Total(big); });
  // The subtraction itself leaves the range, before the empty list of others matters.
  expect_overflow([&] { Net_Section_Totals(INT_MIN, 1, {}); });
  // Added in order: the sum raises on the way even where the items cancel.
  expect_overflow([&] { Net_Section_Totals(INT_MAX, 0, big); });
  expect_overflow([&] { Equity_Section_Totals(std::vector<int32_t>{INT_MAX}, 1); });
}

// Both layouts get the same amounts and must agree on Diff while NetAssets differs: 500 - 450 and
// 1000 - 950 are both 50.
TEST(BSSummaryTotals, PerLayout) {
  struct Case {
    std::string name;
    BSSummaryAmounts amounts;
    BSSummaryTotals au, us;
  } const cases[] = {
      {"balanced", {.TCA = 600, .TNCA = 400, .TCL = 300, .TNCL = 200, .TSE = 500}, {1000, 500, 500, 0},
       {1000, 500, 1000, 0}},
      {"out of balance", {.TCA = 600, .TNCA = 400, .TCL = 300, .TNCL = 200, .TSE = 450}, {1000, 500, 500, 50},
       {1000, 500, 950, 50}},
      {"empty", {}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AU_BS_Totals(c.amounts), c.au);
    EXPECT_EQ(US_BS_Totals(c.amounts), c.us);
  }
  expect_overflow([] { AU_BS_Totals({.TCA = INT_MAX, .TNCA = 1}); });
  expect_overflow([] { US_BS_Totals({.TCL = INT_MIN, .TNCL = -1}); });
  // Total liabilities are 1 + 0 and fit, so the error comes from the later step that adds them to
  // the equity.
  expect_overflow([] { US_BS_Totals({.TCL = 1, .TSE = INT_MAX}); });
}

}  // namespace
}  // namespace qv

/*
 * Checks the balance sheet sums with small figures worked by hand and with amounts at the edge of
 * 32 bits, where the rules must raise. The summary cases run the same amounts through both
 * layouts, so that their differing NetAssets can be compared.
 */
#include "balance_sheet_rules.h"

#include <gtest/gtest.h>
#include <climits>
#include <string>

#include "totals_test_support.h"

namespace qv {
namespace {

using testing::expect_overflow;

TEST(BSSummaryTotals, BalanceDifference) {
  EXPECT_EQ(Balance_Difference(1000, 1000), 0);
  EXPECT_EQ(Balance_Difference(1000, 950), 50);
  expect_overflow([] { Balance_Difference(INT_MIN, 1); });
}

// Expected values stand in the order TA, TL, NetAssets, Diff. Out of balance, the Australian Diff
// is 500 - 450 = 50 and the US one 1000 - (450 + 500) = 50.
TEST(BSSummaryTotals, PerLayout) {
  struct Case {
    std::string name;
    BSSummaryAmounts amounts;
    BSSummaryTotals au, us;
  } const cases[] = {
      {"balanced",
       {.TCA = 600, .TNCA = 400, .TCL = 300, .TNCL = 200, .TSE = 500},
       {1000, 500, 500, 0},
       {1000, 500, 1000, 0}},
      {"out of balance",
       {.TCA = 600, .TNCA = 400, .TCL = 300, .TNCL = 200, .TSE = 450},
       {1000, 500, 500, 50},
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
  // Total liabilities of 1 fit here; the overflow comes only when equity is added to them.
  expect_overflow([] { US_BS_Totals({.TCL = 1, .TSE = INT_MAX}); });
}

using testing::expect_overflow;

// ColumnTotals takes the net before the total: 475 - 75 = 400, then 475.
TEST(BalanceSheetSchedules, StockAndOtherNonCurrentAssets) {
  EXPECT_EQ(Stock_Totals({.RawMatrl = 100, .WIP = 50, .FinGoods = 300, .OthStock = 25, .ProvObs = 75}),
            (ColumnTotals{400, 475}));
  EXPECT_EQ(Stock_Totals({.ProvObs = 10}), (ColumnTotals{-10, 0}));
  EXPECT_EQ(Other_NCA_Total({.OthNCA = 10, .Invent = 20, .Prepay = 30, .UnearnInc = -5}), 55);
  // Added in pairs: each pair within 32 bits, their sum beyond.
  expect_overflow([] { Stock_Totals({.RawMatrl = INT_MAX, .FinGoods = 1}); });
  expect_overflow([] { Other_NCA_Total({.OthNCA = INT_MAX, .Prepay = 1}); });
  // Pairs that cancel within 32 bits raise nothing.
  EXPECT_EQ(Other_NCA_Total({.OthNCA = INT_MAX, .Invent = -1, .Prepay = 1}), INT_MAX);
}

}  // namespace
}  // namespace qv

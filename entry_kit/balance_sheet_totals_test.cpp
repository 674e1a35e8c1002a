#include "balance_sheet_totals.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "number_format.h"
#include "qv_error.h"
#include "totals_test_support.h"
#include "recalc_fixture.h"

namespace qv {
namespace {

using testing::expect_overflow;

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

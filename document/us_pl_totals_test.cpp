/*
 * Checks US_PL_Totals against one column worked out by hand, and against three columns that leave
 * the 32-bit range and must throw a QvError.
 */
#include "profit_loss_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "qv_error.h"

namespace qv {
namespace {

TEST(USPLTotals, TenAmountsGiveTheSixTotals) {
  const USPLAmounts a{.Sale = 1000, .Expense = 600, .OthInc = 50, .NetInt = 30, .IncTax = 120, .DiscontOpInc = -20,
                      .NetExtInc = 10, .NetCumEff = 5, .PrefStockDiv = 15, .MinInt = 5};
  // 1000 - 600 = 400; + 50 - 30 = 420; - 120 = 300; - 20 = 280; + 10 + 5 = 295; - 15 - 5 = 275.
  EXPECT_EQ(US_PL_Totals(a), (USPLTotals{400, 420, 300, 280, 295, 275}));
}

TEST(USPLTotals, ATotalBeyond32BitsRaisesOverflow) {
  // Each column goes one past a limit: INT_MAX - (-1) in the first two, INT_MIN - 1 in the last.
  const USPLAmounts cases[] = {{.Sale = INT_MAX, .Expense = -1},
                               {.OthInc = INT_MAX, .NetInt = -1},
                               {.NetExtInc = INT_MIN, .NetCumEff = -1}};
  for (const USPLAmounts& a : cases) {
    try {
      US_PL_Totals(a);
      ADD_FAILURE() << "no error";
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kOverflow);
    }
  }
}

}  // namespace
}  // namespace qv

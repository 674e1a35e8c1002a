/*
 * Checks the US P&L totals, their overflow error, and the automatic expenses written to the cost
 * record.
 */
#include "us_pl_totals.h"

#include <gtest/gtest.h>

#include <climits>

#include "qv_error.h"
#include "recalc_fixture.h"

namespace qv {
namespace {

TEST(USPLTotals, TenAmountsGiveTheSixTotals) {
  const USPLAmounts a{.Sale = 1000, .Expense = 600, .OthInc = 50, .NetInt = 30, .IncTax = 120, .DiscontOpInc = -20,
                      .NetExtInc = 10, .NetCumEff = 5, .PrefStockDiv = 15, .MinInt = 5};
  // Each total builds on the one before: 1000 - 600 = 400, + 50 - 30 = 420, - 120 = 300, - 20 =
  // 280, + 10 + 5 = 295, - 15 - 5 = 275.
  EXPECT_EQ(US_PL_Totals(a), (USPLTotals{400, 420, 300, 280, 295, 275}));
}

TEST(USPLTotals, ATotalBeyond32BitsRaisesOverflow) {
  // Each case passes the 32-bit range by one at a different step, for example INT_MAX - (-1) in
  // the first.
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

TEST(USPLTotals, AutomaticExpensesAreSalesLessOperatingIncome) {
  auto state = testing::make_empty_company("US", 3);
  CostRec& rec = state->engine.CostRec_Arr[2];
  rec.Detailed = 650;
  // 1000 - 400 = 600, and the record's last field becomes 650 - 600 = 50.
  EXPECT_EQ(Set_Automatic_Expenses(*state, 2, 1000, 400), 600);
  EXPECT_EQ(rec, (CostRec{650, 600, 50}));
  Set_Automatic_Expenses(*state, 2, 1000, 350);
  EXPECT_EQ(rec, (CostRec{650, 650, 0}));
  // Beyond 32 bits: the record stays as it was.
  EXPECT_THROW(Set_Automatic_Expenses(*state, 2, INT_MIN, 1), QvError);
  EXPECT_EQ(rec, (CostRec{650, 650, 0}));
}

}  // namespace
}  // namespace qv

#include "profit_loss_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "cost_record.h"
#include "cost_record_writes.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "totals_test_support.h"

namespace qv {
namespace {

TEST(AutomaticExpenses, AreSalesLessOperatingProfitInBothLayouts) {
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    auto state = testing::make_empty_company(country, 3);
    CostRec& rec = writable(state->engine.CostRec_Arr)[2];
    rec.Detailed = 650;
    EXPECT_EQ(Set_Automatic_Expenses(*state, 2, 1000, 400), 600);
    EXPECT_EQ(rec, (CostRec{650, 600, 50}));
    Set_Automatic_Expenses(*state, 2, 1000, 350);
    EXPECT_EQ(rec, (CostRec{650, 650, 0}));
    // Beyond 32 bits: the record stays as it was.
    EXPECT_THROW(Set_Automatic_Expenses(*state, 2, INT_MIN, 1), QvError);
    EXPECT_EQ(rec, (CostRec{650, 650, 0}));
  }
}

TEST(PLScheduleTotals, InterestAndThreeLines) {
  // The Australian layout receives no interest: net after receipts is the net.
  EXPECT_EQ(Interest_Totals(100, 200, 300, 50, 0), (InterestTotals{600, 550, 550}));
  struct Case {
    int32_t a, b, c;
    bool deducts;
    int32_t total;
  } const three[] = {{100, 20, 5, false, 125}, {100, 20, 5, true, 75}, {0, 0, 0, true, 0}, {-10, 5, 5, false, 0}};
  for (const Case& c : three) EXPECT_EQ(Three_Line_Total(c.a, c.b, c.c, c.deducts), c.total);
  EXPECT_EQ(Expenses_Difference(650, 600), 50);
  EXPECT_EQ(Operating_Profit_Of(1000, 650), 350);
  // Deducted lines are added before they are taken off.
  EXPECT_THROW(Three_Line_Total(0, INT_MAX, 1, true), QvError);
}

}  // namespace
}  // namespace qv

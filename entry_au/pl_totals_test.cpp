#include "pl_totals.h"

#include <gtest/gtest.h>

#include <climits>

#include "qv_error.h"
#include "recalc_fixture.h"

namespace qv {
namespace {

TEST(AUPLTotals, ProfitsAfterTaxOfAColumn) {
  struct Case {
    AUPLAmounts amounts;
    AUPLTotals totals;
  } const cases[] = {
      {{.OpProf = 1000, .IncTax = 300, .NetExtItems = 50, .EqtyInt = 20}, {700, 750, 730}},
      {{.OpProf = 1000, .IncTax = 300, .NetExtItems = -80}, {700, 620, 620}},
      {{}, {0, 0, 0}},
      {{.OpProf = -200, .IncTax = -60, .EqtyInt = -5}, {-140, -140, -135}},
  };
  for (const Case& c : cases) EXPECT_EQ(AU_PL_Totals(c.amounts), c.totals);
}

TEST(AUPLTotals, ATotalBeyond32BitsRaisesOverflow) {
  const AUPLAmounts cases[] = {{.OpProf = INT_MIN, .IncTax = 1},
                               {.OpProf = INT_MAX, .NetExtItems = 1},
                               {.OpProf = INT_MIN + 1, .EqtyInt = 2}};
  for (const AUPLAmounts& a : cases) {
    try {
      AU_PL_Totals(a);
      ADD_FAILURE() << "no error";
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kOverflow);
    }
  }
}

TEST(AutomaticExpenses, AreSalesLessOperatingProfitInBothLayouts) {
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    auto state = testing::make_empty_company(country, 3);
    CostRec& rec = state->engine.CostRec_Arr[2];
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

}  // namespace
}  // namespace qv

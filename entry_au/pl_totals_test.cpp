/*
 * Checks the P&L column arithmetic without any screen. Most tests pass plain numbers and compare
 * the totals; the automatic expenses and the profit after tax of every period run on an empty
 * company, because they write into its arrays. Overflow must raise an error rather than wrap
 * round.
 */
#include "pl_totals.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "number_format.h"
#include "qv_error.h"
#include "totals_test_support.h"
#include "recalc_fixture.h"

namespace qv {
namespace {

// In the last case negative amounts are subtracted and so raise the result: -200 + 60 = -140, then
// -140 + 5 = -135.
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
  // Each case breaks a different step of the chain: the tax, the extraordinary items, then the
  // minority interest.
  const AUPLAmounts cases[] = {{.OpProf = INT_MIN, .IncTax = 1},
                               {.OpProf = INT_MAX, .NetExtItems = 1},
                               {.OpProf = INT_MIN + 1, .EqtyInt = 2}};
  for (const AUPLAmounts& a : cases) testing::expect_overflow([&] { AU_PL_Totals(a); });
}

TEST(AutomaticExpenses, AreSalesLessOperatingProfitInBothLayouts) {
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    auto state = testing::make_empty_company(country, 3);
    CostRec& rec = state->engine.CostRec_Arr[2];
    rec.Detailed = 650;
    EXPECT_EQ(Set_Automatic_Expenses(*state, 2, 1000, 400), 600);
    EXPECT_EQ(rec, (CostRec{650, 600, 50}));
    // 1000 - 350 = 650 matches the detailed expenses, so the difference falls to 0.
    Set_Automatic_Expenses(*state, 2, 1000, 350);
    EXPECT_EQ(rec, (CostRec{650, 650, 0}));
    // Beyond 32 bits: the record stays as it was.
    EXPECT_THROW(Set_Automatic_Expenses(*state, 2, INT_MIN, 1), QvError);
    EXPECT_EQ(rec, (CostRec{650, 650, 0}));
  }
}

TEST(PLScheduleTotals, InterestAppropriationAndThreeLines) {
  // The Australian layout receives no interest: net after receipts is the net.
  EXPECT_EQ(Interest_Totals(100, 200, 300, 50, 0), (InterestTotals{600, 550, 550}));
  EXPECT_EQ(Other_Appropriation_Total({.TransFrRes = 500, .PrefDiv = 100, .OrdDiv = 200, .TransToRes = 50}), 150);
  EXPECT_EQ(Other_Appropriation_Total({.OrdDiv = 40}), -40);
  struct Case {
    int32_t a, b, c;
    bool deducts;
    int32_t total;
  } const three[] = {{100, 20, 5, false, 125}, {100, 20, 5, true, 75}, {0, 0, 0, true, 0}, {-10, 5, 5, false, 0}};
  for (const Case& c : three) EXPECT_EQ(Three_Line_Total(c.a, c.b, c.c, c.deducts), c.total);
  EXPECT_EQ(After_Tax(1000, 300), 700);
  EXPECT_EQ(Expenses_Difference(650, 600), 50);
  EXPECT_EQ(Operating_Profit_Of(1000, 650), 350);
  // Deducted lines are added before they are taken off.
  EXPECT_THROW(Three_Line_Total(0, INT_MAX, 1, true), QvError);
  EXPECT_THROW(Other_Appropriation_Total({.PrefDiv = INT_MAX, .OrdDiv = 1}), QvError);
}

TEST(AUPLTotals, OperatingProfitAfterTaxOfEveryPeriod) {
  auto state = testing::make_empty_company("AUS", 3);
  Table& pl = state->engine.StatPLArr;
  pl(64, 1) = Cell(1000.0);
  // Periods 2 and 3 each lack one of the two amounts, and an empty cell counts as 0: 500 - 0 = 500
  // and 0 - 40 = -40.
  pl(65, 1) = Cell(300.0);
  pl(64, 2) = Cell(std::string("500 est."));  // read by its leading number
  pl(65, 3) = Cell(40.0);
  Set_Operating_Profit_After_Tax(*state);
  EXPECT_EQ(cell_leading_number(pl(67, 1)), 700);
  EXPECT_EQ(cell_leading_number(pl(67, 2)), 500);
  EXPECT_EQ(cell_leading_number(pl(67, 3)), -40);
}

}  // namespace
}  // namespace qv

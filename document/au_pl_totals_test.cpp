/*
 * Checks the Australian profit after tax arithmetic twice over: on plain amounts, where signs and
 * range limits are easy to set, and through a three-period company's P&L table, where cells may be
 * text or empty. Expected totals are given in the order operating, after extraordinary items,
 * after minority interest.
 */
#include "profit_loss_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "number_format.h"
#include "qv_error.h"
#include "totals_test_support.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// The last case has negative tax and minority interest: -200 less -60 is -140, and -140 less -5 is
// -135.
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

// Each case overflows at a different step: the tax, the extraordinary items, then the minority
// interest, where INT_MIN + 1 less 2 falls one below the range.
TEST(AUPLTotals, ATotalBeyond32BitsRaisesOverflow) {
  const AUPLAmounts cases[] = {{.OpProf = INT_MIN, .IncTax = 1},
                               {.OpProf = INT_MAX, .NetExtItems = 1},
                               {.OpProf = INT_MIN + 1, .EqtyInt = 2}};
  for (const AUPLAmounts& a : cases) testing::expect_overflow([&] { AU_PL_Totals(a); });
}

TEST(AUPLScheduleTotals, AppropriationAndExtraordinaryItemsAfterTax) {
  EXPECT_EQ(Other_Appropriation_Total({.TransFrRes = 500, .PrefDiv = 100, .OrdDiv = 200, .TransToRes = 50}), 150);
  EXPECT_EQ(Other_Appropriation_Total({.OrdDiv = 40}), -40);
  EXPECT_EQ(After_Tax(1000, 300), 700);
  EXPECT_THROW(Other_Appropriation_Total({.PrefDiv = INT_MAX, .OrdDiv = 1}), QvError);
}

TEST(AUPLTotals, OperatingProfitAfterTaxOfEveryPeriod) {
  auto state = testing::make_empty_company("AUS", 3);
  Table& pl = writable(state->engine.StatPLArr);
  pl(64, 1) = Cell(1000.0);
  pl(65, 1) = Cell(300.0);
  pl(64, 2) = Cell(std::string("500 est."));  // read by its leading number
  // Period 3 has tax but no operating profit, which counts as 0 and gives -40.
  pl(65, 3) = Cell(40.0);
  Set_Operating_Profit_After_Tax(pl, state->company.NumYrs);
  EXPECT_EQ(cell_leading_number(pl(67, 1)), 700);
  EXPECT_EQ(cell_leading_number(pl(67, 2)), 500);
  EXPECT_EQ(cell_leading_number(pl(67, 3)), -40);
}

}  // namespace
}  // namespace qv

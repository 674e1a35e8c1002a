/*
 * Checks the income-side schedules with small worked columns, then their overflow at the 32-bit
 * limits, and last how a change of sales moves a period's cost record, which depends on the
 * records of the other periods too.
 */
#include "us_income_totals.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "qv_error.h"
#include "statement_table_test_support.h"
#include "totals_test_support.h"
#include "recalc_fixture.h"

namespace qv {
namespace {

using testing::expect_overflow;

TEST(USIncomeTotals, EachScheduleWorksOutItsColumn) {
  const std::array<int32_t, 9> other{10, 20, 30, 40, 50, 60, 70, 80, 90};
  EXPECT_EQ(Sum_Lines(other), 450);
  // 100 + 200 + 300 = 600 paid, less 50 capitalised = 550, less 80 received = 470.
  EXPECT_EQ(Interest_Totals(100, 200, 300, 50, 80), (InterestTotals{600, 550, 470}));
  // Capitalised interest above the interest paid gives a negative net, 600 - 700 = -100; it is not
  // cut off at zero.
  EXPECT_EQ(Interest_Totals(100, 200, 300, 700, 0), (InterestTotals{600, -100, -100}));
  EXPECT_EQ(Two_Nets(1000, 300, 200, 50), (TwoNets{700, 150, 850}));
  EXPECT_EQ(Two_Nets(500, 100, 300, 50), (TwoNets{400, 250, 650}));
  const DiscontOpAmounts d{.GrossInc = 1000, .IncTax = 300, .GrossGain = 500, .GainTax = 100, .GrossLoss = 200,
                           .LossTax = 50, .LossSale = 300, .SaleTax = 60, .TermBen = 110};
  EXPECT_EQ(Discont_Op_Totals(d), (DiscontOpTotals{700, 400, 1100, 150, 240, 500, 600}));
}

TEST(USIncomeTotals, AResultBeyond32BitsRaisesOverflow) {
  const std::array<int32_t, 2> lines{INT_MAX, 1};
  expect_overflow([&] { Sum_Lines(lines); });
  expect_overflow([] { Interest_Totals(INT_MAX, 1, 0, 0, 0); });
  expect_overflow([] { Interest_Totals(0, 0, 0, INT_MIN, 0); });
  expect_overflow([] { Two_Nets(INT_MIN, 1, 0, 0); });
  // The net loss INT_MAX still fits; adding the termination benefits overflows.
  expect_overflow([] { Discont_Op_Totals({.GrossLoss = INT_MAX, .TermBen = 1}); });
}

// Sales of one period raised from 1,000 to 1,200 with detailed and automatic
// expenses 800, Expense 800 and OpInc 200 on the P&L screen.
TEST(USIncomeTotals, SalesChangeMovesExpensesOnlyWhileSomePeriodDiffers) {
  auto state = testing::make_empty_company("US", 2);
  writable(state->engine.CostRec_Arr)[1] = {800, 800, 0};
  Update_Sales_AutoCost(*state, 1, 1200, 200, 800);
  EXPECT_EQ(state->engine.CostRec_Arr[1], (CostRec{800, 800, 0}));

  // Period 2 now has a difference of 50, which is enough to make period 1's automatic expenses
  // follow its sales.
  writable(state->engine.CostRec_Arr)[2] = {100, 50, 50};
  // Automatic becomes 1200 - 200 = 1000, detailed stays 800, and the difference is 800 - 1000 =
  // -200.
  Update_Sales_AutoCost(*state, 1, 1200, 200, 800);
  EXPECT_EQ(state->engine.CostRec_Arr[1], (CostRec{800, 1000, -200}));

  // Beyond 32 bits nothing is written.
  expect_overflow([&] { Update_Sales_AutoCost(*state, 1, INT_MIN, 1, 0); });
  EXPECT_EQ(state->engine.CostRec_Arr[1], (CostRec{800, 1000, -200}));
}

}  // namespace
}  // namespace qv

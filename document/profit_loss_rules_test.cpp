#include "profit_loss_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "column_sums.h"
#include "cost_record.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "totals_test_support.h"
#include "us_rows.h"

namespace qv {
namespace {

using testing::expect_overflow;

TEST(USIncomeTotals, EachScheduleWorksOutItsColumn) {
  const std::array<int32_t, 9> other{10, 20, 30, 40, 50, 60, 70, 80, 90};
  EXPECT_EQ(Sum_Lines(other), 450);
  EXPECT_EQ(Interest_Totals(100, 200, 300, 50, 80), (InterestTotals{600, 550, 470}));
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
  expect_overflow([] { Discont_Op_Totals({.GrossLoss = INT_MAX, .TermBen = 1}); });
}

// Sales of one period raised from 1,000 to 1,200 with detailed and automatic
// expenses 800 and an operating income of 200: the P&L column's rule moves
// the period's record only while some period's expenses differ, and writes
// nothing.
TEST(USIncomeTotals, SalesChangeMovesExpensesOnlyWhileSomePeriodDiffers) {
  auto state = testing::make_empty_company("US", 2);
  writable(state->engine.CostRec_Arr)[1] = {800, 800, 0};
  int32_t sales = 1200;
  auto amount = [&sales](int16_t item) {
    if (item == us::pl::Tot_Sales) return sales;
    return item == us::pl::OperIncome ? 200 : 0;
  };
  const int16_t moved[] = {us::pl::Tot_Sales};
  auto record_after = [&] {
    const PLColumnWorked worked = PL_Column_Totals(*state, 1, moved, amount);
    EXPECT_TRUE(worked.record.has_value());
    return Cost_Record_After(state->engine.CostRec_Arr[1], worked.record.value_or(CostRecordChange{}));
  };
  EXPECT_EQ(record_after(), (CostRec{800, 800, 0}));

  writable(state->engine.CostRec_Arr)[2] = {100, 50, 50};
  EXPECT_EQ(record_after(), (CostRec{800, 1000, -200}));
  EXPECT_EQ(state->engine.CostRec_Arr[1], (CostRec{800, 800, 0}));

  sales = INT_MIN;
  expect_overflow([&] { PL_Column_Totals(*state, 1, moved, amount); });
}

}  // namespace
}  // namespace qv

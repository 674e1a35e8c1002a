#include "retained_earnings_roll.h"

#include <gtest/gtest.h>

#include <map>

#include "company_document.h"
#include "number_format.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

class RetainedEarnings : public ::testing::Test {
 protected:
  void SetUp() override { state_ = testing::make_empty_company("US", 4); }
  Cell& ce(int r, int p) { return writable(state_->engine.ChangeEqtyArr)(r, p); }
  Cell& bs(int r, int p) { return writable(state_->engine.BSArr)(r, p); }
  double n(const Cell& c) { return cell_leading_number(c); }
  // A period whose retained earnings already stand: opening 1,000, net
  // income 200, closing 1,150 (dividends 50), after adjustments 1,150, the
  // balance sheet in balance.
  void standing(int p) {
    ce(14, p) = Cell(1000.0);
    ce(15, p) = Cell(200.0);
    ce(16, p) = Cell(50.0);
    ce(19, p) = Cell(1150.0);
    ce(24, p) = Cell(1150.0);
    bs(156, p) = Cell(1150.0);
    bs(159, p) = Cell(2150.0);
    bs(165, p) = Cell(2150.0);
    bs(167, p) = Cell(5150.0);
    bs(79, p) = Cell(5150.0);
    bs(169, p) = Cell(0.0);
  }
  // One period's retained earnings moved with its net income to common
  // shareholders, as the document's P&L column moves them.
  void move(int16_t p, bool keeps_opening, int32_t net_income) {
    company_document(*state_).put_cells(Retained_Earnings_Moved(state_->engine, p, keeps_opening, net_income));
  }
  std::unique_ptr<AppState> state_;
};

TEST_F(RetainedEarnings, NetIncomeMovesTheBalancesOfItsPeriod) {
  standing(2);
  standing(3);
  move(2, false, 300);  // opening from period 1's closing (0 here)
  // delta = (0 - 1,000) + (300 - 200) = -900
  EXPECT_EQ(n(ce(14, 2)), 0);
  EXPECT_EQ(n(ce(15, 2)), 300);
  EXPECT_EQ(n(ce(19, 2)), 250);
  EXPECT_EQ(n(ce(24, 2)), 250);
  EXPECT_EQ(n(bs(156, 2)), 250);
  EXPECT_EQ(n(bs(159, 2)), 1250);
  EXPECT_EQ(n(bs(165, 2)), 1250);
  EXPECT_EQ(n(bs(167, 2)), 4250);
  EXPECT_EQ(n(bs(169, 2)), 900);

  // The first shown column keeps its stored opening: +100 of net income
  // moves every balance by 100 and the difference by -100.
  move(3, true, 300);
  EXPECT_EQ(n(ce(14, 3)), 1000);
  EXPECT_EQ(n(ce(19, 3)), 1250);
  EXPECT_EQ(n(ce(24, 3)), 1250);
  for (int r : {156}) EXPECT_EQ(n(bs(r, 3)), 1250);
  EXPECT_EQ(n(bs(159, 3)), 2250);
  EXPECT_EQ(n(bs(165, 3)), 2250);
  EXPECT_EQ(n(bs(167, 3)), 5250);
  EXPECT_EQ(n(bs(169, 3)), -100);
  // The next period recomputed opens with the new closing.
  standing(4);
  move(4, false, 200);
  EXPECT_EQ(n(ce(14, 4)), 1250);
  EXPECT_EQ(n(ce(19, 4)), 1400);
}

TEST_F(RetainedEarnings, ABadCellOrOverflowLeavesThePeriodAsItWas) {
  standing(2);
  ce(19, 1) = Cell("abc");
  EXPECT_THROW(move(2, false, 300), QvError);
  ce(19, 1) = Cell(0.0);
  bs(167, 2) = Cell(2147483600.0);
  try {
    move(2, true, 1000);
    FAIL() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kOverflow);
  }
  EXPECT_EQ(n(ce(15, 2)), 200);
  EXPECT_EQ(n(ce(24, 2)), 1150);
  EXPECT_EQ(n(bs(165, 2)), 2150);
}

TEST_F(RetainedEarnings, RollForwardOverEveryPeriod) {
  state_->company.NumYrs = 2;
  const std::map<int, double> equity = {{1, 100}, {2, 20}, {3, 0},   {8, 750}, {10, 5},
                                        {11, -10}, {35, 15}, {37, 10}, {38, 40}, {39, 0}};
  for (int p = 1; p <= 2; ++p)
    for (const auto& [r, v] : equity) ce(r, p) = Cell(v);
  ce(14, 1) = Cell(1000.0);
  ce(15, 1) = Cell(300.0);
  ce(16, 1) = Cell(100.0);
  ce(17, 1) = Cell(0.0);
  ce(21, 1) = Cell(50.0);
  ce(22, 1) = Cell(20.0);
  bs(147, 1) = Cell(2000.0);
  bs(79, 1) = Cell(3200.0);
  ce(14, 2) = Cell(999.0);  // rolled over
  ce(15, 2) = Cell("40");   // numeric text is read as its number
  Roll_Retained_Earnings_Forward(*state_);
  EXPECT_EQ(ce(19, 1), Cell(int32_t{1200}));
  EXPECT_EQ(ce(24, 1), Cell(int32_t{1230}));
  EXPECT_EQ(n(bs(156, 1)), 1230);
  EXPECT_EQ(n(bs(159, 1)), 2110);
  EXPECT_EQ(n(bs(165, 1)), 2060);
  EXPECT_EQ(n(bs(167, 1)), 4060);
  EXPECT_EQ(n(bs(169, 1)), -860);
  // Period 2 opens with period 1's closing before adjustments.
  EXPECT_EQ(ce(14, 2), Cell(int32_t{1200}));
  EXPECT_EQ(ce(15, 2), Cell(int32_t{40}));
  EXPECT_EQ(ce(19, 2), Cell(int32_t{1240}));
  // A given first opening replaces the stored one.
  Roll_Retained_Earnings_Forward(*state_, 500);
  EXPECT_EQ(ce(19, 1), Cell(int32_t{700}));
}

TEST_F(RetainedEarnings, RollMeetingABadCellWritesNoPeriod) {
  state_->company.NumYrs = 4;
  ce(14, 1) = Cell(1000.0);
  ce(15, 2) = Cell(100.0);
  ce(16, 3) = Cell("abc");
  ce(14, 2) = Cell(7.0);
  try {
    Roll_Retained_Earnings_Forward(*state_);
    FAIL() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kTypeMismatch);
  }
  EXPECT_EQ(n(ce(14, 2)), 7);
  EXPECT_TRUE(ce(19, 1).is_empty() || n(ce(19, 1)) == 0);
  EXPECT_TRUE(bs(156, 1).is_empty() || n(bs(156, 1)) == 0);
}

}  // namespace
}  // namespace qv

#include "us_retained_earnings.h"

#include <gtest/gtest.h>

#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "trail_test_support.h"

namespace qv {
namespace {

using testing::amount;
using testing::whole;
using testing::expect_amounts;
using testing::make_empty_company;

TEST(UsRetainedEarnings, PeriodsInTurn) {
  auto s = make_empty_company("US", 3);
  EngineState& e = s->engine;
  e.AuditArr(314, 1) = whole(1000);
  e.AuditArr(319, 1) = whole(7);
  e.AuditArr(324, 1) = whole(2);
  e.VBAPL_Arr(30, 2) = whole(300);
  writable(e.ChangeEqtyArr)(16, 2) = whole(100);
  writable(e.ChangeEqtyArr)(17, 2) = whole(0);
  e.AuditArr(319, 2) = whole(50);
  e.AuditArr(324, 2) = whole(20);
  e.VBAPL_Arr(30, 3) = whole(-40);
  writable(e.ChangeEqtyArr)(16, 3) = whole(10);
  writable(e.ChangeEqtyArr)(17, 3) = whole(5);
  StatementCells recalculated;

  // Period 1: blank opening rows, closing from the trail.
  EXPECT_EQ(Calc_VBA_RetEarnings_US(*s, 1, recalculated), 1005);
  for (int row = 78; row <= 81; ++row) EXPECT_EQ(e.VBABS_Arr(row, 1), Cell(" ")) << row;
  expect_amounts(e.VBABS_Arr, 1, {{83, 1000}, {84, 7}, {85, 2}, {87, 1005}}, "period 1");

  // Opening 1000, net income 300, dividends 100, pooling 50, re-organisation 20.
  EXPECT_EQ(Calc_VBA_RetEarnings_US(*s, 2, recalculated), 1230);
  expect_amounts(e.VBABS_Arr, 2,
                 {{78, 1000}, {79, 300}, {80, 100}, {81, 0}, {83, 1200}, {84, 50}, {85, 20}, {87, 1230}},
                 "period 2");

  // The next period opens with the closing before the adjustments.
  EXPECT_EQ(Calc_VBA_RetEarnings_US(*s, 3, recalculated), 1200 - 40 - 10 - 5);
  expect_amounts(e.VBABS_Arr, 3, {{78, 1200}, {79, -40}, {80, 10}, {81, 5}, {83, 1145}, {87, 1145}}, "period 3");
  EXPECT_TRUE(recalculated.empty());  // nothing rebuilt outside a roll-over
}

// A 24-period company: period 23 of the statement of changes in equity
// closes at 5000 with net income 400, pooling 60 and re-organisation 25;
// period 24 holds dividends 150.5 and other changes 50.
std::unique_ptr<AppState> rolled_company(VbBool rolled_over) {
  auto s = make_empty_company("US", 24);
  EngineState& e = s->engine;
  s->company.RolledOver = rolled_over;
  Table& eq = writable(e.ChangeEqtyArr);
  eq(19, 23) = whole(5000);
  eq(15, 23) = whole(400);
  eq(21, 23) = whole(60);
  eq(22, 23) = whole(25);
  eq(14, 24) = whole(1);
  eq(15, 24) = whole(2);
  eq(16, 24) = Cell(150.5);
  eq(17, 24) = whole(50);
  eq(19, 24) = whole(3);
  eq(24, 24) = whole(4);
  writable(e.BSArr)(156, 24) = whole(5);
  e.VBABS_Arr(83, 23) = whole(7000);
  e.VBAPL_Arr(30, 24) = whole(900);
  e.AuditArr(319, 24) = whole(11);
  e.AuditArr(324, 24) = whole(6);
  return s;
}

TEST(UsRetainedEarnings, Period24AfterARollOver) {
  auto s = rolled_company(kTrue);
  EngineState& e = s->engine;
  // Closing := 5000 + 400 - 150 (150.5 to the even whole number) - 50.
  const int32_t closing = 5200;
  StatementCells recalculated{{Statement::ProfitLoss, 1, 1, whole(9)}};  // added to, not replaced
  EXPECT_EQ(Calc_VBA_RetEarnings_US(*s, 24, recalculated), closing + 11 - 6);

  // The step writes no statement table: it hands the rebuilt period out.
  expect_amounts(e.ChangeEqtyArr, 24, {{14, 1}, {15, 2}, {19, 3}, {24, 4}}, "equity as it was");
  EXPECT_EQ(e.ChangeEqtyArr(16, 24), Cell(150.5));
  EXPECT_EQ(amount(e.BSArr, 156, 24), 5);
  const StatementCells expected{{Statement::ProfitLoss, 1, 1, whole(9)},
                                {Statement::ChangesInEquity, 14, 24, whole(5000)},
                                {Statement::ChangesInEquity, 15, 24, whole(400)},
                                {Statement::ChangesInEquity, 16, 24, whole(150)},
                                {Statement::ChangesInEquity, 17, 24, whole(50)},
                                {Statement::ChangesInEquity, 19, 24, whole(closing)},
                                {Statement::ChangesInEquity, 24, 24, whole(closing + 60 - 25)},
                                {Statement::BalanceSheet, 156, 24, whole(closing + 60 - 25)}};
  EXPECT_EQ(recalculated, expected);

  // Written as the document writes them.
  Put_Statement_Cells(test_writes(*s), recalculated);
  expect_amounts(e.ChangeEqtyArr, 24,
                 {{14, 5000}, {15, 400}, {16, 150}, {17, 50}, {19, closing}, {24, closing + 60 - 25}}, "equity");
  EXPECT_EQ(e.ChangeEqtyArr(16, 24), whole(150));  // stored back as a whole number
  EXPECT_EQ(amount(e.BSArr, 156, 24), closing + 60 - 25);
  expect_amounts(e.VBABS_Arr, 24,
                 {{78, 5000}, {79, 400}, {80, 150}, {81, 50}, {83, closing}, {84, 11}, {85, 6}, {87, closing + 5}},
                 "balance sheet");
  EXPECT_EQ(s->company.RolledOver, kTrue);  // the balance-sheet screen clears it

  // Any other period is an ordinary one while the flag is set.
  e.VBABS_Arr(83, 22) = whole(100);
  e.VBAPL_Arr(30, 23) = whole(10);
  StatementCells ordinary;
  EXPECT_EQ(Calc_VBA_RetEarnings_US(*s, 23, ordinary), 110);
  EXPECT_TRUE(ordinary.empty());
}

TEST(UsRetainedEarnings, Period24WithoutTheFlagIsOrdinary) {
  auto s = rolled_company(kFalse);
  EngineState& e = s->engine;
  StatementCells recalculated;
  EXPECT_EQ(Calc_VBA_RetEarnings_US(*s, 24, recalculated), 7000 + 900 - 150 - 50 + 11 - 6);
  EXPECT_TRUE(recalculated.empty());
  expect_amounts(e.ChangeEqtyArr, 24, {{14, 1}, {15, 2}, {19, 3}, {24, 4}}, "equity untouched");
  EXPECT_EQ(e.ChangeEqtyArr(16, 24), Cell(150.5));
  EXPECT_EQ(amount(e.BSArr, 156, 24), 5);
  expect_amounts(e.VBABS_Arr, 24, {{78, 7000}, {79, 900}, {80, 150}, {81, 50}, {83, 7700}}, "balance sheet");
}

// A cell that is no number stops the step before it writes.
TEST(UsRetainedEarnings, TextThatIsNoNumber) {
  auto s = rolled_company(kTrue);
  const Cell closing_before = s->engine.VBABS_Arr(83, 24);
  s->engine.AuditArr(324, 24) = Cell("x");
  StatementCells recalculated;
  EXPECT_THROW(Calc_VBA_RetEarnings_US(*s, 24, recalculated), QvError);
  EXPECT_TRUE(recalculated.empty());
  EXPECT_EQ(amount(s->engine.ChangeEqtyArr, 19, 24), 3);
  EXPECT_EQ(amount(s->engine.BSArr, 156, 24), 5);
  EXPECT_EQ(s->engine.VBABS_Arr(83, 24), closing_before);
}

}  // namespace
}  // namespace qv

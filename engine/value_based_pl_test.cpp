#include "value_based_pl.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <span>
#include <string>

#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "recalc_test_support.h"
#include "statement_table_test_support.h"
#include "statement_test_support.h"
#include "test_errors.h"
#include "us_vba_pl_steps.h"

namespace qv {
namespace {

using testing::amount;
using testing::set_amount;
using testing::make_empty_company;
using testing::rows_hold;

std::unique_ptr<AppState> aus_period_2() {
  auto s = make_empty_company("AUS", 2);
  EngineState& e = s->engine;
  for (const auto& [row, v] : {std::pair{8, 1000}, {21, 100}, {36, 400}, {67, 150}, {84, 50}, {94, 20}, {111, 90}})
    set_amount(e.AuditArr, row, 2, v);
  for (const auto& [row, v] : {std::pair{43, 100}, {41, 10}, {76, 5}, {86, 30}})
    set_amount(writable(e.StatPLArr), row, 2, v);
  set_amount(e.AuditArr, 166, 1, 200);  // the base year's closing retained income
  return s;
}

TEST(ValueBasedPL, AustralianPeriod) {
  auto s = aus_period_2();
  Calculate_VBA_PL(*s, 2);
  EXPECT_TRUE(rows_hold(s->engine.VBAPL_Arr, 2,
                        {{1, 1000}, {2, 100},  {4, 1100},  {8, 400},   {9, 100},  {10, 150}, {11, 50},
                         {13, 700}, {16, 400}, {17, 20},   {19, 380},  {20, 90},  {22, 290}, {28, 0},
                         {31, 290}, {32, 10},  {34, 280},  {35, 5},    {37, 275}, {38, 200}, {41, 475},
                         {42, 30},  {45, 445}}));
  EXPECT_EQ(amount(s->engine.VBAPL_Arr, 45, 1), 200);
}

TEST(ValueBasedPL, AustralianReservesDividendsAndExtraordinaryItems) {
  auto s = aus_period_2();
  EngineState& e = s->engine;
  set_amount(e.AuditArr, 100, 2, 60);
  set_amount(e.AuditArr, 105, 2, -40);  // a negative tax on the extraordinary items lowers row 28
  set_amount(writable(e.StatPLArr), 84, 2, 7);   // transfer from reserves
  set_amount(writable(e.StatPLArr), 87, 2, 3);   // preference dividends
  set_amount(writable(e.StatPLArr), 88, 2, 11);  // transfer to reserves
  Calculate_VBA_PL(*s, 2);
  EXPECT_TRUE(rows_hold(e.VBAPL_Arr, 2,
                        {{25, 60}, {26, -40}, {28, 20}, {31, 310}, {34, 300}, {37, 295}, {39, 7}, {41, 502},
                         {42, 33}, {43, 11}, {45, 458}}));
}

TEST(ValueBasedPL, EachPeriodOpensWithThePreviousClosing) {
  auto s = make_empty_company("AUS", 4);
  EngineState& e = s->engine;
  set_amount(e.AuditArr, 166, 1, 200);
  for (int p = 2; p <= 4; ++p) set_amount(e.AuditArr, 8, p, 100 * p);
  Calculate_VBA_PL(*s, 4);
  EXPECT_EQ(amount(e.VBAPL_Arr, 45, 2), 400);
  EXPECT_EQ(amount(e.VBAPL_Arr, 38, 3), 400);
  EXPECT_EQ(amount(e.VBAPL_Arr, 45, 3), 700);
  EXPECT_EQ(amount(e.VBAPL_Arr, 45, 4), 1100);
}

// Period 1 gets its bottom line only; columns above n and n < 1 are left alone.
TEST(ValueBasedPL, PeriodsItWrites) {
  struct Case {
    const char* country;
    int16_t n;
    int bottom_line;  // 0: nothing written
  };
  const Case cases[] = {{"AUS", 1, 45}, {"aus", 1, 45}, {"US", 1, 30}, {"UK", 1, 30}, {"AUS", 0, 0}, {"US", -2, 0}};
  for (const Case& c : cases) {
    // The tables are set up for the layout; the step compares the code as held.
    auto s = make_empty_company(std::string(c.country) == "aus" ? "AUS" : c.country, 3);
    s->company.CurrCountry = c.country;
    EngineState& e = s->engine;
    set_amount(e.AuditArr, 166, 1, 123);
    if (e.AuditArr.rows() >= 314) set_amount(e.AuditArr, 314, 1, 123);
    for (int p = 1; p <= 3; ++p) testing::mark_column(e.VBAPL_Arr, p);
    Calculate_VBA_PL(*s, c.n);
    // The US schedules do not run for period 1: they would write its lower rows.
    const std::set<int> written = c.bottom_line ? std::set<int>{c.bottom_line} : std::set<int>{};
    EXPECT_EQ(testing::written_rows(e.VBAPL_Arr, 1), written) << c.country << " " << c.n;
    if (c.bottom_line) {
      EXPECT_EQ(amount(e.VBAPL_Arr, c.bottom_line, 1), 123);
    }
    EXPECT_TRUE(testing::written_rows(e.VBAPL_Arr, 2).empty());
  }

  auto s = testing::make_full_company("AUS", 4);
  Calculate_Adjustments(*s, 4);
  Calculate_VBA_PL(*s, 4);
  const Table all = s->engine.VBAPL_Arr;
  for (int p = 3; p <= 4; ++p) testing::mark_column(s->engine.VBAPL_Arr, p);
  Calculate_VBA_PL(*s, 2);
  for (int p = 3; p <= 4; ++p) EXPECT_TRUE(testing::written_rows(s->engine.VBAPL_Arr, p).empty());
  for (int p = 1; p <= 2; ++p)
    for (int row = 1; row <= all.rows(); ++row) ASSERT_EQ(s->engine.VBAPL_Arr(row, p), all(row, p));
}

// The trail and statutory cells of a US period 2 that give the US schedules
// their results: sales 1,000, other income 50, cost of sales 100, variable
// expenses 20, fixed expenses 30, other expenses 5, non-operating 7.
std::unique_ptr<AppState> us_period_2() {
  auto s = make_empty_company("US", 2);
  EngineState& e = s->engine;
  for (const auto& [row, v] : {std::pair{8, 900}, {177, 50}, {23, 100}, {124, 5}}) set_amount(e.AuditArr, row, 2, v);
  for (const auto& [row, v] : {std::pair{6, 100}, {42, 20}, {53, 30}, {100, 7}})
    set_amount(writable(e.StatPLArr), row, 2, v);
  return s;
}

TEST(ValueBasedPL, UsPeriodFromTheSchedules) {
  auto s = us_period_2();
  EngineState& e = s->engine;
  // Cells of the Australian summary that the US one does not read.
  for (const auto& [row, v] : {std::pair{36, 999}, {67, 999}}) set_amount(e.AuditArr, row, 2, v);
  set_amount(writable(e.StatPLArr), 43, 2, 999);
  for (const auto& [row, v] : {std::pair{184, 10}, {207, 100}, {211, 30}, {215, 20}, {219, 5}})
    set_amount(e.AuditArr, row, 2, v);
  for (const auto& [row, v] : {std::pair{152, 40}, {204, 3}, {205, 2}}) set_amount(writable(e.StatPLArr), row, 2, v);
  // A non-operating line outside the schedule's total (row 116).
  set_amount(writable(e.StatPLArr), 95, 2, 1000000);
  Calculate_VBA_PL(*s, 2);
  // The schedules' results, as the summary takes them.
  EXPECT_TRUE(rows_hold(e.VBAPL_Arr, 2,
                        {{44, 1000}, {51, 50}, {67, 100}, {81, 20}, {96, 30}, {104, 5}, {107, 1000000}, {116, 7}}));
  // The non-operating total enters only through row 24; the tax is the
  // statutory one and the extraordinary taxes are subtracted.
  EXPECT_TRUE(rows_hold(e.VBAPL_Arr, 2,
                        {{1, 1000}, {2, 50},  {4, 1050},  {7, 100},  {8, 20},  {9, 30},  {10, 5},  {12, 155},
                         {14, 895}, {15, 10}, {17, 885},  {18, 40},  {20, 845}, {21, 85}, {23, 930}, {24, 7},
                         {26, 923}, {27, 3},  {28, 2},    {30, 918}}));
}

// The US schedules run in order (sales, other income, then the five expense
// schedules), before the summary rows; each is known by its first row and
// a cell it reads first.
TEST(ValueBasedPL, UsScheduleOrder) {
  using testing::OrderedStep;
  constexpr auto AT = &EngineState::AuditArr;
  constexpr auto PL = &EngineState::StatPLArr;
  const OrderedStep steps[] = {
      {"sales", 33, AT, 8, nullptr, 2},
      {"other income", 47, AT, 177, nullptr, 2},
      {"cost of sales", 54, AT, 23, nullptr, 2},
      {"variable expenses", 70, PL, 42, nullptr, 2},
      {"fixed expenses", 84, PL, 53, nullptr, 2},
      {"other expenses", 99, AT, 124, nullptr, 2},
      {"non-operating", 107, PL, 95, nullptr, 2},
      {"expense summary", 7, nullptr, 0, nullptr, 2},
      {"summary", 1, AT, 184, nullptr, 2},
  };
  for (const std::string country : {"US", "UK"})
    testing::expect_step_order([&] { return make_empty_company(country, 2); }, &EngineState::VBAPL_Arr,
                               std::span<const OrderedStep>(steps), [](AppState& st) { Calculate_VBA_PL(st, 2); },
                               country);
}

TEST(ValueBasedPL, ExpensesReturnTheirTotal) {
  auto s = aus_period_2();
  int32_t total = -1;
  Calc_VBAPL_Expenses(*s, total, 2);
  EXPECT_EQ(total, 700);
  EXPECT_TRUE(testing::written_rows(s->engine.VBAPL_Arr, 2).size() > 0);

  auto u = us_period_2();
  Calc_VBAPL_Expenses(*u, total, 2);
  EXPECT_EQ(total, 155);
  EXPECT_TRUE(rows_hold(u->engine.VBAPL_Arr, 2, {{7, 100}, {8, 20}, {9, 30}, {10, 5}, {12, 155}}));
  // The non-operating schedule has run as well.
  EXPECT_TRUE(rows_hold(u->engine.VBAPL_Arr, 2, {{116, 7}}));
}

// Rows the value-based P&L writes; every other row, the separators among
// them, keeps what the layouts and the reset put there.
TEST(ValueBasedPL, WritesItsRowsOnly) {
  const std::set<int> aus = {1,  2,  4,  8,  9,  10, 11, 13, 16, 17, 19, 20, 22, 25,
                             26, 28, 31, 32, 34, 35, 37, 38, 39, 41, 42, 43, 45};
  const std::set<int> us = {1, 2, 4, 7, 8, 9, 10, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26, 27, 28, 30};
  const std::set<int> aus_separators = {3, 5, 12, 14, 18, 21, 23, 29, 33, 36, 40, 44, 46};
  const std::set<int> us_separators = {3, 5, 11, 13, 16, 19, 22, 25, 29, 31};
  for (const std::string country : {"AUS", "US"}) {
    const bool is_aus = country == "AUS";
    auto s = testing::make_full_company(country, 3);
    Calculate_Adjustments(*s, 3);
    Table& pl = s->engine.VBAPL_Arr;
    // The rows the seven US schedules write, run alone.
    std::set<int> schedule_rows;
    if (!is_aus) {
      AppState alone = *s;
      testing::mark_column(alone.engine.VBAPL_Arr, 2);
      Calc_VBAPL_Sales_US(alone, 2);
      Calc_VBAPL_OthInc_US(alone, 2);
      Calc_VBAPL_COS_US(alone, 2);
      Calc_VBAPL_VarExp_US(alone, 2);
      Calc_VBAPL_FixExp_US(alone, 2);
      Calc_VBAPL_OthExp_US(alone, 2);
      Calc_VBAPL_NonOpExp_US(alone, 2);
      schedule_rows = testing::written_rows(alone.engine.VBAPL_Arr, 2);
      EXPECT_FALSE(schedule_rows.empty());
      for (int row : schedule_rows) EXPECT_FALSE(us.contains(row)) << row;
    }
    for (int p = 1; p <= 3; ++p) testing::mark_column(pl, p);
    Calculate_VBA_PL(*s, 3);
    for (int p = 2; p <= 3; ++p) {
      std::set<int> expected = is_aus ? aus : us;
      expected.insert(schedule_rows.begin(), schedule_rows.end());
      EXPECT_EQ(testing::written_rows(pl, p), expected) << country << " " << p;
    }
    for (int row : is_aus ? aus_separators : us_separators) EXPECT_FALSE((is_aus ? aus : us).contains(row));
  }
}

TEST(ValueBasedPL, OverflowStopsTheRun) {
  auto s = aus_period_2();
  set_amount(s->engine.AuditArr, 8, 2, 2147483647);
  EXPECT_EQ(testing::error_of([&] { Calculate_VBA_PL(*s, 2); }), kOverflow);
}

}  // namespace
}  // namespace qv

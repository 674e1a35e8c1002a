/*
 * Checks Apply_Period_Months on three-period companies: the lease charge in both layouts, the
 * lowering of month entries, the order of the reruns and the state left by an overflow. Rows are
 * given as plain numbers, so a changed row constant shows up here as well.
 */
#include "period_months.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number_format.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// The lease interest charge of each layout follows the months of its period.
TEST(PeriodMonths, LeaseInterestChargeByLayout) {
  struct Case {
    const char* country;
    int rate, pv, charge;
  } cases[] = {{"AUS", 29, 42, 46}, {"US", 34, 46, 50}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.country);
    auto state = testing::make_empty_company(k.country, 3);
    EngineState& e = state->engine;
    // Periods 2 and 3 differ only in the rate: 10 per cent gives 0.1 x 6 / 12 x 1000 = 50, a rate
    // of 0 gives 0.
    e.AdjArr(k.rate, 2) = Cell(10.0);
    e.AdjArr(k.pv, 2) = Cell(1000.0);
    e.AdjArr(k.rate, 3) = Cell(0.0);
    e.AdjArr(k.pv, 3) = Cell(1000.0);
    Apply_Period_Months(*state, test_writes(*state), {{2, 6}, {3, 6}});
    EXPECT_EQ(e.AdjArr(k.charge, 2), Cell(50.0f));
    EXPECT_EQ(e.AdjArr(k.charge, 3), Cell(0.0f));
    EXPECT_EQ(e.StatPLArr(2, 2), Cell(int16_t{6}));
  }
}

TEST(PeriodMonths, MonthEntriesAreOnlyLoweredAndTheSchedulesRunAgainInOrder) {
  auto state = testing::make_empty_company("US", 3);
  EngineState& e = state->engine;
  e.CapExp_RESDEV.WO_Month[2] = 9;
  e.CapExp_FUREXP.WO_Month[2] = 4;
  std::vector<std::string> reruns;
  ScheduleReruns spy{
      .capital = [&](AppState& s, CapExp_Record& r) {
        const EngineState& x = s.engine;
        // The records are told apart by address, so the function has to pass the engine's own
        // records and not copies.
        reruns.push_back(&r == &x.CapExp_RESDEV ? "RESDEV" : &r == &x.CapExp_CAPEXP ? "CAPEXP" : "FUREXP");
      },
      .asset = [&](AppState& s, Asset_Record& a) {
        for (int i = 1; i <= kNumAssets; ++i)
          if (&a == &s.engine.Asset_Recs[i]) reruns.push_back("asset " + std::to_string(i));
      }};
  Apply_Period_Months(*state, test_writes(*state), {{2, 6}}, spy);
  EXPECT_EQ(e.CapExp_RESDEV.WO_Month[2], 6);
  EXPECT_EQ(e.CapExp_FUREXP.WO_Month[2], 4);
  EXPECT_EQ(reruns, (std::vector<std::string>{"RESDEV", "CAPEXP", "FUREXP", "asset 1", "asset 2", "asset 3",
                                              "asset 4", "asset 5"}));
  // Going back up to 12 months must leave the entry at 6.
  Apply_Period_Months(*state, test_writes(*state), {{2, 12}}, spy);
  EXPECT_EQ(e.CapExp_RESDEV.WO_Month[2], 6);
}

TEST(PeriodMonths, LastPeriodMonthsFollowAndAnOversizedValueWritesNothing) {
  auto state = testing::make_empty_company("AUS", 3);
  EngineState& e = state->engine;
  Apply_Period_Months(*state, test_writes(*state), {{2, 6}, {3, 3}});
  EXPECT_EQ(state->company.LastPeriodMonths, 3);

  // The rate has to be above 0, or the present value would not be read and no error would come.
  e.AdjArr(29, 1) = Cell(5.0);
  e.AdjArr(42, 1) = Cell(1e12);  // beyond 32 bits
  try {
    Apply_Period_Months(*state, test_writes(*state), {{1, 6}, {3, 9}});
    FAIL() << "no error";
  } catch (const QvError& error) {
    EXPECT_EQ(error.number(), kOverflow);
  }
  // Period 3 still has its 3 months and not 9, because the charge of period 1 failed before the
  // first write.
  EXPECT_EQ(e.StatPLArr(2, 3), Cell(int16_t{3}));
  EXPECT_EQ(state->company.LastPeriodMonths, 3);
}

}  // namespace
}  // namespace qv

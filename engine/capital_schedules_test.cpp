/*
 * Checks the straight-line fill against schedules worked out by hand, then the resets of the
 * matrices, records and graph series, and last the history totals. The fill cases are a parameter
 * table run by one test body, which sets the dialog flags and looks at the cells around the filled
 * stretch too. The reset tests first dirty the state, often in period 44, the last one, so that a
 * loop ending too early would show.
 */
#include "capital_schedules.h"

#include <gtest/gtest.h>

#include <vector>

#include "asset_records.h"
#include "schedule_test_support.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::company_of;

// The three flags imitate the state of the dialogs; when either dialog is loaded they overrule the
// rule field. The expected list has one value for each period of num_yrs.
struct FillCase {
  const char* name;
  ScheduleRule rule;
  VbBool capital_loaded, wocap_loaded, computing;
  int32_t amount, years;
  double months;
  int16_t num_yrs;
  std::vector<int16_t> period_months;
  std::vector<double> expected;  // from the start column on
};

// GoogleTest finds this overload by its name and prints the case name in failures instead of the
// raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillStraightLine : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillStraightLine, SpreadsTheAmount) {
  const FillCase& c = GetParam();
  auto s = company_of(c.num_yrs, c.period_months);
  s->engine.Capital_Loaded = c.capital_loaded;
  s->engine.WOCap_Loaded = c.wocap_loaded;
  s->engine.WOCapComputing = c.computing;
  DepMatrix& m = s->engine.VBA_Dep_Matrix;
  // -1 cannot result from these fills, so a cell that still holds it was not written. It also
  // shows that periods after the end of the life are set to 0 rather than left alone.
  for (int p = 1; p <= kPeriodCols; ++p) m(3, p) = -1;  // a previous fill
  // Origin 3 and start 2 differ on purpose: swapping row and column, or starting at the origin,
  // would fail.
  Fill_SL_Dep_Schedule(*s, m, c.amount, c.years, c.months, 3, 2, c.rule);
  EXPECT_EQ(m(3, 1), -1);
  for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_DOUBLE_EQ(m(3, 2 + static_cast<int>(i)), c.expected[i]) << i;
  EXPECT_EQ(m(3, 2 + static_cast<int>(c.expected.size())), -1);  // nothing beyond the walk
}

constexpr VbBool T = kTrue, F = kFalse;
// In the last case 1200 over 2 years is 600 a year. Three months placed first give 150 and leave
// 21 of the 24 months, so the next period takes 600, the one after it the remaining 9 months or
// 450, and the last 0. The total is 1200 again. An empty month list goes with full 12-month
// periods.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillStraightLine,
    ::testing::Values(
        FillCase{"CapitalDialogFullYear", ScheduleRule::Capitalisation, T, F, F, 1000, 2, 12, 4, {}, {500, 500, 0, 0}},
        FillCase{"CapitalDialogHalfYear", ScheduleRule::Capitalisation, T, F, F, 1200, 1, 6, 3, {}, {600, 600, 0}},
        FillCase{"CapitalRuleWithoutDialog", ScheduleRule::Capitalisation, F, F, F, 1000, 2, 12, 4, {},
                 {500, 500, 0, 0}},
        FillCase{"AssetDialogComputing", ScheduleRule::Asset, F, T, T, 1000, 2, 12, 4, {}, {500, 500, 0, 0}},
        FillCase{"AssetDialogOutsideCompute", ScheduleRule::Asset, F, T, F, 1000, 2, 12, 4, {}, {500, 0, 0, 0}},
        FillCase{"AssetRuleWithoutDialogCountsTheFullLife", ScheduleRule::Asset, F, F, F, 1000, 2, 12, 4, {},
                 {500, 500, 0, 0}},
        FillCase{"DialogFlagsDecideOverTheRule", ScheduleRule::Asset, T, F, F, 1000, 2, 12, 4, {}, {500, 500, 0, 0}},
        FillCase{"PartYearRoundedToWhole", ScheduleRule::Capitalisation, T, F, F, 1000, 3, 5, 2, {12, 12, 12},
                 {139, 333.3333333333333}},
        FillCase{"ShortPeriodLeavesTheRestForLater", ScheduleRule::Capitalisation, T, F, F, 1200, 2, 12, 4,
                 {12, 12, 6, 12, 12}, {600, 300, 300, 0}},
        // Counting the full life from the start period, a part year uses its
        // months of the life: never more than the amount.
        FillCase{"AssetRulePartYearCountsTowardsTheLife", ScheduleRule::Asset, F, F, F, 1200, 1, 6, 3, {}, {600, 600, 0}},
        FillCase{"AssetComputePartYearCountsTowardsTheLife", ScheduleRule::Asset, F, T, T, 1200, 2, 3, 4, {},
                 {150, 600, 450, 0}}));

// A life of zero or less returns before the yearly amount is divided out, so both the preset 7 and
// the untouched zero next to it survive.
TEST(FillStraightLineEdges, ZeroYearsLeavesTheRow) {
  auto s = company_of(4);
  DepMatrix& m = s->engine.Stat_Dep_Matrix;
  m(1, 1) = 7;
  Fill_SL_Dep_Schedule(*s, m, 1000, 0, 12, 1, 1, ScheduleRule::Asset);
  Fill_SL_Dep_Schedule(*s, m, 1000, -2, 12, 1, 1, ScheduleRule::Capitalisation);
  EXPECT_EQ(m(1, 1), 7);
  EXPECT_EQ(m(1, 2), 0);
}

// 44 periods from period 40 would run far past the matrix. The fill has to stop at column 44
// without an error, having written 4000 / 10 = 400 in each of the five columns left.
TEST(FillStraightLineEdges, LateOriginStopsAtPeriodFortyFour) {
  auto s = company_of(44);
  s->engine.Capital_Loaded = kTrue;
  DepMatrix& m = s->engine.VBA_Dep_Matrix;
  EXPECT_EQ(testing::error_of([&] { Fill_SL_Dep_Schedule(*s, m, 4000, 10, 12, 40, 40, ScheduleRule::Capitalisation); }),
            0);
  for (int p = 40; p <= 44; ++p) EXPECT_EQ(m(40, p), 400) << p;
}

TEST(FillStraightLineEdges, LifeBeyondSixteenBitsOfMonthsOverflows) {
  auto s = company_of(4);
  EXPECT_EQ(testing::error_of([&] {
              // 3000 years are 36000 months, more than the 32767 a 16-bit number can hold.
              Fill_SL_Dep_Schedule(*s, s->engine.VBA_Dep_Matrix, 1000, 3000, 12, 1, 1, ScheduleRule::Asset);
            }),
            kOverflow);
}

// The two matrices are cleared separately: the 4 in the statutory one must outlive the clearing of
// the other.
TEST(Matrices, ClearSetsEveryCellToZero) {
  auto s = company_of(1);
  s->engine.VBA_Dep_Matrix(44, 44) = 3;
  s->engine.Stat_Dep_Matrix(1, 1) = 4;
  Clear_VBA_Dep_Matrix(*s);
  EXPECT_EQ(s->engine.VBA_Dep_Matrix(44, 44), 0);
  EXPECT_EQ(s->engine.Stat_Dep_Matrix(1, 1), 4);
  Clear_Stat_Dep_Matrix(*s);
  EXPECT_EQ(s->engine.Stat_Dep_Matrix(1, 1), 0);
}

// Every field is first set to something other than its reset value, including AssetAdjOn, which
// the reset turns on rather than off.
TEST(RecordReset, AssetsAfterReset) {
  auto s = std::make_unique<AppState>();
  for (Asset_Record& a : s->engine.Asset_Recs) {
    a.Method = "SL";
    a.TOS = 3;
    a.RollOver = -1;
    a.AssetAdjOn = 0;
    a.Cap_WO[44] = 9;
    a.History[44].Original_Val = 5;
  }
  Initialise_Asset_Records(*s);
  for (int n = 1; n <= kNumAssets; ++n) {
    const Asset_Record& a = s->engine.Asset_Recs[n];
    EXPECT_EQ(a.ItemName, "ASSET " + std::to_string(n));
    EXPECT_EQ(a.AssetAdjOn, 1);
    EXPECT_EQ(a.Method, "NONE");
    EXPECT_EQ(a.Allocation, "FC");
    EXPECT_EQ(a.TOS, 0);
    EXPECT_EQ(a.RollOver, 0);
    EXPECT_EQ(a.Cap_WO[44], 0);
    EXPECT_EQ(a.History[44], History_Entry{});
    EXPECT_EQ(a.History[1].Method, "NONE");
  }
  const Table& grid = s->engine.Cap_WO_Arr;
  // The grid mixes texts and numbers: rows 4 and 16 go back to blanks, row 20 to a ruled line, row
  // 5 to zeros.
  EXPECT_EQ(grid(4, 1), Cell(" "));
  EXPECT_EQ(grid(16, 44), Cell(" "));
  EXPECT_EQ(grid(20, 7), Cell("========"));
  EXPECT_EQ(grid(5, 44).number(), 0);
  // Makes sure that the zero is a number and not a text cell.
  EXPECT_TRUE(grid(5, 44).is_number());
}

TEST(RecordReset, CapitalDetails) {
  auto s = std::make_unique<AppState>();
  EngineState& e = s->engine;
  // Fills all rows of the last period, so the test sees both the nine rows that are cleared and
  // one that must be left alone.
  for (int row = 1; row <= kCapRows; ++row) e.Cap_Arr(row, 44) = Cell("x");
  e.CapExp_FUREXP.Method = "DIM";
  e.CapExp_FUREXP.TOS = 4;
  e.CapExp_FUREXP.RollOver = kTrue;
  e.CapExp_FUREXP.Percent_Dep = 12.5f;
  e.CapExp_FUREXP.WO_CapExp[44] = 100;
  e.CapExp_FUREXP.History[4].Amount_Amort = 3;
  Clear_Capital_Details(*s);
  for (int row : {1, 2, 4, 8, 9, 11, 15, 16, 18}) EXPECT_EQ(e.Cap_Arr(row, 44).number(), 0) << row;
  EXPECT_EQ(e.Cap_Arr(3, 44), Cell("x"));  // the screen's own rows stay
  for (const CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
    EXPECT_EQ(r->Method, "NONE");
    EXPECT_EQ(r->Allocation, "FC");
    EXPECT_EQ(r->TOS, 0);
    EXPECT_EQ(r->RollOver, 0);
    EXPECT_EQ(r->Percent_Dep, 0);
    EXPECT_EQ(r->WO_CapExp[44], 0);
    EXPECT_EQ(r->History[4], History_Entry{});
  }
}

TEST(GraphSeriesReset, LabelBackToDefault) {
  auto s = std::make_unique<AppState>();
  s->engine.GraphSeries.EcnV_Label = "SVA";
  s->engine.GraphSeries.ConSol = kTrue;
  s->engine.GraphSeries.CostOfCapital[44] = 11;
  Clear_GraphData_Series(*s);
  EXPECT_EQ(s->engine.GraphSeries.EcnV_Label, "Ecn.V");
  EXPECT_EQ(s->engine.GraphSeries.ConSol, kFalse);
  EXPECT_EQ(s->engine.GraphSeries.CostOfCapital[44], 0);
}

// The totals start at 1 to show that the function adds to what it is given: 1 + 100 + 50 = 151, 1
// + 10.5 + 5 = 16.5 and 1 + 89.5 + 45 = 135.5. The 999 in entry 3 must not be counted.
TEST(CapitalHistory, TotalsAddToTheArguments) {
  CapExp_Record r;
  r.TOS = 2;
  r.History[1] = {.Original_Val = 100, .Amount_Amort = 10.5, .Open_WrittenDown = 89.5};
  r.History[2] = {.Original_Val = 50, .Amount_Amort = 5, .Open_WrittenDown = 45};
  r.History[3] = {.Original_Val = 999};  // beyond TOS
  int32_t value = 1;
  double amortised = 1, opening = 1;
  Sum_Capital_History(r, value, amortised, opening);
  EXPECT_EQ(value, 151);
  EXPECT_DOUBLE_EQ(amortised, 16.5);
  EXPECT_DOUBLE_EQ(opening, 135.5);
}

// Entry 1 holds 100, so a value still at 0 after the error shows that the limit is tested before
// the loop. A TOS of exactly 44 is accepted, and the empty entries add nothing.
TEST(CapitalHistory, TosAboveFortyFourRaises9BeforeAdding) {
  CapExp_Record r;
  r.TOS = 45;
  r.History[1].Original_Val = 100;
  int32_t value = 0;
  double amortised = 0, opening = 0;
  EXPECT_EQ(testing::error_of([&] { Sum_Capital_History(r, value, amortised, opening); }), kSubscript);
  EXPECT_EQ(value, 0);
  r.TOS = 44;
  EXPECT_EQ(testing::error_of([&] { Sum_Capital_History(r, value, amortised, opening); }), 0);
  EXPECT_EQ(value, 100);
}

}  // namespace
}  // namespace qv

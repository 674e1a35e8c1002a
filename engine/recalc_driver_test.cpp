#include "recalc_driver.h"

#include "entry_refused.h"

#include <gtest/gtest.h>

#include "statement_test_support.h"

#include <string>
#include <string_view>
#include <vector>

#include "analysis.h"
#include "dimension_arrays.h"
#include "number_format.h"
#include "period_cells.h"
#include "quarvel_gen_func.h"
#include "recalc_fixture.h"
#include "recalc_test_support.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::amount;
using testing::error_of;
using testing::make_empty_company;
using testing::make_full_company;
using testing::OrderedStep;
using testing::RecordingBusyCursor;
using testing::same_table;



// The steps of Calculate_Adjustments(2), each known by the first trail row
// it writes in its period and an input it reads before any later step has
// run (with the switch that read needs); entries without a row are the reads
// a step makes before it calls another one.
using S = AdjustmentSwitches;
constexpr auto kPL = &EngineState::StatPLArr;
constexpr auto kBS = &EngineState::BSArr;
constexpr auto kEquity = &EngineState::ChangeEqtyArr;

using Steps = std::vector<OrderedStep>;

// The steps of a block run in period p.
Steps in_period(int16_t p, Steps steps) {
  for (OrderedStep& step : steps) step.period = p;
  return steps;
}

Steps joined(std::initializer_list<Steps> blocks) {
  Steps all;
  for (const Steps& b : blocks) all.insert(all.end(), b.begin(), b.end());
  return all;
}

// The property rows read the statutory gross first, then have the
// depreciation provision step write its rows.
const Steps kAusProperty = {
    {"[property reads]", 0, kBS, 70},
    {"[depreciation provision]", 198, kBS, 71},
    {"[property, plant and equipment]", 170},
};
const Steps kAusBalanceSheet = {
    {"[current assets]", 215, kBS, 16},          {"[non-current assets]", 253, kBS, 33},
    {"[current liabilities]", 298, kBS, 103},    {"[non-current liabilities]", 317, kBS, 126},
    {"[reserves]", 338, kBS, 148},               {"[transfer pricing]", 359, kBS, 91},
};
const Steps kAusTrail = joined({
    {
        {"[opening reads]", 0, kPL, 92},
        {"[CL provisions]", 132, kBS, 103, &S::Prov_Empl_CL},
        {"[NCL provisions]", 133, kBS, 126, &S::Prov_Empl_NCL},
        {"[amortisation provisions]", 123, kBS, 31, &S::Prov_Amort},
        {"[opening reads after the provisions]", 0, kBS, 3, &S::Prov_DDebts},
        {"[write-backs]", 128, kBS, 11, &S::DefExp},
        {"[opening rows]", 114},
    },
    kAusProperty,
    kAusBalanceSheet,
    in_period(2,
              {
                  {"[sales rows]", 1, kPL, 3},
                  {"[other income]", 11, kPL, 13},
                  {"[cost of goods sold]", 24, kPL, 23},
                  {"[other expenses]", 70, kPL, 58},
                  {"[interest]", 87, kPL, 33},
                  {"[extraordinary items]", 97, kPL, 69},
              }),
    in_period(2, kAusProperty),
    in_period(2,
              {
                  {"[fixed expense reads]", 0, kPL, 62},
                  {"[other fixed expenses]", 51, kBS, 11, &S::DefExp},
                  {"[fixed expenses]", 39},
              }),
    in_period(2, kAusBalanceSheet),
});

// Steps that run for "US" only (any letter case) are marked "US only".
const Steps kUsProperty = {
    {"[property reads]", 0, kBS, 65},
    {"[depreciation provision]", 527, kBS, 66},
    {"[property, plant and equipment]", 500},
};
// The US non-current assets read their cells, have the other-investments
// step write its rows, then write their own.
const Steps kUsBalanceSheet = {
    {"[current assets US]", 358, kBS, 4},         {"[other current assets US]", 417, kBS, 26},
    {"[pooling of interest]", 317, kEquity, 21},  {"[net investment gains]", 327, kEquity, 27},
    {"[non-current asset reads]", 0, kBS, 36},    {"[other investments]", 476, kBS, 59},
    {"[non-current assets]", 445},                {"[current liabilities]", 544, kBS, 85},
    {"[non-current liabilities]", 608, kBS, 133}, {"[reserves]", 630},  // reads a working total only
    {"[transfer pricing]", 552, kBS, 90},
};
const Steps kUsTrail = joined({
    {
        {"[opening reads]", 0, kEquity, 19},
        {"[CL provisions]", 283, kBS, 103, &S::Prov_Empl_CL},
        {"[NCL provisions]", 284, kBS, 133, &S::Prov_Empl_NCL},
        {"[amortisation provisions]", 274, kBS, 35, &S::Prov_Amort},
        {"[pension items] US only", 239, kBS, 190, &S::PrepaidPension},
        {"[gains and losses] US only", 257},  // reads working totals only
        {"[opening reads after the provisions]", 0, kBS, 3, &S::Prov_DDebts},
        {"[write-backs]", 279, kBS, 11, &S::DefExp},
        {"[opening rows]", 236},
        {"[equity] US only", 222, kEquity, 11},
    },
    kUsProperty,
    kUsBalanceSheet,
    in_period(2,
              {
                  {"[sales rows]", 1, kPL, 5},
                  {"[other income]", 165, kPL, 136},
                  {"[cost of goods sold]", 11, kPL, 22},
                  {"[other expenses]", 115, kPL, 92},
                  {"[interest]", 180, kPL, 149},
                  {"[extraordinary items]", 205, kPL, 186},
                  {"[variable expenses other] US only", 31, kPL, 43},
                  {"[pension costs] US only", 93, kPL, 74},
                  {"[deferred compensation] US only", 101, kPL, 77},
                  {"[losses] US only", 128, kPL, 104},
                  {"[discontinued operations] US only", 188, kPL, 166},
                  {"[equity] US only", 222, kEquity, 11},
              }),
    in_period(2, kUsProperty),
    in_period(2,
              {
                  {"[fixed expense reads]", 0, kPL, 54},
                  {"[other fixed expenses]", 61, kBS, 11, &S::DefExp},
                  {"[fixed expenses]", 45},
              }),
    in_period(2, kUsBalanceSheet),
});

bool us_only(const OrderedStep& step) { return std::string_view(step.name).ends_with(" US only"); }

// The depreciation provision runs before the property rows, which come
// before the fixed expenses: they read the change of the depreciation
// balance it writes (US row 530). The balance-sheet steps end each period,
// the transfer-pricing step last.
TEST(CalculateAdjustments, StepOrderByCountry) {
  auto run = [](AppState& s) { Calculate_Adjustments(s, 2); };
  auto company = [](const std::string& country) { return [country] { return make_empty_company(country, 2); }; };
  testing::expect_step_order(company("AUS"), &EngineState::AuditArr, kAusTrail, run, "AUS");
  testing::expect_step_order(company("US"), &EngineState::AuditArr, kUsTrail, run, "US");
  std::vector<std::string> us_names;
  for (const OrderedStep& step : kUsTrail)
    if (step.mark_row) us_names.emplace_back(step.name);
  auto lower = make_empty_company("us", 2);
  EXPECT_EQ(testing::steps_run(*lower, &EngineState::AuditArr, kUsTrail, run), us_names);

  // "UK" gets the US rows and the steps for any code but "AUS", but none of
  // the steps that exist only for "US".
  Steps uk;
  std::vector<std::string> uk_names;
  for (const OrderedStep& step : kUsTrail) {
    if (us_only(step)) continue;
    uk.push_back(step);
    if (step.mark_row) uk_names.emplace_back(step.name);
  }
  testing::expect_step_order(company("UK"), &EngineState::AuditArr, uk, run, "UK");
  auto s = make_empty_company("UK", 2);
  EXPECT_EQ(testing::steps_run(*s, &EngineState::AuditArr, kUsTrail, run), uk_names);
}

// The fixed expenses of a period read the change of the depreciation balance
// (US row 530) that the provision step of the same period has written.
TEST(CalculateAdjustments, FixedExpensesReadTheDepreciationBalanceOfTheirPeriod) {
  for (const std::string country : {"US", "UK"}) {
    auto s = make_empty_company(country, 2);
    EngineState& e = s->engine;
    e.Switches.DepExp_OC = e.Switches.ProvDep = 1;
    writable(e.BSArr)(66, 1) = Cell(int32_t{100});  // the provision for depreciation
    writable(e.BSArr)(66, 2) = Cell(int32_t{250});
    e.AuditArr(530, 2) = Cell("x");  // read before the provision step wrote it, it would stop the run
    Calculate_Adjustments(*s, 2);
    EXPECT_EQ(amount(e.AuditArr, 530, 1), -100) << country;
    EXPECT_EQ(amount(e.AuditArr, 530, 2), -250) << country;
    EXPECT_EQ(amount(e.AuditArr, 72, 2), -150) << country;
  }
}

TEST(CalculateAdjustments, SalesRows) {
  for (const std::string country : {"AUS", "US"}) {
    const bool aus = country == "AUS";
    auto s = make_empty_company(country, 2);
    EngineState& e = s->engine;
    writable(e.StatPLArr)(aus ? 3 : 5, 2) = Cell(int32_t{1000});
    writable(e.BSArr)(aus ? 24 : 28, 1) = Cell(int32_t{100});
    writable(e.BSArr)(aus ? 24 : 28, 2) = Cell(int32_t{80});
    e.AdjArr(aus ? 12 : 17, 2) = Cell("0.5");
    e.AdjArr(aus ? 13 : 18, 2) = Cell("0.5");
    // Unswitched items with movements of their own stay out.
    writable(e.BSArr)(aus ? 109 : 111, 1) = Cell(int32_t{70});
    e.Switches.UnearnInc_CA = e.Switches.TransPrice = 1;
    Calculate_Adjustments(*s, 2);
    const int32_t expected[] = {1000, 20, 0, 0, 0, 1};
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(amount(e.AuditArr, row, 2), expected[row - 1]) << country << row;
    EXPECT_EQ(amount(e.AuditArr, 8, 2), 1021) << country;
  }
}

TEST(CalculateAdjustments, TransferPricingSumIsRoundedOnce) {
  struct Case {
    const char* a;
    const char* b;
    int32_t expected;
  };
  const Case cases[] = {{"0.5", "0.5", 1}, {"0.25", "0.25", 0}, {"abc", "0", 0}, {"1.5", "1", 2}, {"2.5", "0", 2}};
  for (const Case& c : cases) {
    auto s = make_empty_company("US", 2);
    s->engine.AdjArr(17, 2) = Cell(c.a);
    s->engine.AdjArr(18, 2) = Cell(c.b);
    s->engine.Switches.TransPrice = 1;
    Calculate_Adjustments(*s, 2);
    EXPECT_EQ(amount(s->engine.AuditArr, 6, 2), c.expected) << c.a << " + " << c.b;
  }
}

TEST(CalculateAdjustments, SwitchesOffLeaveTheStatutorySales) {
  for (const std::string country : {"AUS", "US"}) {
    auto s = make_full_company(country, 3);
    testing::switch_everything_off(*s);
    Calculate_Adjustments(*s, 3);
    for (int p = 2; p <= 3; ++p) {
      for (int row = 2; row <= 6; ++row) EXPECT_EQ(amount(s->engine.AuditArr, row, p), 0) << country << row;
      EXPECT_EQ(amount(s->engine.AuditArr, 8, p), amount(s->engine.AuditArr, 1, p));
      EXPECT_EQ(amount(s->engine.AuditArr, 1, p), amount(s->engine.StatPLArr, country == "AUS" ? 3 : 5, p));
    }
  }
}

// The opening step with the carried-forward working totals set to 100 + k.
struct OpeningCase {
  std::string country;
  bool us_only;  // the pension items and the gains and losses count
};

std::unique_ptr<AppState> opening_company(const std::string& country) {
  auto s = make_empty_company(country, 1);
  EngineState& e = s->engine;
  const bool aus = uses_aus_rows(s->company);
  for (int k = 1; k <= kAccumCFEntries; ++k) e.AccumCF_Calc[k] = 100 + k;
  if (aus)
    writable(e.StatPLArr)(92, 1) = Cell(int32_t{1000});
  else
    writable(e.ChangeEqtyArr)(19, 1) = Cell(int32_t{1000});
  writable(e.BSArr)(3, 1) = Cell(int32_t{50});
  writable(e.BSArr)(aus ? 109 : 111, 1) = Cell(int32_t{30});
  writable(e.BSArr)(aus ? 134 : 141, 1) = Cell(int32_t{5000});  // switched off: stays out
  e.Switches.Prov_DDebts = e.Switches.AdvInc_CL = 1;
  return s;
}

TEST(OpeningPeriod, RowsAndTotal) {
  const OpeningCase cases[] = {{"AUS", false}, {"US", true}, {"us", true}, {"UK", false}};
  for (const OpeningCase& c : cases) {
    auto s = opening_company(c.country);
    // One provision of each write-back group, 7, 9 and 3.
    EngineState& e = s->engine;
    const bool aus = c.country == "AUS";
    e.Switches.Prov_Oth_CL = e.Switches.Prov_Empl_NCL = e.Switches.Prov_Amort = 1;
    writable(e.BSArr)(104, 1) = Cell(int32_t{7});
    writable(e.BSArr)(aus ? 126 : 133, 1) = Cell(int32_t{9});
    writable(e.BSArr)(aus ? 31 : 35, 1) = Cell(int32_t{3});
    Calc_Opening_Period_Adjustments(*s);
    auto AC = [](int k) { return 100 + k; };
    // The write-backs: the provisions and the working totals they carry (the
    // asset differences, switched off, are recomputed as 0).
    int32_t writebacks = 7 + 9 + 3;
    for (int k : {1, 10, 11, 13, 14, 18, 19, 31, 32}) writebacks += AC(k);
    if (c.us_only)
      for (int k : {33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 45, 46}) writebacks += AC(k);
    const int32_t tp1 = AC(27) + AC(28);
    const int32_t tp2 = -(AC(29) + AC(30));
    int32_t ac_terms = tp1 + tp2;
    for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 16, 20, 26, 43, 44, 47, 48}) ac_terms += AC(k);
    const int32_t total = 1000 + 50 + 30 + writebacks + ac_terms;

    std::vector<RowAmount> expected;
    if (c.country == "AUS") {
      expected = {{114, 1000},   {115, AC(6)},  {116, AC(4)},  {117, AC(5)},  {118, AC(2)},  {119, AC(12)},
                  {120, AC(9)},  {121, AC(3)},  {122, AC(26)}, {130, 50},     {131, 0},      {135, 30},
                  {137, 0},      {159, AC(15)}, {160, AC(20)}, {161, AC(7)},  {162, AC(8)},  {163, tp1},
                  {164, tp2},    {166, total}};
    } else {
      expected = {{236, 1000},   {249, AC(43)}, {250, AC(47)}, {251, AC(44)}, {252, AC(48)}, {266, AC(6)},
                  {269, AC(4)},  {259, AC(5)},  {270, AC(2)},  {271, AC(9)},  {272, AC(3)},  {273, AC(26)},
                  {281, 50},     {282, 0},      {286, 30},     {288, 0},      {255, AC(15)}, {256, AC(16)},
                  {310, AC(20)}, {311, tp1},    {312, tp2},    {314, total}};
    }
    for (const RowAmount& r : expected)
      EXPECT_EQ(amount(s->engine.AuditArr, r.row, 1), r.amount) << c.country << " row " << r.row;
  }
}

TEST(OpeningPeriod, StatutoryRetainedIncomeWithTheSwitchedBalances) {
  auto s = opening_company("AUS");
  s->engine.AccumCF_Calc.fill(0);
  Calc_Opening_Period_Adjustments(*s);
  for (const RowAmount& r : {RowAmount{114, 1000}, {130, 50}, {135, 30}, {137, 0}, {166, 1080}})
    EXPECT_EQ(amount(s->engine.AuditArr, r.row, 1), r.amount) << r.row;
}

TEST(OpeningPeriod, ObsoleteStockProvisionCounts) {
  auto s = opening_company("AUS");
  writable(s->engine.BSArr)(20, 1) = Cell(int32_t{75});
  s->engine.Switches.ProvObs = 1;
  const int32_t before = [&] {
    auto t = opening_company("AUS");
    Calc_Opening_Period_Adjustments(*t);
    return amount(t->engine.AuditArr, 166, 1);
  }();
  Calc_Opening_Period_Adjustments(*s);
  EXPECT_EQ(amount(s->engine.AuditArr, 131, 1), 75);
  EXPECT_EQ(amount(s->engine.AuditArr, 166, 1), before + 75);
}

TEST(CalculateAdjustments, ColumnsItDoesNotReachStayAsTheyWere) {
  auto s = make_full_company("US", 4);
  Table& trail = s->engine.AuditArr;
  trail.fill(Cell("old"));
  const Table untouched = trail;
  // The fixed expenses read the balance of depreciation (row 530) of their
  // period and the one before, which the provision step has written by then.

  Calculate_Adjustments(*s, 0);
  EXPECT_TRUE(same_table(trail, untouched));

  Calculate_Adjustments(*s, -3);
  EXPECT_TRUE(same_table(trail, untouched));

  Calculate_Adjustments(*s, 1);
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(trail(row, 1), Cell("old")) << row;
  EXPECT_NE(trail(314, 1), Cell("old"));

  Calculate_Adjustments(*s, 2);
  for (int p = 3; p <= kPeriodCols; ++p)
    for (int row = 1; row <= trail.rows(); ++row) ASSERT_EQ(trail(row, p), Cell("old")) << row << "," << p;
}

TEST(CalculateAdjustments, RunsAreRepeatableAndPeriodByPeriodEqualsOneRun) {
  for (const std::string country : {"AUS", "US"}) {
    auto once = make_full_company(country, 6);
    Calculate_Adjustments(*once, 6);
    const Table first = once->engine.AuditArr;
    Calculate_Adjustments(*once, 6);
    EXPECT_TRUE(same_table(once->engine.AuditArr, first)) << country;

    auto stepwise = make_full_company(country, 6);
    for (int16_t i = 1; i <= 6; ++i) Calculate_Adjustments(*stepwise, i);
    EXPECT_TRUE(same_table(stepwise->engine.AuditArr, first)) << country;
  }
}

TEST(CalculateAdjustments, PeriodsBeyondTheTablesRaiseSubscript) {
  auto s = make_empty_company("AUS", 2);
  RecordingBusyCursor cursor;
  EXPECT_EQ(error_of([&] { Calculate_Adjustments(*s, 45); }), kSubscript);
  EXPECT_EQ(cursor.pushes, 1);
  EXPECT_EQ(cursor.depth, 0);  // the pointer is restored on the error too
}

TEST(ExpensesNotReconciled, TestsPeriodsUpToNumYrs) {
  struct Case {
    int16_t NumYrs;
    int period_with_difference;  // 0: none
    VbBool expected;
  };
  const Case cases[] = {{5, 0, kFalse}, {5, 6, kFalse}, {5, 2, kTrue}, {5, 5, kTrue}, {0, 1, kFalse}};
  for (const Case& c : cases) {
    AppState s;
    s.company.NumYrs = c.NumYrs;
    for (int p = 1; p <= kPeriodCols; ++p) writable(s.engine.CostRec_Arr)[p] = CostRec{900, 900, 0};
    if (c.period_with_difference) writable(s.engine.CostRec_Arr)[c.period_with_difference] = CostRec{900, 850, 50};
    EXPECT_EQ(ExpensesNotReconciled(s), c.expected) << c.NumYrs << " " << c.period_with_difference;
  }
}

TEST(InitialiseAllArrays, ResetsForTheCountry) {
  auto s = make_full_company("US", 3);
  EngineState& e = s->engine;
  for (int p = 1; p <= kPeriodCols; ++p) writable(e.CostRec_Arr)[p] = CostRec{1, 2, 3};
  e.ValuationArr(15, 45) = Cell(2.5);
  e.ProjectionSettings.numprojyears = 3;
  QuarvelGenFunc lib;
  Initialise_All_Arrays(*s, test_writes(*s), lib);
  // The whole valuation table is cleared and the projection settings reset.
  EXPECT_EQ(e.ValuationArr(15, 45), Cell(int16_t{0}));
  EXPECT_EQ(e.ProjectionSettings.numprojyears, 0);
  EXPECT_EQ(e.ChangeEqtyArr(19, 2), Cell(int16_t{0}));
  EXPECT_EQ(e.StatPLArr(5, 2), Cell(int16_t{0}));
  EXPECT_EQ(e.Asset_Recs[1].Cap_WO[2], 0);
  EXPECT_EQ(e.CapExp_RESDEV.WO_CapExp[2], 0);
  EXPECT_EQ(e.AccumCF_Arr[5].Amount, 0);
  for (int p = 1; p <= kPeriodCols; ++p) EXPECT_EQ(e.CostRec_Arr[p], CostRec{}) << p;

  // The Australian reset leaves the changes in equity as they were.
  auto a = make_full_company("US", 3);
  writable(a->engine.ChangeEqtyArr)(19, 2) = Cell(int32_t{777});
  a->company.CurrCountry = "AUS";
  Dimension_Arrays(*a, test_writes(*a));
  Initialise_All_Arrays(*a, test_writes(*a), lib);
  EXPECT_EQ(a->engine.ChangeEqtyArr(19, 2), Cell(int32_t{777}));
}

// The analysis rebuilds its table from scratch; the flag decides whether
// the stored series are taken from it afterwards.
TEST(RecalculateAnalysis, RebuildsTheTableAndStoresTheSeriesByTheFlag) {
  for (const VbBool load : {kTrue, kFalse}) {
    auto s = make_full_company("US", 2);
    EngineState& e = s->engine;
    e.Analysis.GraphDataRec(1, 30) = Cell("stale");
    e.GraphSeries.CostOfCapital[2] = 1;
    e.WACC_Arr(14, 2) = Cell(12.5);
    Recalculate_Analysis(*s, load);
    EXPECT_EQ(cell_to_double(e.Analysis.GraphDataRec(1, 30)), 0);
    EXPECT_EQ(e.Analysis.GraphDataRec(2, 2), Cell(" "));
    EXPECT_EQ(cell_to_double(e.Analysis.GraphDataRec(13, 2)), 12.5);
    EXPECT_EQ(e.GraphSeries.CostOfCapital[2], load ? 12.5f : 1.0f);
  }
}

TEST(Chain, RunsItsStepsInOrderForNumYrs) {
  auto s = make_empty_company("US", 2);
  EngineState& e = s->engine;
  // Cells that one step writes and a later one reads hold text that is no
  // number, so a step run before the one it depends on would stop the
  // chain: the trail's closing retained earnings of period 1 (read by the
  // value-based P&L and balance sheet), the value-based net income (read by
  // the retained earnings of the balance sheet) and the total net assets
  // (read by the analysis). Columns above NumYrs are neither read nor written.
  e.AuditArr(314, 1) = Cell("x");
  e.VBAPL_Arr(30, 2) = Cell("x");
  e.VBABS_Arr(65, 2) = Cell("x");
  for (Table* t : {&e.AuditArr, &e.VBAPL_Arr, &e.VBABS_Arr})
    for (int row = 1; row <= t->rows(); ++row) (*t)(row, 3) = Cell("x");
  const Table trail = e.AuditArr, pl = e.VBAPL_Arr, bs = e.VBABS_Arr;
  RecordingBusyCursor cursor;
  EXPECT_EQ(error_of([&] { Run_Recalculation_Chain(*s); }), 0);
  // The valuation ran last over the actual periods: its reset dates fell
  // back to them and every valued column has its discount factor.
  EXPECT_EQ(e.NumValPeriods, 2);
  EXPECT_EQ(e.ProjectionSettings.StartYear, Cell("Dec - 2001"));
  EXPECT_EQ(e.ProjectionSettings.EndYear, Cell("Dec - 2002"));
  EXPECT_EQ(e.ValuationArr(134, 2), Cell(1.0));
  EXPECT_EQ(amount(e.VBAPL_Arr, 30, 1), 0);
  EXPECT_EQ(amount(e.VBAPL_Arr, 30, 2), 0);
  EXPECT_EQ(amount(e.VBABS_Arr, 65, 2), 0);
  for (int row = 1; row <= trail.rows(); ++row) ASSERT_EQ(e.AuditArr(row, 3), trail(row, 3)) << row;
  for (int row = 1; row <= pl.rows(); ++row) ASSERT_EQ(e.VBAPL_Arr(row, 3), pl(row, 3)) << row;
  for (int row = 1; row <= bs.rows(); ++row) ASSERT_EQ(e.VBABS_Arr(row, 3), bs(row, 3)) << row;

  // The flag reaches the analysis: without it the cost-of-capital series
  // keeps what it held.
  s->engine.GraphSeries.CostOfCapital[1] = 1;
  Run_Recalculation_Chain(*s, kFalse);
  EXPECT_EQ(s->engine.GraphSeries.CostOfCapital[1], 1);
  Run_Recalculation_Chain(*s);
  EXPECT_EQ(s->engine.GraphSeries.CostOfCapital[1], 0);

  Initialise_Arrays(*s);
  e.ValuationArr(134, 2) = Cell(int16_t{0});
  Run_Analysis_Chain(*s);
  EXPECT_EQ(e.ValuationArr(134, 2), Cell(1.0));
  EXPECT_EQ(cursor.depth, 0);
  EXPECT_GE(cursor.pushes, 3);
  EXPECT_EQ(cursor.pushes, cursor.pops);
}

// Every figure filled and every switch on, 24 periods, through the whole
// chain at the command boundary: no error, and the value-based balance sheet
// holds together. Its check row is the total net assets less the total
// capital, so a company whose halves agree checks to 0 in every period, and
// a constant difference shows as that difference with a US differential of 0.
TEST(Chain, FullCompaniesEndToEnd) {
  struct Layout {
    const char* country;
    int net_assets, working_capital, net_non_current;
    int equity, debt, other_funding, capital, check;
    std::vector<int> deferred_tax;  // always 0
    int debt_cell;                  // a statutory cell of the debt alone
    int stock_cell;                 // a statutory cell of the net assets alone
  };
  const Layout layouts[] = {
      {"AUS", 51, 27, 49, 73, 102, 116, 118, 127, {20, 35, 42}, 92, 14},
      {"US", 65, 33, 63, 109, 148, 173, 175, 177, {14, 26, 43, 58}, 91, 16},
  };
  for (const Layout& l : layouts) {
    const bool aus = std::string(l.country) == "AUS";
    auto s = make_full_company(l.country);
    const int n = s->company.NumYrs;
    auto run = [&] {
      testing::ScriptedPrompter prompter;
      EXPECT_TRUE(Run_At_Command_Boundary([&] { Run_Recalculation_Chain(*s); })) << l.country;
      EXPECT_TRUE(prompter.messages.empty()) << l.country;
    };
    run();
    const Table& pl = s->engine.VBAPL_Arr;
    const Table& bs = s->engine.VBABS_Arr;
    for (int p = 1; p <= n; ++p) {
      const std::string where = std::string(l.country) + " period " + std::to_string(p);
      EXPECT_EQ(amount(bs, l.net_assets, p), amount(bs, l.working_capital, p) + amount(bs, l.net_non_current, p))
          << where;
      EXPECT_EQ(amount(bs, l.capital, p),
                amount(bs, l.equity, p) + amount(bs, l.debt, p) + amount(bs, l.other_funding, p))
          << where;
      EXPECT_EQ(amount(bs, l.check, p), amount(bs, l.net_assets, p) - amount(bs, l.capital, p)) << where;
      for (int row : l.deferred_tax) EXPECT_EQ(amount(bs, row, p), 0) << where << " row " << row;
      if (aus) {
        EXPECT_EQ(amount(bs, 124, p), amount(bs, 51, p)) << where;
        EXPECT_EQ(amount(bs, 125, p), amount(bs, 118, p)) << where;
        EXPECT_EQ(amount(bs, 68, p), amount(pl, 45, p)) << where;  // the retained profits of the value-based P&L
        if (p > 1) {
          EXPECT_EQ(amount(pl, 38, p), amount(pl, 45, p - 1)) << where;  // opens with the previous closing
        }
      } else {
        // The retained earnings: the previous closing plus the value-based net income.
        EXPECT_EQ(amount(bs, 87, p), amount(bs, 83, p) + amount(bs, 84, p) - amount(bs, 85, p)) << where;
        if (p > 1) {
          EXPECT_EQ(amount(bs, 78, p), amount(bs, 83, p - 1)) << where;
          EXPECT_EQ(amount(bs, 79, p), amount(pl, 30, p)) << where;
        }
        EXPECT_EQ(amount(bs, 178, p), p == 1 ? 0 : amount(bs, 177, p) - amount(bs, 177, p - 1)) << where;
      }
    }

    // Balanced: each period's difference financed by debt.
    for (int p = 1; p <= n; ++p) {
      Cell& debt = writable(s->engine.BSArr)(l.debt_cell, p);
      debt = Cell(int32_t{amount(s->engine.BSArr, l.debt_cell, p) + amount(bs, l.check, p)});
    }
    run();
    for (int p = 1; p <= n; ++p) {
      EXPECT_EQ(amount(bs, l.check, p), 0) << l.country << " balanced, period " << p;
      if (!aus) {
        EXPECT_EQ(amount(bs, 178, p), 0) << l.country << " balanced, period " << p;
      }
    }

    // A constant difference of 40 in the net assets.
    for (int p = 1; p <= n; ++p)
      writable(s->engine.BSArr)(l.stock_cell, p) = Cell(int32_t{amount(s->engine.BSArr, l.stock_cell, p) + 40});
    run();
    for (int p = 1; p <= n; ++p) {
      EXPECT_EQ(amount(bs, l.check, p), 40) << l.country << " 40 apart, period " << p;
      if (!aus) {
        EXPECT_EQ(amount(bs, 178, p), 0) << l.country << " 40 apart, period " << p;
      }
    }
  }
}

// An error anywhere in the chain is reported once at the command boundary;
// the pointer is restored and the inputs and change flags stay.
TEST(CommandBoundary, ReportsTheErrorAndKeepsTheInputs) {
  struct Case {
    const char* what;
    void (*spoil)(AppState&);
    int number;
    const char* text;
  };
  const Case cases[] = {
      {"bad P&L cell", [](AppState& s) { writable(s.engine.StatPLArr)(136, 3) = Cell("12a"); }, 13, "Type mismatch"},
      // Cash, read first by the debt of the value-based balance sheet.
      {"bad balance-sheet cell", [](AppState& s) { writable(s.engine.BSArr)(12, 3) = Cell("x"); }, 13, "Type mismatch"},
      {"sum past 32 bits",
       [](AppState& s) {
         writable(s.engine.StatPLArr)(136, 2) = Cell(int32_t{2147483647});
         writable(s.engine.StatPLArr)(130, 2) = Cell(int32_t{-5});
       },
       6, "Overflow"},
      {"too many periods", [](AppState& s) { s.company.NumYrs = 45; }, 9, "Subscript out of range"},
  };
  for (const Case& c : cases) {
    auto s = make_full_company("US", 4);
    c.spoil(*s);
    s->company.FileChanged = 1;
    s->company.DataChanged = 0;
    const Table statpl = s->engine.StatPLArr.table();
    const Table bs = s->engine.BSArr.table();
    testing::ScriptedPrompter prompter;
    RecordingBusyCursor cursor;
    EXPECT_FALSE(Run_At_Command_Boundary([&] { Run_Recalculation_Chain(*s); })) << c.what;
    ASSERT_EQ(prompter.messages.size(), 1u) << c.what;
    const MessageRequest& m = prompter.messages[0];
    EXPECT_EQ(m.text, "Error [" + std::to_string(c.number) + "]. The command could not be completed.\n" + c.text);
    EXPECT_EQ(m.title, "Quarvex");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(cursor.depth, 0) << c.what;
    EXPECT_EQ(s->company.FileChanged, 1);
    EXPECT_EQ(s->company.DataChanged, 0);
    EXPECT_TRUE(same_table(s->engine.StatPLArr, statpl));
    EXPECT_TRUE(same_table(s->engine.BSArr, bs));
  }

  auto ok = make_full_company("AUS", 4);
  testing::ScriptedPrompter prompter;
  EXPECT_TRUE(Run_At_Command_Boundary([&] { Run_Recalculation_Chain(*ok); }));
  EXPECT_TRUE(prompter.messages.empty());

  // A cell the screen refused stops the command quietly: the screen has
  // already beeped and focused it.
  EXPECT_FALSE(Run_At_Command_Boundary([] { throw EntryRefused(); }));
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace qv

#include "recalc_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "analysis.h"
#include "dimension_arrays.h"
#include "number_format.h"
#include "period_cells.h"
#include "quarvel_gen_func.h"
#include "recalc_fixture.h"
#include "recalc_test_support.h"
#include "scripted_prompter.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::error_of;
using testing::make_empty_company;
using testing::make_full_company;
using testing::RecordingBusyCursor;
using testing::same_table;
using testing::StandInRecorder;
using Calls = std::vector<std::string>;

int32_t at(const Table& t, int row, int p) { return cell_to_int32(t(row, p)); }

struct RowValue {
  int row;
  int32_t value;
};


// The built steps are seen by the first trail row each writes in its period.
struct BuiltStep {
  const char* name;
  int period;
  int aus_row, us_row;  // 0: not in that layout
};
const BuiltStep kBuiltSteps[] = {
    {"[CL provisions]", 1, 132, 283},          {"[NCL provisions]", 1, 133, 284},
    {"[amortisation provisions]", 1, 123, 274}, {"[pension items]", 1, 0, 239},
    {"[gains and losses]", 1, 0, 257},         {"[write-backs]", 1, 128, 279},
    {"[equity]", 1, 0, 222},                   {"[sales rows]", 2, 1, 1},
    {"[other income]", 2, 11, 165},            {"[cost of goods sold]", 2, 24, 11},
    {"[other expenses]", 2, 70, 115},          {"[interest]", 2, 87, 180},
    {"[extraordinary items]", 2, 97, 205},     {"[variable expenses other]", 2, 0, 31},
    {"[pension costs]", 2, 0, 93},             {"[deferred compensation]", 2, 0, 101},
    {"[losses]", 2, 0, 128},                   {"[discontinued operations]", 2, 0, 188},
    {"[equity]", 2, 0, 222},                   {"[other fixed expenses]", 2, 51, 61},
    {"[fixed expenses]", 2, 39, 45},
};

// Calculate_Adjustments(2) on an empty company of that code: the stand-in
// calls, with the built steps shown where they have written their rows by
// the next stand-in call (steps seen at the same call in the order above).
Calls period_trace(const std::string& country) {
  auto s = make_empty_company(country, 2);
  const bool aus = uses_aus_rows(s->company);
  for (const BuiltStep& b : kBuiltSteps) {
    const int row = aus ? b.aus_row : b.us_row;
    if (row != 0) s->engine.AuditArr(row, b.period) = Cell("unwritten");
  }
  Calls trace;
  std::vector<bool> seen(std::size(kBuiltSteps), false);
  StandInRecorder recorder([&](const StandInCall&, AppState& st) {
    const std::string made = recorder.calls.back();
    recorder.calls.pop_back();
    for (size_t i = 0; i < std::size(kBuiltSteps); ++i) {
      const BuiltStep& b = kBuiltSteps[i];
      const int row = aus ? b.aus_row : b.us_row;
      if (row == 0 || seen[i] || st.engine.AuditArr(row, b.period) == Cell("unwritten")) continue;
      seen[i] = true;
      trace.push_back(b.name);
    }
    trace.push_back(made);
  });
  Calculate_Adjustments(*s, 2);
  return trace;
}

TEST(CalculateAdjustments, StepOrderByCountry) {
  const Calls period1_aus = {"[CL provisions]", "[NCL provisions]", "[amortisation provisions]", "[write-backs]",
                             "Calc_PPE_Adjustments(1)", "Calc_BS_Adjustments(1)"};
  const Calls period1_us = {"[CL provisions]",         "[NCL provisions]",     "[amortisation provisions]",
                            "[pension items]",         "[gains and losses]",   "[write-backs]",
                            "[equity]",                "Calc_PPE_Adjustments(1)", "Calc_BS_Adjustments(1)"};
  const Calls period2_aus = {"[sales rows]",         "[other income]",          "[cost of goods sold]",
                             "[other expenses]",     "[interest]",              "[extraordinary items]",
                             "Calc_PPE_Adjustments(2)", "[other fixed expenses]", "[fixed expenses]",
                             "Calc_BS_Adjustments(2)"};
  const Calls period2_us = {"[sales rows]",          "[other income]",           "[cost of goods sold]",
                            "[other expenses]",      "[interest]",               "[extraordinary items]",
                            "[variable expenses other]", "[pension costs]",      "[deferred compensation]",
                            "[losses]",              "[discontinued operations]", "[equity]",
                            "Calc_PPE_Adjustments(2)", "[other fixed expenses]", "[fixed expenses]",
                            "Calc_BS_Adjustments(2)"};
  // "UK" gets the US rows but none of the US-only steps.
  const Calls period1_uk = {"[CL provisions]", "[NCL provisions]", "[amortisation provisions]", "[write-backs]",
                            "Calc_PPE_Adjustments(1)", "Calc_BS_Adjustments(1)"};
  const Calls period2_uk = period2_aus;

  auto joined = [](std::initializer_list<const Calls*> parts) {
    Calls all;
    for (const Calls* c : parts) all.insert(all.end(), c->begin(), c->end());
    return all;
  };
  EXPECT_EQ(period_trace("AUS"), joined({&period1_aus, &period2_aus}));
  EXPECT_EQ(period_trace("US"), joined({&period1_us, &period2_us}));
  EXPECT_EQ(period_trace("us"), joined({&period1_us, &period2_us}));
  EXPECT_EQ(period_trace("UK"), joined({&period1_uk, &period2_uk}));
}

TEST(CalculateAdjustments, SalesRows) {
  for (const std::string country : {"AUS", "US"}) {
    const bool aus = country == "AUS";
    auto s = make_empty_company(country, 2);
    EngineState& e = s->engine;
    e.StatPLArr(aus ? 3 : 5, 2) = Cell(int32_t{1000});
    e.BSArr(aus ? 24 : 28, 1) = Cell(int32_t{100});
    e.BSArr(aus ? 24 : 28, 2) = Cell(int32_t{80});
    e.AdjArr(aus ? 12 : 17, 2) = Cell("0.5");
    e.AdjArr(aus ? 13 : 18, 2) = Cell("0.5");
    // Unswitched items with movements of their own stay out.
    e.BSArr(aus ? 109 : 111, 1) = Cell(int32_t{70});
    e.Switches.UnearnInc_CA = e.Switches.TransPrice = 1;
    Calculate_Adjustments(*s, 2);
    const int32_t expected[] = {1000, 20, 0, 0, 0, 1};
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(at(e.AuditArr, row, 2), expected[row - 1]) << country << row;
    EXPECT_EQ(at(e.AuditArr, 8, 2), 1021) << country;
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
    EXPECT_EQ(at(s->engine.AuditArr, 6, 2), c.expected) << c.a << " + " << c.b;
  }
}

TEST(CalculateAdjustments, SwitchesOffLeaveTheStatutorySales) {
  for (const std::string country : {"AUS", "US"}) {
    auto s = make_full_company(country, 3);
    testing::switch_everything_off(*s);
    Calculate_Adjustments(*s, 3);
    for (int p = 2; p <= 3; ++p) {
      for (int row = 2; row <= 6; ++row) EXPECT_EQ(at(s->engine.AuditArr, row, p), 0) << country << row;
      EXPECT_EQ(at(s->engine.AuditArr, 8, p), at(s->engine.AuditArr, 1, p));
      EXPECT_EQ(at(s->engine.AuditArr, 1, p), at(s->engine.StatPLArr, country == "AUS" ? 3 : 5, p));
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
    e.StatPLArr(92, 1) = Cell(int32_t{1000});
  else
    e.ChangeEqtyArr(19, 1) = Cell(int32_t{1000});
  e.BSArr(3, 1) = Cell(int32_t{50});
  e.BSArr(aus ? 109 : 111, 1) = Cell(int32_t{30});
  e.BSArr(aus ? 134 : 141, 1) = Cell(int32_t{5000});  // switched off: stays out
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
    e.BSArr(104, 1) = Cell(int32_t{7});
    e.BSArr(aus ? 126 : 133, 1) = Cell(int32_t{9});
    e.BSArr(aus ? 31 : 35, 1) = Cell(int32_t{3});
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

    std::vector<RowValue> expected;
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
    for (const RowValue& r : expected)
      EXPECT_EQ(at(s->engine.AuditArr, r.row, 1), r.value) << c.country << " row " << r.row;
  }
}

TEST(OpeningPeriod, StatutoryRetainedIncomeWithTheSwitchedBalances) {
  auto s = opening_company("AUS");
  s->engine.AccumCF_Calc.fill(0);
  Calc_Opening_Period_Adjustments(*s);
  for (const RowValue& r : {RowValue{114, 1000}, {130, 50}, {135, 30}, {137, 0}, {166, 1080}})
    EXPECT_EQ(at(s->engine.AuditArr, r.row, 1), r.value) << r.row;
}

TEST(OpeningPeriod, ObsoleteStockProvisionCounts) {
  auto s = opening_company("AUS");
  s->engine.BSArr(20, 1) = Cell(int32_t{75});
  s->engine.Switches.ProvObs = 1;
  const int32_t before = [&] {
    auto t = opening_company("AUS");
    Calc_Opening_Period_Adjustments(*t);
    return at(t->engine.AuditArr, 166, 1);
  }();
  Calc_Opening_Period_Adjustments(*s);
  EXPECT_EQ(at(s->engine.AuditArr, 131, 1), 75);
  EXPECT_EQ(at(s->engine.AuditArr, 166, 1), before + 75);
}

TEST(CalculateAdjustments, ColumnsItDoesNotReachStayAsTheyWere) {
  auto s = make_full_company("US", 4);
  Table& trail = s->engine.AuditArr;
  trail.fill(Cell("old"));
  const Table untouched = trail;
  // The property step writes the balance of depreciation (row 530) that the
  // fixed expenses of the next period read.
  StandInRecorder recorder([](const StandInCall& call, AppState& st) {
    if (call.procedure == "Calc_PPE_Adjustments") st.engine.AuditArr(530, call.args[0]) = Cell(int32_t{0});
  });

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
    for (int p = 1; p <= kPeriodCols; ++p) s.engine.CostRec_Arr[p] = CostRec{900, 900, 0};
    if (c.period_with_difference) s.engine.CostRec_Arr[c.period_with_difference] = CostRec{900, 850, 50};
    EXPECT_EQ(ExpensesNotReconciled(s), c.expected) << c.NumYrs << " " << c.period_with_difference;
  }
}

TEST(InitialiseAllArrays, ResetsForTheCountry) {
  auto s = make_full_company("US", 3);
  EngineState& e = s->engine;
  for (int p = 1; p <= kPeriodCols; ++p) e.CostRec_Arr[p] = CostRec{1, 2, 3};
  e.ValuationArr(15, 45) = Cell(2.5);
  e.ProjectionSettings.numprojyears = 3;
  QuarvelGenFunc lib;
  Initialise_All_Arrays(*s, lib);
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
  a->engine.ChangeEqtyArr(19, 2) = Cell(int32_t{777});
  a->company.CurrCountry = "AUS";
  Dimension_Arrays(*a);
  Initialise_All_Arrays(*a, lib);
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
  auto s = make_empty_company("AUS", 1);
  // The analysis runs between the value-based balance sheet and the
  // valuation: its spacers are set by then. The valuation's actual columns
  // and projected periods are in place when the projection runs.
  std::vector<std::string> analysed;
  StandInRecorder recorder([&](const StandInCall& call, AppState& st) {
    if (st.engine.Analysis.GraphDataRec(2, 1) == Cell(" ")) analysed.emplace_back(call.procedure);
    if (call.procedure == "Calc_Constant_Projection") {
      EXPECT_EQ(st.engine.ValuationArr(1, 1), Cell("Dec - 2001"));
      EXPECT_EQ(st.engine.NumValPeriods, 1);
    }
  });
  RecordingBusyCursor cursor;
  Run_Recalculation_Chain(*s);
  // The trail's last step of period 1, then the rest of the chain.
  const auto trail_end = std::find(recorder.calls.begin(), recorder.calls.end(), "Calc_BS_Adjustments(1)");
  ASSERT_NE(trail_end, recorder.calls.end());
  Calls after_trail(trail_end + 1, recorder.calls.end());
  EXPECT_EQ(after_trail, (Calls{"Calculate_VBA_PL(1)", "Calculate_VBA_BS(1)", "Calc_Constant_Projection()",
                                "Calc_Valuation_Results()"}));
  EXPECT_EQ(analysed, (Calls{"Calc_Constant_Projection", "Calc_Valuation_Results"}));

  // The flag reaches the analysis: without it the cost-of-capital series
  // keeps what it held.
  s->engine.GraphSeries.CostOfCapital[1] = 1;
  Run_Recalculation_Chain(*s, kFalse);
  EXPECT_EQ(s->engine.GraphSeries.CostOfCapital[1], 1);
  Run_Recalculation_Chain(*s);
  EXPECT_EQ(s->engine.GraphSeries.CostOfCapital[1], 0);

  recorder.calls.clear();
  analysed.clear();
  Initialise_Arrays(*s);
  Run_Analysis_Chain(*s);
  EXPECT_EQ(recorder.calls, (Calls{"Calc_Constant_Projection()", "Calc_Valuation_Results()"}));
  EXPECT_EQ(analysed.size(), 2u);
  EXPECT_EQ(cursor.depth, 0);
  EXPECT_GE(cursor.pushes, 3);
  EXPECT_EQ(cursor.pushes, cursor.pops);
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
      {"bad P&L cell", [](AppState& s) { s.engine.StatPLArr(136, 3) = Cell("12a"); }, 13, "Type mismatch"},
      {"sum past 32 bits",
       [](AppState& s) {
         s.engine.StatPLArr(136, 2) = Cell(int32_t{2147483647});
         s.engine.StatPLArr(130, 2) = Cell(int32_t{-5});
       },
       6, "Overflow"},
      {"too many periods", [](AppState& s) { s.company.NumYrs = 45; }, 9, "Subscript out of range"},
  };
  for (const Case& c : cases) {
    auto s = make_full_company("US", 4);
    c.spoil(*s);
    s->company.FileChanged = 1;
    s->company.DataChanged = 0;
    const Table statpl = s->engine.StatPLArr;
    const Table bs = s->engine.BSArr;
    testing::ScriptedPrompter prompter;
    RecordingBusyCursor cursor;
    EXPECT_FALSE(Run_At_Command_Boundary([&] { Run_Recalculation_Chain(*s); })) << c.what;
    ASSERT_EQ(prompter.messages.size(), 1u) << c.what;
    const MessageRequest& m = prompter.messages[0];
    EXPECT_EQ(m.text, "Error [" + std::to_string(c.number) + "]. The figures could not be recalculated.\n" + c.text);
    EXPECT_EQ(m.title, "Quarvex");
    EXPECT_EQ(m.icon, MsgIcon::Information);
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
}

}  // namespace
}  // namespace qv

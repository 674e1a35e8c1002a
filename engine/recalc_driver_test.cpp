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


// The built steps of period 2 are seen by the first trail row each writes.
struct BuiltStep {
  const char* name;
  int aus_row, us_row;  // 0: not in that layout
};
const BuiltStep kBuiltSteps[] = {
    {"[sales rows]", 1, 1},
    {"[other income]", 11, 165},
    {"[other expenses]", 70, 115},
    {"[interest]", 87, 180},
    {"[extraordinary items]", 97, 205},
    {"[deferred compensation]", 0, 101},
    {"[property, plant and equipment]", 170, 500},
    {"[fixed expenses]", 39, 45},
    {"[current assets]", 215, 0},
    {"[non-current assets]", 253, 445},
    {"[current liabilities]", 298, 544},
    {"[non-current liabilities]", 317, 596},
    {"[reserves]", 338, 630},
};

// Calculate_Adjustments(2) on an empty company of that code: the stand-in
// calls, with the built steps of period 2 shown where they have written
// their rows by the next stand-in call.
Calls period_trace(const std::string& country) {
  auto s = make_empty_company(country, 2);
  const bool aus = uses_aus_rows(s->company);
  for (const BuiltStep& b : kBuiltSteps) {
    const int row = aus ? b.aus_row : b.us_row;
    if (row != 0) s->engine.AuditArr(row, 2) = Cell("unwritten");
  }
  Calls trace;
  std::vector<bool> seen(std::size(kBuiltSteps), false);
  StandInRecorder recorder([&](const StandInCall&, AppState& st) {
    const std::string made = recorder.calls.back();
    recorder.calls.pop_back();
    for (size_t i = 0; i < std::size(kBuiltSteps); ++i) {
      const int row = aus ? kBuiltSteps[i].aus_row : kBuiltSteps[i].us_row;
      if (row == 0 || seen[i] || st.engine.AuditArr(row, 2) == Cell("unwritten")) continue;
      seen[i] = true;
      trace.push_back(kBuiltSteps[i].name);
    }
    trace.push_back(made);
  });
  Calculate_Adjustments(*s, 2);
  return trace;
}

TEST(CalculateAdjustments, StepOrderByCountry) {
  const Calls opening = {"Calc_AT_Opening_CL_Provs(1)", "Calc_AT_Opening_NCL_Provs(1)",
                         "Calc_AT_Opening_Amort_Provs()"};
  const Calls opening_us = {"Calc_AT_Opening_Pension_Items(1)", "Calc_Opening_Gains_Losses_US(1)"};
  const Calls pl2 = {"[sales rows]",     "[other income]", "Calc_VBA_COGS_Adjustments(2)",
                     "[other expenses]", "[interest]",     "[extraordinary items]"};
  const Calls pl2_us = {"Calc_AT_VarExp_Other_US(2)", "Calc_AT_PenRet_US(2)", "[deferred compensation]",
                        "Calc_AT_UnrealRealLoss_US(2)", "Calc_AT_DiscontOper_US(2)"};
  const Calls ppe2 = {"Calc_VBA_Dep_Provision(2)", "[property, plant and equipment]", "Calc_AT_FixExp_Other(2)",
                      "[fixed expenses]"};
  // The built balance-sheet steps of period 2 have all written their rows by
  // the transfer-pricing step; their order among themselves is tested with
  // the steps.
  const Calls bs2_aus = {"[current assets]",          "[non-current assets]", "[current liabilities]",
                         "[non-current liabilities]", "[reserves]",           "Calc_Transfer_Pricing_BS(2)"};
  const Calls bs2_us = {"Calc_AT_CurrAssets_US(2)",  "Calc_AT_PoolInt_ReOrg_US(2)", "Calc_AT_NetInvGain_US(2)",
                        "Calc_AT_OthInvest_US(2)",   "[non-current assets]",        "[current liabilities]",
                        "[non-current liabilities]", "[reserves]",                  "Calc_Transfer_Pricing_BS(2)"};
  const Calls bs1_us = {"Calc_AT_CurrAssets_US(1)", "Calc_AT_PoolInt_ReOrg_US(1)", "Calc_AT_NetInvGain_US(1)",
                        "Calc_AT_OthInvest_US(1)", "Calc_Transfer_Pricing_BS(1)"};

  auto joined = [](std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& c : parts) all.insert(all.end(), c.begin(), c.end());
    return all;
  };
  const Calls aus = joined({opening, {"Calc_Opening_WriteBacks()", "Calc_VBA_Dep_Provision(1)",
                                      "Calc_Transfer_Pricing_BS(1)"},
                            pl2, ppe2, bs2_aus});
  const Calls us = joined({opening, opening_us,
                           {"Calc_Opening_WriteBacks()", "Calc_AT_SHEquity_US(1)", "Calc_VBA_Dep_Provision(1)"},
                           bs1_us, pl2, pl2_us, {"Calc_AT_SHEquity_US(2)"}, ppe2, bs2_us});
  // "UK" gets the US rows and the US balance-sheet steps but none of the
  // steps that exist only for "US".
  const Calls uk = joined(
      {opening, {"Calc_Opening_WriteBacks()", "Calc_VBA_Dep_Provision(1)"}, bs1_us, pl2, ppe2, bs2_us});
  EXPECT_EQ(period_trace("AUS"), aus);
  EXPECT_EQ(period_trace("US"), us);
  EXPECT_EQ(period_trace("us"), us);
  EXPECT_EQ(period_trace("UK"), uk);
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

// The opening step with the carried-forward working totals set to
// 100 + k and the write-backs answering 1, 2, 4, 8, 16 and 32, so the total
// shows which of them count.
struct OpeningCase {
  std::string country;
  int32_t writebacks;  // the write-back sums that enter the total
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
  const OpeningCase cases[] = {{"AUS", 1 + 2 + 4 + 32}, {"US", 63}, {"us", 63}, {"UK", 1 + 2 + 4 + 32}};
  for (const OpeningCase& c : cases) {
    auto s = opening_company(c.country);
    StandInRecorder recorder;
    recorder.answers = {{"Calc_AT_Opening_CL_Provs", 1},      {"Calc_AT_Opening_NCL_Provs", 2},
                        {"Calc_AT_Opening_Amort_Provs", 4},   {"Calc_AT_Opening_Pension_Items", 8},
                        {"Calc_Opening_Gains_Losses_US", 16}, {"Calc_Opening_WriteBacks", 32}};
    Calc_Opening_Period_Adjustments(*s);
    auto AC = [](int k) { return 100 + k; };
    const int32_t tp1 = AC(27) + AC(28);
    const int32_t tp2 = -(AC(29) + AC(30));
    int32_t ac_terms = tp1 + tp2;
    for (int k : {2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 16, 20, 26, 43, 44, 47, 48}) ac_terms += AC(k);
    const int32_t total = 1000 + 50 + 30 + c.writebacks + ac_terms;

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
  QuarvelGenFunc lib;
  {
    StandInRecorder recorder;
    Initialise_All_Arrays(*s, lib);
    EXPECT_EQ(recorder.calls, (Calls{"Clear_Valuation_Array(1, 1, 45, -1)"}));
  }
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
  auto s = make_empty_company("US", 2);
  // The analysis runs between the value-based balance sheet and the
  // valuation: its spacers are set by then.
  std::vector<std::string> analysed;
  StandInRecorder recorder([&](const StandInCall& call, AppState& st) {
    if (st.engine.Analysis.GraphDataRec(2, 1) == Cell(" ")) analysed.emplace_back(call.procedure);
  });
  RecordingBusyCursor cursor;
  Run_Recalculation_Chain(*s);
  // The trail's last step of the last period, then the value-based P&L and
  // balance sheet over NumYrs periods, then the valuation.
  const auto trail_end = std::find(recorder.calls.begin(), recorder.calls.end(), "Calc_Transfer_Pricing_BS(2)");
  ASSERT_NE(trail_end, recorder.calls.end());
  Calls after_trail(trail_end + 1, recorder.calls.end());
  EXPECT_EQ(after_trail, (Calls{"Calc_VBAPL_Sales_US(2)", "Calc_VBAPL_OthInc_US(2)", "Calc_VBAPL_COS_US(2)",
                                "Calc_VBAPL_VarExp_US(2)", "Calc_VBAPL_FixExp_US(2)", "Calc_VBAPL_OthExp_US(2)",
                                "Calc_VBAPL_NonOpExp_US(2)", "Calc_VBA_RetEarnings_US(1)",
                                "Calc_VBA_RetEarnings_US(2)", "Load_Valuation_Details(2)",
                                "Calc_Projected_Periods()", "Calc_Valuation_Results()"}));
  EXPECT_EQ(analysed, (Calls{"Load_Valuation_Details", "Calc_Projected_Periods", "Calc_Valuation_Results"}));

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
  EXPECT_EQ(recorder.calls,
            (Calls{"Load_Valuation_Details(2)", "Calc_Projected_Periods()", "Calc_Valuation_Results()"}));
  EXPECT_EQ(analysed.size(), 3u);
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
      // Cash, read first by the debt of the value-based balance sheet.
      {"bad balance-sheet cell", [](AppState& s) { s.engine.BSArr(12, 3) = Cell("x"); }, 13, "Type mismatch"},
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

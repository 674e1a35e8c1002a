/*
 * Tests the detailed export from end to end: a test stores rows for a source company, builds the
 * export and checks the resulting lines by their line number. The fixture opens one company and
 * exports another, so values leaking from the open company can be noticed. Expected positions
 * follow the country's layout, with the US blocks further down than the Australian ones. A
 * separate test at the end compares the export's own context with a freshly reset state.
 */
#include "detail_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "adjustment_switches.h"
#include "exchange_test_support.h"
#include "export_builder.h"
#include "main_window_view.h"
#include "reset_all_tables.h"
#include "statement_table_test_support.h"
#include "switch_tables.h"

namespace qv {
namespace {

using testing::ExchangeTest;
using testing::FieldValues;

class DetailExport : public ExchangeTest {
 protected:
  // Opens a company and then adds a second one of the same country, whose code is returned. The
  // counter gives each source in a test its own name.
  int32_t source(const std::string& country, int16_t periods = 2) {
    open_company(country, periods);
    return add_company("Src" + std::to_string(++n_), country, periods);
  }
  // The last argument asks for the detailed part; with false the lines stop before it.
  std::vector<std::string> export_of(int32_t code) { return build({"Src", code, 0}, true); }
  // Every field of a status row off, then the given ones.
  void status_row(const std::string& table, int32_t code, const FieldValues& on) {
    FieldValues values{{"CCode", Cell(code)}, {"SCode", Cell(int32_t{0})}};
    // Taking the fields from the table definition covers the columns of both countries without
    // naming them. Byte fields hold codes rather than on/off states, so they start at the number
    // 0.
    for (const auto& f : working_db::find_table(table)->fields) {
      if (f.type == working_db::FieldType::YesNo) values.emplace_back(f.name, Cell(false));
      if (f.type == working_db::FieldType::Byte) values.emplace_back(f.name, Cell(int32_t{0}));
    }
    // A given field is then in the list twice, first as off and then with its value; the tests
    // rely on the later one being stored.
    for (const auto& v : on) values.push_back(v);
    insert(table, values);
  }
  int n_ = 0;
};

TEST_F(DetailExport, CostOfCapitalAndGraphData) {
  const int32_t code = source("AUS", 2);
  // 45 rows are one more than the export takes, and far more than the source's 2 periods, so a
  // count of 44 cells rules out both other limits.
  for (int16_t p = 1; p <= 45; ++p) {
    add_period_row("CostOfEqty", code, 0, p, {{"RF_Rate", Cell(12.5f)}, {"Tgt_Debt", Cell(int32_t{40})}});
    add_period_row("GraphData", code, 0, p, {{"ConSol", Cell(p == 1)}});
  }
  const auto lines = export_of(code);
  ASSERT_EQ(lines.size(), 345u);
  EXPECT_EQ(cells(lines[190]).size(), 44u);  // every stored row up to 44, not the 2 periods
  EXPECT_EQ(cells(lines[190])[0], "12.5");
  EXPECT_EQ(cells(lines[197])[43], "40");
  EXPECT_EQ(lines[329], "True");
  EXPECT_EQ(cells(lines[330]).size(), 44u);
  EXPECT_EQ(cells(lines[330])[0], amount_text("VBAOpenCap", 1, "GraphData"));

  const int32_t us = source("US", 2);
  add_period_row("GraphData", us, 0, 1, {{"ConSol", Cell(false)}});
  const auto us_lines = export_of(us);
  // A stored false is written out as "False", which differs from the empty line left when there
  // are no rows.
  EXPECT_EQ(us_lines[464], "False");
  EXPECT_EQ(us_lines[325], "");  // no cost-of-capital rows
}

TEST_F(DetailExport, CarriedForwardLine) {
  const int32_t zeros = source("AUS");
  // Only the keys are given, so this checks that amounts never set are written as "0" and still
  // keep their places.
  insert("AccumCF_Table", {{"CCode", Cell(zeros)}, {"SCode", Cell(int32_t{0})}});
  EXPECT_EQ(cells(export_of(zeros)[328]), std::vector<std::string>(31, "0"));
  const int32_t us = source("US");
  insert("AccumCF_Table", {{"CCode", Cell(us)}, {"SCode", Cell(int32_t{0})}});
  EXPECT_EQ(cells(export_of(us)[463]), std::vector<std::string>(48, "0"));

  const int32_t aus = source("AUS");
  insert("AccumCF_Table", {{"CCode", Cell(aus)}, {"SCode", Cell(int32_t{0})}, {"Accum_LossAsset", Cell(int32_t{120})},
                           {"Accum_IncrOthDtor", Cell(int32_t{-35})}});
  // A second row for the same company: the 120 expected below, not 7 or 127, shows that the first
  // row alone is exported.
  insert("AccumCF_Table", {{"CCode", Cell(aus)}, {"SCode", Cell(int32_t{0})}, {"Accum_LossAsset", Cell(int32_t{7})}});
  const auto fields = cells(export_of(aus)[328]);
  ASSERT_EQ(fields.size(), 31u);
  // Index 24 is the 25th item of the line.
  EXPECT_EQ(fields[24], "120");
  EXPECT_EQ(fields[25], "-35");
}

TEST_F(DetailExport, SwitchLines) {
  const int32_t aus = source("AUS");
  // All 18 Australian profit and loss switches are on, so a missing or misplaced field would show
  // up as something other than "-1".
  status_row("StatPLStatus", aus,
             {{"ProfAsset", Cell(true)}, {"FEGains", Cell(true)}, {"RevalIncr", Cell(true)}, {"OthIncAdj", Cell(true)},
              {"CapInc", Cell(true)}, {"ExtItems", Cell(true)}, {"Disp_Before", Cell(true)},
              {"DepExp_COGS", Cell(true)}, {"Gr_Abn_NR_Loss", Cell(true)}, {"Tax_Abn_NR_Loss", Cell(true)},
              {"LossAsset", Cell(true)}, {"FE_Losses_PL", Cell(true)}, {"Rev_Decr_PL", Cell(true)},
              {"RD_WO", Cell(true)}, {"Oth_Proj_WO", Cell(true)}, {"WOExp", Cell(true)}, {"CapInt", Cell(true)},
              {"DepExp_OC", Cell(true)}});
  status_row("StatBSStatus", aus, {});
  status_row("AdjStatus", aus, {{"Asset3", Cell(true)}});
  auto lines = export_of(aus);
  EXPECT_EQ(cells(lines[324]), std::vector<std::string>(18, "-1"));
  EXPECT_EQ(cells(lines[325]).size(), 21u);
  EXPECT_EQ(cells(lines[326]).size(), 9u);
  EXPECT_EQ(lines[327], "0,0,-1,0,0");

  const int32_t us = source("US");
  status_row("StatPLStatus", us, {});
  // An allocation code has to come through as its number, 2, and not be reduced to the -1 of a
  // plain switch.
  status_row("StatBSStatus", us, {{"TreasuryAlloc", Cell(int32_t{2})}});
  status_row("AdjStatus", us, {{"TransPrice", Cell(true)}});
  lines = export_of(us);
  EXPECT_EQ(cells(lines[459]).size(), 36u);
  ASSERT_EQ(cells(lines[460]).size(), 42u);
  EXPECT_EQ(cells(lines[460])[41], "2");
  // The -1 is the eighth of twelve values, which pins the place of TransPrice in the US order.
  EXPECT_EQ(lines[461], "0,0,0,0,0,0,0,-1,0,0,0,0");
  EXPECT_EQ(cells(lines[462]).size(), 5u);
}

// No status rows are stored for the source, so each of the three loaders reports once, and the
// export must fall back to defaults rather than to the open company's switches.
TEST_F(DetailExport, MissingSwitchRowsShowTheLoadersMessageAndTheDefaults) {
  const int32_t code = source("AUS");
  // The open company's switches differ from a new company's.
  engine().Switches.ProfAsset = 1;
  engine().Switches.TransPrice = 1;
  // A copy taken before the export, to prove below that building it leaves the open company's
  // switches alone.
  const AdjustmentSwitches before = engine().Switches;
  const auto lines = export_of(code);
  ASSERT_FALSE(lines.empty());
  const auto texts = prompter_.texts();
  for (const char* m : {"Statutory P/Loss adjustment details not found.",
                        "Statutory B/Sheet adjustment details not found.", "Additional adjustment details not found."})
    EXPECT_EQ(std::count(texts.begin(), texts.end(), m), 1) << m;
  EXPECT_EQ(cells(lines[324])[0], "0");
  EXPECT_EQ(cells(lines[326])[7], "0");
  EXPECT_TRUE(engine().Switches == before);

  // Clears the messages of the first build, so that the check below sees those of the second
  // alone.
  prompter_.messages.clear();
  const auto statutory = build({"Src", code, 0}, false);
  EXPECT_EQ(statutory.size(), 190u);
  for (const auto& t : prompter_.texts()) EXPECT_EQ(t.find("adjustment details"), std::string::npos) << t;
}

TEST_F(DetailExport, CapitalisationWithoutRowsGetsTheDefaults) {
  for (const std::string country : {"AUS", "US"}) {
    const int32_t code = source(country);
    const auto lines = export_of(code);
    // The US blocks lie 135 lines lower: 199 becomes 334 and 244 becomes 379.
    const int shift = country == "AUS" ? 0 : 135;
    for (int b : {199, 214, 229}) {
      EXPECT_EQ(lines[b + shift], "None,FC,0,0,0") << b;
      // A block has 15 lines: the settings, four schedule lines and ten history lines. Without
      // rows all but the first stay empty.
      for (int k = 1; k <= 14; ++k) EXPECT_EQ(lines[b + shift + k], "") << b + k;
    }
    for (int asset = 1; asset <= 5; ++asset) {
      // Asset blocks are 16 lines long, having one schedule line more. Asset 5 in the Australian
      // layout starts at 244 + 64 = 308.
      const int b = 244 + 16 * (asset - 1) + shift;
      EXPECT_EQ(lines[b], "None,FC,Asset" + std::to_string(asset) + ",0,0,0,0");
      for (int k = 1; k <= 15; ++k) EXPECT_EQ(lines[b + k], "") << b + k;
    }
  }
}

TEST_F(DetailExport, CapitalisedItemsAndAssets) {
  const int32_t code = source("AUS", 2);
  for (int16_t p = 1; p <= 2; ++p) {
    insert("WO_CapExpense", {{"CCode", Cell(code)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(p)},
                             {"ItemName", Cell("RESDEV")}, {"WO_CapExp", Cell(int32_t{100 * p})},
                             {"WO_Month", Cell(int32_t{6})}, {"VBA_Amort", Cell(10.5 * p)}, {"Method", Cell("DIM")},
                             {"Allocation", Cell("FCOS")}, {"Years_To_Dep", Cell(int32_t{5})},
                             {"Percent_Dep", Cell(12.5f)}, {"TOS", Cell(int32_t{3})}, {"RollOver", Cell(int32_t{0})}});
    // Only asset 2 is stored. The apostrophe in its name matters because the name is also the key
    // by which its history is read.
    insert("WO_Capital", {{"CCode", Cell(code)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(p)},
                          {"AssetNum", Cell(int32_t{2})}, {"ItemName", Cell("Owner's plant")},
                          {"Cap_WO", Cell(int32_t{7 * p})}, {"Method", Cell("SL")}, {"Allocation", Cell("FC")},
                          {"TOS", Cell(int32_t{2})}, {"RollOver", Cell(int32_t{-1})},
                          {"Stat_Percent_Dep", Cell(0.25f)}, {"VBA_Percent_Dep", Cell(1.0f / 3.0f)}});
  }
  // Entries 1 to 3 go to RESDEV and 4 to 12 to FUREXP, so the start year tells which entry landed
  // on which line.
  for (int k = 1; k <= 12; ++k) {
    insert("History_Table", {{"CCode", Cell(code)}, {"SCode", Cell(int32_t{0})}, {"ItemName", Cell(k <= 3 ? "RESDEV" : "FUREXP")},
                             {"Start_Yr", Cell(int32_t{k})}, {"Original_Val", Cell(int32_t{1000})},
                             {"Method", Cell("SL")}, {"MnthRem", Cell(0.5f)}});
  }
  for (int k = 1; k <= 2; ++k) {
    insert("WO_History_Table", {{"CCode", Cell(code)}, {"SCode", Cell(int32_t{0})}, {"ItemName", Cell("Owner's plant")},
                                {"Stat_Start_Yr", Cell(int32_t{k})}, {"Method", Cell("SL")}});
  }
  const auto lines = export_of(code);
  EXPECT_EQ(lines[199], "DIM,FCOS,12.5,3,0");
  EXPECT_EQ(lines[200], "100,200");
  EXPECT_EQ(lines[202], "10.5,21");
  // CAPEXP has no rows, so it shows the defaults between two items that have data.
  EXPECT_EQ(lines[214], "None,FC,0,0,0");
  // The first history line comes after the settings and four schedule lines: 199 + 5 = 204.
  const auto history = cells(lines[204]);
  ASSERT_EQ(history.size(), 11u);
  EXPECT_EQ(history[0], "1");
  EXPECT_EQ(history[6], "0.5");
  EXPECT_EQ(history[7], "SL");
  EXPECT_NE(lines[206], "");
  EXPECT_EQ(lines[207], "");
  // Nine FUREXP entries are stored, so lines 234-242 are filled; a tenth and
  // further entries would be cut.
  EXPECT_EQ(cells(lines[234])[0], "4");
  EXPECT_EQ(cells(lines[242])[0], "12");
  EXPECT_EQ(lines[243], "");

  // Asset 2 starts at 244 + 16 = 260. One third is stored in single precision and is written with
  // seven decimals.
  EXPECT_EQ(lines[260], "SL,FC,Owner's plant,2,-1,0.25,0.3333333");
  EXPECT_EQ(lines[261], "7,14");
  // With five schedule lines the asset's history starts six lines below its settings, at 266.
  EXPECT_EQ(cells(lines[266]).size(), 16u);
  EXPECT_EQ(cells(lines[267])[0], "2");
  EXPECT_EQ(lines[268], "");
}

TEST_F(DetailExport, HistoryHoldsAtMostTenEntries) {
  const int32_t code = source("US", 1);
  for (int k = 1; k <= 12; ++k) {
    // No WO_CapExpense row goes with these entries, so the test also covers a history below
    // default settings.
    insert("History_Table", {{"CCode", Cell(code)}, {"SCode", Cell(int32_t{0})}, {"ItemName", Cell("RESDEV")},
                             {"Start_Yr", Cell(int32_t{k})}});
  }
  const auto lines = export_of(code);
  EXPECT_EQ(lines[334], "None,FC,0,0,0");
  EXPECT_EQ(cells(lines[339])[0], "1");
  // The tenth entry takes the last line of the block, 334 + 14 = 348.
  EXPECT_EQ(cells(lines[348])[0], "10");
  // The next item's settings line must be intact: an eleventh entry would have landed here.
  EXPECT_EQ(lines[349], "None,FC,0,0,0");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The export's context holds what the export reads of it (the switches,
// the asset switches among them, the P&L labels and the group labels)
// exactly as a full reset for a new company leaves them.
TEST(ExportContext, ReadsAsAFullResetLeavesTheState) {
  // The UK is included so that the comparison is not limited to the two countries whose line
  // numbers are tested above.
  for (const std::string country : {"AUS", "US", "UK"}) {
    SCOPED_TRACE(country);
    AppState open;
    open.company.CurrCountry = country;
    const std::unique_ptr<AppState> context = Make_Export_Context(open);
    AppState reset;
    reset.company.CurrCountry = country;
    RecordingMainWindowView no_window;
    Initialisation(reset, test_writes(reset), no_window);
    // Entries are numbered from 1. Going through the whole switch set means that a newly added
    // switch is compared without changing this test.
    for (int entry = 1; entry <= kSwitchSetSize; ++entry) {
      const SwitchDef& def = switch_entry(entry);
      EXPECT_EQ(switch_ref(context->engine, def), switch_ref(reset.engine, def)) << def.name;
    }
    const TextTable& labels = context->engine.StatPL_Labels;
    // Stops the test if the sizes differ, as the loop below reads both label tables by the same
    // row number.
    ASSERT_EQ(labels.size(), reset.engine.StatPL_Labels.size());
    for (int row = 1; row <= labels.size(); ++row) EXPECT_EQ(labels(row), reset.engine.StatPL_Labels(row)) << row;
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(context->engine.GRP_Labels(i), reset.engine.GRP_Labels(i)) << i;
  }
}

}  // namespace
}  // namespace qv

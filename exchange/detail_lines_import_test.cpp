// The lines of an imported file that are not one value per period:
// capitalised items, assets, switch states, carried-forward amounts and
// stored graph data, and the defaults a template leaves to the import.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "company_import.h"
#include "import_test_support.h"

namespace qv {

namespace {

using testing::TemplateFile;

// n fields of the value, joined.
std::string repeated(const std::string& value, int n) {
  std::string out = value;
  for (int k = 1; k < n; ++k) out += "," + value;
  return out;
}

class DetailLinesImport : public testing::ImportReading {
 protected:
  EngineState& e() { return context().engine; }
  AdjustmentSwitches& sw() { return context().engine.Switches; }
};

TEST_F(DetailLinesImport, OwnFileCapitalisedItems) {
  const std::map<int, std::string> lines{
      {36, "1010,1020"},                                      // the P&L's research and development written off
      {199, "SL,FCOS,12.5,2,-1"},                             // settings
      {200, "1,2"},                                           // amounts: the P&L's replace them
      {201, "12,\"6\""},                                      // months
      {202, "100.25,50.5"},                                   // value-based amortisation
      {203, "5,4.5"},                                         // years (halves to even)
      {204, "1996,1000,123.25,876.75,3,4,0.5,DIM,6,12.5,1"},  // history entry 1
      {205, "1,2,3,4,5,6,7,SL,9,10"},                         // ten fields: passed over
      {206, "1998,2007,246.5,1754.5,4,5,0.5,SL,7,12.5,2"},    // entry 3
      {229, "DIM,FCOS,abc,3,-1"},  // a rate that is no number
      {231, "1,2"},
      {232, "3.5,abc"}};  // a value-based amortisation that is no number reads 0
  ASSERT_TRUE(read(own_file("AUS", 2, 344, lines)));
  const CapExp_Record& r = e().CapExp_RESDEV;
  EXPECT_EQ(r.Method, "SL");
  EXPECT_EQ(r.Allocation, "FCOS");
  EXPECT_EQ(r.Percent_Dep, 12.5f);
  EXPECT_EQ(r.TOS, 2);
  EXPECT_EQ(r.RollOver, kTrue);
  EXPECT_EQ(r.WO_CapExp[1], 1010);
  EXPECT_EQ(e().Cap_Arr(1, 2), Cell(1020.0));
  EXPECT_EQ(r.WO_Month[2], 6);
  EXPECT_EQ(e().Cap_Arr(2, 1), Cell("12"));  // the cells as they stand
  EXPECT_EQ(r.VBA_Amort[1], 100.25);
  EXPECT_EQ(e().Cap_Arr(4, 2), Cell("50.5"));
  EXPECT_EQ(r.Years_To_Dep[2], 4);
  History_Entry first;
  first.Start_Yr = 1996;
  first.Original_Val = 1000;
  first.Amount_Amort = 123.25;
  first.Open_WrittenDown = 876.75;
  first.Years_Left = 3;
  first.Mnth = 4;
  first.MnthRem = 0.5f;
  first.Method = "DIM";
  first.Years_To_Dep = 6;
  first.Percent_Dep = 12.5f;
  first.count = 1;
  EXPECT_EQ(r.History[1], first);
  EXPECT_EQ(r.History[2], History_Entry{});
  EXPECT_EQ(r.History[3].Original_Val, 2007);
  EXPECT_EQ(r.History[3].Method, "SL");
  // The further expenditure's rows start at 15; its settings line stops at
  // the rate, which is no number.
  const CapExp_Record& fur = e().CapExp_FUREXP;
  EXPECT_EQ(fur.Method, "DIM");
  EXPECT_EQ(fur.Allocation, "FCOS");
  EXPECT_EQ(fur.TOS, 0);
  EXPECT_EQ(fur.RollOver, kFalse);
  EXPECT_EQ(e().Cap_Arr(16, 2), Cell("2"));
  EXPECT_EQ(fur.VBA_Amort[1], 3.5);
  EXPECT_EQ(fur.VBA_Amort[2], 0.0);
  EXPECT_EQ(e().Cap_Arr(18, 2), Cell("abc"));
  ASSERT_EQ(steps_.Abandoned.size(), 2u) << ::testing::PrintToString(steps_.Abandoned);  // 229 and the labels
  EXPECT_EQ(steps_.Abandoned[0], "Line 229, field 3: \"abc\" is not a number");

  // The US blocks start at 334 and 379.
  ASSERT_TRUE(read(own_file("US", 1, 483, {{336, "9"}, {379, "SL,FC,ANY,0,0,20,10"}, {380, "77"}})));
  EXPECT_EQ(e().CapExp_RESDEV.WO_Month[1], 9);
  EXPECT_EQ(e().Cap_Arr(2, 1), Cell("9"));
  EXPECT_EQ(e().Asset_Recs[1].ItemName, "ANY");
  EXPECT_EQ(e().Asset_Recs[1].Cap_WO[1], 77);
}

TEST_F(DetailLinesImport, OwnFileAssets) {
  const std::map<int, std::string> lines{
      {244, "DIM,FCOS,\"PLANT, NORTH\",1,-1,20,10"},
      {245, "505,510"},
      {246, "650.9,643.12"},
      {247, "353.11,387.96"},
      {248, "5,6"},
      {249, "8,9"},
      {250, "1991,3001,250.5,2749.5,4,8,15,1,1992,100.25,2899.75,6,10,10,1,SL"},
      {251, "1991,3001,250.5,2749.5,4,8,15,1,1992,100.25,2899.75,6,10,10,1"},  // 15 fields
      {308, "SL,FC,MACHINE 5,0,0,0,0"},
      {309, "2505,2510"},
      {310, "5125.75,x"},  // reads 0
      {311, "3263.21,3432.07"},
      {292, "SL,FC,MACHINE 4,45,0,0,0"}};  // a history of 45 entries cannot be
  ASSERT_TRUE(read(own_file("AUS", 2, 344, lines)));
  const Asset_Record& a = e().Asset_Recs[1];
  EXPECT_EQ(a.Method, "DIM");
  EXPECT_EQ(a.Allocation, "FCOS");
  EXPECT_EQ(a.ItemName, "PLANT, NORTH");
  EXPECT_EQ(a.TOS, 1);
  EXPECT_EQ(a.RollOver, kTrue);
  EXPECT_EQ(a.Stat_Percent_Dep, 20.0f);
  EXPECT_EQ(a.VBA_Percent_Dep, 10.0f);
  EXPECT_EQ(a.Cap_WO[2], 510);
  EXPECT_EQ(e().Cap_WO_Arr(1, 2), Cell("510"));
  EXPECT_EQ(a.Cap_DepWB[1], 650.9);
  EXPECT_EQ(e().Cap_WO_Arr(2, 1), Cell(650.9));
  EXPECT_EQ(e().Cap_WO_Arr(3, 2), Cell(387.96));
  EXPECT_EQ(a.Stat_Years_To_Dep[2], 6);
  EXPECT_EQ(a.VBA_Years_To_Dep[2], 9);
  const History_Entry& h = a.History[1];
  EXPECT_EQ(h.Start_Yr, 1991);
  EXPECT_EQ(h.Original_Val, 3001);
  EXPECT_EQ(h.Years_To_Dep, 8);
  EXPECT_EQ(h.Percent_Dep, 15.0f);
  EXPECT_EQ(h.VBA_Start_Yr, 1992);
  EXPECT_EQ(h.VBA_Open_WrittenDown, 2899.75);
  EXPECT_EQ(h.VBA_Percent, 10.0f);
  EXPECT_EQ(h.VBA_count, 1);
  EXPECT_EQ(h.Method, "SL");
  EXPECT_EQ(a.History[2], History_Entry{});
  // Asset 5's rows start at 17.
  EXPECT_EQ(e().Cap_WO_Arr(17, 1), Cell("2505"));
  EXPECT_EQ(e().Cap_WO_Arr(18, 1), Cell(5125.75));
  EXPECT_EQ(e().Cap_WO_Arr(18, 2), Cell(0.0));
  EXPECT_EQ(e().Cap_WO_Arr(19, 2), Cell(3432.07));
  // Asset 4: a history top beyond 44 is refused; what came before it stays.
  EXPECT_EQ(e().Asset_Recs[4].ItemName, "MACHINE 4");
  EXPECT_EQ(e().Asset_Recs[4].TOS, 0);
  EXPECT_EQ(steps_.Abandoned, (std::vector<std::string>{"Line 292, field 4: a history of 45 entries (it holds 0 to 44)",
                                                         "Line 344 has 2 fields; field 3 is missing"}));
}

TEST_F(DetailLinesImport, TemplateDefaults) {
  TemplateFile t("AUS", 2);
  t.set(52, {"1200", "0"}).set(53, {"600", "0"}).set(54, {"900", "0"});  // the P&L's write-offs
  t.set(280, {"0", "0"}).set(281, {"0"});                                 // research: no months, no rate
  t.set(286, {"0", "6"}).set(287, {"0"}).set(288, {"5", "5"});            // other projects: one month figure
  t.set(292, {"12", "12"}).set(293, {"12.5"});                            // further expenditure: a rate
  t.set(297, {"1000", "0"}).set(298, {"5", "5"});                         // asset 1: years
  t.set(304, {"800", "0"}).set(306, {"20"}).set(307, {"8", "8"}).set(308, {"10"});  // asset 2: rates
  t.set(296, {"Machine"});                                                // a heading: not read
  ASSERT_TRUE(read(t.text()));
  EXPECT_TRUE(steps_.Abandoned.empty()) << ::testing::PrintToString(steps_.Abandoned);
  struct Item {
    const CapExp_Record& r;
    const char* method;
  };
  for (const Item& i : {Item{e().CapExp_RESDEV, "NONE"}, Item{e().CapExp_CAPEXP, "SL"},
                        Item{e().CapExp_FUREXP, "DIM"}}) {
    EXPECT_EQ(i.r.Method, i.method);
    EXPECT_EQ(i.r.Allocation, "FC");
    EXPECT_EQ(i.r.TOS, 0);
    EXPECT_EQ(i.r.RollOver, kFalse);
  }
  EXPECT_EQ(e().CapExp_RESDEV.WO_CapExp[1], 1200);  // the P&L's amount
  EXPECT_EQ(e().CapExp_FUREXP.Percent_Dep, 12.5f);
  EXPECT_GT(e().CapExp_FUREXP.VBA_Amort[1], 0);  // the schedule is worked out
  EXPECT_EQ(e().Cap_Arr(9, 2), Cell("6"));

  const char* methods[] = {"SL", "DIM", "NONE", "NONE", "NONE"};
  for (int16_t n = 1; n <= 5; ++n) {
    const Asset_Record& a = e().Asset_Recs[n];
    EXPECT_EQ(a.Method, methods[n - 1]) << n;
    EXPECT_EQ(a.ItemName, "ASSET " + std::to_string(n));
    EXPECT_EQ(a.Allocation, "FC");
    EXPECT_EQ(a.TOS, 0);
    EXPECT_EQ(a.RollOver, 0);
    EXPECT_EQ(e().Cap_WO_Labels(4 * n - 3), "ASSET " + std::to_string(n));
  }
  // The asset rows of the grid hold the write-offs and the depreciation
  // worked out, never the years to depreciate.
  const Asset_Record& a1 = e().Asset_Recs[1];
  EXPECT_GT(a1.Cap_DepWB[1] + a1.Cap_DepWB[2], 0);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(e().Cap_WO_Arr(1, p), Cell(a1.Cap_WO[p]));
    EXPECT_EQ(e().Cap_WO_Arr(2, p), Cell(a1.Cap_DepWB[p]));
    EXPECT_EQ(e().Cap_WO_Arr(3, p), Cell(a1.VBA_Dep[p]));
    EXPECT_EQ(e().Cap_WO_Arr(7, p), Cell(e().Asset_Recs[2].VBA_Dep[p]));
  }
  EXPECT_GT(e().Asset_Recs[2].Cap_DepWB[1], 0);

  // A write-off that is no whole number stops its line, listed.
  t.set(304, {"800", "lots"});
  ASSERT_TRUE(read(t.text()));
  ASSERT_EQ(steps_.Abandoned.size(), 1u);
  EXPECT_EQ(steps_.Abandoned[0], "Line 304, field 3: \"lots\" is not a number");
  EXPECT_EQ(e().Asset_Recs[2].Cap_WO[1], 800);
}

TEST_F(DetailLinesImport, AnyPeriodSetLooksAtPeriodsOneToNumYrs) {
  EXPECT_FALSE(ExchangeImportSteps::isAnyPeriodSet(PeriodArray<int16_t>{}, 24));
  PeriodArray<int16_t> series{};
  series[3] = 1;
  EXPECT_FALSE(ExchangeImportSteps::isAnyPeriodSet(series, 2));
  EXPECT_TRUE(ExchangeImportSteps::isAnyPeriodSet(series, 3));
  EXPECT_FALSE(ExchangeImportSteps::isAnyPeriodSet(series, 0));
}

TEST_F(DetailLinesImport, SwitchLines) {
  // Australian counts: 18, 21, 9 and 5 fields.
  std::map<int, std::string> lines{{324, "1,-1,0,1,1,1,0,1,1,1,1,1,1,1,0,0,1,1"},
                                   {325, repeated("0", 19) + ",-1,1"},
                                   // the export's order: ..., Tot_PV_L, Int_Chrge, TransPrice, Lifo
                                   {326, "0,0,0,0,0,0,0,1,0"},
                                   {327, "0,-1,1,0,0"}};
  ASSERT_TRUE(read(own_file("AUS", 1, 344, lines)));
  EXPECT_EQ(sw().ProfAsset, 1);
  EXPECT_EQ(sw().FEGains, 1);  // -1 and 1 both switch it on
  EXPECT_EQ(sw().RevalIncr, 0);
  EXPECT_EQ(sw().Oth_Proj_WO, 0);
  EXPECT_EQ(sw().DepExp_OC, 1);
  EXPECT_EQ(sw().Prov_DDebts, 0);
  EXPECT_EQ(sw().ARR, 1);
  EXPECT_EQ(sw().For_Cur, 1);
  EXPECT_EQ(sw().TransPrice, 1);
  EXPECT_EQ(sw().Tot_PV_L, 0);
  EXPECT_EQ(sw().Int_Chrge, 0);
  EXPECT_EQ(sw().DecrFixExp_CA, 0);
  const int16_t assets[] = {0, 1, 1, 0, 0};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(e().Asset_Recs[n].AssetAdjOn, assets[n - 1]) << n;
  EXPECT_EQ(texts().size(), 1u);  // the question only

  // 19 P&L fields: refused with a message, every P&L switch as the groups left it.
  lines[324] = repeated("0", 19);
  ASSERT_TRUE(read(own_file("AUS", 1, 344, lines)));
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[1],
            "Error in importing adjustments details.\nLine 324 has 19 fields; the line of the profit and loss "
            "switches has 18.");
  EXPECT_EQ(prompter_.messages[1].title, "Quarvex");
  EXPECT_EQ(prompter_.messages[1].buttons, MsgButtons::Ok);
  EXPECT_EQ(sw().ProfAsset, 1);
  EXPECT_EQ(sw().Oth_Proj_WO, 1);
  EXPECT_EQ(sw().Prov_DDebts, 0);  // the other lines were taken

  // US: codes keep their sign; the four switches not in the file keep the
  // new-company values.
  ASSERT_TRUE(read(own_file("US", 1, 324)));
  const AdjustmentSwitches fresh = sw();
  std::string pl = repeated("-1", 26) + ",2," + repeated("-1", 6) + ",-2,1,0";
  std::string bs = repeated("1", 23) + ",2,-3," + repeated("1", 16) + ",1";
  ASSERT_TRUE(read(own_file("US", 1, 483, {{459, pl}, {460, bs}, {461, repeated("0", 9) + ",1,-1,0"}})));
  EXPECT_EQ(sw().DiscontOperAlloc, 2);
  EXPECT_EQ(sw().PenRetAlloc, -2);
  EXPECT_EQ(sw().DefCompAlloc, 1);
  EXPECT_EQ(sw().AccumEffAlloc, 0);
  EXPECT_EQ(sw().RealLoss_Inv, 1);
  EXPECT_EQ(sw().PrepaidAlloc_Stat, 2);
  EXPECT_EQ(sw().EmpCompAlloc_Stat, -3);
  EXPECT_EQ(sw().TreasuryAlloc, 1);
  EXPECT_EQ(sw().DecrESOPCompExp_Var, 1);
  EXPECT_EQ(sw().DecrESOPCompExp_Fix, 1);
  EXPECT_EQ(sw().DecrPlanAssetVal, 0);
  EXPECT_EQ(sw().PrepaidAlloc_VBA, fresh.PrepaidAlloc_VBA);
  EXPECT_EQ(sw().EmpCompAlloc_VBA, fresh.EmpCompAlloc_VBA);
  EXPECT_EQ(sw().DefIncTax_CA, fresh.DefIncTax_CA);
  EXPECT_EQ(sw().DefIncTax_NCA, fresh.DefIncTax_NCA);
}

TEST_F(DetailLinesImport, CarriedForwardAmountsAndTheirAdjustments) {
  std::vector<std::string> amounts;
  for (int k = 1; k <= 31; ++k) amounts.push_back(std::to_string(100 * k) + ".125");
  std::string line = amounts[0];
  for (size_t k = 1; k < amounts.size(); ++k) line += "," + amounts[k];
  // Oth_Proj_WO on, WOExp off; asset 1 off, asset 2 on.
  std::map<int, std::string> lines{{324, repeated("1", 14) + ",1,0,1,1"}, {327, "0,1,0,0,0"}, {328, line}};
  ASSERT_TRUE(read(own_file("AUS", 1, 344, lines)));
  auto cf = [this](int k) { return e().AccumCF_Arr[k]; };
  EXPECT_EQ(cf(1).Amount, 100.13);  // two decimals
  EXPECT_EQ(cf(17).Amount, 1700.13);
  EXPECT_EQ(cf(17).Adjustment, 1700.13);
  EXPECT_EQ(cf(18).Amount, 1800.13);
  EXPECT_EQ(cf(18).Adjustment, 0.0);
  EXPECT_EQ(cf(19).Adjustment, 0.0);
  EXPECT_EQ(cf(20).Adjustment, 2000.13);
  EXPECT_EQ(cf(32).Amount, 0.0);

  // Another count: no amounts and no message; the adjustments still follow
  // the switches (all 0 here).
  lines[328] = line + ",5";
  ASSERT_TRUE(read(own_file("AUS", 1, 344, lines)));
  EXPECT_EQ(texts().size(), 1u);
  EXPECT_EQ(cf(17).Amount, 0.0);
  EXPECT_EQ(cf(17).Adjustment, 0.0);

  // US: entry 47 follows DecrESOPCompExp_Var (field 10 of the adjustment switches).
  std::string us = repeated("47", 48);
  for (const char* on : {"1", "0"}) {
    ASSERT_TRUE(read(own_file("US", 1, 483, {{461, repeated("0", 9) + "," + on + ",0,0"}, {463, us}})));
    EXPECT_EQ(cf(47).Amount, 47.0);
    EXPECT_EQ(cf(47).Adjustment, std::string(on) == "1" ? 47.0 : 0.0) << on;
    EXPECT_EQ(cf(48).Adjustment, 0.0);
  }
}

TEST_F(DetailLinesImport, GraphDataLinesSurviveTheRecalculation) {
  for (const std::string country : {"AUS", "US"}) {
    const int first = country == "AUS" ? 329 : 464;
    std::map<int, std::string> lines{{first, "True"}};
    for (int k = 1; k <= 13; ++k) {
      lines[first + k] = std::to_string(1000 * k) + ".5," + std::to_string(1000 * k + 1) + (k > 6 ? "abc" : "");
    }
    ExchangeImportSteps steps;
    RecordingMainWindowView view;
    AppState open;
    CompanyImport import(open, view, steps);
    std::istringstream in(own_file(country, 2, country == "AUS" ? 344 : 483, lines));
    prompter_.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    ASSERT_TRUE(import.Read(in));
    import.Recalculate();
    const GraphData_Series& g = import.context().engine.GraphSeries;
    EXPECT_EQ(g.ConSol, kTrue) << country;
    EXPECT_EQ(g.EcnV_Label, "Ecn.V");
    EXPECT_EQ(g.VBAOpenCap[1], 1000.5f) << country;
    EXPECT_EQ(g.StatAvgCap[2], 6001.0f) << country;
    EXPECT_EQ(g.VBAOpenCapChrg[2], 7001.0f) << country;  // the number the text begins with
    EXPECT_EQ(g.CostOfCapital[1], 13000.5f) << country;
    EXPECT_EQ(g.CostOfCapital[2], 13001.0f) << country;
  }
}

}  // namespace
}  // namespace qv

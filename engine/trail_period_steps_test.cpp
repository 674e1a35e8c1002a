/*
 * Runs the four period steps of the adjustment trail on small companies and compares the rows they
 * leave in AuditArr, for both layouts. A case starts from an empty company, sets the source cells,
 * running values and switches that matter, calls one step for the last period and reads that
 * period's column back. Items and rows are given as plain numbers, so a row name or table line
 * that moves makes a test fail. The code "UK" stands for a country that takes the US rows without
 * being "US", which matters where a line is limited to that code.
 */
#include "trail_period_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "test_errors.h"
#include "trail_test_support.h"

namespace qv {
namespace {

using testing::amount;
using testing::whole;
using testing::changed_rows;
using testing::error_of;
using testing::expect_amounts;
using testing::make_empty_company;

// Statutory provision 5000, depreciation added back 200 (cost of sales) and
// 100 (expense), asset 2 with a running difference of 10 before period 2 and
// a difference of 30 in period 2.
std::unique_ptr<AppState> provision_company(const std::string& country, int16_t prov_dep) {
  auto s = make_empty_company(country, 2);
  EngineState& e = s->engine;
  writable(e.BSArr)(country == "AUS" ? 71 : 66, 2) = whole(5000);
  e.AccumCF_Calc[32] = 200;
  e.AccumCF_Calc[31] = 100;
  e.AccumCF_Calc[22] = 10;
  // The asset's difference counts only with its own switch on: 130 - 100 = 30 on top of the
  // running 10 gives 40.
  e.Asset_Recs[2].AssetAdjOn = 1;
  e.Asset_Recs[2].VBA_Dep[2] = 130;
  e.Asset_Recs[2].Cap_DepWB[2] = 100;
  e.Switches.ProvDep = prov_dep;
  return s;
}

TEST(DepProvision, RowsAddUpToTheValueBasedProvision) {
  struct Case {
    std::string country;
    int16_t prov_dep;
    // The added-back depreciation is 200 + 100 = 300. With ProvDep on, the statutory 5000 is taken
    // off the same row, giving -4700.
    int32_t balance;  // row 201 / 530
    int32_t value_based;
  };
  // Without ProvDep: statutory + asset differences; with it only the
  // differences remain.
  const Case cases[] = {{"AUS", 0, 300, 5040}, {"AUS", 1, 300 - 5000, 40}, {"US", 0, 300, 5040},
                        {"UK", 1, 300 - 5000, 40}};
  for (const Case& c : cases) {
    // Each case needs a new company, because the step changes the running differences as well as
    // the trail.
    auto s = provision_company(c.country, c.prov_dep);
    int32_t value_based = 0, statutory = 0;
    Calc_VBA_Dep_Provision(*s, value_based, statutory, 2);
    EXPECT_EQ(statutory, 5000) << c.country;
    EXPECT_EQ(value_based, c.value_based) << c.country << c.prov_dep;
    const int base = c.country == "AUS" ? 198 : 527;
    // The total is the sum of the rows above it: 5000 - 200 - 100 + 300 + 40 = 5040, or 40 once
    // the balance row holds -4700. Row base + 9 is left out because the step has no line for it.
    expect_amounts(s->engine.AuditArr, 2,
                   {{base, 5000}, {base + 1, -200}, {base + 2, -100}, {base + 3, c.balance}, {base + 4, 0},
                    {base + 5, 40}, {base + 6, 0}, {base + 7, 0}, {base + 8, 0}, {base + 10, c.value_based}},
                   c.country);
    EXPECT_EQ(s->engine.AccumCF_Calc[22], 40);  // the running difference moved on
  }
}

TEST(CogsAdjustments, Rows) {
  for (const std::string country : {"AUS", "US"}) {
    const bool aus = country == "AUS";
    for (int16_t on : {1, 0}) {
      auto s = make_empty_company(country, 2);
      EngineState& e = s->engine;
      writable(e.StatPLArr)(aus ? 23 : 22, 2) = whole(10000);
      writable(e.StatPLArr)(21, 2) = whole(700);  // depreciation in cost of sales
      writable(e.BSArr)(106, 1) = whole(100);     // provision for returns (US)
      // Set for both layouts, but only the US table has a line for it. The fall is 100 - 150 =
      // -50, so a provision that rises lowers the cost of goods sold.
      writable(e.BSArr)(106, 2) = whole(150);
      e.AdjArr(aus ? 20 : 25, 1) = Cell("900");  // LIFO reserve
      e.AdjArr(aus ? 20 : 25, 2) = Cell("600");
      // Capitalised items: allocated to cost of sales in any letter case;
      // the one allocated to fixed costs stays out.
      e.CapExp_RESDEV.Allocation = "FCOS";
      // Halves go to the even neighbour when an amount is made whole: 100.5 becomes 100 here and
      // 21.5 below becomes 22. Both values are needed to tell this from rounding every half up or
      // cutting it off.
      e.CapExp_RESDEV.VBA_Amort[2] = 100.5;
      e.CapExp_CAPEXP.Allocation = "fcos";
      e.CapExp_CAPEXP.VBA_Amort[2] = 21.5;
      e.CapExp_FUREXP.Allocation = "FC";
      // Its switch is turned on with the others, so only the allocation "FC" keeps the 999 out.
      // Rows 27 and 15 must therefore be 0 in both passes.
      e.CapExp_FUREXP.VBA_Amort[2] = 999;
      e.Asset_Recs[3].Allocation = "FCOS";
      e.Asset_Recs[3].VBA_Dep[2] = 55;
      e.Asset_Recs[3].Cap_DepWB[2] = 50;
      e.Asset_Recs[3].AssetAdjOn = on;
      AdjustmentSwitches& sw = e.Switches;
      sw.ProvCOSRet = sw.Lifo = sw.DepExp_COGS = sw.RD_WO = sw.Oth_Proj_WO = sw.WOExp = on;
      Calc_VBA_COGS_Adjustments(*s, 2);

      // Asset 3 gives 55 - 50 = 5 and the LIFO reserve falls by 900 - 600 = 300.
      const int32_t rd = on ? 100 : 0, other = on ? 22 : 0, asset = on ? 5 : 0, stock = on ? 300 : 0;
      std::vector<RowAmount> expected;
      if (aus) {
        // In the AUS layout the write-back is part of the total in row 36. In the US layout it
        // stands in rows 25 to 28, after the total in row 23, and so does not change that total.
        const int32_t dep = on ? -700 : 0;
        expected = {{24, 10000}, {25, rd},   {26, other}, {27, 0}, {28, 0},    {29, 0},
                    {30, asset}, {31, 0},    {32, 0},     {33, dep}, {34, stock},
                    {36, 10000 + rd + other + asset + dep + stock}};
      } else {
        const int32_t returns = on ? -50 : 0;
        expected = {{11, 10000}, {12, returns}, {13, rd},  {14, other}, {15, 0},   {16, 0},
                    {17, 0},     {18, asset},   {19, 0},   {20, 0},     {21, stock},
                    {23, 10000 + returns + rd + other + asset + stock},
                    {25, 700},   {26, on ? -700 : 0},      {28, on ? 0 : 700}};
      }
      expect_amounts(e.AuditArr, 2, expected, country + (on ? " on" : " off"));
    }
  }
}

TEST(TransferPricing, RowsByLayout) {
  struct Case {
    std::string country;
    std::vector<int> rows;
    std::vector<RowAmount> expected;
  };
  const Case cases[] = {
      {"AUS",
       {359, 360, 361, 363, 366, 367, 369, 372, 373, 375},
       {{359, 1000}, {360, -100}, {361, 30}, {363, 930}, {366, 500}, {367, 50}, {369, 550}, {372, 200},
        {373, 20}, {375, 220}}},
      // No correction of other receivables in the US layout.
      {"US",
       {552, 553, 554, 555, 557, 558, 559},
       {{552, 1000}, {553, -100}, {554, 30}, {555, 930}, {557, 200}, {558, 20}, {559, 220}}},
  };
  for (const Case& c : cases) {
    const bool aus = c.country == "AUS";
    auto s = make_empty_company(c.country, 3);
    EngineState& e = s->engine;
    writable(e.BSArr)(aus ? 91 : 90, 3) = whole(1000);
    writable(e.BSArr)(7, 3) = whole(500);
    writable(e.BSArr)(aus ? 88 : 87, 3) = whole(200);
    // Running values 27 to 30 in order: other debtors 50, overdraft 100 (entered negated), other
    // creditors 20, overdraft 30. The overdraft total is thus 1000 - 100 + 30 = 930. Value 27 and
    // balance item 7 are set for the US too, where no line reads them.
    for (int k = 27; k <= 30; ++k) e.AccumCF_Calc[k] = std::vector<int32_t>{50, 100, 20, 30}[k - 27];
    // With text in every cell, a row the step writes differs from its old content even if the
    // amount were 0, so the list of changed rows is exactly the list of written rows.
    e.AuditArr.fill(Cell("old"));
    const Table before = e.AuditArr;
    Calc_Transfer_Pricing_BS(*s, 3);
    EXPECT_EQ(changed_rows(before, e.AuditArr, 3), c.rows) << c.country;
    expect_amounts(e.AuditArr, 3, c.expected, c.country);
  }
}

// The additional fixed-expense rows one by one: {country, set-up, row,
// amount}; every other row of the step stays 0 and the result is the row's
// amount unless the row stands outside the total.
struct FixExpCase {
  const char* what;
  const char* country;
  // A plain function pointer, so the set-up lambdas cannot capture anything; each one is written
  // for the layout of its own case.
  void (*setup)(EngineState&);
  int row;
  int32_t amount;
  bool in_total = true;
};

const FixExpCase kFixExpCases[] = {
    {"further expenditure FC", "AUS",
     [](EngineState& e) {
       e.CapExp_FUREXP.Allocation = "FC";
       e.CapExp_FUREXP.VBA_Amort[2] = 80.5;
       e.Switches.WOExp = 1;
     },
     51, 80},
    {"R&D fc in lower case", "US",
     [](EngineState& e) {
       e.CapExp_RESDEV.Allocation = "fc";
       e.CapExp_RESDEV.VBA_Amort[2] = 81.5;
       e.Switches.RD_WO = 1;
     },
     65, 82},
    {"R&D allocated FCOS", "AUS",
     [](EngineState& e) {
       // The switch is on, so the 0 comes from the allocation alone: "FCOS" must not pass for
       // "FC".
       e.CapExp_RESDEV.Allocation = "FCOS";
       e.CapExp_RESDEV.VBA_Amort[2] = 81;
       e.Switches.RD_WO = 1;
     },
     56, 0},
    {"other projects FC, switch off", "US",
     [](EngineState& e) {
       e.CapExp_CAPEXP.Allocation = "FC";
       e.CapExp_CAPEXP.VBA_Amort[2] = 90;
     },
     66, 0},
    {"other projects FC", "US",
     [](EngineState& e) {
       e.CapExp_CAPEXP.Allocation = "FC";
       e.CapExp_CAPEXP.VBA_Amort[2] = 90;
       e.Switches.Oth_Proj_WO = 1;
     },
     66, 90},
    {"decrease on current assets", "AUS",
     [](EngineState& e) {
       e.AdjArr(8, 2) = Cell("250");
       e.Switches.DecrFixExp_CA = 1;
     },
     52, -250},
    {"decrease, text after the number", "AUS",
     [](EngineState& e) {
       // This source reads the number at the start of the text and ignores the rest. The lease
       // interest source is stricter and fails on the same text, as the last test shows.
       e.AdjArr(8, 2) = Cell("12abc");
       e.Switches.DecrFixExp_CA = 1;
     },
     52, -12},
    {"decrease with digit groups, as an imported template keeps it", "AUS",
     [](EngineState& e) {
       e.AdjArr(8, 2) = Cell("1,000");
       e.Switches.DecrFixExp_CA = 1;
     },
     52, -1000},
    {"decrease on current assets US", "US",
     [](EngineState& e) {
       e.AdjArr(6, 2) = Cell("2.5");
       e.Switches.DecrFixExp_CA = 1;
     },
     62, -2},
    {"decrease on other assets", "US",
     [](EngineState& e) {
       e.AdjArr(1, 2) = Cell("75");
       e.Switches.DecrFixExp_NCA = 1;
     },
     73, -75},
    {"deferred expenditure rose", "AUS",
     [](EngineState& e) {
       writable(e.BSArr)(11, 1) = whole(40);
       writable(e.BSArr)(11, 2) = whole(100);
       e.Switches.DefExp = 1;
     },
     53, 60},
    {"lease interest", "AUS",
     [](EngineState& e) {
       e.AdjArr(46, 2) = Cell("1200");
       e.Switches.Int_Chrge = 1;
     },
     64, -1200},
    {"lease interest US", "US",
     [](EngineState& e) {
       e.AdjArr(50, 2) = Cell("1200");
       e.Switches.Int_Chrge = 1;
     },
     74, -1200},
    {"transfer pricing, text values added first", "US",
     [](EngineState& e) {
       // 0.5 + 0.5 = 1 is made whole once; made whole separately, each half would become 0 and the
       // row would lose the amount.
       e.AdjArr(21, 2) = Cell("0.5");
       e.AdjArr(22, 2) = Cell("0.5");
       e.Switches.TransPrice = 1;
     },
     75, 1},
    {"asset allocated FC", "AUS",
     [](EngineState& e) {
       // Asset 5 is the last of the five asset amounts, hence row 62. Its difference is 10 - 25 =
       // -15: a negative difference is kept, not cut off at 0.
       e.Asset_Recs[5].Allocation = "FC";
       e.Asset_Recs[5].AssetAdjOn = 1;
       e.Asset_Recs[5].VBA_Dep[2] = 10;
       e.Asset_Recs[5].Cap_DepWB[2] = 25;
     },
     62, -15},
    {"depreciation balance rose", "UK",
     [](EngineState& e) {
       // Row 530 is the depreciation balance that Calc_VBA_Dep_Provision writes, so in a real run
       // that step has to come first for the period. The row takes the change, 1300 - 1000 = 300.
       e.AuditArr(530, 1) = whole(1000);
       e.AuditArr(530, 2) = whole(1300);
       e.Switches.DepExp_OC = 1;
     },
     72, 300},
    {"statutory depreciation expense", "US", [](EngineState& e) { writable(e.StatPLArr)(60, 2) = whole(400); }, 79, 400,
     false},
    {"statutory depreciation expense, other code", "UK",
     [](EngineState& e) { writable(e.StatPLArr)(60, 2) = whole(400); }, 79, 0, false},
};

TEST(FixExpOther, EachRow) {
  for (const FixExpCase& c : kFixExpCases) {
    auto s = make_empty_company(c.country, 2);
    EngineState& e = s->engine;
    c.setup(e);
    const bool aus = c.country == std::string("AUS");
    const std::vector<int> rows = aus ? std::vector<int>{51, 52, 53, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65}
                                      : testing::row_range(61, 81, {76, 77, 78});
    EXPECT_EQ(Calc_AT_FixExp_Other(*s, 2), c.in_total ? c.amount : 0) << c.what;
    for (int row : rows) {
      // Row 81 sums rows 79 and 80, so it shows the 400 as well when row 79 is the one under test.
      if (row == c.row || (row == 81 && c.row == 79)) continue;
      EXPECT_EQ(amount(e.AuditArr, row, 2), 0) << c.what << " row " << row;
    }
    EXPECT_EQ(amount(e.AuditArr, c.row, 2), c.amount) << c.what;
  }
}

TEST(FixExpOther, UsDepreciationRowsStandOutsideTheTotal) {
  for (const char* country : {"US", "UK"}) {
    auto s = make_empty_company(country, 2);
    EngineState& e = s->engine;
    writable(e.StatPLArr)(60, 2) = whole(400);
    // Period 1 of the row is left empty and counts as 0, so the change is -25.
    e.AuditArr(530, 2) = whole(-25);
    e.Switches.DepExp_OC = 1;
    const bool us = country == std::string("US");
    EXPECT_EQ(Calc_AT_FixExp_Other(*s, 2), -25) << country;
    // In the US the expense and its write-back cancel, 400 - 400 = 0. For "UK" both lines give 0,
    // although the layout is the same.
    expect_amounts(e.AuditArr, 2, {{72, -25}, {79, us ? 400 : 0}, {80, us ? -400 : 0}, {81, 0}}, country);
  }
}

// The lease interest charge is converted as a number: other text fails.
TEST(FixExpOther, LeaseInterestTextThatIsNoNumber) {
  auto s = make_empty_company("AUS", 2);
  s->engine.AdjArr(46, 2) = Cell("12abc");
  s->engine.Switches.Int_Chrge = 1;
  // A marker in the first row of the step: it survives only if the failure comes before anything
  // is written.
  s->engine.AuditArr(51, 2) = Cell("before");
  EXPECT_EQ(error_of([&] { Calc_AT_FixExp_Other(*s, 2); }), kTypeMismatch);
  EXPECT_EQ(s->engine.AuditArr(51, 2), Cell("before"));
  s->engine.Switches.Int_Chrge = 0;  // not read while off
  EXPECT_EQ(Calc_AT_FixExp_Other(*s, 2), 0);
}

}  // namespace
}  // namespace qv

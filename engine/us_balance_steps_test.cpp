/*
 * Checks the US balance-sheet and equity steps row by row against amounts worked out in the tests.
 * Most tests call the steps directly on a filled or empty company with chosen switches and working
 * totals, which isolates the arithmetic of the line tables. Two run Calculate_Adjustments first,
 * to see what a code other than "US" gets. Items and trail rows are plain numbers here, so a line
 * that points at the wrong item or row shows up as a wrong amount.
 */
#include "us_balance_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "trail_test_support.h"

namespace qv {
namespace {

using testing::amount;
using testing::whole;
using testing::changed_rows;
using testing::expect_amounts;
using testing::make_empty_company;
using testing::make_full_company;
using testing::row_range;

// Statutory balances of period p with every switch off: each value-based row
// is the statutory balance plus the working totals of its block.
TEST(UsCurrentAssets, SwitchesOffKeepTheBalancesAndAddTheWorkingTotals) {
  // Period 1 is included because these steps, unlike the expense steps, run from the first period.
  for (int16_t p : {1, 3}) {
    auto s = make_full_company("US", 3);
    testing::switch_everything_off(*s);
    EngineState& e = s->engine;
    // Each working total gets a different value, so a line that reads the wrong entry gives a
    // wrong sum: entry 27 holds 270 and entry 33 holds 330.
    for (int k = 1; k <= kAccumCFEntries; ++k) e.AccumCF_Calc[k] = 10 * k;
    Calc_AT_CurrAssets_US(*s, p);
    auto S = [&](int item) { return amount(e.BSArr, item, p); };
    auto W = [](int k) { return 10 * k; };
    // Row 432 is checked as a sum and enters row 441 again as a whole, so it is worked out once
    // for both.
    const int32_t other_ca = S(27) + W(35) + W(41) + W(13) + W(11) + W(26);
    expect_amounts(e.AuditArr, p,
                   {{358, S(4)},
                    {359, 0},
                    {360, S(4)},
                    {362, S(7)},
                    {363, W(27)},
                    {364, S(7) + W(27)},
                    {366, S(13)},
                    {367, W(33)},
                    {368, W(34)},
                    {369, W(40)},
                    {370, W(37)},
                    {372, S(13) + W(33) + W(34) + W(40) + W(37)},
                    {397, S(194)},
                    {399, S(195)},
                    {400, 0},
                    {402, S(194) - S(195)},
                    {404, 0},
                    {406, S(194) - S(195)},
                    {408, S(22)},
                    {409, 0},
                    {410, S(22)},
                    {412, S(18)},
                    {413, 0},
                    {414, S(18)},
                    {417, S(26)},
                    {418, 0},
                    {419, S(26)},
                    {421, S(28)},
                    {422, 0},
                    {423, S(28)},
                    {425, S(27)},
                    {432, other_ca},
                    {435, S(11)},
                    {436, 0},
                    {437, S(11)},
                    {439, S(6)},
                    {441, S(26) + S(28) + other_ca + S(11) + S(6)}},
                   "period " + std::to_string(p));
    // The pension schedule is copied as entered.
    struct Copied {
      int row, item;
    };
    // Pairs of trail row and balance item. The gaps in the row numbers are rows that the step has
    // no line for.
    const Copied copies[] = {{378, 176}, {379, 177}, {380, 178}, {381, 179}, {383, 181}, {386, 183},
                                {387, 184}, {388, 185}, {389, 186}, {391, 188}, {393, 190}, {395, 192}};
    // Compares the cells themselves and not their amounts, since these rows must keep the cell
    // unchanged.
    for (const Copied& c : copies) EXPECT_EQ(e.AuditArr(c.row, p), e.BSArr(c.item, p)) << c.row;
  }
}

// Only the items set here carry amounts, so each expected row can be traced by hand. The pension
// block gives -300 + 500 - 120 = 80 in row 402, and the plan asset adjustment of -60 brings row
// 406 to 20.
TEST(UsCurrentAssets, SwitchedAdjustments) {
  auto s = make_empty_company("US", 2);
  EngineState& e = s->engine;
  writable(e.BSArr)(4, 2) = whole(1000);
  writable(e.BSArr)(3, 2) = whole(40);
  writable(e.BSArr)(190, 2) = whole(300);
  writable(e.BSArr)(194, 2) = whole(500);
  writable(e.BSArr)(195, 2) = whole(120);
  e.AdjArr(13, 2) = Cell("60");
  writable(e.BSArr)(22, 2) = whole(75);
  writable(e.BSArr)(18, 2) = whole(2000);
  // Text with a thousands separator must convert to 1500; row 414 then comes to 2000 + 1500 =
  // 3500.
  e.AdjArr(25, 2) = Cell("1,500");
  writable(e.BSArr)(26, 2) = whole(33);
  writable(e.BSArr)(28, 2) = whole(44);
  writable(e.BSArr)(11, 2) = whole(55);
  AdjustmentSwitches& sw = e.Switches;
  // Switches that take out a whole balance bring its value-based row to 0, as in rows 410, 419,
  // 423 and 437. Prov_DDebts and Lifo add an amount instead: 1000 + 40 = 1040 in row 360.
  sw.Prov_DDebts = sw.PrepaidPension = sw.DecrPlanAssetVal = sw.ProvObs = sw.Lifo = sw.OthDefDebit_CA =
      sw.UnearnInc_CA = sw.DefExp = 1;
  Calc_AT_CurrAssets_US(*s, 2);
  expect_amounts(e.AuditArr, 2,
                 {{359, 40},   {360, 1040}, {400, -300}, {402, 80},  {404, -60}, {406, 20},  {409, -75}, {410, 0},
                  {413, 1500}, {414, 3500}, {418, -33},  {419, 0},   {422, -44}, {423, 0},   {436, -55}, {437, 0}},
                 "on");
}

TEST(UsOtherInvestments, RowsAndResult) {
  for (int16_t on : {0, 1}) {
    auto s = make_empty_company("US", 2);
    EngineState& e = s->engine;
    writable(e.BSArr)(59, 2) = whole(5000);
    for (int item : {27, 28, 31, 32}) writable(e.ChangeEqtyArr)(item, 2) = whole(item * 10);
    // The totals 1, 2 and 4 add up differently in every combination, so a missing or doubled one
    // can be told from the sum.
    e.AccumCF_Calc[36] = 1;
    e.AccumCF_Calc[39] = 2;
    e.AccumCF_Calc[42] = 4;
    writable(e.BSArr)(72, 2) = whole(90);
    e.Switches.InvGain = e.Switches.UnrealInvGain = e.Switches.OthDefDebit_NCA = on;
    // The 7 is the sum of the three working totals, which no switch affects. With the switches on,
    // the gains and taxes add 20, which gives 5027.
    const int32_t investments = 5000 + 7 + (on ? -270 + 280 - 310 + 320 : 0);
    const int32_t deferred = on ? 0 : 90;
    // The returned figure must cover both blocks: 5007 + 90 = 5097 with the switches off, 5027 + 0
    // with them on.
    EXPECT_EQ(Calc_AT_OthInvest_US(*s, 2), investments + deferred);
    expect_amounts(e.AuditArr, 2,
                   {{476, 5000},
                    {477, on ? -270 : 0},
                    {478, on ? 280 : 0},
                    {479, on ? -310 : 0},
                    {480, on ? 320 : 0},
                    {481, 1},
                    {482, 2},
                    {483, 4},
                    {485, investments},
                    {488, 90},
                    {489, on ? -90 : 0},
                    {490, deferred}},
                   on ? "on" : "off");
  }
}

// For "UK" the working totals of the US losses stay 0, so their rows are 0.
TEST(UsCurrentAssets, OtherNonAustralianCodeHasNoLosses) {
  auto s = make_full_company("UK", 3);
  // The recalculation leaves its working totals in AccumCF_Calc. These have no period index, so
  // the direct calls below read the same totals for all three periods.
  Calculate_Adjustments(*s, 3);
  for (int16_t p = 1; p <= 3; ++p) {
    Calc_AT_CurrAssets_US(*s, p);
    Calc_AT_OthInvest_US(*s, p);
    expect_amounts(s->engine.AuditArr, p, {{369, 0}, {370, 0}, {427, 0}, {482, 0}, {483, 0}}, "UK");
    EXPECT_NE(amount(s->engine.AuditArr, 367, p), 0);  // the reversed gains still count
  }
}

TEST(UsEquitySteps, ReversedItems) {
  struct Case {
    const char* what;
    // A pointer to member lets one loop set a different switch for each case.
    int16_t AdjustmentSwitches::*sw;
    // Rows expected with the switch on and with it off. A list may name rows of another step, to
    // show that the switch leaves them alone.
    std::vector<RowAmount> on, off;
  };
  // ChangeEqtyArr item k holds 10 * k.
  const Case cases[] = {
      {"foreign currency", &AdjustmentSwitches::For_Cur, {{222, 110}, {223, -110}, {224, 0}},
       {{222, 110}, {223, 0}, {224, 110}}},
      {"paid-in capital re-organisation", &AdjustmentSwitches::ReorgAdj_BYr,
       {{227, 70}, {228, -70}, {230, 0}, {231, 60}, {233, 60}, {322, 220}, {323, 0}, {324, 220}},
       {{227, 70}, {228, 0}, {230, 70}, {231, 60}, {233, -10}}},
      {"retained earnings re-organisation", &AdjustmentSwitches::ReorgAdj_EYr,
       {{322, 220}, {323, -220}, {324, 0}, {228, 0}, {230, 70}},
       {{322, 220}, {323, 0}, {324, 220}}},
      {"pooling", &AdjustmentSwitches::PoolInt, {{317, 210}, {318, -210}, {319, 0}},
       {{317, 210}, {318, 0}, {319, 210}}},
      // One switch reverses a gain and its tax.
      {"investment gain", &AdjustmentSwitches::InvGain,
       {{328, -270}, {329, 0}, {332, -280}, {333, 0}, {343, 310 - 320}},
       {{328, 0}, {329, 270}, {332, 0}, {333, 280}, {343, 270 + 310 - 280 - 320}}},
      {"unrealised investment gain", &AdjustmentSwitches::UnrealInvGain,
       {{336, -310}, {337, 0}, {340, -320}, {341, 0}, {343, 270 - 280}},
       {{337, 310}, {341, 320}}},
      {"minimum pension liability", &AdjustmentSwitches::MinPenLiab, {{353, 390}, {354, -390}, {355, 0}},
       {{354, 0}, {355, 390}}},
  };
  for (const Case& c : cases) {
    for (int16_t on : {1, 0}) {
      // A new company for each run keeps the switch of one case from carrying over into the next.
      auto s = make_empty_company("US", 1);
      EngineState& e = s->engine;
      for (int k = 1; k <= kChangeEqtyRows; ++k) writable(e.ChangeEqtyArr)(k, 1) = whole(10 * k);
      e.AccumCF_Calc[45] = 5;
      e.AccumCF_Calc[46] = 6;
      e.Switches.*c.sw = on;
      // All three steps run in every case, so a case need not say which step its rows belong to.
      Calc_AT_SHEquity_US(*s, 1);
      Calc_AT_PoolInt_ReOrg_US(*s, 1);
      Calc_AT_NetInvGain_US(*s, 1);
      expect_amounts(e.AuditArr, 1, on ? c.on : c.off, std::string(c.what) + (on ? " on" : " off"));
      // No switch in the table touches this block: 370 + 5 + 6 = 381 in both runs.
      expect_amounts(e.AuditArr, 1, {{346, 370}, {347, 5}, {348, 6}, {350, 381}}, c.what);
    }
  }
}

// The recalculation writes the paid-in capital rows for "US" only; the
// pooling and investment-gain steps write for "UK" too.
TEST(UsEquitySteps, OtherNonAustralianCode) {
  auto s = make_full_company("UK", 2);
  Table& trail = s->engine.AuditArr;
  // Marks every cell with text, so that a row written with the number 0 still counts as changed.
  trail.fill(Cell("old"));
  // The depreciation balance that the property step writes before the fixed
  // expenses read it.
  trail(530, 1) = trail(530, 2) = Cell(int32_t{0});
  // Copied after the marking and before the recalculation, so the comparison below covers whatever
  // either of them writes.
  const Table before = trail;
  Calculate_Adjustments(*s, 2);
  for (int p = 1; p <= 2; ++p)
    for (int row = 222; row <= 233; ++row) EXPECT_EQ(trail(row, p), Cell("old")) << row;
  Calc_AT_PoolInt_ReOrg_US(*s, 2);
  Calc_AT_NetInvGain_US(*s, 2);
  std::vector<int> written;
  for (int row : changed_rows(before, trail, 2))
    if (row >= 317 && row <= 355) written.push_back(row);
  // The rows left out are the gaps between blocks, for which neither line table has an entry. A
  // new line in such a gap needs its row removed from this list.
  EXPECT_EQ(written, row_range(317, 355, {320, 321, 325, 326, 330, 334, 338, 342, 344, 345, 349, 351, 352}));
}

}  // namespace
}  // namespace qv

/*
 * Runs the whole balance-sheet sequence through Calc_BS_Adjustments, not its single steps, and
 * compares the trail column of one period with the rows expected. A table of items checks the
 * statutory, adjustment and value-based rows with the item's switch off and on; further tests take
 * up rounding, text conversion, running totals, section totals and country codes. Two tables of
 * ordered steps fix which step runs before which, and the last test compares the set of rows
 * written. Companies are built afresh for the cases, so a switch or cell set in one does not carry
 * over to the next.
 */
#include "bs_adjustments.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "recalc_fixture.h"
#include "recalc_test_support.h"
#include "statement_table_test_support.h"
#include "statement_test_support.h"
#include "test_errors.h"
#include "trail_period_steps.h"
#include "us_balance_steps.h"

namespace qv {
namespace {

using testing::amount;
using testing::error_of;
using testing::make_empty_company;
using testing::make_full_company;
using testing::rows_hold;
using testing::OrderedStep;
using Switch = int16_t AdjustmentSwitches::*;
using S = AdjustmentSwitches;

// The last test fills three periods and expects columns 1 and 3 to stay untouched, so this period
// has to lie strictly between them.
constexpr int16_t kBsPeriod = 2;

// One adjusted item: its statutory cell, the provision added back (0 for an
// item that is taken out) and its three trail rows.
struct ItemCase {
  // Also picks the layout: the same switch can stand in the table once per country with other
  // cells and rows, as Prov_Amort does with cell 33 for "AUS" and 36 for "US".
  const char* country;
  // A pointer to the member, so one loop can set a different switch for each item.
  Switch sw;
  // A provision cell of 0 is a marker, not a row: it keeps the test from filling a second cell and
  // makes it expect the negated amount.
  int stat_cell, provision_cell;
  // The three rows are listed one by one because their spacing differs: the Australian items skip
  // a row before the value-based one (220, 221, 223), the US ones run on (445, 446, 447).
  int stat_row, adj_row, vba_row;
};

// Row 348 of the last item also takes in the accumulated revaluation of row 346, so its plain sum
// of two rows holds here because that running total is left unset.
const ItemCase kItems[] = {
    // Australian current assets
    {"AUS", &S::Prov_DDebts, 5, 3, 220, 221, 223},
    {"AUS", &S::ProvObs, 20, 0, 225, 226, 228},
    {"AUS", &S::UnearnInc_CA, 24, 0, 230, 231, 233},
    {"AUS", &S::DefExp, 11, 0, 245, 246, 248},
    // non-current assets
    {"AUS", &S::Prov_Amort, 33, 31, 253, 254, 256},
    {"AUS", &S::AccumAmort_P, 45, 43, 259, 260, 262},
    {"AUS", &S::Prov_Dim, 57, 55, 267, 268, 270},
    {"AUS", &S::AccumAmort_DE, 39, 37, 274, 275, 277},
    {"AUS", &S::ProvDDebt_R, 51, 49, 280, 281, 283},
    {"AUS", &S::UnearnInc_NCA, 65, 0, 285, 286, 288},
    {"AUS", &S::ConsIP, 76, 0, 352, 353, 355},
    {"US", &S::Prov_Amort, 36, 35, 445, 446, 447},
    {"US", &S::AccumAmort_P, 44, 43, 449, 450, 451},
    {"US", &S::Prov_Dim, 52, 51, 455, 456, 457},
    {"US", &S::ConsIP, 69, 0, 459, 460, 461},
    {"US", &S::AccumAmort_DE, 40, 39, 464, 465, 466},
    {"US", &S::ProvDDebt_R, 48, 47, 468, 469, 470},
    {"US", &S::UnearnInc_NCA, 75, 0, 493, 494, 495},
    // current liabilities
    {"AUS", &S::Prov_Empl_CL, 103, 0, 298, 299, 301},
    {"AUS", &S::Prov_Oth_CL, 104, 0, 304, 305, 307},
    {"AUS", &S::AdvInc_CL, 109, 0, 310, 311, 313},
    {"US", &S::TermBenAccrued_CL, 85, 0, 544, 545, 546},
    {"US", &S::DefCompLiab_CL, 86, 0, 548, 549, 550},
    {"US", &S::PostEmpBen_CL, 102, 0, 561, 562, 563},
    {"US", &S::Prov_Empl_CL, 103, 0, 565, 566, 567},
    {"US", &S::Prov_Oth_CL, 104, 0, 570, 571, 572},
    {"US", &S::WarrantyProv, 105, 0, 574, 575, 576},
    {"US", &S::ProvCOSRet, 106, 0, 578, 579, 580},
    {"US", &S::AccruedCOPRet, 107, 0, 582, 583, 584},
    {"US", &S::AdvInc_CL, 111, 0, 586, 587, 588},
    // non-current liabilities; the current-liability switch governs both
    // deferred-compensation liabilities
    {"AUS", &S::Prov_Empl_NCL, 126, 0, 317, 318, 320},
    {"AUS", &S::Prov_Oth_NCL, 127, 0, 323, 324, 326},
    {"AUS", &S::AdvInc_NCL, 134, 0, 329, 330, 332},
    {"US", &S::TermBenAccrued_NCL, 119, 0, 596, 597, 598},
    {"US", &S::DefCompLiab_CL, 120, 0, 600, 601, 602},
    {"US", &S::PostEmpBen_NCL, 132, 0, 604, 605, 606},
    {"US", &S::Prov_Empl_NCL, 133, 0, 608, 609, 610},
    {"US", &S::Prov_Oth_NCL, 134, 0, 613, 614, 615},
    {"US", &S::AdvInc_NCL, 141, 0, 617, 618, 619},
    // Australian reserves
    {"AUS", &S::For_Cur, 148, 0, 338, 339, 341},
    {"AUS", &S::ARR, 147, 0, 344, 345, 348},
};

TEST(BSAdjustments, ItemsBySwitch) {
  for (const ItemCase& c : kItems) {
    for (const bool on : {false, true}) {
      auto s = make_empty_company(c.country, kBsPeriod);
      EngineState& e = s->engine;
      writable(e.BSArr)(c.stat_cell, kBsPeriod) = Cell(int32_t{700});
      if (c.provision_cell) writable(e.BSArr)(c.provision_cell, kBsPeriod) = Cell(int32_t{60});
      // Just the item's own switch is set, so an adjustment governed by some other switch would
      // show up as a wrong row.
      e.Switches.*c.sw = on ? 1 : 0;
      Calc_BS_Adjustments(*s, kBsPeriod);
      // Off: no adjustment. On: a removed item goes to 0, a net asset to its gross amount.
      const int32_t adj = !on ? 0 : c.provision_cell ? 60 : -700;
      // With the switch on, the doubtful-debts item (provision cell 3) must give 700, 60 and 760,
      // while ProvObs, which has no provision cell, must give 700, -700 and 0.
      EXPECT_TRUE(rows_hold(e.AuditArr, kBsPeriod, {{c.stat_row, 700}, {c.adj_row, adj}, {c.vba_row, 700 + adj}}))
          << c.country << " " << c.stat_row << (on ? " on" : " off");
    }
  }
}

// The adjustment is typed in as text, so both the reading of the text and the rounding are at
// stake. Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -1.5 gives -2.
TEST(BSAdjustments, LifoAddsTheRoundedStockAdjustment) {
  struct Case {
    const char* text;
    int16_t lifo;
    int32_t expected;
  };
  // Text counts up to where its number ends, so "12abc" is 12 and "abc" is 0 without an error. The
  // last case repeats "3.5" with the switch off and expects 0.
  const Case cases[] = {{"2.5", 1, 2}, {"3.5", 1, 4}, {"-1.5", 1, -2}, {"12abc", 1, 12}, {"abc", 1, 0}, {"3.5", 0, 0}};
  for (const Case& c : cases) {
    auto s = make_empty_company("AUS", kBsPeriod);
    EngineState& e = s->engine;
    writable(e.BSArr)(16, kBsPeriod) = Cell(int32_t{100});
    e.AdjArr(20, kBsPeriod) = Cell(c.text);
    e.Switches.Lifo = c.lifo;
    Calc_BS_Adjustments(*s, kBsPeriod);
    // For "3.5" the stock of 100 and the adjustment of 4 must give 104 in row 218, so the rounded
    // amount is what is added.
    EXPECT_TRUE(rows_hold(e.AuditArr, kBsPeriod, {{215, 100}, {216, c.expected}, {218, 100 + c.expected}})) << c.text;
  }
}

TEST(BSAdjustments, OtherCurrentAssetsAddTheRunningTotals) {
  auto s = make_empty_company("AUS", kBsPeriod);
  EngineState& e = s->engine;
  writable(e.BSArr)(25, kBsPeriod) = Cell(int32_t{300});
  writable(e.BSArr)(11, kBsPeriod) = Cell(int32_t{25});
  // The three running totals differ, so a mix-up of their rows would show: entry 13 belongs in row
  // 237, entry 11 in row 238 and entry 26 in row 241.
  e.AccumCF_Calc[13] = 40;
  e.AccumCF_Calc[11] = 60;
  e.AccumCF_Calc[26] = -10;
  // With this switch on the 25 is taken out, and row 250 ends at 390 + 0. Left off, the 25 would
  // stay in row 248 and the total would be 415.
  e.Switches.DefExp = 1;
  Calc_BS_Adjustments(*s, kBsPeriod);
  // The chain is 300 + 40 + 60 = 400 in row 240, then 400 - 10 = 390 in row 243, which row 250
  // carries on.
  EXPECT_TRUE(rows_hold(e.AuditArr, kBsPeriod,
                        {{236, 300}, {237, 40}, {238, 60}, {240, 400}, {241, -10}, {243, 390}, {245, 25},
                         {246, -25}, {248, 0}, {250, 390}}));
}

// Every cell filled and every switch off: each total adds exactly its rows,
// while the rows it leaves out are not 0.
TEST(BSAdjustments, TotalsLeaveOutTheirExcludedItems) {
  struct Total {
    int row;
    std::vector<int> parts;
    // These rows must not be 0 themselves: a total that wrongly took in a row of 0 would still
    // match its parts.
    std::vector<int> left_out;
  };
  // Row 264 is built from the statutory and adjustment rows, not from the value-based rows 256 and
  // 262, which hold the same sum; listing both would count the items twice.
  const std::vector<Total> aus = {
      {250, {243, 248}, {218, 223, 228, 233}},
      {264, {253, 254, 259, 260}, {}},
      {294, {277, 283, 288, 290, 291, 292}, {256, 262, 264, 270, 355}},
      {348, {344, 345, 346}, {}},
  };
  const std::vector<Total> us = {
      {453, {445, 446, 449, 450}, {}},
      // 497 also holds the other investments and deferred debits.
      {497, {466, 470, 495, 472, 473}, {447, 451, 453, 457, 461}},
      {593, {572, 576, 580, 584, 588, 590, 591}, {546, 550, 563, 567}},
      {625, {615, 619, 621, 622, 623}, {598, 602, 606, 610}},
  };
  for (const std::string country : {"AUS", "US"}) {
    auto s = make_full_company(country, kBsPeriod);
    // A removed item has a value-based amount of 0 while its switch is on, and the check of the
    // left-out rows would then fail; with the switches off it keeps its statutory amount.
    testing::switch_everything_off(*s);
    EngineState& e = s->engine;
    // Entries count from 1. Entry 17 becomes 170, for example, so the rows fed by running totals,
    // such as 346, bring a real amount into their totals.
    for (int k = 1; k <= kAccumCFEntries; ++k) e.AccumCF_Calc[k] = 10 * k;
    Calc_BS_Adjustments(*s, kBsPeriod);
    // What the other-investments step returns: its other investments and
    // other deferred debits.
    const int32_t other_investments =
        country == "AUS" ? 0 : amount(e.AuditArr, 485, kBsPeriod) + amount(e.AuditArr, 490, kBsPeriod);
    // Were these amounts 0, row 497 would match even if the step's result were dropped from it.
    if (country != "AUS") {
      EXPECT_NE(other_investments, 0);
    }
    for (const Total& t : country == "AUS" ? aus : us) {
      int32_t sum = t.row == 497 ? other_investments : 0;
      for (int r : t.parts) sum += amount(e.AuditArr, r, kBsPeriod);
      EXPECT_EQ(amount(e.AuditArr, t.row, kBsPeriod), sum) << country << " " << t.row;
      for (int r : t.left_out) EXPECT_NE(amount(e.AuditArr, r, kBsPeriod), 0) << country << " " << r;
    }
  }
}

TEST(BSAdjustments, OperatingLeasesConvertedAsANumber) {
  struct Case {
    const char* country;
    int16_t sw;
    const char* text;
    int32_t expected;
  };
  // "UK" stands for a code that is neither of the two and takes the US cell and row. The thousands
  // comma in "1,250" is accepted, and 2500.5 comes out as 2500.
  const Case cases[] = {{"AUS", 0, "2500", 0},   {"AUS", 1, "2500", 2500}, {"US", 0, "2500", 0},
                        {"US", 1, "2500", 2500}, {"UK", 1, "1,250", 1250}, {"US", 1, "2500.5", 2500}};
  for (const Case& c : cases) {
    auto s = make_empty_company(c.country, kBsPeriod);
    const bool aus = std::string(c.country) == "AUS";
    s->engine.AdjArr(aus ? 42 : 46, kBsPeriod) = Cell(c.text);
    s->engine.Switches.Tot_PV_L = c.sw;
    Calc_BS_Adjustments(*s, kBsPeriod);
    EXPECT_EQ(amount(s->engine.AuditArr, aus ? 334 : 627, kBsPeriod), c.expected) << c.country << " " << c.text;
  }
  // Unlike the additional adjustments read through their text, text that is
  // no number does not count as 0 here.
  auto s = make_empty_company("US", kBsPeriod);
  s->engine.AdjArr(46, kBsPeriod) = Cell("abc");
  s->engine.Switches.Tot_PV_L = 1;
  EXPECT_EQ(error_of([&] { Calc_BS_Adjustments(*s, kBsPeriod); }), kTypeMismatch);
}

// The US-only liabilities are read for "US" in any letter case; another
// non-Australian code writes them as 0.
TEST(BSAdjustments, UsOnlyLiabilitiesOfOtherCodes) {
  for (const std::string country : {"US", "us", "UK"}) {
    auto s = make_full_company(country, kBsPeriod);
    EngineState& e = s->engine;
    // The three items are switched on so that their value-based rows 598, 602 and 606 are 0 for
    // each code, whether the cell was read or not.
    e.Switches.TermBenAccrued_NCL = e.Switches.DefCompLiab_CL = e.Switches.PostEmpBen_NCL = 1;
    Calc_BS_Adjustments(*s, kBsPeriod);
    const bool us = country != "UK";
    // The amount expected from a BSArr row: the cell itself for either spelling of US, 0 for "UK"
    // although its cell is filled too. Inside this test the name hides the alias S for the
    // switches.
    auto S = [&](int r) { return us ? amount(e.BSArr, r, kBsPeriod) : 0; };
    EXPECT_TRUE(rows_hold(e.AuditArr, kBsPeriod,
                          {{596, S(119)}, {597, -S(119)}, {598, 0}, {600, S(120)}, {601, -S(120)}, {602, 0},
                           {604, S(132)}, {605, -S(132)}, {606, 0}, {621, S(131)}, {622, S(140)}, {623, S(143)}}))
        << country;
    // For the US spellings this shows that the cell is filled; with a 0 in it, the rows above
    // could not tell a read from a skipped one.
    EXPECT_NE(S(119), us ? 0 : 1) << country;
    const int32_t total =
        amount(e.AuditArr, 615, kBsPeriod) + amount(e.AuditArr, 619, kBsPeriod) + S(131) + S(140) + S(143);
    EXPECT_EQ(amount(e.AuditArr, 625, kBsPeriod), total) << country;
    // The other employee obligations do not depend on the code.
    EXPECT_EQ(amount(e.AuditArr, 608, kBsPeriod), amount(e.BSArr, 133, kBsPeriod)) << country;
  }
}

TEST(BSAdjustments, UsReservesTakeTheAccumulatedRevaluationOnly) {
  auto s = make_empty_company("US", kBsPeriod);
  EngineState& e = s->engine;
  e.AccumCF_Calc[17] = 345;
  // The statutory reserve cells are not read.
  writable(e.BSArr)(147, kBsPeriod) = Cell("x");
  writable(e.BSArr)(148, kBsPeriod) = Cell("x");
  // Both switches are on, so a step that adjusted the statutory reserves would have to convert the
  // text "x" and fail.
  e.Switches.ARR = e.Switches.For_Cur = 1;
  Calc_BS_Adjustments(*s, kBsPeriod);
  EXPECT_TRUE(rows_hold(e.AuditArr, kBsPeriod, {{630, 345}, {632, 345}}));

  // The Australian layout takes the same running total into row 346 and adds it to the statutory
  // reserve: 1000 + 0 + 345 = 1345.
  auto a = make_empty_company("AUS", kBsPeriod);
  a->engine.AccumCF_Calc[17] = 345;
  writable(a->engine.BSArr)(147, kBsPeriod) = Cell(int32_t{1000});
  Calc_BS_Adjustments(*a, kBsPeriod);
  EXPECT_TRUE(rows_hold(a->engine.AuditArr, kBsPeriod, {{344, 1000}, {345, 0}, {346, 345}, {348, 1345}}));
}

// The steps of the balance sheet, each known by the first trail row it writes
// and a cell it reads first. The US non-current assets read their cells,
// have the other-investments step write its rows, then write their own.
const OrderedStep kAusSteps[] = {
    {"current assets", 215, &EngineState::BSArr, 16, nullptr, kBsPeriod},
    {"non-current assets", 253, &EngineState::BSArr, 33, nullptr, kBsPeriod},
    {"current liabilities", 298, &EngineState::BSArr, 103, nullptr, kBsPeriod},
    {"non-current liabilities", 317, &EngineState::BSArr, 126, nullptr, kBsPeriod},
    {"reserves", 338, &EngineState::BSArr, 148, nullptr, kBsPeriod},
    {"transfer pricing", 359, &EngineState::BSArr, 91, nullptr, kBsPeriod},
};
// The entries stand in running order, not in row order: row 476 is written before 445. Row 0
// stands for a stage that writes nothing, and a null table for one with no first cell to name. The
// non-current liabilities are known by cell 133 and not by 119, because the table also serves
// "UK", for which cell 119 is not read.
const OrderedStep kUsSteps[] = {
    {"current assets US", 358, &EngineState::BSArr, 4, nullptr, kBsPeriod},
    {"other current assets US", 417, &EngineState::BSArr, 26, nullptr, kBsPeriod},
    {"pooling of interest", 317, &EngineState::ChangeEqtyArr, 21, nullptr, kBsPeriod},
    {"net investment gains", 327, &EngineState::ChangeEqtyArr, 27, nullptr, kBsPeriod},
    {"reads of the non-current assets", 0, &EngineState::BSArr, 36, nullptr, kBsPeriod},
    {"other investments", 476, &EngineState::BSArr, 59, nullptr, kBsPeriod},
    {"non-current assets", 445, nullptr, 0, nullptr, kBsPeriod},
    {"current liabilities", 544, &EngineState::BSArr, 85, nullptr, kBsPeriod},
    {"non-current liabilities", 608, &EngineState::BSArr, 133, nullptr, kBsPeriod},
    {"reserves", 630, nullptr, 0, nullptr, kBsPeriod},  // reads no cell
    {"transfer pricing", 552, &EngineState::BSArr, 90, nullptr, kBsPeriod},
};

// A step that fails stops the ones after it; those before keep their rows.
TEST(BSAdjustments, StepOrder) {
  auto run = [](AppState& s) { Calc_BS_Adjustments(s, kBsPeriod); };
  // Takes a function that builds the company instead of a company, so each run can start from an
  // unspoiled one.
  testing::expect_step_order([] { return make_empty_company("AUS", kBsPeriod); }, &EngineState::AuditArr,
                             std::span<const OrderedStep>(kAusSteps), run, "AUS");
  // The US steps of the current assets, pooling and investment gains run for
  // any code but "AUS".
  for (const std::string country : {"US", "UK"})
    testing::expect_step_order([&] { return make_empty_company(country, kBsPeriod); }, &EngineState::AuditArr,
                               std::span<const OrderedStep>(kUsSteps), run, country);
}

TEST(BSAdjustments, OtherInvestmentsEnterTheOtherAssets) {
  auto s = make_empty_company("US", kBsPeriod);
  EngineState& e = s->engine;
  writable(e.BSArr)(57, kBsPeriod) = Cell(int32_t{10});    // inventories
  writable(e.BSArr)(59, kBsPeriod) = Cell(int32_t{1000});  // other investments
  writable(e.BSArr)(72, kBsPeriod) = Cell(int32_t{234});   // other deferred debits
  Calc_BS_Adjustments(*s, kBsPeriod);
  // Rows 485 and 490 belong to the other-investments step, row 472 and the total to the
  // non-current assets: 1000 + 234 + 10 = 1244.
  EXPECT_TRUE(rows_hold(e.AuditArr, kBsPeriod, {{485, 1000}, {490, 234}, {472, 10}, {497, 1244}}));
}

// The rows of period p that `steps` write, run alone on the company.
std::set<int> rows_written_by(const AppState& company, int16_t p, void (*steps)(AppState&, int16_t)) {
  // The steps run on a copy, so the company passed in keeps its trail and can serve for the next
  // call.
  auto s = std::make_unique<AppState>(company);
  // Marking has to come before the steps, otherwise rows filled when the company was built could
  // be taken for rows they wrote.
  testing::mark_column(s->engine.AuditArr, p);
  steps(*s, p);
  return testing::written_rows(s->engine.AuditArr, p);
}

TEST(BSAdjustments, WritesItsRowsOfThePeriodOnly) {
  // Trail rows each layout's own steps write; the steps they call add theirs.
  std::set<int> aus_rows = {215, 216, 218, 220, 221, 223, 225, 226, 228, 230, 231, 233, 236, 237, 238, 240,
                            241, 243, 245, 246, 248, 250, 253, 254, 256, 259, 260, 262, 264, 267, 268, 270,
                            274, 275, 277, 280, 281, 283, 285, 286, 288, 290, 291, 292, 294, 352, 353, 355,
                            298, 299, 301, 304, 305, 307, 310, 311, 313, 317, 318, 320, 323, 324, 326, 329,
                            330, 332, 334, 338, 339, 341, 344, 345, 346, 348};
  std::set<int> us_rows = {445, 446, 447, 449, 450, 451, 453, 455, 456, 457, 459, 460, 461, 464, 465, 466, 468,
                           469, 470, 472, 473, 493, 494, 495, 497, 544, 545, 546, 548, 549, 550, 561, 562, 563,
                           565, 566, 567, 570, 571, 572, 574, 575, 576, 578, 579, 580, 582, 583, 584, 586, 587,
                           588, 590, 591, 593, 596, 597, 598, 600, 601, 602, 604, 605, 606, 608, 609, 610, 613,
                           614, 615, 617, 618, 619, 621, 622, 623, 625, 627, 630, 632};
  for (const std::string country : {"AUS", "US"}) {
    auto s = make_full_company(country, 3);
    std::set<int> expected = country == "AUS" ? aus_rows : us_rows;
    // The steps whose rows are not in the two lists above. The other-investments step goes in
    // through a lambda, because the list holds functions that take a state and a period and return
    // nothing.
    std::vector<void (*)(AppState&, int16_t)> called = {Calc_Transfer_Pricing_BS};
    if (country != "AUS")
      called.insert(called.end(), {Calc_AT_CurrAssets_US, Calc_AT_PoolInt_ReOrg_US, Calc_AT_NetInvGain_US,
                                   [](AppState& st, int16_t p) { Calc_AT_OthInvest_US(st, p); }});
    // Each called step is run alone to learn its rows. Merging sets keeps a row once even if two
    // steps write it.
    for (auto step : called) expected.merge(rows_written_by(*s, kBsPeriod, step));
    Table& trail = s->engine.AuditArr;
    // The neighbouring columns are marked as well, so that a write into period 1 or 3 is noticed.
    for (int p = 1; p <= 3; ++p) testing::mark_column(trail, p);
    Calc_BS_Adjustments(*s, kBsPeriod);
    // Equality works both ways: a row no longer written fails the test just as an additional one
    // does, so a new trail row has to be entered in the list above.
    EXPECT_EQ(testing::written_rows(trail, kBsPeriod), expected) << country;
    EXPECT_TRUE(testing::written_rows(trail, 1).empty());
    EXPECT_TRUE(testing::written_rows(trail, 3).empty());
  }
}

}  // namespace
}  // namespace qv

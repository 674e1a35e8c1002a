/*
 * Checks the value-based balance sheet in both layouts, from single inputs up to full companies.
 * The first tests put amounts into otherwise empty companies and look at the lines they reach; the
 * later ones run the adjustments and the profit and loss step first and compare totals, zero lines
 * and the set of rows written. Marked columns show which rows a run touched. Row numbers are
 * spelled out here, so a change of layout has to be made in these lists too.
 */
#include "value_based_bs.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "recalc_test_support.h"
#include "statement_table_test_support.h"
#include "statement_test_support.h"
#include "value_based_pl.h"

namespace qv {
namespace {

using testing::amount;
using testing::InputLine;
using testing::make_empty_company;
using testing::make_full_company;
using testing::rows_hold;
using Switch = int16_t AdjustmentSwitches::*;
using S = AdjustmentSwitches;

const InputLine kAusBalanceLines[] = {
    {'B', 5, 2, 1},     {'T', 369, 3, 1},   {'B', 14, 6, 1},    {'B', 15, 7, 1},    {'T', 218, 8, 1},
    {'B', 20, 8, -1},   {'B', 17, 9, 1},    {'T', 250, 10, 1},  {'T', 233, 11, 1},  {'B', 87, 16, 1},
    {'T', 375, 17, 1},  {'B', 89, 18, 1},   {'B', 101, 19, 1},  {'T', 301, 21, 1},  {'T', 307, 22, 1},
    {'T', 313, 22, 1},  {'B', 110, 23, 1},  {'T', 294, 30, 1},  {'T', 212, 31, 1},  {'T', 355, 32, 1},
    {'B', 33, 33, 1},   {'B', 45, 33, 1},   {'B', 57, 34, 1},   {'B', 115, 40, 1},  {'B', 128, 41, 1},
    {'T', 320, 43, 1},  {'T', 326, 44, 1},  {'T', 332, 44, 1},  {'B', 133, 45, 1},
};

const InputLine kUsBalanceLines[] = {
    {'T', 360, 2, 1},   {'T', 364, 3, 1},   {'T', 372, 4, 1},   {'B', 16, 8, 1},    {'B', 17, 9, 1},
    {'T', 414, 10, 1},  {'T', 410, 10, -1}, {'B', 19, 11, 1},   {'T', 441, 13, 1},  {'B', 83, 19, 1},
    {'T', 559, 20, 1},  {'B', 88, 21, 1},   {'T', 546, 23, 1},  {'T', 550, 24, 1},  {'B', 100, 25, 1},
    {'T', 563, 27, 1},  {'T', 567, 28, 1},  {'T', 593, 29, 1},  {'T', 453, 36, 1},  {'T', 525, 38, 1},
    {'T', 525, 40, 1},  {'T', 537, 39, 1},  {'T', 537, 40, -1}, {'T', 461, 42, 1},  {'T', 457, 45, 1},
    {'T', 497, 46, 1},  {'B', 117, 51, 1},  {'T', 598, 53, 1},  {'T', 602, 54, 1},  {'T', 606, 55, 1},
    {'T', 610, 56, 1},  {'B', 135, 57, 1},  {'T', 625, 59, 1},
};

// Each input alone, every switch off: the line it lands on.
TEST(ValueBasedBS, NetAssetLines) {
  for (const std::string country : {"AUS", "US"}) {
    // One period is enough, because the mapping of lines does not depend on the period.
    auto s = make_empty_company(country, 1);
    const std::span<const InputLine> lines = country == "AUS" ? std::span<const InputLine>(kAusBalanceLines)
                                                              : std::span<const InputLine>(kUsBalanceLines);
    testing::expect_lines(*s, s->engine.VBABS_Arr, lines, [&] { Calculate_VBA_BS(*s, 1); });
  }
}

// Australian provision switches: the gross statutory line while the
// provision is added back, the net line otherwise.
TEST(ValueBasedBS, AustralianSwitchesChooseGrossOrNet) {
  struct Case {
    Switch sw;
    int gross_cell, net_cell, row;
  };
  // The two amortisation switches both end on row 33. As the other part of that line is empty in
  // this company, the row shows the chosen amount alone.
  const Case cases[] = {{&S::Prov_DDebts, 2, 5, 2}, {&S::Prov_Amort, 30, 33, 33}, {&S::AccumAmort_P, 42, 45, 33},
                        {&S::Prov_Dim, 54, 57, 34}};
  for (const Case& c : cases) {
    for (const bool on : {false, true}) {
      // A fresh company for each setting keeps amounts and switches of the previous pass out of
      // the result.
      auto s = make_empty_company("AUS", 1);
      EngineState& e = s->engine;
      // Gross and net are both present and differ by 50, so the result tells which one was read.
      writable(e.BSArr)(c.gross_cell, 1) = Cell(int32_t{900});
      writable(e.BSArr)(c.net_cell, 1) = Cell(int32_t{850});
      // On is -1 here and 1 in the obsolescence check below; both have to count as on.
      e.Switches.*c.sw = on ? -1 : 0;
      Calculate_VBA_BS(*s, 1);
      EXPECT_EQ(amount(e.VBABS_Arr, c.row, 1), on ? 900 : 850) << c.row << (on ? " on" : " off");
    }
  }
  // The obsolescence provision is deducted from finished goods unless written back.
  for (const int16_t on : {0, 1}) {
    auto s = make_empty_company("AUS", 1);
    s->engine.AuditArr(218, 1) = Cell(int32_t{500});
    writable(s->engine.BSArr)(20, 1) = Cell(int32_t{40});
    s->engine.Switches.ProvObs = on;
    Calculate_VBA_BS(*s, 1);
    // Off gives 500 - 40 = 460, on leaves the 500 untouched.
    EXPECT_EQ(amount(s->engine.VBABS_Arr, 8, 1), on ? 500 : 460);
  }
}

TEST(ValueBasedBS, UsPlanAssetsAppearOnce) {
  struct Case {
    int32_t plan;
    int16_t prepaid, emp_comp;
    int32_t row5, row44, row22, row52;
  };
  // A positive plan ignores the compensation switch (500 with 1 and 1 stays on row 44) and a
  // negative one ignores the prepaid switch. The value 2 shows that any allocation other than 0
  // means the non-current line.
  const Case cases[] = {
      {500, 0, 0, 500, 0, 0, 0},  {500, 1, 0, 0, 500, 0, 0},  {500, 1, 1, 0, 500, 0, 0},
      {-300, 0, 0, 0, 0, 300, 0}, {-300, 0, 1, 0, 0, 0, 300}, {-300, 1, 2, 0, 0, 0, 300},
      {0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto s = make_empty_company("US", 1);
    EngineState& e = s->engine;
    e.AuditArr(406, 1) = Cell(c.plan);
    e.Switches.PrepaidAlloc_Stat = c.prepaid;
    e.Switches.EmpCompAlloc_Stat = c.emp_comp;
    // A plan of -300 becomes a liability of 300, which is subtracted again, so the net assets come
    // to -300 with the sign of the plan.
    Calculate_VBA_BS(*s, 1);
    EXPECT_TRUE(rows_hold(e.VBABS_Arr, 1, {{5, c.row5}, {44, c.row44}, {22, c.row22}, {52, c.row52}}))
        << c.plan << " " << c.prepaid << " " << c.emp_comp;
    // Net assets hold the plan assets once, whatever the line.
    EXPECT_EQ(amount(e.VBABS_Arr, 65, 1), c.plan);
  }
}

// A company with every cell filled, switches on and off: the totals add
// their lines, the deferred-tax lines are 0 and the total net assets are the
// working capital plus the net non-current assets.
TEST(ValueBasedBS, TotalsOfAFullCompany) {
  // A total is checked as the sum of the `plus` rows less the `minus` rows of the same column.
  struct Total {
    int row;
    std::vector<int> plus, minus;
  };
  // Rows 20, 35 and 42 are missing from the sums because they are fixed at 0 and checked
  // separately below.
  const std::vector<Total> aus = {
      {13, {2, 3, 6, 7, 8, 9, 10, 11}, {}},   {25, {16, 17, 18, 19, 21, 22, 23}, {}}, {27, {13}, {25}},
      {37, {30, 31, 32, 33, 34}, {}},         {47, {40, 41, 43, 44, 45}, {}},         {49, {37}, {47}},
      {51, {27, 49}, {}},
  };
  const std::vector<Total> us = {
      {16, {2, 3, 4, 5, 8, 9, 10, 11, 13}, {}}, {31, {19, 20, 21, 22, 23, 24, 25, 27, 28, 29}, {}},
      {33, {16}, {31}},                         {40, {38}, {39}},
      {48, {36, 40, 42, 44, 45, 46}, {}},       {61, {51, 52, 53, 54, 55, 56, 57, 59}, {}},
      {63, {48}, {61}},                         {65, {33, 63}, {}},
  };
  for (const std::string country : {"AUS", "US"}) {
    for (const bool switches : {true, false}) {
      auto s = make_full_company(country, 3);
      if (!switches) testing::switch_everything_off(*s);
      // The steps run in the order of the chain, since the balance sheet takes much of its input
      // from the adjustment trail.
      Calculate_Adjustments(*s, 3);
      Calculate_VBA_PL(*s, 3);
      Calculate_VBA_BS(*s, 3);
      const Table& bs = s->engine.VBABS_Arr;
      for (int p = 1; p <= 3; ++p) {
        for (const Total& t : country == "AUS" ? aus : us) {
          // The sum is rebuilt from the lines stored in the table, so this proves that lines and
          // totals agree, not that a line has the right source; the single-input test covers that.
          int32_t sum = 0;
          for (int r : t.plus) sum += amount(bs, r, p);
          for (int r : t.minus) sum -= amount(bs, r, p);
          EXPECT_EQ(amount(bs, t.row, p), sum) << country << " " << t.row << " " << p;
        }
        // Compared as a cell holding a 32-bit 0, so the line must have been written with that
        // value.
        for (int r : country == "AUS" ? std::vector<int>{20, 35, 42} : std::vector<int>{14, 26, 43, 58})
          EXPECT_EQ(bs(r, p), Cell(int32_t{0})) << country << " " << r;
      }
    }
  }
}

// Rows the value-based balance sheet writes (US rows 78-87: the
// retained-earnings step its equity step runs); the separator rows of the
// layouts are among those it leaves alone.
TEST(ValueBasedBS, WritesItsRowsOnly) {
  // Rows up to 51 come from the four net-asset steps; from 56 on they belong to the equity, debt
  // and other-funding steps, which the same call runs. A new row in one of those steps therefore
  // has to be added here too.
  const std::set<int> aus = {2,  3,  6,  7,  8,  9,  10, 11, 13, 16, 17, 18, 19, 20, 21, 22, 23, 25, 27,
                             30, 31, 32, 33, 34, 35, 37, 40, 41, 42, 43, 44, 45, 47, 49, 51, 56, 57, 59,
                             60, 61, 62, 63, 64, 65, 66, 67, 68, 70, 72, 73, 77, 79, 80, 81, 84, 85, 86,
                             87, 88, 89, 90, 93, 94, 95, 96, 97, 98, 99, 100, 102, 106, 107, 108, 110, 111,
                             112, 113, 114, 116, 118, 120, 121, 124, 125, 127};
  // The net-asset steps end at row 65 and the financing side starts at row 70.
  const std::set<int> us = {2,   3,   4,   5,   8,   9,   10,  11,  13,  14,  16,  19,  20,  21,  22,  23,
                            24,  25,  26,  27,  28,  29,  31,  33,  36,  38,  39,  40,  42,  43,  44,  45,
                            46,  48,  51,  52,  53,  54,  55,  56,  57,  58,  59,  61,  63,  65,  70,  71,
                            72,  73,  74,  75,  78,  79,  80,  81,  83,  84,  85,  87,  89,  90,  91,  92,
                            94,  97,  98,  99,  100, 101, 102, 104,
                            106, 107, 109, 113, 114, 115, 116, 117, 118, 119, 122, 123, 124, 125, 126, 127,
                            128, 129, 131, 135, 136, 137, 140, 141, 144, 146, 148, 152, 153, 154, 157, 158,
                            159, 161, 165, 168, 169, 171, 173, 175, 177, 178};
  const std::set<int> aus_separators = {12, 14, 24, 26, 28, 36, 38, 46, 48, 50, 52,
                                        69, 71, 74, 101, 103, 115, 117, 119, 126, 128};
  const std::set<int> us_separators = {15,  17,  30,  32,  34,  47,  49,  60,  62,  64,  66,
                                       82,  86,  88,  93,  95,  103, 105, 108, 110, 130, 132,
                                       145, 147, 149, 160, 162, 170, 172, 174, 176, 179};
  for (const std::string country : {"AUS", "US"}) {
    const bool is_aus = country == "AUS";
    auto s = make_full_company(country, 3);
    Calculate_Adjustments(*s, 3);
    Calculate_VBA_PL(*s, 3);
    Table& bs = s->engine.VBABS_Arr;
    // Marking comes after the earlier steps and just before the run, so the rows found afterwards
    // are those of the balance sheet alone.
    for (int p = 1; p <= 3; ++p) testing::mark_column(bs, p);
    // Two of the three periods are calculated, which leaves the third column to show that the loop
    // stops at n.
    Calculate_VBA_BS(*s, 2);
    for (int p = 1; p <= 2; ++p) EXPECT_EQ(testing::written_rows(bs, p), is_aus ? aus : us) << country << " " << p;
    EXPECT_TRUE(testing::written_rows(bs, 3).empty());
    // This compares the two lists with each other, not with the table. Together with the exact
    // match above it shows that the separators stay unwritten.
    for (int row : is_aus ? aus_separators : us_separators) EXPECT_FALSE((is_aus ? aus : us).contains(row)) << row;
  }
}

TEST(ValueBasedBS, NothingForNoPeriods) {
  auto s = make_full_company("AUS", 2);
  Table& bs = s->engine.VBABS_Arr;
  // The company is full, so there would be amounts to write if a period were run by mistake.
  for (int p = 1; p <= 2; ++p) testing::mark_column(bs, p);
  Calculate_VBA_BS(*s, 0);
  // A negative count ends the loop before its first pass just as 0 does, because periods start at
  // 1.
  Calculate_VBA_BS(*s, -1);
  EXPECT_TRUE(testing::written_rows(bs, 1).empty());
}

}  // namespace
}  // namespace qv

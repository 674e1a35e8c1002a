/*
 * Checks the running totals by filling source cells, turning switches on and comparing
 * AccumCF_Calc after one or more periods. Single entries are tested by a parameterised case each,
 * so that a wrong row, sign or switch shows up as a total that moves when it should not. Further
 * tests cover shared switches, the country rules, rounding and the errors raised. Statement cells
 * are mostly given as integers and additional-adjustment cells as text, matching the two ways the
 * code reads them.
 */
#include "working_totals.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "carried_forward_values.h"
#include "schedule_test_support.h"
#include "statement_table_test_support.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::company_of;

// Clearing first matters for entries that period 1 may skip, such as the US-only losses; the rest
// are restarted by period 1 itself.
void sum_periods(AppState& s, int16_t last) {
  Clear_AccumCF_Calc(s);
  for (int16_t p = 1; p <= last; ++p) Sum_Period_PL_Adjustments(s, p);
}

void switch_all_on(AppState& s) {
  set_every_switch(s.engine, 1);
}

// The cells hold 1000 and 250 rather than nothing, so an entry that ignored its switch would show
// a total other than 0.
TEST(WorkingTotals, AllSwitchesOffLeaveEveryTotalAtZero) {
  for (const char* country : {"AUS", "US"}) {
    auto s = company_of(3, {}, country);
    for (int r = 3; r <= s->engine.NumStatPLRows; ++r)
      for (int p = 1; p <= 3; ++p) writable(s->engine.StatPLArr)(r, p) = Cell(int32_t{1000});
    for (int r = 1; r <= s->engine.NumAdjRows; ++r)
      for (int p = 1; p <= 3; ++p) s->engine.AdjArr(r, p) = Cell("250");
    sum_periods(*s, 3);
    for (int k = 1; k <= kAccumCFEntries; ++k) EXPECT_EQ(s->engine.AccumCF_Calc[k], 0) << country << " " << k;
  }
}

// One table entry in one country. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct EntryCase {
  const char* name;
  std::string country;
  const char* sw;   // the switch turned on
  int entry;        // the total that moves
  int row;          // its statement row; negative for an additional-adjustment row
  int32_t sign;     // the amount's sign against the cell
};

class OneEntry : public ::testing::TestWithParam<EntryCase> {};

// A cell of 7 in periods 1 to 3 of the entry's row, the switch on: the entry
// runs 7, 14, 21 (signed) and no other total moves.
TEST_P(OneEntry, RunsOverThePeriods) {
  const EntryCase& c = GetParam();
  auto s = company_of(3, {}, c.country);
  // The switch is set to -1 here and to 1 in other tests, since both must count as on.
  switch_ref(s->engine, *find_switch(c.sw)) = -1;
  for (int p = 1; p <= 3; ++p) {
    // A negative row number selects AdjArr, so -8 means row 8 of that table, filled with text.
    if (c.row > 0) writable(s->engine.StatPLArr)(c.row, p) = Cell(int32_t{7});
    else s->engine.AdjArr(-c.row, p) = Cell("7");
  }
  Clear_AccumCF_Calc(*s);
  for (int16_t p = 1; p <= 3; ++p) {
    Sum_Period_PL_Adjustments(*s, p);
    // Checking the other totals as well catches a cell that feeds two entries. With sign -1 the
    // entry must stand at -7, -14 and -21 after the three periods.
    for (int k = 1; k <= kAccumCFEntries; ++k)
      EXPECT_EQ(s->engine.AccumCF_Calc[k], k == c.entry ? c.sign * 7 * p : 0) << "entry " << k << " period " << p;
  }
}

// The cases mix the layouts because the same entry can sit in different rows: FEGains is row 9 for
// "AUS" and 128 for "US". "UK" shares the US rows, as ExtInc in row 188 shows, and "us" checks
// that letter case does not matter. TransPrice drives four entries, but only entry 28 moves
// because the cells of the other three are left empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneEntry,
    ::testing::Values(
        EntryCase{"AusFEGains", "AUS", "FEGains", 2, 9, -1}, EntryCase{"UsFEGains", "US", "FEGains", 2, 128, -1},
        EntryCase{"AusAbnormalLoss", "AUS", "Gr_Abn_NR_Loss", 7, 50, 1},
        EntryCase{"AusTaxBenefit", "AUS", "Tax_Abn_NR_Loss", 8, 60, -1},
        EntryCase{"AusRevalIncr", "AUS", "RevalIncr", 9, 10, -1},
        EntryCase{"AusDecrFixExpCA", "AUS", "DecrFixExp_CA", 13, -8, 1},
        EntryCase{"UsDecrFixExpNCA", "US", "DecrFixExp_NCA", 14, -1, 1},
        EntryCase{"AusExtItems", "AUS", "ExtItems", 15, 72, -1},
        EntryCase{"UsExtInc", "US", "ExtInc", 15, 188, -1},
        EntryCase{"UkExtInc", "UK", "ExtInc", 15, 188, -1},
        EntryCase{"UsOthExtInc", "US", "OthExtInc", 16, 192, -1},
        EntryCase{"LowerCaseUs", "us", "OthExtInc", 16, 192, -1},
        EntryCase{"UsRevaluationToReserve", "US", "MN_IncrARRRes", 17, -4, 1},
        EntryCase{"AusCapInt", "AUS", "CapInt", 26, 31, -1},
        EntryCase{"UsTransferPricing", "US", "TransPrice", 28, -18, 1},
        EntryCase{"AusDepExp", "AUS", "DepExp_OC", 31, 48, 1}, EntryCase{"UsDepCOS", "US", "DepExp_COGS", 32, 21, 1},
        EntryCase{"UkUnrealGains", "UK", "UnrealGain_SecTrad", 33, 131, -1},
        EntryCase{"UsRealLossInvest", "US", "RealLoss_Inv", 42, 114, 1},
        EntryCase{"UsLossOnSaleDiscOper", "US", "GrssLossSaleDiscOper", 44, 173, 1},
        EntryCase{"UkESOPFixed", "UK", "DecrESOPCompExp_Fix", 46, -10, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// GrssGainSaleDiscOper drives both the gain, entered negative, and its tax, entered positive.
// TransPrice drives entries 27 to 30.
TEST(WorkingTotals, SwitchesWithTwoEntries) {
  auto s = company_of(1, {}, "US");
  s->engine.Switches.GrssGainSaleDiscOper = 1;
  writable(s->engine.StatPLArr)(162, 1) = Cell(int32_t{500});
  writable(s->engine.StatPLArr)(163, 1) = Cell(int32_t{150});
  s->engine.Switches.TransPrice = 1;
  // Each cell holds its own row number, so two swapped rows would give visibly wrong totals.
  for (int r : {17, 18, 21, 22}) s->engine.AdjArr(r, 1) = Cell(std::to_string(r));
  sum_periods(*s, 1);
  EXPECT_EQ(s->engine.AccumCF_Calc[43], -500);
  EXPECT_EQ(s->engine.AccumCF_Calc[47], 150);
  EXPECT_EQ(s->engine.AccumCF_Calc[27], 17);
  EXPECT_EQ(s->engine.AccumCF_Calc[28], 18);
  EXPECT_EQ(s->engine.AccumCF_Calc[29], 21);
  EXPECT_EQ(s->engine.AccumCF_Calc[30], 22);
}

// With every switch on and every source cell filled, the country decides
// which totals receive amounts.
TEST(WorkingTotals, CountryTests) {
  // The sets list the entries whose amount counts, not those that are non-zero: an entry ruled out
  // by country can still carry its opening. "UK" lacks 7 to 9, which are Australian only, and 16,
  // 37 to 44, 47 and 48, which are US only.
  const struct {
    std::string country;
    std::set<int> with_amounts;
  } cases[] = {
      {"AUS", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 26, 27, 28, 29, 30, 31, 32}},
      {"aus", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 26, 27, 28, 29, 30, 31, 32}},
      {"UK", {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
              45, 46}},
      {"US", {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
              36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48}},
  };
  for (const auto& c : cases) {
    auto s = company_of(2, {}, c.country);
    switch_all_on(*s);
    for (int p = 1; p <= 2; ++p) {
      for (int r = 3; r <= s->engine.NumStatPLRows; ++r) writable(s->engine.StatPLArr)(r, p) = Cell(int32_t{1});
      for (int r = 1; r <= s->engine.NumAdjRows; ++r) s->engine.AdjArr(r, p) = Cell("1");
    }
    // An opening of 1000 against amounts of 1 keeps period-1 totals at 999, 1000 or 1001, so a
    // zero can only mean that the opening was not loaded.
    for (int k = 1; k <= kAccumCFEntries; ++k) s->engine.AccumCF_Arr[k].Adjustment = 1000;
    Clear_AccumCF_Calc(*s);
    Sum_Period_PL_Adjustments(*s, 1);
    // The extra element lets the copy use the same numbering from 1 as AccumCF_Calc.
    std::vector<int32_t> first(kAccumCFEntries + 1);
    for (int k = 1; k <= kAccumCFEntries; ++k) first[k] = s->engine.AccumCF_Calc[k];
    Sum_Period_PL_Adjustments(*s, 2);
    for (int k = 1; k <= kAccumCFEntries; ++k) {
      // The change from period 1 to period 2 is the second period's amount alone, free of the
      // opening, which makes it the test of whether the country lets an amount in.
      const int32_t moved = s->engine.AccumCF_Calc[k] - first[k];
      if (k >= 21 && k <= 25) {
        EXPECT_EQ(s->engine.AccumCF_Calc[k], 0) << c.country << " " << k;  // the assets' own
      } else if (c.with_amounts.count(k)) {
        EXPECT_NE(moved, 0) << c.country << " " << k;
      } else {
        EXPECT_EQ(moved, 0) << c.country << " " << k;
      }
      // The unrealised and realised losses outside "US" get not even their opening value.
      const bool kept = !(k >= 37 && k <= 42) || c.country == "US";
      // These six stay at 0 outside the US because their summer is not called there, while other
      // entries barred by country keep 1000.
      if (!kept) {
        EXPECT_EQ(first[k], 0) << c.country << " " << k;
      } else if (k < 21 || k > 25) {
        EXPECT_NE(first[k], 0) << c.country << " " << k;
      }
    }
  }
}

// Each case starts from a fresh one-period company, and the rows are those of the Australian
// layout, such as row 9 for FEGains. The first two cases leave the switches off, so only the
// opening is rounded, halves going to the even number.
TEST(WorkingTotals, RoundingAndConversions) {
  const struct {
    const char* name;
    std::function<void(AppState&)> set_up;
    int entry;
    int32_t expected;
  } cases[] = {
      {"Adjustment2.5", [](AppState& s) { s.engine.AccumCF_Arr[2].Adjustment = 2.5; }, 2, 2},
      {"Adjustment3.5", [](AppState& s) { s.engine.AccumCF_Arr[2].Adjustment = 3.5; }, 2, 4},
      {"RDWriteOffLessAmortisation",
       [](AppState& s) {
         s.engine.Switches.RD_WO = 1;
         writable(s.engine.StatPLArr)(54, 1) = Cell(int32_t{1000});
         s.engine.CapExp_RESDEV.VBA_Amort[1] = 100.4;
       },
       10, 900},
      {"WriteOffSwitchedOff",
       [](AppState& s) {
         // The same cells as in the case before, with the switch left off, must give 0 instead of
         // 900.
         writable(s.engine.StatPLArr)(54, 1) = Cell(int32_t{1000});
         s.engine.CapExp_RESDEV.VBA_Amort[1] = 100.4;
       },
       10, 0},
      {"FurtherExpenditureWriteOff",
       [](AppState& s) {
         // 500 less 250.5 is 249.5, a tie that goes to the even 250.
         s.engine.Switches.WOExp = 1;
         writable(s.engine.StatPLArr)(56, 1) = Cell(int32_t{500});
         s.engine.CapExp_FUREXP.VBA_Amort[1] = 250.5;
       },
       11, 250},
      {"AdjustmentTextReadsItsLeadingNumber",
       [](AppState& s) {
         s.engine.Switches.MN_IncrInc = 1;
         s.engine.AdjArr(3, 1) = Cell("12.5 and more");
       },
       18, 12},
      {"AdjustmentTextWithoutNumberIsZero",
       [](AppState& s) {
         s.engine.Switches.MN_IncrInc = 1;
         s.engine.AdjArr(3, 1) = Cell("abc");
       },
       18, 0},
      {"StatementTextWithGrouping",
       [](AppState& s) {
         // The grouping comma is accepted in a statement cell; the result is negative because
         // FEGains is a negated item.
         s.engine.Switches.FEGains = 1;
         writable(s.engine.StatPLArr)(9, 1) = Cell("1,234");
       },
       2, -1234},
  };
  for (const auto& c : cases) {
    auto s = company_of(1);
    c.set_up(*s);
    sum_periods(*s, 1);
    EXPECT_EQ(s->engine.AccumCF_Calc[c.entry], c.expected) << c.name;
  }
}

// The same text "abc" that counts as 0 in an additional-adjustment cell raises a type mismatch in
// a statement cell, provided the switch is on so that the cell is read.
TEST(WorkingTotals, FailuresRaise) {
  {
    auto s = company_of(1);
    s->engine.Switches.FEGains = 1;
    writable(s->engine.StatPLArr)(9, 1) = Cell("abc");
    EXPECT_EQ(testing::error_of([&] { sum_periods(*s, 1); }), kTypeMismatch);
  }
  {
    auto s = company_of(2);
    s->engine.Switches.FE_Losses_PL = 1;
    // The two amounts add up to 2,147,483,648, one more than a 32-bit total can hold. Each fits by
    // itself, so the error comes from the addition in period 2.
    writable(s->engine.StatPLArr)(52, 1) = Cell(int32_t{2'000'000'000});
    writable(s->engine.StatPLArr)(52, 2) = Cell(int32_t{147'483'648});
    EXPECT_EQ(testing::error_of([&] { sum_periods(*s, 2); }), kOverflow);
  }
  {
    auto s = company_of(1);
    // Opening entry 5 belongs to total 4. No switch is needed, since the opening is taken in
    // period 1 regardless.
    s->engine.AccumCF_Arr[5].Adjustment = 3e9;
    EXPECT_EQ(testing::error_of([&] { sum_periods(*s, 1); }), kOverflow);
  }
}

}  // namespace
}  // namespace qv

/*
 * Checks the procedures that write period 1 provisions, deferred items and carried-forward totals
 * back into column 1 of AuditArr. Some tests set one balance and one switch and compare both the
 * returned sum and the cell. Others mark the whole trail with "old" first, so that rows left alone
 * can be told from rows written as 0. The later tests preset the working totals in AccumCF_Calc
 * and follow them into their rows. Most call a procedure directly, while two go through the
 * opening step or the full calculation to see which procedures run for a country code.
 */
#include "opening_writebacks.h"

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
using testing::changed_rows;
using testing::expect_amounts;
using testing::make_empty_company;
using testing::make_full_company;
using testing::row_range;
using S = AdjustmentSwitches;

enum class Writer { CL, NCL, Amort, Pension };

// Gives the four procedures one signature so that a table row can name the one to run. The period
// is always 1, and the final return is reached only by a value outside the enumerators.
int32_t run_writer(AppState& s, Writer w) {
  switch (w) {
    case Writer::CL: return Calc_AT_Opening_CL_Provs(s, 1);
    case Writer::NCL: return Calc_AT_Opening_NCL_Provs(s, 1);
    case Writer::Amort: return Calc_AT_Opening_Amort_Provs(s);
    case Writer::Pension: return Calc_AT_Opening_Pension_Items(s, 1);
  }
  return 0;
}

// Picks the table that holds the balance: BSArr, AdjArr or ChangeEqtyArr.
enum class Src { BS, Adj, Equity };

// One balance of period 1 under its switch, the row it is written back to
// and its sign.
struct ProvisionCase {
  const char* country;
  Writer writer;
  // A pointer to member, so each case can name its own switch and one loop can set it.
  int16_t AdjustmentSwitches::*sw;
  Src src;
  // Row of the balance in its source table, whereas the next field is a row of AuditArr.
  int item;
  int row;
  int sign;
};

// Items and rows are plain numbers rather than the row-name constants the procedures use, so a
// constant that moves makes a case fail. Rows 243 and 245 appear twice because two balances add
// into each, and both balances of row 245 depend on the DefCompLiab_CL switch.
const ProvisionCase kProvisionCases[] = {
    {"AUS", Writer::Amort, &S::Prov_Amort, Src::BS, 31, 123, 1},
    {"AUS", Writer::Amort, &S::AccumAmort_DE, Src::BS, 37, 124, 1},
    {"AUS", Writer::Amort, &S::AccumAmort_P, Src::BS, 43, 125, 1},
    {"AUS", Writer::Amort, &S::ProvDDebt_R, Src::BS, 49, 126, 1},
    {"AUS", Writer::Amort, &S::Prov_Dim, Src::BS, 55, 127, 1},
    {"AUS", Writer::CL, &S::Prov_Empl_CL, Src::BS, 103, 132, 1},
    {"AUS", Writer::CL, &S::Prov_Oth_CL, Src::BS, 104, 134, 1},
    {"AUS", Writer::NCL, &S::Prov_Empl_NCL, Src::BS, 126, 133, 1},
    {"AUS", Writer::NCL, &S::Prov_Oth_NCL, Src::BS, 127, 136, 1},
    {"US", Writer::Amort, &S::Prov_Amort, Src::BS, 35, 274, 1},
    {"US", Writer::Amort, &S::AccumAmort_DE, Src::BS, 39, 275, 1},
    {"US", Writer::Amort, &S::AccumAmort_P, Src::BS, 43, 276, 1},
    {"US", Writer::Amort, &S::ProvDDebt_R, Src::BS, 47, 277, 1},
    {"US", Writer::Amort, &S::Prov_Dim, Src::BS, 51, 278, 1},
    {"US", Writer::CL, &S::Prov_Empl_CL, Src::BS, 103, 283, 1},
    {"US", Writer::CL, &S::Prov_Oth_CL, Src::BS, 104, 285, 1},
    {"US", Writer::CL, &S::PostEmpBen_CL, Src::BS, 102, 237, 1},
    {"US", Writer::CL, &S::WarrantyProv, Src::BS, 105, 246, 1},
    {"US", Writer::CL, &S::ProvCOSRet, Src::BS, 106, 247, 1},
    {"US", Writer::CL, &S::AccruedCOPRet, Src::BS, 107, 248, 1},
    {"US", Writer::NCL, &S::Prov_Empl_NCL, Src::BS, 133, 284, 1},
    {"US", Writer::NCL, &S::Prov_Oth_NCL, Src::BS, 134, 287, 1},
    {"US", Writer::NCL, &S::PostEmpBen_NCL, Src::BS, 132, 238, 1},
    {"US", Writer::Pension, &S::PrepaidPension, Src::BS, 190, 241, -1},
    {"US", Writer::Pension, &S::DecrPlanAssetVal, Src::Adj, 13, 242, -1},
    {"US", Writer::Pension, &S::TermBenAccrued_CL, Src::BS, 85, 243, 1},
    {"US", Writer::Pension, &S::TermBenAccrued_NCL, Src::BS, 119, 243, 1},
    {"US", Writer::Pension, &S::MinPenLiab, Src::Equity, 39, 244, -1},
    {"US", Writer::Pension, &S::DefCompLiab_CL, Src::BS, 86, 245, 1},
    {"US", Writer::Pension, &S::DefCompLiab_CL, Src::BS, 120, 245, 1},
    {"US", Writer::Pension, &S::OthDefDebit_CA, Src::BS, 26, 253, -1},
    {"US", Writer::Pension, &S::OthDefDebit_NCA, Src::BS, 72, 254, -1},
};

// Each balance alone: written back with its sign while its switch is on, 0
// while off, and the writer returns what it wrote. A negative balance keeps
// its sign.
TEST(OpeningProvisions, EachBalanceUnderItsSwitch) {
  for (const ProvisionCase& c : kProvisionCases) {
    for (int32_t balance : {250, -40}) {
      for (int16_t on : {1, 0}) {
        // A fresh company for each combination keeps the other balance of a shared row empty, so
        // the returned sum equals the single balance under test.
        auto s = make_empty_company(c.country, 1);
        EngineState& e = s->engine;
        Table& source = c.src == Src::BS ? writable(e.BSArr) : c.src == Src::Adj ? e.AdjArr : writable(e.ChangeEqtyArr);
        // Additional adjustments are entered as text here, so this source also covers the
        // conversion to a number.
        source(c.item, 1) = c.src == Src::Adj ? Cell(std::to_string(balance)) : Cell(balance);
        e.Switches.*c.sw = on;
        // For US item 190, whose sign is -1, a balance of 250 gives -250 in row 241 and a balance
        // of -40 gives 40; with the switch off both give 0.
        const int32_t expected = on ? c.sign * balance : 0;
        const std::string what = std::string(c.country) + " item " + std::to_string(c.item) + " on " +
                                 std::to_string(on) + " balance " + std::to_string(balance);
        EXPECT_EQ(run_writer(*s, c.writer), expected) << what;
        EXPECT_EQ(amount(e.AuditArr, c.row, 1), expected) << what;
      }
    }
  }
}

TEST(OpeningProvisions, PensionWorkingTotalsAndBothDeferredCompensationBalances) {
  auto s = make_empty_company("US", 1);
  EngineState& e = s->engine;
  e.AccumCF_Calc[45] = 11;
  e.AccumCF_Calc[46] = 22;
  writable(e.BSArr)(86, 1) = Cell(int32_t{-300});
  writable(e.BSArr)(120, 1) = Cell(int32_t{100});
  e.Switches.DefCompLiab_CL = 1;
  // Row 245 holds -300 + 100 = -200, since one switch lets both balances in, and the working
  // totals 11 and 22 need no switch, so the sum is -167.
  EXPECT_EQ(Calc_AT_Opening_Pension_Items(*s, 1), 11 + 22 - 200);
  expect_amounts(e.AuditArr, 1, {{239, 11}, {240, 22}, {245, -200}}, "US");
}

// Which rows each layout writes, with every balance and switch on.
TEST(OpeningProvisions, RowsWrittenByLayout) {
  struct Case {
    const char* country;
    std::vector<int> rows;
  };
  // The rows are compared as ordered vectors, so this list has to stay in ascending order.
  std::vector<int> us = {237, 238};
  for (int r : row_range(239, 248)) us.push_back(r);
  for (int r : {253, 254, 274, 275, 276, 277, 278, 283, 284, 285, 287}) us.push_back(r);
  const Case cases[] = {
      {"AUS", {123, 124, 125, 126, 127, 132, 133, 134, 136}},
      {"US", us},
  };
  for (const Case& c : cases) {
    auto s = make_full_company(c.country, 2);
    Table& trail = s->engine.AuditArr;
    // The text marker makes a written 0 count as a change, and the copy taken next is what the
    // result is compared with.
    trail.fill(Cell("old"));
    const Table before = trail;
    Calc_AT_Opening_CL_Provs(*s, 1);
    Calc_AT_Opening_NCL_Provs(*s, 1);
    Calc_AT_Opening_Amort_Provs(*s);
    if (c.country == std::string("US")) Calc_AT_Opening_Pension_Items(*s, 1);
    EXPECT_EQ(changed_rows(before, trail, 1), c.rows) << c.country;
    // Column 2 must stay as it was, since the opening procedures write period 1 only.
    EXPECT_TRUE(changed_rows(before, trail, 2).empty()) << c.country;
  }
}

// "UK" has the US rows; its US-only balances are 0, and the opening step
// runs neither the pension items nor the gains and losses.
TEST(OpeningProvisions, OtherNonAustralianCode) {
  auto s = make_full_company("UK", 1);
  Table& trail = s->engine.AuditArr;
  trail.fill(Cell("old"));
  Calc_Opening_Period_Adjustments(*s);
  expect_amounts(trail, 1, {{237, 0}, {238, 0}, {246, 0}, {247, 0}, {248, 0}}, "UK");
  // Row 283 is not marked US only, so "UK" still reads its balance from item 103.
  EXPECT_EQ(amount(trail, 283, 1), amount(s->engine.BSArr, 103, 1));
  // Stops at 245 because rows 246 to 248 belong to the current-liability provisions, which do run
  // for "UK".
  std::vector<int> untouched = row_range(239, 245);
  for (int r : {253, 254, 257, 258, 260, 261, 262, 263, 264, 265, 267, 268}) untouched.push_back(r);
  for (int r : untouched) EXPECT_EQ(trail(r, 1), Cell("old")) << r;
}

// With every switch off the opening step writes every write-back row with 0
// and the write-backs return 0.
TEST(OpeningWriteBacks, EverySwitchOff) {
  for (const std::string country : {"AUS", "US"}) {
    const bool aus = country == "AUS";
    auto s = make_full_company(country, 2);
    testing::switch_everything_off(*s);
    Calculate_Adjustments(*s, 1);
    // The listed numbers are gaps in the range that no procedure tested here writes, such as 259
    // and 266, which the opening step handles itself.
    std::vector<int> rows = aus ? row_range(123, 157, {130, 131, 135, 137, 142, 147, 148})
                                : row_range(237, 307, {249, 250, 251, 252, 255, 256, 259, 266, 269, 270, 271, 272,
                                                       273, 281, 282, 286, 288, 293, 298});
    for (int r : rows) EXPECT_EQ(amount(s->engine.AuditArr, r, 1), 0) << country << " row " << r;
    // Called again one by one, because the cells alone do not show what each procedure returns.
    EXPECT_EQ(Calc_AT_Opening_CL_Provs(*s, 1), 0);
    EXPECT_EQ(Calc_AT_Opening_NCL_Provs(*s, 1), 0);
    EXPECT_EQ(Calc_AT_Opening_Amort_Provs(*s), 0);
    int32_t total = 0;
    Calc_Opening_WriteBacks(*s, total);
    EXPECT_EQ(total, 0);
    if (!aus) {
      EXPECT_EQ(Calc_AT_Opening_Pension_Items(*s, 1), 0);
      EXPECT_EQ(Calc_Opening_Gains_Losses_US(*s, 1), 0);
    }
  }
}

// The write-backs with the working totals at 1000 + k, asset differences of
// 7 and -3 and the switched balances given; the total adds to what it is
// given.
TEST(OpeningWriteBacks, RowsAndTotal) {
  for (const std::string country : {"AUS", "US", "UK"}) {
    const bool aus = country == "AUS";
    for (int16_t on : {1, 0}) {
      auto s = make_empty_company(country, 1);
      EngineState& e = s->engine;
      // Entries 21 to 25 do not keep these values: Calc_Opening_WriteBacks recomputes the asset
      // differences before it writes the rows.
      for (int k = 1; k <= kAccumCFEntries; ++k) e.AccumCF_Calc[k] = 1000 + k;
      e.Asset_Recs[1].AssetAdjOn = e.Asset_Recs[4].AssetAdjOn = 1;
      e.AccumCF_Arr[19].Adjustment = 7;  // carried forward for asset 1
      // Asset 4 differs by 10 - 13 = -3, and its row negates the difference, so 3 is expected
      // there; asset 1 carries 7 and its row shows -7. The assets left off give 0.
      e.Asset_Recs[4].VBA_Dep[1] = 10;
      e.Asset_Recs[4].Cap_DepWB[1] = 13;
      writable(e.BSArr)(aus ? 71 : 66, 1) = Cell(int32_t{50000});
      // The expected amount is 900, so the half must not be rounded up.
      e.AdjArr(aus ? 20 : 25, 1) = Cell("900.5");
      writable(e.BSArr)(11, 1) = Cell(int32_t{40});
      writable(e.BSArr)(aus ? 24 : 28, 1) = Cell(int32_t{30});
      writable(e.BSArr)(aus ? 65 : 75, 1) = Cell(int32_t{20});
      S& sw = e.Switches;
      sw.ProvDep = sw.Lifo = sw.DefExp = sw.UnearnInc_CA = sw.UnearnInc_NCA = on;
      // A non-zero start shows that the procedure adds to the total instead of replacing it.
      int32_t total = 5;
      Calc_Opening_WriteBacks(*s, total);

      auto AC = [](int k) { return 1000 + k; };
      // With the switch on this is 50000 - 1032 - 1031 = 47937. With it off the two deductions
      // drop out too, leaving 0 and not -2063.
      const int32_t provision = on ? 50000 - AC(32) - AC(31) : 0;
      // Listed in the same order as the rows below, since the two are paired by index. Entries
      // without a test on the switch are the same in both passes.
      const std::vector<int32_t> amounts = {AC(10), AC(1),  AC(32), AC(31),        provision,     on ? 900 : 0,
                                            AC(11), AC(13), on ? -40 : 0, on ? -30 : 0, AC(18), AC(19),
                                            -7,     0,      0,      3,             0,             AC(14),
                                            on ? -20 : 0};
      const std::vector<int> rows = aus ? std::vector<int>{128, 129, 138, 139, 140, 141, 143, 144, 145, 146,
                                                           149, 150, 151, 152, 153, 154, 155, 156, 157}
                                        : std::vector<int>{279, 280, 289, 290, 291, 292, 294, 295, 296, 297,
                                                           299, 300, 301, 302, 303, 304, 305, 306, 307};
      int32_t sum = 5;
      for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(amount(e.AuditArr, rows[i], 1), amounts[i]) << country << " on " << on << " row " << rows[i];
        sum += amounts[i];
      }
      EXPECT_EQ(total, sum) << country;
      // The running asset differences of period 1 are set.
      EXPECT_EQ(e.AccumCF_Calc[21], 7);
      EXPECT_EQ(e.AccumCF_Calc[24], -3);
    }
  }
}

TEST(OpeningWriteBacks, GainsAndLossesOfTheUsLayout) {
  auto s = make_empty_company("US", 1);
  EngineState& e = s->engine;
  for (int k = 33; k <= 42; ++k) e.AccumCF_Calc[k] = k * 10;
  e.AuditArr(259, 1) = Cell("old");
  e.AuditArr(266, 1) = Cell("old");
  // The entries 33 to 42 add up to 375, and each was set to ten times its number.
  EXPECT_EQ(Calc_Opening_Gains_Losses_US(*s, 1), 3750);
  expect_amounts(e.AuditArr, 1,
                 {{257, 330}, {258, 340}, {260, 350}, {261, 360}, {262, 370}, {263, 380}, {264, 390}, {265, 400},
                  {267, 410}, {268, 420}},
                 "US");
  EXPECT_EQ(e.AuditArr(259, 1), Cell("old"));
  EXPECT_EQ(e.AuditArr(266, 1), Cell("old"));
}

}  // namespace
}  // namespace qv

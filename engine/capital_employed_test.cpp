/*
 * Puts amounts into in-memory companies, runs the value-based balance sheet and compares rows of
 * VBABS_Arr with figures worked out by hand, for the Australian and the US layout. Some tests set
 * a few input cells and call Calculate_VBA_BS alone. Others go through run_chain, which works out
 * the adjustments and the profit and loss first, because retained profits reach the equity from
 * there. The debt sub-totals are the exception: their steps are called directly for one period.
 * The row numbers differ between the layouts, so most tests choose them by country code.
 */
#include "capital_employed.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "statement_test_support.h"
#include "value_based_bs.h"
#include "value_based_pl.h"

namespace qv {
namespace {

using testing::amount;
using testing::set_amount;
using testing::InputLine;
using testing::make_empty_company;
using testing::make_full_company;
using testing::rows_hold;

// Each entry gives an input table by letter, the row read there, the VBABS_Arr row it must reach
// and its sign. {'B', 12, 80, -1} says that cash in balance sheet row 12 lowers debt row 80. Two
// inputs may share a row: B 90 adds to row 64 while B 8 is taken off it, and B 10 and B 12 both
// reduce row 80.
const InputLine kAusCapitalLines[] = {
    {'B', 143, 56, 1},  {'B', 144, 57, 1},  {'B', 145, 59, 1},  {'B', 146, 60, 1},  {'T', 348, 61, 1},
    {'T', 341, 62, 1},  {'B', 149, 63, 1},  {'B', 90, 64, 1},   {'B', 8, 64, -1},   {'B', 60, 65, -1},
    {'B', 80, 66, -1},  {'B', 116, 67, 1},  {'P', 45, 68, 1},   {'B', 153, 72, 1},  {'B', 77, 77, -1},
    {'B', 9, 79, -1},   {'B', 10, 80, -1},  {'B', 12, 80, -1},  {'B', 79, 81, -1},  {'T', 363, 84, 1},
    {'B', 92, 85, 1},   {'B', 93, 86, 1},   {'B', 94, 87, 1},   {'B', 95, 88, 1},   {'B', 96, 89, 1},
    {'B', 97, 90, 1},   {'B', 117, 93, 1},  {'B', 118, 94, 1},  {'B', 119, 95, 1},  {'B', 120, 96, 1},
    {'B', 121, 97, 1},  {'B', 122, 98, 1},  {'B', 123, 99, 1},  {'T', 334, 100, 1}, {'B', 159, 120, 1},
    {'B', 160, 121, 1}, {'B', 100, 106, 1}, {'B', 102, 108, 1}, {'B', 125, 110, 1}, {'B', 129, 112, 1},
    {'B', 78, 113, -1}, {'T', 353, 114, 1},
};

// The US layout keeps apart what the Australian one merges: B 9, 10 and 12 have rows 135, 136 and
// 137 of their own. E 38, the treasury shares, lands on debt row 144 because the switches are off
// here; with TreasuryAlloc on it would go to equity row 98.
const InputLine kUsCapitalLines[] = {
    {'E', 1, 70, 1},    {'E', 2, 71, 1},    {'E', 3, 72, 1},    {'T', 233, 73, 1},  {'E', 10, 74, 1},
    {'T', 224, 75, 1},  {'T', 343, 89, 1},  {'B', 89, 90, 1},   {'B', 121, 91, 1},  {'T', 632, 92, 1},
    {'T', 350, 97, 1},  {'T', 355, 99, 1},  {'B', 8, 100, 1},   {'B', 74, 101, 1},  {'B', 54, 102, 1},
    {'B', 142, 107, 1}, {'T', 555, 113, 1}, {'B', 91, 114, 1},  {'B', 92, 115, 1},  {'B', 93, 116, 1},
    {'B', 94, 117, 1},  {'B', 95, 118, 1},  {'B', 96, 119, 1},  {'B', 122, 122, 1}, {'B', 123, 123, 1},
    {'B', 124, 124, 1}, {'B', 125, 125, 1}, {'B', 126, 126, 1}, {'B', 127, 127, 1}, {'B', 128, 128, 1},
    {'T', 627, 129, 1}, {'B', 9, 135, -1},  {'B', 10, 136, -1}, {'B', 12, 137, -1}, {'B', 70, 140, -1},
    {'B', 73, 141, -1}, {'E', 38, 144, -1}, {'B', 98, 152, 1},  {'B', 101, 154, 1}, {'B', 130, 157, 1},
    {'B', 136, 159, 1}, {'B', 29, 165, -1}, {'T', 460, 168, 1}, {'B', 71, 169, -1},
};

// Each input alone, every switch off: the line it lands on.
TEST(CapitalEmployed, Lines) {
  for (const std::string country : {"AUS", "US"}) {
    auto s = make_empty_company(country, 1);
    // Both arms are converted to a span because the two arrays differ in length and so in type,
    // which the conditional operator could not reconcile.
    const std::span<const InputLine> lines = country == "AUS" ? std::span<const InputLine>(kAusCapitalLines)
                                                              : std::span<const InputLine>(kUsCapitalLines);
    testing::expect_lines(*s, s->engine.VBABS_Arr, lines, [&] { Calculate_VBA_BS(*s, 1); });
  }
}

// A company whose value-based halves agree, over four periods of the whole
// chain: a profit each period kept as cash, so the retained profits rise
// with the cash held. `gap` is added to the net assets alone.
std::unique_ptr<AppState> balanced_company(const std::string& country, int32_t gap) {
  auto s = make_empty_company(country, 4);
  Table& bs = writable(s->engine.BSArr);
  Table& pl = writable(s->engine.StatPLArr);
  Table& equity = writable(s->engine.ChangeEqtyArr);
  const bool aus = country == "AUS";
  for (int p = 1; p <= 4; ++p) {
    // The running total, not the profit of the period: 0, 100, 300 and 600 for periods 1 to 4. It
    // has to equal the sum of the sales set below, or cash and retained profits would drift apart.
    const int32_t profits = 100 * (p - 1) * p / 2;  // 100 in period 2, 200 in 3, 300 in 4
    if (aus) {
      // Debtors of 2000 less creditors of 700 leave 1300, matched by 300 of issued capital and
      // 1000 of retained profit. The gap has no counterpart in the capital and so must come out in
      // the check row.
      set_amount(bs, 5, p, 2000 + gap);  // trade debtors
      set_amount(bs, 87, p, 700);        // trade creditors
      set_amount(bs, 143, p, 300);       // issued capital
      set_amount(bs, 12, p, profits);    // cash, a negative debt
      // The loan and the stock grow by the same 50 a period, so both halves rise together. In
      // period 3 capital is 300 + 1300 + 150 - 300 = 1450, which is 1300 + 50 * 3.
      set_amount(bs, 92, p, 50 * p);     // bank loans, financing more stock
      set_amount(bs, 14, p, 50 * p);
      // Period 1 has no sales, since its retained profit is set directly as the base year's
      // balance below.
      if (p > 1) set_amount(pl, 3, p, 100 * (p - 1));  // sales
    } else {
      set_amount(bs, 16, p, 2000 + gap);  // raw material
      set_amount(bs, 83, p, 700);         // accounts payable
      set_amount(equity, 1, p, 300);      // common shares
      set_amount(bs, 12, p, profits);     // cash, a negative debt
      set_amount(bs, 91, p, 50 * p);      // bank loans, financing more stock
      set_amount(bs, 17, p, 50 * p);
      if (p > 1) set_amount(pl, 5, p, 100 * (p - 1));  // sales
    }
  }
  // The base year's retained profit or closing retained earnings.
  if (aus)
    set_amount(pl, 92, 1, 1000);
  else
    set_amount(equity, 19, 1, 1000);
  return s;
}

// Keep this order: the balance sheet takes the Australian retained profit from the value-based
// profit and loss, so that has to be filled for the same periods beforehand.
void run_chain(AppState& s) {
  Calculate_Adjustments(s, s.company.NumYrs);
  Calculate_VBA_PL(s, s.company.NumYrs);
  Calculate_VBA_BS(s, s.company.NumYrs);
}

// The run with a gap of 40 proves that the check row really measures the difference; a row that
// stayed at zero whatever the input would pass with a gap of 0 alone.
TEST(CapitalEmployed, BalancedCompanyChecksToZero) {
  for (const int32_t gap : {0, 40}) {
    for (const std::string country : {"AUS", "US"}) {
      auto s = balanced_company(country, gap);
      run_chain(*s);
      const Table& bs = s->engine.VBABS_Arr;
      for (int p = 1; p <= 4; ++p) {
        // The retained earnings: the base year's 1,000 plus the profits kept as cash.
        const int32_t retained = 1000 + 100 * (p - 1) * p / 2;
        EXPECT_EQ(amount(bs, country == "AUS" ? 68 : 87, p), retained) << country << " " << p;
        if (country == "AUS") {
          EXPECT_EQ(amount(bs, 127, p), gap) << p;
          EXPECT_EQ(amount(bs, 118, p), 1300 + 50 * p) << p;
          // Row 124 repeats the total net assets of row 51 next to the capital, for the comparison
          // made in row 127.
          EXPECT_EQ(amount(bs, 124, p), amount(bs, 51, p));
        } else {
          // Row 178 stays 0 even with a gap of 40, because the gap is the same in all four periods
          // and the first period has no earlier one to differ from.
          EXPECT_TRUE(rows_hold(bs, p, {{177, gap}, {178, 0}, {175, 1300 + 50 * p}})) << p;
        }
      }
    }
  }
}

// Raw material without any funding makes the whole stock appear as imbalance in row 177. Row 178
// is then the move from one period to the next: 25 - 10 = 15 and 5 - 25 = -20, with 0 in period 1.
TEST(CapitalEmployed, UsDifferentialIsTheMoveOfTheBalance) {
  auto s = make_empty_company("US", 3);
  // Index 0 is a filler so that the array can be read by period number.
  const int32_t raw[] = {0, 10, 25, 5};
  for (int p = 1; p <= 3; ++p) set_amount(writable(s->engine.BSArr), 16, p, raw[p]);
  Calculate_VBA_BS(*s, 3);
  EXPECT_TRUE(rows_hold(s->engine.VBABS_Arr, 1, {{177, 10}, {178, 0}}));
  EXPECT_TRUE(rows_hold(s->engine.VBABS_Arr, 2, {{177, 25}, {178, 15}}));
  EXPECT_TRUE(rows_hold(s->engine.VBABS_Arr, 3, {{177, 5}, {178, -20}}));
}

// TreasuryAlloc chooses where the 600 is deducted: 1 shows it as a positive 600 in equity row 98,
// 0 as -600 in debt row 144. Total capital and the check must not depend on that choice.
TEST(CapitalEmployed, TreasurySharesReduceEquityOrDebt) {
  for (const int16_t alloc : {0, 1}) {
    auto s = make_full_company("US", 2);
    s->engine.Switches.TreasuryAlloc = alloc;
    set_amount(writable(s->engine.ChangeEqtyArr), 38, 2, 600);
    run_chain(*s);
    const Table& bs = s->engine.VBABS_Arr;
    EXPECT_TRUE(rows_hold(bs, 2, {{98, alloc ? 600 : 0}, {144, alloc ? 0 : -600}}));
    // The same company with the opposite allocation, to compare the totals with.
    auto other = make_full_company("US", 2);
    other->engine.Switches.TreasuryAlloc = alloc ? 0 : 1;
    set_amount(writable(other->engine.ChangeEqtyArr), 38, 2, 600);
    run_chain(*other);
    EXPECT_EQ(amount(bs, 175, 2), amount(other->engine.VBABS_Arr, 175, 2));
    EXPECT_EQ(amount(bs, 177, 2), amount(other->engine.VBABS_Arr, 177, 2));
  }
}

// With ProvIncTax_OthFund on the income-tax provisions leave the liabilities
// for the other funding; net assets and capital rise alike.
TEST(CapitalEmployed, IncomeTaxProvisionsMoveToOtherFunding) {
  // The two cells are rows of the input balance sheet; the remaining numbers are rows of the
  // value-based one.
  struct Layout {
    const char* country;
    int current_cell, non_current_cell;
    int current_line, non_current_line, funding_current, funding_non_current, net_assets, capital, check;
  };
  for (const Layout& l : {Layout{"AUS", 101, 128, 19, 41, 107, 111, 51, 118, 127},
                          Layout{"US", 100, 135, 25, 57, 153, 158, 65, 175, 177}}) {
    // Indexed by the switch, so the run with 0 must come before the run with 1, where the two are
    // compared.
    int32_t net_assets[2], capital[2], check[2];
    for (const int16_t on : {0, 1}) {
      auto s = make_full_company(l.country, 2);
      s->engine.Switches.ProvIncTax_OthFund = on;
      run_chain(*s);
      const Table& bs = s->engine.VBABS_Arr;
      const int32_t cur = amount(s->engine.BSArr, l.current_cell, 2);
      const int32_t non_cur = amount(s->engine.BSArr, l.non_current_cell, 2);
      EXPECT_TRUE(rows_hold(bs, 2,
                            {{l.current_line, on ? 0 : cur},
                             {l.non_current_line, on ? 0 : non_cur},
                             {l.funding_current, on ? cur : 0},
                             {l.funding_non_current, on ? non_cur : 0}}))
          << l.country << " " << on;
      net_assets[on] = amount(bs, l.net_assets, 2);
      capital[on] = amount(bs, l.capital, 2);
      check[on] = amount(bs, l.check, 2);
      if (on) {
        // Taking the provisions out of the liabilities raises net assets by their sum, and showing
        // them as funding raises capital by the same sum, which is why the check does not move.
        const int32_t moved = cur + non_cur;
        EXPECT_EQ(net_assets[1] - net_assets[0], moved) << l.country;
        EXPECT_EQ(capital[1] - capital[0], moved) << l.country;
        EXPECT_EQ(check[1], check[0]) << l.country;
      }
    }
  }
}

// An Australian period with no operating profit after tax, liabilities, net
// assets or issued capital gives its retained profits back in the other
// reserves.
TEST(CapitalEmployed, AustralianEmptyPeriod) {
  // Profit and tax count by their difference: 50 less 50 is still an empty period, 60 less 50 is
  // not. Each of the last three cases sets one other amount, which alone is enough to make the
  // period count as used.
  struct Case {
    int32_t profit, tax, liabilities, net_assets, issued;
    bool empty;
  };
  const Case cases[] = {{0, 0, 0, 0, 0, true},    {50, 50, 0, 0, 0, true},   {60, 50, 0, 0, 0, false},
                        {0, 0, 10, 0, 0, false},  {0, 0, 0, 10, 0, false},   {0, 0, 0, 0, 10, false}};
  for (const Case& c : cases) {
    auto s = make_empty_company("AUS", 1);
    EngineState& e = s->engine;
    set_amount(writable(e.StatPLArr), 64, 1, c.profit);
    set_amount(writable(e.StatPLArr), 65, 1, c.tax);
    set_amount(writable(e.BSArr), 138, 1, c.liabilities);
    set_amount(writable(e.BSArr), 140, 1, c.net_assets);
    set_amount(writable(e.BSArr), 143, 1, c.issued);
    set_amount(writable(e.BSArr), 149, 1, 80);  // other reserves
    // Set by hand because this test skips the profit and loss step that would otherwise fill it.
    set_amount(e.VBAPL_Arr, 45, 1, 300);
    Calculate_VBA_BS(*s, 1);
    // In an empty period the reserves become 80 - 300 = -220, so the equity total is 0 - 220 + 300
    // = 80, as if there were no retained profit. With 10 of issued capital nothing is given back
    // and the total is 10 + 80 + 300 = 390.
    const int32_t reserves = c.empty ? 80 - 300 : 80;
    EXPECT_TRUE(rows_hold(e.VBABS_Arr, 1, {{68, 300}, {63, reserves}, {70, c.issued + reserves + 300}}))
        << c.profit << " " << c.tax << " " << c.liabilities << " " << c.net_assets << " " << c.issued;
  }
}

// Total debt is not held at zero: 250 of cash and no borrowing must give -250.
TEST(CapitalEmployed, OnlyCashGivesNegativeDebt) {
  for (const std::string country : {"AUS", "US"}) {
    auto s = make_empty_company(country, 1);
    set_amount(writable(s->engine.BSArr), 12, 1, 250);
    Calculate_VBA_BS(*s, 1);
    EXPECT_EQ(amount(s->engine.VBABS_Arr, country == "AUS" ? 102 : 148, 1), -250) << country;
  }
}

TEST(CapitalEmployed, DebtSubTotals) {
  for (const std::string country : {"AUS", "US"}) {
    auto s = make_full_company(country, 1);
    int32_t short_term = 0, long_term = 0;
    Calc_VBABS_ShortTermDebt(*s, short_term, 1);
    Calc_VBABS_LongTermDebt(*s, long_term, 1);
    const bool aus = country == "AUS";
    const Table& bs = s->engine.VBABS_Arr;
    int32_t expect_short = 0, expect_long = 0;
    for (int r = aus ? 84 : 113; r <= (aus ? 90 : 119); ++r) expect_short += amount(bs, r, 1);
    for (int r = aus ? 93 : 122; r <= (aus ? 100 : 129); ++r) expect_long += amount(bs, r, 1);
    EXPECT_EQ(short_term, expect_short) << country;
    EXPECT_EQ(long_term, expect_long) << country;
    // Guards against a test that passes because both sides are empty.
    EXPECT_NE(short_term, 0);
    Calc_VBABS_Debt(*s, 1);
    if (!aus) {
      // Checked for the US layout alone, where row 131 holds the sum of the two sub-totals.
      EXPECT_EQ(amount(bs, 131, 1), short_term + long_term);
    }
  }
}

// The equity step of any code but "AUS" has the retained-earnings step fill
// rows 78-87 of each period and takes its end balance.
TEST(CapitalEmployed, UsRetainedEarningsEnterTheEquity) {
  // "UK" stands for any other code: it must get exactly the US figures.
  for (const std::string country : {"US", "UK"}) {
    auto s = make_empty_company(country, 2);
    EngineState& e = s->engine;
    set_amount(e.AuditArr, 314, 1, 4321);  // the trail's closing retained earnings of period 1
    set_amount(e.AuditArr, 319, 2, 50);    // pooling of interest in period 2
    Calculate_VBA_BS(*s, 2);
    // Period 1 has no earlier balance to open with, so the opening row holds a blank text rather
    // than a zero.
    EXPECT_EQ(e.VBABS_Arr(78, 1), Cell(" ")) << country;
    EXPECT_TRUE(rows_hold(e.VBABS_Arr, 1, {{83, 4321}, {87, 4321}, {94, 4321}, {109, 4321}, {177, -4321}}))
        << country;
    // Period 2 opens with the 4321 that closed period 1 and adds the 50 of pooling: 4371. With no
    // net assets at all, the check row is the equity with its sign reversed.
    EXPECT_TRUE(rows_hold(e.VBABS_Arr, 2,
                          {{78, 4321}, {83, 4321}, {84, 50}, {87, 4371}, {94, 4371}, {109, 4371}, {177, -4371}}))
        << country;
  }
}

}  // namespace
}  // namespace qv

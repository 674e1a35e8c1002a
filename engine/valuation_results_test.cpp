/*
 * Checks the valuation steps against small companies whose figures can be worked by hand. A test
 * fills rows of ValuationArr(item, column), runs one step or the whole of Calc_Valuation_Results,
 * and reads the result rows back. In a window s..e, column s supplies the opening balances, s + 1
 * to e are the valued periods and e + 1 holds the end value. The steps feed one another through
 * the table: perpetuity rows, counted SWC, present values, then the summary in column s + 1. A
 * test of a later step therefore writes the rows that earlier steps would have left.
 */
#include "valuation_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number_format.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "recalc_test_support.h"
#include "test_errors.h"
#include "valuation_test_support.h"

namespace qv {
namespace {

using testing::error_of;
using testing::at;
using testing::valuation_company;

// Base items of the value-based and the statutory block. Rows are addressed as offsets from the
// base, so one check serves both: b - 4, the closing capital, is item 10 in one block and 74 in
// the other.
constexpr int kVB = 14, kStat = 78;

// Stores a double. WACCs and months are written directly by the tests instead, as float and
// int16_t cells.
void put(AppState& s, int item, int col, double value) { s.engine.ValuationArr(item, col) = Cell(value); }

// Marks the window s..e in the valuation year numbers (item 3).
void mark_window(AppState& st, int s, int e) {
  // The start column gets 0, just like the columns outside the window: for 2..5 the row reads 0,
  // 0, 1, 2, 3, 0 and so on. Item 3 alone therefore does not tell where the window starts.
  for (int p = 1; p <= kValuationCols; ++p)
    st.engine.ValuationArr(3, p) = Cell(static_cast<int16_t>(p >= s && p <= e ? p - s : 0));
}

// Labels "Dec - 2001", "Dec - 2002", ... on columns 1..count.
void label_columns(AppState& s, int count) {
  for (int p = 1; p <= count; ++p) s.engine.ValuationArr(1, p) = Cell("Dec - " + std::to_string(2000 + p));
}

// The factor is a running product that begins after the window's start column, multiplies by 1 +
// WACC * months / 12 in each valued period, and goes on for one more column, the end column. The
// start column and the columns outside stay 0.
TEST(DiscountFactors, ChainedThroughTheWindowAndIntoTheEndColumn) {
  struct Case {
    const char* what;
    int col;           // column changed (0: none)
    float wacc;        // its WACC
    int16_t months;    // its months
    std::vector<double> factors;  // columns 1..7
  };
  // With 12 % in column 4 the chain is 1.1 * 1.12 = 1.232, and the later columns carry that on at
  // 10 %. Six months at 10 % multiply by 1.05, so 1.1 becomes 1.155. A WACC of 20 % in column 6
  // changes the end column alone: 1.331 * 1.2 = 1.5972.
  const Case cases[] = {
      {"10 % throughout", 0, 10, 12, {0, 0, 1.1, 1.21, 1.331, 1.4641, 0}},
      {"12 % in the second valued period", 4, 12, 12, {0, 0, 1.1, 1.232, 1.3552, 1.49072, 0}},
      {"a 6-month valued period", 4, 10, 6, {0, 0, 1.1, 1.155, 1.2705, 1.39755, 0}},
      {"the end column with its own WACC", 6, 20, 12, {0, 0, 1.1, 1.21, 1.331, 1.5972, 0}},
  };
  for (const Case& c : cases) {
    auto s = valuation_company(6);
    for (int p = 1; p <= 7; ++p) s->engine.ValuationArr(14, p) = Cell(10.0f);
    if (c.col) {
      s->engine.ValuationArr(14, c.col) = Cell(c.wacc);
      s->engine.ValuationArr(146, c.col) = Cell(c.months);
    }
    mark_window(*s, 2, 5);
    Calc_Valuation_Discount_Factors(*s, 7, 2, 5);
    for (int p = 1; p <= 7; ++p) EXPECT_NEAR(at(*s, 134, p), c.factors[p - 1], 1e-6) << c.what << " column " << p;
  }
}

// 100 * (1 + 0.08 * 6 / 12) = 104, where compounding would give about 103.92. Zero months return
// the base unchanged.
TEST(GrowthValue, SimpleInterestForTheMonths) {
  AppState s;
  s.engine.GrowBase = 100;
  s.engine.GrowRate = 8;
  s.engine.GrowMonths = 6;
  Calc_Growth_Value(s);
  EXPECT_DOUBLE_EQ(s.engine.GrowResult, 104);
  s.engine.GrowMonths = 0;
  Calc_Growth_Value(s);
  EXPECT_DOUBLE_EQ(s.engine.GrowResult, 100);
}

// Two actual periods, window 1..2 (end column 2, end-value column 3): the end
// period has 6 months, NOPAT 300, closing capital 2,000, WACC 10 and EcRoce
// 30; period 1 has NOPAT 50, capital 1,000, WACC 8 and EcRoce 5.
std::unique_ptr<AppState> end_period_company(int b = kVB) {
  // The block base is a parameter so that the same figures can be laid into either block. The
  // differing WACCs, 10 and 8, show which period a perpetuity column drew on.
  auto s = valuation_company(2);
  put(*s, b + 1, 2, 300);
  put(*s, b - 4, 2, 2000);
  s->engine.ValuationArr(146, 2) = Cell(int16_t{6});
  s->engine.ValuationArr(b, 2) = Cell(10.0f);
  put(*s, b + 3, 2, 30);
  put(*s, b + 1, 1, 50);
  put(*s, b - 4, 1, 1000);
  s->engine.ValuationArr(b, 1) = Cell(8.0f);
  put(*s, b + 3, 1, 5);
  put(*s, b + 6, 2, 77);  // the SWC of the valued period
  return s;
}

// The order matters: the first two calls fill the perpetuity rows of the end-value column, and the
// SWC step then counts its end value from them. Run first, it would count whatever those rows held
// before.
void end_values(AppState& s, int b) {
  Calc_Nopat_In_Perpetuity(s, 3, static_cast<int16_t>(b), 2);
  Calc_EcRoce_In_Perpetuity(s, 3, static_cast<int16_t>(b), 2);
  Calc_SWC_In_Valuation(s, 3, 1, 2, static_cast<int16_t>(b));
}

// Column p is worked out from period p - 1. The end column charges 2,000 * 10 % * 6 / 12 = 100
// against NOPAT 300, leaving 200. The EcRoce route gives the same: a spread of 30 - 10 = 20 % on
// 2,000 for half a year is also 200.
TEST(EndValues, PerpetuityRowsAtTheEndWACCOrTheNominatedOne) {
  for (int b : {kVB, kStat}) {
    auto s = end_period_company(b);
    end_values(*s, b);
    EXPECT_DOUBLE_EQ(at(*s, b + 27, 3), 300);
    EXPECT_DOUBLE_EQ(at(*s, b + 28, 3), 2000);
    EXPECT_DOUBLE_EQ(at(*s, b + 29, 3), 100);
    EXPECT_DOUBLE_EQ(at(*s, b + 30, 3), 200);
    EXPECT_DOUBLE_EQ(at(*s, b + 32, 3), 30);
    EXPECT_DOUBLE_EQ(at(*s, b + 33, 3), 10);
    EXPECT_DOUBLE_EQ(at(*s, b + 34, 3), 20);
    EXPECT_DOUBLE_EQ(at(*s, b + 35, 3), 200);
    // Column 2 from period 1 at its own WACC of 8.
    EXPECT_DOUBLE_EQ(at(*s, b + 29, 2), 80);
    // The spread is 5 - 8 = -3 % on a capital of 1,000; a negative result is kept, not cut off at
    // 0.
    EXPECT_DOUBLE_EQ(at(*s, b + 35, 2), -30);

    // The nominated WACC replaces the end period's in the end column's charge, 2,000 * 12 % * 6 /
    // 12 = 120, and in its spread, 30 - 12 = 18. Column 2 keeps period 1's own 8 %.
    s->engine.ProjectionSettings.OverwriteDefaultWACC = kTrue;
    s->engine.ProjectionSettings.NominatedWacc = 12;
    end_values(*s, b);
    EXPECT_NEAR(at(*s, b + 29, 3), 120, 1e-3);
    EXPECT_DOUBLE_EQ(at(*s, b + 33, 3), 10);  // still the end period's own WACC
    EXPECT_DOUBLE_EQ(at(*s, b + 34, 3), 18);
    EXPECT_DOUBLE_EQ(at(*s, b + 29, 2), 80);
  }
}

// The end column's SWC goes to item 21 as counted and to item 22 as an annual figure: 200 from a
// 6-month period becomes 200 * 12 / 6 = 400.
TEST(EndValues, CountedValueByEndValueMethod) {
  struct Case {
    uint8_t method;
    double closing;  // of the end column
    double counted, annualised;
  };
  // Method 2 with no closing capital still counts 300, the NOPAT less a charge on nothing,
  // although a spread on zero capital would give 0. Method 4 counts the typed value less the
  // closing capital, 5,000 - 3,500 = 1,500, and does not annualise it. An unknown method counts 0.
  const Case cases[] = {{1, 2000, 200, 400}, {3, 2000, 200, 400}, {2, 2000, 200, 400},
                        {2, 0, 300, 600},    {4, 3500, 1500, 1500}, {9, 2000, 0, 0}};
  for (const Case& c : cases) {
    auto s = end_period_company();
    put(*s, 10, 2, c.closing);
    s->engine.ProjectionSettings.EndValueMethod = c.method;
    s->engine.ProjectionSettings.VBANomSWC = 5000;
    end_values(*s, kVB);
    EXPECT_DOUBLE_EQ(at(*s, 21, 3), c.counted) << int(c.method);
    EXPECT_DOUBLE_EQ(at(*s, 22, 3), c.annualised) << int(c.method);
    EXPECT_DOUBLE_EQ(at(*s, 21, 2), 77);  // the valued period's own SWC
  }
}

// With the window 2..4, columns 3 and 4 take over their SWC from item 20. The start column and the
// column beyond the end value must come out as 0 although item 20 and the perpetuity row hold
// figures there.
TEST(EndValues, NothingCountedOutsideTheWindow) {
  auto s = valuation_company(5);
  for (int p = 1; p <= 6; ++p) {
    put(*s, 20, p, 10.0 * p);
    put(*s, 44, p, 1);  // stale perpetuity rows
  }
  Calc_SWC_In_Valuation(*s, 6, 2, 4, kVB);
  const std::vector<double> counted{0, 0, 30, 40, 0, 0};  // columns 1..6; column 5 is e + 1
  for (int p = 2; p <= 6; ++p) {
    if (p == 5) continue;
    EXPECT_DOUBLE_EQ(at(*s, 21, p), counted[p - 1]) << p;
    EXPECT_DOUBLE_EQ(at(*s, 22, p), counted[p - 1]) << p;
  }
  // Compares the cells themselves and not their numeric reading: a column outside the window is to
  // hold a written zero.
  EXPECT_EQ(s->engine.ValuationArr(21, 2), Cell(int16_t{0}));
  EXPECT_EQ(s->engine.ValuationArr(22, 6), Cell(int16_t{0}));
}

// Three actual periods, window 1..3, end-value column 4.
std::unique_ptr<AppState> pv_company() {
  // Sets the WACC of period 3 because the end value in column 4 is capitalised at the end period's
  // rate.
  auto s = valuation_company(3);
  s->engine.ValuationArr(14, 3) = Cell(10.0f);
  return s;
}

// The end value is discounted with the factor of the last valued period, column 3, and not with a
// factor of its own column 4.
TEST(SwcPresentValues, EndValueByMethod) {
  struct Case {
    const char* what;
    uint8_t method;
    float growth;
    double V, Fe, pv;
  };
  // Method 1 is a perpetuity: 50 / (0.1 * 1.331) = 375.66. Growth works from the NOPAT and takes
  // off the closing capital: 100 * 1.02 / (0.10 - 0.02) = 1,275, less 800 is 475, over 1.21 is
  // 392.56. A growth rate at or above the WACC has no finite value and gives 0. Method 4 is
  // discounted but not capitalised: 500 / 1.25 = 400. A factor of 0 gives 0 instead of a division
  // by zero.
  const Case cases[] = {
      {"NOPAT in perpetuity", 1, 0, 50, 1.331, 375.66},
      {"growth", 3, 2, 1, 1.21, 392.56},
      {"growth equal to the WACC", 3, 10, 1, 1.21, 0},
      {"growth above the WACC", 3, 12, 1, 1.21, 0},
      {"realised end capital value", 4, 0, 500, 1.25, 400},
      {"no end factor", 1, 0, 50, 0, 0},
  };
  for (const Case& c : cases) {
    auto s = pv_company();
    Projection_Settings& ps = s->engine.ProjectionSettings;
    ps.EndValueMethod = c.method;
    ps.GrowthRate = c.growth;
    put(*s, 22, 4, c.V);
    put(*s, 134, 3, c.Fe);
    put(*s, 41, 4, 100);  // NOPAT in perpetuity of the 12-month end period
    put(*s, 10, 3, 800);
    Calc_SWC_PV_Details(*s, 4, kVB, 1, 3);
    EXPECT_NEAR(at(*s, 23, 4), c.pv, 0.01) << c.what;
  }
}

// Period 2 is plainly 110 / 1.1 = 100, as its factor is already in the table. The nominated 9 %
// enters where the end value is capitalised.
TEST(SwcPresentValues, PeriodsNominatedWACCAndEmptyCapital) {
  auto s = pv_company();
  put(*s, 22, 2, 110);
  put(*s, 134, 2, 1.1);
  put(*s, 22, 4, 50);
  put(*s, 134, 3, 1.331);
  Projection_Settings& ps = s->engine.ProjectionSettings;
  ps.OverwriteDefaultWACC = kTrue;
  ps.NominatedWacc = 9;
  Calc_SWC_PV_Details(*s, 4, kVB, 1, 3);
  EXPECT_NEAR(at(*s, 23, 2), 100, 1e-9);
  EXPECT_NEAR(at(*s, 23, 3), 0, 1e-9);  // V 0, next V 0 too
  EXPECT_NEAR(at(*s, 23, 4), 50 / (0.09 * 1.331), 0.01);

  // A closing capital that is no number counts as 0 in the growth end value.
  ps.OverwriteDefaultWACC = kFalse;
  ps.EndValueMethod = 3;
  ps.GrowthRate = 2;
  put(*s, 41, 4, 100);
  s->engine.ValuationArr(10, 3) = Cell("");
  put(*s, 134, 3, 1.21);
  Calc_SWC_PV_Details(*s, 4, kVB, 1, 3);
  EXPECT_NEAR(at(*s, 23, 4), 1275 / 1.21, 0.01);
}

// Balances at the valuation date (column 1): value-based debt 300, five
// other balances of 10, outside equity 50; statutory debt 300, four other
// balances of 10 (construction in progress has no twin), outside equity 50.
void valuation_date_balances(AppState& s) {
  put(s, 6, 1, 300);
  put(s, 70, 1, 300);
  // The five value-based balances add up to 50 and the four statutory ones to 40; the summary
  // tests expect these sums as `other`.
  for (int item = 135; item <= 139; ++item) put(s, item, 1, 10);
  for (int item = 141; item <= 144; ++item) put(s, item, 1, 10);
  put(s, 140, 1, 50);
  put(s, 145, 1, 50);
}

// The start is column 1, so the summary stands in column 2. Value-based: 1,000 opening capital
// plus present values of 600 is 1,600; less 300 debt, 50 other balances and 50 outside equity
// leaves 1,200, or 6 a share at 200 shares. The statutory block ends at 1,210.
TEST(SwcSummary, FromOpeningCapitalToSharePrice) {
  for (double shares : {200.0, 0.0}) {
    for (int b : {kVB, kStat}) {
      auto s = pv_company();
      valuation_date_balances(*s);
      put(*s, b - 4, 1, 1000);
      put(*s, b + 9, 2, 100);
      put(*s, b + 9, 3, 200);
      put(*s, b + 9, 4, 300);  // the end value counts
      put(*s, b - 1, 2, shares);
      Calc_SWC_Valuation_Summary(*s, 4, 1, static_cast<int16_t>(b));
      const double other = b == kVB ? 50 : 40;
      EXPECT_DOUBLE_EQ(at(*s, b + 11, 2), 1000);
      EXPECT_DOUBLE_EQ(at(*s, b + 12, 2), 600);
      EXPECT_DOUBLE_EQ(at(*s, b + 14, 2), 1600);
      EXPECT_DOUBLE_EQ(at(*s, b + 17, 2), 300);
      EXPECT_DOUBLE_EQ(at(*s, b + 18, 2), other);
      EXPECT_DOUBLE_EQ(at(*s, b + 19, 2), 50);
      EXPECT_DOUBLE_EQ(at(*s, b + 20, 2), 350 + other);
      EXPECT_DOUBLE_EQ(at(*s, b + 22, 2), 1250 - other);
      EXPECT_DOUBLE_EQ(at(*s, b + 23, 2), shares);
      // A company without shares gets a price of 0, not a division by zero.
      EXPECT_DOUBLE_EQ(at(*s, b + 25, 2), shares == 0 ? 0 : (1250 - other) / shares);
    }
  }
}

// A period's flow is its NOPAT less the growth of capital: 150 - (1,100 - 1,000) = 50 in period 2.
// The end flow is the perpetuity NOPAT brought to a full year, 300 * 12 / 6 = 600.
TEST(FreeCashFlow, FlowsOfTheWindowAndTheEndFlow) {
  auto s = pv_company();
  put(*s, 10, 1, 1000);
  put(*s, 10, 2, 1100);
  put(*s, 15, 2, 150);
  put(*s, 10, 3, 1100);
  put(*s, 15, 3, 110);
  s->engine.ValuationArr(146, 3) = Cell(int16_t{6});
  put(*s, 41, 4, 300);  // NOPAT in perpetuity of the 6-month end period
  put(*s, 134, 2, 1.1);
  put(*s, 134, 3, 1.21);
  Calc_FCF_Details(*s, 4, kVB, 1, 3);
  EXPECT_DOUBLE_EQ(at(*s, 52, 2), 150);
  EXPECT_DOUBLE_EQ(at(*s, 55, 2), 100);
  EXPECT_DOUBLE_EQ(at(*s, 56, 2), 50);
  EXPECT_DOUBLE_EQ(at(*s, 58, 2), 50);
  EXPECT_NEAR(at(*s, 59, 2), 50 / 1.1, 1e-9);
  EXPECT_DOUBLE_EQ(at(*s, 53, 4), 600);
  EXPECT_DOUBLE_EQ(at(*s, 58, 4), 600);

  // Columns before s + 1 carry no flow.
  Calc_FCF_Details(*s, 4, kVB, 2, 3);
  // The first run left a flow of 50 here. Column 2 is now the start column, so the second run must
  // overwrite it with 0 and not merely skip it.
  EXPECT_DOUBLE_EQ(at(*s, 58, 2), 0);
  EXPECT_DOUBLE_EQ(at(*s, 59, 2), 0);
}

// The end flow is a yearly amount, capitalised at the WACC and discounted with the factor of
// column 3.
TEST(FreeCashFlow, EndFlowPresentValueByMethod) {
  struct Case {
    const char* what;
    uint8_t method;
    float growth;
    double Fe, flow, pv;
  };
  // Method 1: 121 / (0.1 * 1.21) = 1,000. Growth leaves the flow at 121 and enters in the present
  // value: 121 * 1.02 / 0.08 / 1.21 = 1,275. Method 4 shows the yearly flow that the typed value
  // stands for, 5,000 * 10 % = 500, while its present value is 5,000 / 1.25 = 4,000.
  const Case cases[] = {
      {"NOPAT in perpetuity", 1, 0, 1.21, 121, 1000},
      {"growth", 3, 2, 1.21, 121, 1275},
      {"growth equal to the WACC", 3, 10, 1.21, 121, 0},
      {"growth above the WACC", 3, 15, 1.21, 121, 0},
      {"realised end capital value", 4, 0, 1.25, 500, 4000},
      {"no end factor", 1, 0, 0, 121, 0},
  };
  for (const Case& c : cases) {
    auto s = pv_company();
    Projection_Settings& ps = s->engine.ProjectionSettings;
    ps.EndValueMethod = c.method;
    ps.GrowthRate = c.growth;
    ps.VBANomSWC = 5000;
    put(*s, 41, 4, 121);
    put(*s, 134, 3, c.Fe);
    Calc_FCF_Details(*s, 4, kVB, 1, 3);
    EXPECT_NEAR(at(*s, 58, 4), c.flow, 1e-4) << c.what;  // the rate in single precision
    EXPECT_NEAR(at(*s, 59, 4), c.pv, 0.01) << c.what;
  }
}

// The flow must use the unrounded WACC. Taken at 10.46 instead of 10.456, it would capitalise back
// to about 191,000 more than the typed 500,000,000.
TEST(FreeCashFlow, EndFlowOfTheRealisedValueCapitalisesBackToTheTypedValue) {
  // A projected end period's WACC has more decimals than the two shown.
  for (float wacc : {10.0f, 10.456f, 9.509900f}) {
    auto s = pv_company();
    s->engine.ValuationArr(14, 3) = Cell(wacc);
    s->engine.ProjectionSettings.EndValueMethod = 4;
    s->engine.ProjectionSettings.VBANomSWC = 500000000;
    put(*s, 134, 3, 1.25);
    Calc_FCF_Details(*s, 4, kVB, 1, 3);
    // Kept in single precision to match the rate behind the flow. On 500,000,000 the rounding of a
    // float can amount to several units, far beyond the tolerance of 0.001.
    const float r = wacc / 100;
    EXPECT_NEAR(at(*s, 58, 4) / static_cast<double>(r), 500000000, 1e-3) << wacc;
    EXPECT_NEAR(at(*s, 59, 4), 400000000, 1e-3) << wacc;
  }
}

// Here the present values alone make up the total, with no opening capital added: 3 * 400 = 1,200,
// the end-value column included. Value-based, 1,200 - 400 = 800, or 4 a share at 200 shares.
TEST(FreeCashFlow, SummaryDownToTheSharePrice) {
  for (double shares : {200.0, 0.0}) {
    for (int b : {kVB, kStat}) {
      auto s = pv_company();
      valuation_date_balances(*s);
      for (int p = 2; p <= 4; ++p) put(*s, b + 45, p, 400);
      put(*s, b - 1, 2, shares);
      Calc_FCF_Valuation_Summary(*s, 4, 1, static_cast<int16_t>(b));
      const double other = b == kVB ? 50 : 40;
      EXPECT_DOUBLE_EQ(at(*s, b + 46, 2), 1200);
      EXPECT_DOUBLE_EQ(at(*s, b + 48, 2), 300);
      EXPECT_DOUBLE_EQ(at(*s, b + 49, 2), other);
      EXPECT_DOUBLE_EQ(at(*s, b + 50, 2), 50);
      EXPECT_DOUBLE_EQ(at(*s, b + 51, 2), 350 + other);
      EXPECT_DOUBLE_EQ(at(*s, b + 52, 2), 850 - other);
      EXPECT_DOUBLE_EQ(at(*s, b + 53, 2), shares);
      EXPECT_DOUBLE_EQ(at(*s, b + 55, 2), shares == 0 ? 0 : (850 - other) / shares);
      // The start column gets zeros in these rows. Offsets 46 and 48 are left out because they are
      // not zeroed there.
      for (int offset : {47, 49, 50, 51, 52, 53, 55})
        EXPECT_EQ(s->engine.ValuationArr(b + offset, 1), Cell(int16_t{0})) << offset;
    }
  }
}

// Three actual periods labelled Dec - 2001 .. Dec - 2003 and valued.
std::unique_ptr<AppState> results_company(int16_t actual = 3, int16_t projected = 0) {
  // At 10 % the value-based SWC of a period is 100 - 100 = 0 and the statutory one 80 - 90 = -10,
  // so a mix-up of the blocks shows. Period 1 gets capital but no WACC or NOPAT, as it just opens
  // the window.
  auto s = valuation_company(actual, projected);
  label_columns(*s, actual + projected);
  for (int p = 2; p <= actual + projected; ++p) {
    s->engine.ValuationArr(14, p) = Cell(10.0f);
    put(*s, 15, p, 100);
    put(*s, 79, p, 80);
  }
  for (int p = 1; p <= actual + projected; ++p) {
    put(*s, 10, p, 1000);
    put(*s, 74, p, 900);
  }
  return s;
}

// Dates that name no valid window are replaced by the first and last actual period, both in the
// company and in the projection settings.
TEST(ValuationResults, DatesFallBackToTheActualPeriods) {
  struct Case {
    const char* what;
    Cell start, end;
  };
  const Case cases[] = {
      {"reset dates", Cell(int16_t{0}), Cell(int16_t{0})},
      {"an end no longer projected", Cell("Dec - 2002"), Cell("Dec - 2006")},
      {"an end before the start", Cell("Dec - 2003"), Cell("Dec - 2002")},
  };
  for (const Case& c : cases) {
    auto s = results_company();
    s->company.CurrStartYear = c.start;
    s->company.CurrEndYear = c.end;
    Calc_Valuation_Results(*s);
    EXPECT_EQ(s->company.CurrStartYear, Cell("Dec - 2001")) << c.what;
    EXPECT_EQ(s->company.CurrEndYear, Cell("Dec - 2003")) << c.what;
    EXPECT_EQ(s->engine.ProjectionSettings.StartYear, Cell("Dec - 2001")) << c.what;
    EXPECT_EQ(s->engine.ProjectionSettings.EndYear, Cell("Dec - 2003")) << c.what;
  }
  // A valid window stays.
  auto s = results_company();
  s->company.CurrStartYear = Cell("dec - 2002");
  s->company.CurrEndYear = Cell("Dec - 2003");
  mark_window(*s, 2, 3);
  Calc_Valuation_Results(*s);
  EXPECT_EQ(s->company.CurrStartYear, Cell("dec - 2002"));
  // The settings are written on a fallback alone, so they keep their reset value here. The
  // company's start also keeps its lower-case spelling, since labels are matched without regard to
  // case.
  EXPECT_EQ(s->engine.ProjectionSettings.StartYear, Cell(int16_t{0}));
  EXPECT_NEAR(at(*s, 134, 3), 1.1, 1e-6);
  EXPECT_DOUBLE_EQ(at(*s, 134, 2), 0);
}

// Without an override the end period's WACC, rounded to two decimals, becomes the nominated one:
// 10.456 gives 10.46. With the override set the typed 7 survives. PerpWACC follows the nominated
// rate in both cases.
TEST(ValuationResults, DefaultPerpetuityWACCUnlessOverridden) {
  auto s = results_company();
  s->engine.ValuationArr(14, 3) = Cell(10.456f);
  Calc_Valuation_Results(*s);
  EXPECT_EQ(s->engine.ProjectionSettings.NominatedWacc, 10.46f);
  EXPECT_DOUBLE_EQ(s->company.PerpWACC, 10.46f);
  s->engine.ProjectionSettings.OverwriteDefaultWACC = kTrue;
  s->engine.ProjectionSettings.NominatedWacc = 7;
  Calc_Valuation_Results(*s);
  EXPECT_EQ(s->engine.ProjectionSettings.NominatedWacc, 7.0f);
  EXPECT_DOUBLE_EQ(s->company.PerpWACC, 7);
}

// The window is the single period 1, so no period is valued and the end value in column 2 draws on
// period 1.
TEST(ValuationResults, OneActualPeriodOnlyTheEndColumnCarriesAValue) {
  auto s = results_company(1);
  // results_company fills NOPAT from period 2 on, so period 1 needs its own here.
  put(*s, 15, 1, 100);
  put(*s, 79, 1, 90);
  Calc_Valuation_Results(*s);
  EXPECT_DOUBLE_EQ(at(*s, 21, 2), 100);  // NOPAT 100 less a charge at the column-1 WACC of 0
  EXPECT_DOUBLE_EQ(at(*s, 85, 2), 90);  // the statutory block's own NOPAT
  EXPECT_DOUBLE_EQ(at(*s, 134, 1), 0);
  EXPECT_DOUBLE_EQ(at(*s, 23, 2), 0);  // no end factor, no present value
}

// Runs all steps in one go over a table with two projected periods, whose window marks 1..5 are
// wider than the window finally used.
TEST(ValuationResults, WholeTableOfBothBlocks) {
  auto s = results_company(3, 2);
  mark_window(*s, 1, 5);
  s->engine.ProjectionSettings.EndValueMethod = 1;
  put(*s, 13, 2, 100);
  put(*s, 77, 2, 100);
  Calc_Valuation_Results(*s);
  // Window 1..3 (the dates fell back), end value in column 4 from period 3.
  EXPECT_EQ(s->engine.ProjectionSettings.EndYear, Cell("Dec - 2003"));
  EXPECT_NEAR(at(*s, 134, 2), 1.1, 1e-6);
  EXPECT_NEAR(at(*s, 134, 3), 1.21, 1e-6);
  EXPECT_NEAR(at(*s, 134, 4), 1.331, 1e-6);
  // The SWC of each valued period is 100 - 10 % of 1,000 = 0; the end value
  // is 0 too, so the market value is the opening capital.
  EXPECT_NEAR(at(*s, 28, 2), 1000, 1e-6);
  // No debts or other balances are set, so the price is the market value over the 100 shares,
  // 1,000 / 100.
  EXPECT_NEAR(at(*s, 39, 2), 10, 1e-6);
  // Statutory: SWC 80 - 90 = -10 per period, end value -10 held at 10 %.
  const double stat_mva = -10 / 1.1 - 10 / 1.21 - 10 / (0.1 * 1.21);
  // The three terms add up to -100. The statutory market value is then 900 - 100 = 800, the same
  // as a NOPAT of 80 held for ever at 10 %.
  EXPECT_NEAR(at(*s, 90, 2), stat_mva, 1e-3);
  EXPECT_NEAR(at(*s, 92, 2), 900 + stat_mva, 1e-3);
  // Free cash flow: no growth of capital, the flow is the NOPAT.
  EXPECT_NEAR(at(*s, 60, 2), 100 / 1.1 + 100 / 1.21 + 100 / (0.1 * 1.21), 1e-3);
}

// The summary items of both blocks and both methods, as offsets from the base.
constexpr int kSummaryOffsets[] = {11, 12, 14, 17, 18, 19, 20, 22, 23, 25, 46, 48, 49, 50, 51, 52, 53, 55};

// The summary column moves with the start, so a valuation from another start must clear the
// summary that the one before left in its column.
TEST(ValuationResults, SummaryOnlyInTheColumnOfTheLastStart) {
  // Five actual periods valued from Dec - 2001 to Dec - 2005, then from
  // Dec - 2003, then from Dec - 2001 again.
  auto value_from = [](AppState& s, const char* start, int col) {
    s.company.CurrStartYear = Cell(start);
    s.company.CurrEndYear = Cell("Dec - 2005");
    mark_window(s, col, 5);
    for (int p = 1; p <= 5; ++p) {
      put(s, 10, p, 1000 + 100 * p);  // a different opening capital per start
      put(s, kVB - 1, p, 100);
      put(s, kStat - 1, p, 100);
    }
    Calc_Valuation_Results(s);
  };
  // A company valued once serves as the reference: after the detour over Dec - 2003 the summary
  // must equal this one.
  auto once = results_company(5);
  value_from(*once, "Dec - 2001", 1);
  auto s = results_company(5);
  value_from(*s, "Dec - 2001", 1);
  value_from(*s, "Dec - 2003", 3);
  // Makes sure that the middle run did write a price in column 4; otherwise the empty column
  // expected below would prove nothing.
  EXPECT_NE(s->engine.ValuationArr(kVB + 25, 4), Cell());
  value_from(*s, "Dec - 2001", 1);
  for (int b : {kVB, kStat}) {
    for (int offset : kSummaryOffsets) {
      for (int col = 1; col <= kValuationCols; ++col) {
        const Cell& cell = s->engine.ValuationArr(b + offset, col);
        if (col == 2) {
          EXPECT_EQ(cell, once->engine.ValuationArr(b + offset, 2)) << b << "+" << offset;
        } else if (col == 1 && offset >= 49) {
          EXPECT_EQ(cell, Cell(int16_t{0})) << b << "+" << offset;  // the free-cash-flow summary's zeros
        } else {
          EXPECT_EQ(cell, Cell()) << b << "+" << offset << " column " << col;
        }
      }
    }
  }
  // Guards against two summaries that agree merely because both prices are 0.
  EXPECT_GT(at(*s, kVB + 25, 2), 0);
}

TEST(ValuationResults, NoPeriodsLeaveTheTableAlone) {
  auto s = valuation_company(0);
  // Text in all cells makes a stray write visible, even one of 0.
  s->engine.ValuationArr.fill(Cell("kept"));
  Calc_Valuation_Results(*s);
  EXPECT_EQ(s->engine.ValuationArr(134, 2), Cell("kept"));
  EXPECT_EQ(s->engine.ValuationArr(23, 2), Cell("kept"));
}

// 24 actual and 20 projected periods fill columns 1 to 44, which puts the end value in column 45.
TEST(ValuationResults, FullTableStaysInsideItsColumns) {
  auto s = results_company(24, 20);
  s->company.CurrStartYear = Cell("Dec - 2001");
  s->company.CurrEndYear = Cell("Dec - 2044");
  mark_window(*s, 1, 44);
  // With the usual NOPAT of 100 the end value would be 100 - 100 = 0, and the check on column 45
  // could not tell it from a column never filled.
  put(*s, 15, 44, 150);  // an end value of 50 a year after period 44
  EXPECT_EQ(error_of([&] { Calc_Valuation_Results(*s); }), 0);
  EXPECT_GT(at(*s, 23, 45), 0);  // the end value after period 44
  EXPECT_EQ(error_of([&] { Calc_SWC_PV_Details(*s, 45, kVB, 1, 44); }), 0);
}

// The whole chain on the shared 24-period fixtures with a full valuation
// table: no error, and a second run changes nothing.
TEST(ValuationResults, WholeChainIsRepeatable) {
  for (const char* country : {"US", "AUS"}) {
    auto s = testing::make_full_company(country, 24);
    Projection_Settings& ps = s->engine.ProjectionSettings;
    ps.numprojyears = 20;
    ps.Nopat = 5;
    ps.Capital = 3;
    ASSERT_EQ(error_of([&] { Run_Recalculation_Chain(*s); }), 0) << country;
    // Snapshot of the first run's tables, since the second run works on the same state and
    // overwrites them.
    const EngineState first = s->engine;
    // 24 actual plus 20 projected periods.
    EXPECT_EQ(s->engine.NumValPeriods, 44);
    EXPECT_NE(at(*s, 39, 2), 0) << country;  // a share price
    ASSERT_EQ(error_of([&] { Run_Recalculation_Chain(*s); }), 0) << country;
    EXPECT_TRUE(testing::same_table(s->engine.AuditArr, first.AuditArr)) << country;
    EXPECT_TRUE(testing::same_table(s->engine.VBAPL_Arr, first.VBAPL_Arr)) << country;
    EXPECT_TRUE(testing::same_table(s->engine.VBABS_Arr, first.VBABS_Arr)) << country;
    EXPECT_TRUE(testing::same_table(s->engine.Analysis.GraphDataRec, first.Analysis.GraphDataRec)) << country;
    EXPECT_TRUE(testing::same_table(s->engine.ValuationArr, first.ValuationArr)) << country;
  }
}

}  // namespace
}  // namespace qv

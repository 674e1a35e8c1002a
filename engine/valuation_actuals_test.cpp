/*
 * Checks two steps of the valuation table: Load_Valuation_Details, which gathers the actual
 * periods from the other tables, and Calc_SWC_Details, which works out the rows of one block. The
 * loading tests mostly start from an empty company, let put_period fill the sources, run the load
 * and read the columns back; one goes through the whole recalculation chain instead. The SWC tests
 * write their inputs straight into a freshly dimensioned table. A statutory row lies 64 items
 * after its value-based counterpart (items 10 and 74 for capital, 15 and 79 for NOPAT), so one set
 * of cases can serve both blocks.
 */
#include "valuation_actuals.h"

#include <gtest/gtest.h>

#include <string>

#include "dimension_arrays.h"
#include "number_format.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::error_of;
using testing::make_empty_company;

// Converts the cell to a double, so rows can be compared by amount whichever numeric kind holds
// them.
double value_at(const Table& t, int item, int p) { return cell_to_double(t(item, p)); }

// Source rows of one layout, as the valuation reads them.
struct Rows {
  const char* country;
  // Rows of VBABS_Arr, the value-based balance sheet.
  int debt, equity, capital, div_cur, div_ncur, tax_cur, tax_ncur, construction, minority;
  // The trail rows belong to AuditArr and the bs row to BSArr; together they turn the value-based
  // debt into the statutory one.
  int trail_overdraft, trail_leases, bs_overdraft;
  // Rows of BSArr that add up to the share count.
  int shares[3];  // 0: none
};
// The "uk" entry repeats the US rows because a country other than AUS takes the US layout.
const Rows kLayouts[] = {
    {"AUS", 102, 73, 118, 106, 110, 107, 111, 114, 72, 363, 334, 91, {159, 160, 0}},
    {"US", 148, 109, 175, 152, 157, 153, 158, 168, 107, 555, 627, 90, {171, 172, 173}},
    {"uk", 148, 109, 175, 152, 157, 153, 158, 168, 107, 555, 627, 90, {171, 172, 173}},
};

// Figures of period p in every source the valuation reads.
void put_period(AppState& s, const Rows& r, int p, int32_t capital, int32_t nopat, int32_t stat_capital,
                int32_t stat_nopat) {
  EngineState& e = s.engine;
  // The components get amounts that differ from one another, so a row read from the wrong place
  // changes a result.
  auto vbabs = [&](int row, int32_t v) { e.VBABS_Arr(row, p) = Cell(v); };
  vbabs(r.debt, 400);
  vbabs(r.equity, 300);
  vbabs(r.capital, capital);
  vbabs(r.div_cur, 10);
  vbabs(r.div_ncur, 20);
  vbabs(r.tax_cur, 30);
  vbabs(r.tax_ncur, 40);
  vbabs(r.construction, 50);
  vbabs(r.minority, 60);
  e.AuditArr(r.trail_overdraft, p) = Cell(int32_t{70});
  e.AuditArr(r.trail_leases, p) = Cell(int32_t{80});
  writable(e.BSArr)(r.bs_overdraft, p) = Cell(int32_t{25});
  // Slots hold 1000, 2000 and 3000 shares. The Australian layout leaves the third slot at 0 and
  // totals 3000; the US layout totals 6000.
  for (int k = 0; k < 3; ++k)
    if (r.shares[k]) writable(e.BSArr)(r.shares[k], p) = Cell(int32_t{1000 * (k + 1)});
  e.WACC_Arr(14, p) = Cell(12.5);
  e.ValueReportArr(12, p) = Cell(nopat);
  e.ValueReportArr(33, p) = Cell(std::to_string(stat_nopat));  // the report holds it as text
  e.GraphSeries.StatCloseCap[p] = static_cast<float>(stat_capital);
  writable(e.StatPLArr)(2, p) = Cell(int16_t{12});
}

TEST(LoadValuationDetails, ColumnsOfEitherLayout) {
  for (const Rows& r : kLayouts) {
    SCOPED_TRACE(r.country);
    auto s = make_empty_company(r.country, 2);
    for (int p = 1; p <= 2; ++p) put_period(*s, r, p, 2000, 150, 1800, 120);
    s->engine.GraphSeries.StatCloseCap[2] = 1800.5f;  // a half goes to the even neighbour
    Load_Valuation_Details(*s, 2);
    const Table& v = s->engine.ValuationArr;

    EXPECT_EQ(v(1, 2), Cell("Dec - 2002"));
    EXPECT_EQ(v(6, 2), Cell(int32_t{400}));
    EXPECT_EQ(v(7, 2), Cell(int32_t{300}));
    EXPECT_EQ(v(8, 2), Cell(int32_t{150}));  // 10 + 20 + 30 + 40 + 50
    EXPECT_EQ(v(10, 2), Cell(int32_t{2000}));
    const int32_t shares = r.shares[2] ? 6000 : 3000;
    EXPECT_EQ(v(13, 2), Cell(shares));
    EXPECT_EQ(v(14, 2), Cell(12.5f));
    EXPECT_EQ(v(15, 2), Cell(int32_t{150}));
    // Items 135 to 140 keep the single components in the order put_period wrote them, from 10 for
    // the current dividends to 60 for the minority interest.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(v(135 + k, 2), Cell(int32_t{10 * (k + 1)})) << 135 + k;

    // Statutory debt starts from the value-based 400, loses the trail's overdraft and leases (150)
    // and gains the balance sheet's overdraft of 25, which makes 275.
    EXPECT_EQ(v(70, 2), Cell(int32_t{400 - (70 + 80) + 25}));
    // Construction in progress counts in the value-based other balances only.
    EXPECT_EQ(v(72, 2), Cell(int32_t{100}));
    EXPECT_EQ(v(74, 2), Cell(int32_t{1800}));
    // Statutory equity is what remains of the capital: 1800 less debt of 275 less other balances
    // of 100, so 1425.
    EXPECT_EQ(v(71, 2), Cell(int32_t{1800 - 275 - 100}));
    EXPECT_EQ(v(77, 2), Cell(shares));
    EXPECT_EQ(v(78, 2), Cell(12.5f));
    EXPECT_EQ(v(79, 2), Cell(int32_t{120}));
    // The statutory block repeats the first four components without construction, so the minority
    // interest follows directly in item 145.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(v(141 + k, 2), Cell(int32_t{10 * (k + 1)})) << 141 + k;
    EXPECT_EQ(v(145, 2), Cell(int32_t{60}));
    EXPECT_EQ(v(146, 2), Cell(int16_t{12}));

    // Column 1: no WACC and no share count.
    EXPECT_EQ(v(13, 1), Cell(""));
    EXPECT_EQ(v(77, 1), Cell(""));
    EXPECT_EQ(v(14, 1), Cell(0.0f));
    EXPECT_EQ(v(78, 1), Cell(0.0f));
    EXPECT_EQ(v(10, 1), Cell(int32_t{2000}));
  }
}

// With one actual period the range 2..NumYrs is empty, so no EcRoce may be written, not even a 0.
// The marks in columns 1 and 2 would show such a write.
TEST(LoadValuationDetails, OnePeriodGetsNoEcRoce) {
  auto s = make_empty_company("AUS", 1);
  put_period(*s, kLayouts[0], 1, 2000, 150, 1800, 120);
  Table& v = s->engine.ValuationArr;
  v(17, 1) = v(81, 1) = v(17, 2) = Cell("untouched");
  Load_Valuation_Details(*s, 1);
  EXPECT_EQ(v(10, 1), Cell(int32_t{2000}));
  EXPECT_EQ(v(14, 1), Cell(0.0f));
  EXPECT_EQ(v(13, 1), Cell(""));
  EXPECT_EQ(v(17, 1), Cell("untouched"));
  EXPECT_EQ(v(81, 1), Cell("untouched"));
  EXPECT_EQ(v(17, 2), Cell("untouched"));
}

TEST(LoadValuationDetails, EcRoceOfEachBlockOnItsOwn) {
  struct Case {
    int32_t opening, nopat, closing;
    int16_t months;
    float expected;
  };
  // Without opening capital, 600 earned in 6 months is 1200 a year, or 50 percent of the closing
  // 2400. With an opening 1000, 150 in 6 months gives 30 percent. A NOPAT of 0 or less on no
  // opening capital, zero months, or no capital at either end gives 0, while a negative opening
  // capital still divides: 100 on -500 is -20.
  const Case cases[] = {
      {0, 600, 2400, 6, 50},   {0, 0, 2400, 6, 0},      {0, -100, 2400, 12, 0}, {1000, 150, 1100, 12, 15},
      {1000, 150, 1100, 6, 30}, {1000, 150, 1100, 0, 0}, {0, 600, 0, 12, 0},     {-500, 100, 1000, 12, -20},
  };
  // Each case runs in one block while the other block opens and earns
  // nothing: that block's return stays 0 whatever the first one earns.
  for (const Case& c : cases) {
    for (bool statutory : {false, true}) {
      auto s = make_empty_company("US", 2);
      EngineState& e = s->engine;
      // The idle block shares the months of the case because both blocks read the same months row.
      const Case idle{0, 0, 0, c.months, 0};
      const Case& vb = statutory ? idle : c;
      const Case& st = statutory ? c : idle;
      // The opening capital of period 2 is the closing capital of period 1, so it goes into column
      // 1.
      put_period(*s, kLayouts[1], 1, vb.opening, 0, st.opening, 0);
      put_period(*s, kLayouts[1], 2, vb.closing, vb.nopat, st.closing, st.nopat);
      // Must follow put_period, which sets the months of the column to 12.
      writable(e.StatPLArr)(2, 2) = Cell(c.months);
      Load_Valuation_Details(*s, 2);
      const std::string what = std::to_string(c.opening) + " " + std::to_string(c.nopat) + " " +
                               std::to_string(c.months) + (statutory ? " statutory" : " value-based");
      EXPECT_EQ(e.ValuationArr(17, 2), Cell(vb.expected)) << what;
      EXPECT_EQ(e.ValuationArr(81, 2), Cell(st.expected)) << what;
    }
  }
}

// After a whole recalculation every actual column holds the analysis results
// of its period, whatever form the analysis left them in.
TEST(LoadValuationDetails, FollowsTheAnalysisOfAFullCompany) {
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    auto s = testing::make_full_company(country, 24);
    Run_Recalculation_Chain(*s);
    const EngineState& e = s->engine;
    for (int p = 1; p <= 24; ++p) {
      // The report may hold text or fractions, so both sides are compared as 32-bit whole numbers,
      // the form in which the valuation takes them over.
      EXPECT_EQ(value_at(e.ValuationArr, 15, p), cell_to_int32(e.ValueReportArr(12, p))) << p;
      EXPECT_EQ(value_at(e.ValuationArr, 79, p), cell_to_int32(e.ValueReportArr(33, p))) << p;
      EXPECT_EQ(value_at(e.ValuationArr, 74, p), round_half_even(e.GraphSeries.StatCloseCap[p])) << p;
      EXPECT_EQ(e.ValuationArr(1, p), e.StatPLArr(1, p)) << p;
    }
    EXPECT_EQ(e.NumValPeriods, 24);
    EXPECT_EQ(e.ValuationArr(2, 1), Cell("Jan - 2002"));  // the window: first to last period
    EXPECT_EQ(e.ValuationArr(4, 24), Cell("Dec - 2024"));
  }
}

TEST(LoadValuationDetails, SumsBeyond32BitsRaiseOverflow) {
  auto s = make_empty_company("AUS", 2);
  put_period(*s, kLayouts[0], 2, 2000, 150, 1800, 120);
  // Neither share row is too large by itself, but 2147483000 plus the 2000 in row 160 passes
  // 2147483647. Column 2 is used because column 1 takes no share count.
  writable(s->engine.BSArr)(159, 2) = Cell(int32_t{2147483000});
  EXPECT_EQ(error_of([&] { Load_Valuation_Details(*s, 2); }), kOverflow);
}

// A valuation table holding one period column 2 after column 1.
struct SwcCase {
  // N is the NOPAT, O and C are the opening and closing capital, and W is the WACC in percent.
  double N, O, C, W;
  int16_t m;
  int16_t s, e;  // the window
  uint8_t method;
  // Expected results, stored in items b+2, b+3, b+4 and b+6.
  double charge, ecroce, spread, swc;
};

TEST(CalcSWCDetails, RowsOfOnePeriod) {
  // In the first case 10 percent of 1000 is a charge of 100, the EcRoce is 15 and the spread 5;
  // method 1 gives 150 - 100 = 50 and method 2 gives 5 percent of 1000, also 50. The methods part
  // on a negative opening capital (150 against 0) and on zero months (150 against 0).
  const SwcCase cases[] = {
      {150, 1000, 1100, 10, 12, 1, 3, 1, 100, 15, 5, 50},
      {150, 1000, 1100, 10, 12, 1, 3, 2, 100, 15, 5, 50},
      {150, 1000, 1100, 10, 6, 1, 3, 1, 50, 30, 20, 100},
      {150, 1000, 1100, 10, 6, 1, 3, 2, 50, 30, 20, 100},
      {600, 0, 2400, 10, 6, 1, 3, 1, 0, 50, 40, 600},   // inside the window
      {600, 0, 2400, 10, 6, 1, 3, 2, 0, 50, 40, 600},
      {600, 0, 2400, 10, 6, 2, 3, 2, 0, 0, 40, 600},    // outside: column 2 is the start
      {600, 0, 2400, 10, 6, 0, 1, 1, 0, 0, 40, 600},    // outside: past the end
      {0, 0, 2400, 10, 12, 1, 3, 2, 0, 0, -10, -240},
      {100, -500, 1000, 10, 12, 1, 3, 1, -50, -20, 0, 150},
      {100, -500, 1000, 10, 12, 1, 3, 2, -50, -20, 0, 0},
      {150, 1000, 1100, 10, 0, 1, 3, 2, 0, 0, -10, 0},  // no months
      {150, 1000, 1100, 10, 0, 1, 3, 1, 0, 0, -10, 150},
  };
  for (const SwcCase& c : cases) {
    for (int16_t b : {int16_t{14}, int16_t{78}}) {
      AppState st;
      Dimension_Arrays(st, test_writes(st));
      Table& v = st.engine.ValuationArr;
      st.engine.ProjectionSettings.ValuationMethod = c.method;
      v(b - 4, 1) = Cell(static_cast<int32_t>(c.O));
      // Capital stands four items above the block base: item 10 for base 14 and item 74 for base
      // 78.
      v(b - 4, 2) = Cell(static_cast<int32_t>(c.C));
      v(b + 1, 2) = Cell(static_cast<int32_t>(c.N));
      v(14, 2) = Cell(static_cast<float>(c.W));
      v(146, 2) = Cell(c.m);
      // Columns 1 and 3 surround the computed one and are marked to show that they are left alone.
      for (int item = b; item <= b + 6; ++item) v(item, 1) = v(item, 3) = Cell("untouched");
      if (b == 78) v(14, 1) = v(14, 3) = Cell("untouched");
      Calc_SWC_Details(st, 3, b, c.s, c.e);
      const std::string what = "base " + std::to_string(b) + " N " + std::to_string(c.N) + " O " +
                               std::to_string(c.O) + " m " + std::to_string(c.m) + " method " +
                               std::to_string(c.method) + " window " + std::to_string(c.s) + ".." +
                               std::to_string(c.e);
      // For base 78 this also proves that the WACC came from item 14, since nothing was put into
      // item 78 of column 2.
      EXPECT_EQ(v(b, 2), Cell(c.W)) << what;
      EXPECT_EQ(v(b + 1, 2), Cell(c.N)) << what;
      EXPECT_DOUBLE_EQ(value_at(v, b + 2, 2), c.charge) << what;
      EXPECT_DOUBLE_EQ(value_at(v, b + 3, 2), c.ecroce) << what;
      EXPECT_DOUBLE_EQ(value_at(v, b + 4, 2), c.spread) << what;
      EXPECT_DOUBLE_EQ(value_at(v, b + 6, 2), c.swc) << what;
      // value_at hides the kind of the cell, so the double precision of the stored charge is
      // checked separately.
      EXPECT_EQ(v(b + 2, 2).kind(), Cell::Kind::Double);
      for (int item = b; item <= b + 6; ++item) {
        EXPECT_EQ(v(item, 1), Cell("untouched")) << what << " item " << item;
        EXPECT_EQ(v(item, 3), Cell("untouched")) << what << " item " << item;
      }
    }
  }
}

// The statutory block takes the value-based WACC in every computed column.
TEST(CalcSWCDetails, StatutoryWACCIsTheValueBasedOne) {
  AppState st;
  Dimension_Arrays(st, test_writes(st));
  Table& v = st.engine.ValuationArr;
  for (int p = 1; p <= 5; ++p) {
    // Item 14 gets a different rate in each column (9 to 13) and item 78 a common 99, so a rate
    // taken from the wrong column or block stands out.
    v(14, p) = Cell(static_cast<float>(8 + p));
    v(78, p) = Cell(99.0f);
    v(146, p) = Cell(int16_t{12});
  }
  // The end column 5 is excluded, so columns 2 to 4 change to 10, 11 and 12 while the outer two
  // keep 99.
  Calc_SWC_Details(st, 5, 78, 1, 4);
  for (int p = 2; p <= 4; ++p) EXPECT_EQ(value_at(v, 78, p), 8 + p) << p;
  EXPECT_EQ(v(78, 1), Cell(99.0f));
  EXPECT_EQ(v(78, 5), Cell(99.0f));
}

}  // namespace
}  // namespace qv

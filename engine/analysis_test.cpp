/*
 * Runs the analysis on small companies built in memory and compares the tables, work records and
 * stored series it leaves with figures worked out by hand. A test sets input cells, runs the steps
 * through analyse or one at a time, and reads results by item with G or by report row with VR. The
 * steps depend on their order: the reset comes first, then the loading of inputs, then the
 * calculation. Comparing a result with a Cell also checks the kind of value stored, while num
 * compares the amount alone.
 */
#include "analysis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "number_format.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::error_of;
using testing::make_empty_company;
using testing::make_full_company;

// Reads text results as numbers too, for checks where the stored kind does not matter.
double num(const Cell& c) { return cell_to_double(c); }

// The three analysis operations as a recalculation runs them.
void analyse(AppState& s, VbBool LoadGraphDataRec = kTrue) {
  // The reset would wipe what Load_Details fills in, and Calculate_Details reads those records and
  // report lines, so the order cannot change.
  Initialise_Arrays(s);
  Load_Details(s);
  Calculate_Details(s, LoadGraphDataRec);
}

// A company of the code with no figures, its months and cost of capital set
// for every period.
std::unique_ptr<AppState> company(const std::string& country, int16_t periods, int16_t months = 12,
                                  double cost_of_capital = 10) {
  auto s = make_empty_company(country, periods);
  for (int p = 1; p <= periods; ++p) {
    // Row 2 of the profit and loss table holds the months and row 14 of the WACC table the cost of
    // capital in per cent. With the defaults a full year is charged at 10%.
    writable(s->engine.StatPLArr)(2, p) = Cell(months);
    s->engine.WACC_Arr(14, p) = Cell(cost_of_capital);
  }
  return s;
}

bool aus(const AppState& s) { return s.company.CurrCountry == "AUS"; }
// Makes the same choice as LayoutRows: the Australian row for "AUS", the US row for any other
// code.
int row(const AppState& s, int aus_row, int us_row) { return aus(s) ? aus_row : us_row; }

Cell& G(AppState& s, int item, int p) { return s.engine.Analysis.GraphDataRec(item, p); }
Cell& VR(AppState& s, int aus_item, int us_item, int p) { return s.engine.ValueReportArr(row(s, aus_item, us_item), p); }

// The value-based closing capital of each period, from period 1.
void set_vba_capital(AppState& s, std::initializer_list<int32_t> capitals) {
  // Periods beyond the end of the list keep what they held.
  int p = 1;
  for (int32_t c : capitals) s.engine.VBABS_Arr(row(s, 51, 65), p++) = Cell(c);
}

TEST(AnalysisTables, InitialiseZeroesTablesAndWorkRecordsOnly) {
  auto s = company("US", 3);
  AnalysisEngine& a = s->engine.Analysis;
  // Text is used as the old content so that the check for a numeric zero fails on any cell the
  // reset misses.
  for (Table* t : {&a.GraphDataRec, &a.OpenBal_Arr, &a.CloseBal_Arr, &a.AvrgBal_Arr}) t->fill(Cell("old"));
  a.GraphData_Labels(5) = "label";
  a.OpenBal_Labels(1) = "row label";
  // The marked periods, 44, 1, 20 and 7, mostly lie past the company's three, which shows that the
  // records are cleared beyond NumYrs.
  a.StatNopat[44].IntPaid = 1;
  a.CapComponents[1].FITB = 2;
  a.VBANopat[20].EBIT = 3;
  a.Balances[7].FITB = 4;
  // The series and the consolidation flag are inputs to the following steps, so the reset has to
  // leave them alone.
  s->engine.GraphSeries.VBAOpenCap[3] = 9;
  s->engine.GraphSeries.ConSol = kTrue;

  Initialise_Arrays(*s);
  for (const Table* t : {&a.GraphDataRec, &a.OpenBal_Arr, &a.CloseBal_Arr, &a.AvrgBal_Arr})
    for (int r = 1; r <= t->rows(); ++r)
      for (int p = 1; p <= kPeriodCols; ++p) {
        const Cell& c = (*t)(r, p);
        ASSERT_TRUE(c.is_number() && c.number() == 0) << r << "," << p;
      }
  EXPECT_EQ(a.StatNopat[44].IntPaid, 0);
  EXPECT_EQ(a.CapComponents[1].FITB, 0);
  EXPECT_EQ(a.VBANopat[20].EBIT, 0);
  EXPECT_EQ(a.Balances[7].FITB, 0);
  EXPECT_EQ(a.GraphData_Labels(5), "label");
  EXPECT_EQ(a.OpenBal_Labels(1), "row label");
  EXPECT_EQ(s->engine.GraphSeries.VBAOpenCap[3], 9);
  EXPECT_EQ(s->engine.GraphSeries.ConSol, kTrue);
}

TEST(AnalysisTables, SpacersOfTheCompanysPeriodsAfterTheCalculation) {
  auto s = company("AUS", 3);
  analyse(*s);
  for (int item : {2, 4, 8, 12, 14, 18, 22, 26, 30, 34, 38, 42}) {
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(G(*s, item, p), Cell(" ")) << item << "," << p;
    // Period 4 is past NumYrs: the reset's zero remains and no blank is written.
    EXPECT_EQ(num(G(*s, item, 4)), 0) << item;
  }
}

TEST(AnalysisTables, Labels) {
  auto s = company("US", 1);
  Load_Labels(*s);
  const AnalysisEngine& a = s->engine.Analysis;
  // The default word for economic value is "Ecn.V".
  EXPECT_EQ(a.GraphData_Labels(27), "Stat. Open. Ecn.V");
  EXPECT_EQ(a.GraphData_Labels(43), "Stat. Open. Cap. Spread");
  // Row 5 is item 13 for each base, so the three lists agree there.
  for (const TextTable* l : {&a.OpenBal_Labels, &a.CloseBal_Labels, &a.AvrgBal_Labels})
    EXPECT_EQ((*l)(5), "Cost Of Capital(%)");
  // Items 38 and 42 are left out because Load_Labels gives them a blank instead of leaving them
  // empty.
  for (int item : {2, 4, 8, 12, 14, 18, 22, 26, 30, 34}) EXPECT_EQ(a.GraphData_Labels(item), "") << item;

  // The word for economic value is read when the labels are loaded; each
  // key-results list follows its base.
  s->engine.GraphSeries.EcnV_Label = "SVA";
  Load_Labels(*s);
  const std::vector<std::string> closing = {
      "VBA NOPAT",           "Stat. NOPAT",          "VBA Clos. Capital",       "Stat. Clos. Capital",
      "Cost Of Capital(%)",  "VBA Clos. Cap. Charge", "Stat.Clos.Cap.Charge",   "VBA Clos. SVA",
      "Stat. Clos. SVA",     "VBA Clos. EcRoce(%)",  "Stat. Clos. EcRoce(%)",   "VBA Clos. Cap. Spread",
      "Stat. Clos. Cap. Spread"};
  // The closing list follows items 1, 3, 6, 10, 13, 16, 20, 24, 28, 32, 36, 40 and 44.
  for (int r = 1; r <= kKeyResultsRows; ++r) EXPECT_EQ(a.CloseBal_Labels(r), closing[r - 1]) << r;
  // For the opening base, 5, row 8 is item 5 + 10 + 4 x 2 = 23. For the average base, 7, row 13 is
  // item 7 + 10 + 4 x 7 = 45.
  EXPECT_EQ(a.OpenBal_Labels(8), "VBA Open. SVA");
  EXPECT_EQ(a.AvrgBal_Labels(13), "Stat. Avrg. Cap. Spread");
}

TEST(AnalysisTables, PeriodsAboveNumYrsAreNeitherReadNorWritten) {
  for (int16_t n : {1, 24}) {
    auto s = make_full_company("US", n);
    GraphData_Series& g = s->engine.GraphSeries;
    // The marker 7 in the series must survive in the periods past NumYrs.
    for (int p = 1; p <= kPeriodCols; ++p) g.VBAOpenCap[p] = g.CostOfCapital[p] = g.StatAvgCapChrg[p] = 7;
    // Figures past the company's periods would show up if they were read.
    for (int p = n + 1; p <= kPeriodCols; ++p) {
      writable(s->engine.BSArr)(4, p) = Cell(int32_t{555});
      s->engine.VBAPL_Arr(14, p) = Cell(int32_t{555});
      writable(s->engine.StatPLArr)(151, p) = Cell(int32_t{555});
    }
    analyse(*s);
    const AnalysisEngine& a = s->engine.Analysis;
    for (int p = n + 1; p <= kPeriodCols; ++p) {
      // A spacer blank would count as a write here too, since only zeros are expected.
      for (int item = 1; item <= kGraphDataItems; ++item) ASSERT_EQ(num(a.GraphDataRec(item, p)), 0) << item << "," << p;
      for (int r = 1; r <= kKeyResultsRows; ++r) ASSERT_EQ(num(a.CloseBal_Arr(r, p)), 0) << r << "," << p;
      EXPECT_EQ(a.StatNopat[p].ProfitBTax, 0);
      EXPECT_EQ(a.VBANopat[p].EBIT, 0);
      EXPECT_EQ(a.CapComponents[p].FITB, 0);
      EXPECT_EQ(a.Balances[p].FITB, 0);
      EXPECT_EQ(g.VBAOpenCap[p], 7);
      EXPECT_EQ(g.CostOfCapital[p], 7);
      EXPECT_EQ(g.StatAvgCapChrg[p], 7);
    }
    // Shows that the last period of the company was in fact read, without which the zeros above
    // would prove little.
    EXPECT_NE(a.StatNopat[n].ProfitBTax, 0);
  }
}

// Every statement item of the capital components, set alone to 10 in period
// 1, and the value-report item it moves by the amount it should.
struct ComponentCase {
  bool vbabs;  // the item is of the value-based balance sheet
  int item;
  int report_item;
  // Positive for an asset and negative for a liability, since the report lines are summed as they
  // stand.
  int32_t expected;
};

// Loads the inputs once per case with a single item set, then checks every component line. An item
// that is missed, given the wrong sign or counted on a second line fails.
void expect_components(const std::string& country, const std::vector<ComponentCase>& cases) {
  auto s = company(country, 1);
  for (const ComponentCase& c : cases) {
    Cell& input = (c.vbabs ? s->engine.VBABS_Arr : writable(s->engine.BSArr))(c.item, 1);
    // The old value is put back after loading, so each case starts from a company with no figures
    // and the items cannot mix.
    const Cell before = input;
    input = Cell(int32_t{10});
    Initialise_Arrays(*s);
    // Calculate_Details is not needed, because Load_Details writes the component lines itself.
    Load_Details(*s);
    input = before;
    // The same range of rows that Calc_Capital sums into the statutory closing capital.
    const int last = aus(*s) ? 64 : 62;
    for (int r = 43; r <= last; ++r) {
      const int32_t want = r == c.report_item ? c.expected : 0;
      EXPECT_EQ(cell_to_int32(s->engine.ValueReportArr(r, 1)), want)
          << country << (c.vbabs ? " VBABS " : " BS ") << c.item << " -> " << r;
    }
  }
}

// Several items may share a line: row 46 collects five of them. Item 195 is subtracted from item
// 194 on row 53, and rows 54 to 62 are deductions. Items 25 and 57 come from the value-based
// balance sheet.
TEST(AnalysisInputs, UsCapitalComponents) {
  expect_components("US", {{false, 4, 43, 10},    {false, 7, 44, 10},    {false, 24, 45, 10},   {false, 6, 46, 10},
                           {false, 11, 46, 10},   {false, 28, 46, 10},   {false, 26, 46, 10},   {false, 27, 46, 10},
                           {false, 36, 47, 10},   {false, 52, 48, 10},   {false, 44, 48, 10},   {false, 40, 49, 10},
                           {false, 48, 49, 10},   {false, 61, 49, 10},   {false, 72, 49, 10},   {false, 75, 49, 10},
                           {false, 67, 50, 10},   {false, 69, 51, 10},   {false, 13, 52, 10},   {false, 194, 53, 10},
                           {false, 195, 53, -10}, {false, 85, 54, -10},  {false, 86, 54, -10},  {false, 102, 54, -10},
                           {false, 103, 54, -10}, {false, 119, 54, -10}, {false, 120, 54, -10}, {false, 132, 54, -10},
                           {false, 133, 54, -10}, {false, 83, 55, -10},  {false, 87, 56, -10},  {true, 25, 57, -10},
                           {false, 88, 58, -10},  {false, 104, 59, -10}, {false, 105, 59, -10}, {false, 106, 59, -10},
                           {false, 107, 59, -10}, {false, 112, 59, -10}, {false, 111, 59, -10}, {false, 99, 59, -10},
                           {false, 117, 60, -10}, {true, 57, 61, -10},   {false, 131, 62, -10}, {false, 134, 62, -10},
                           {false, 140, 62, -10}, {false, 141, 62, -10}, {false, 143, 62, -10}});
}

// Rows 43 to 55 add and rows 56 to 64 deduct. Row 56 gathers six items, and items 19 and 41 come
// from the value-based balance sheet.
TEST(AnalysisInputs, AusCapitalComponents) {
  expect_components("AUS", {{false, 5, 43, 10},    {false, 7, 44, 10},    {false, 11, 45, 10},   {false, 22, 46, 10},
                            {false, 24, 47, 10},   {false, 25, 48, 10},   {false, 33, 49, 10},   {false, 39, 50, 10},
                            {false, 45, 51, 10},   {false, 57, 52, 10},   {false, 51, 52, 10},   {false, 67, 53, 10},
                            {false, 73, 54, 10},   {false, 76, 55, 10},   {false, 103, 56, -10}, {false, 104, 56, -10},
                            {false, 109, 56, -10}, {false, 126, 56, -10}, {false, 127, 56, -10}, {false, 134, 56, -10},
                            {false, 87, 57, -10},  {false, 88, 58, -10},  {true, 19, 59, -10},   {false, 89, 60, -10},
                            {false, 110, 61, -10}, {false, 115, 62, -10}, {true, 41, 63, -10},   {false, 133, 64, -10}});
}

TEST(AnalysisInputs, ReadersSumsAndCopies) {
  auto s = company("US", 1);
  Table& bs = writable(s->engine.BSArr);
  const int other_current_assets[] = {6, 11, 26, 27, 28};
  // The five items hold 1 to 5, so their line must show 15.
  for (int i = 0; i < 5; ++i) bs(other_current_assets[i], 1) = Cell(int32_t{i + 1});
  bs(194, 1) = Cell(int32_t{40});
  // 40 less 55 leaves -15, so the difference is kept when it is negative.
  bs(195, 1) = Cell(int32_t{55});
  bs(4, 1) = Cell("12.5");  // copied as it stands
  // Turning the sign gives 32768, which no longer fits in 16 bits, so the negation has to be done
  // in a wider type.
  bs(83, 1) = Cell(int16_t{-32768});
  Initialise_Arrays(*s);
  Load_Details(*s);
  const Table& vr = s->engine.ValueReportArr;
  EXPECT_EQ(vr(46, 1), Cell(int32_t{15}));
  EXPECT_EQ(vr(53, 1), Cell(int32_t{-15}));
  EXPECT_EQ(vr(43, 1), Cell("12.5"));
  EXPECT_EQ(num(vr(55, 1)), 32768);
  EXPECT_EQ(Get_Other_CA(*s, 1), 15);
}

TEST(AnalysisInputs, TaxBalancesThroughSinglePrecision) {
  struct Case {
    const char* country;
    int benefit_row;
  };
  for (const Case& c : {Case{"AUS", 78}, Case{"US", 71}, Case{"US", 29}}) {
    auto s = company(c.country, 1);
    // 16777217 is 2^24 + 1, the first whole number single precision cannot hold. The capital
    // components round it to 16777216, while the balances used for the value-based NOPAT keep it
    // exactly.
    writable(s->engine.BSArr)(c.benefit_row, 1) = Cell(int32_t{16777217});
    // 16777219 lies halfway between two single-precision values and goes to the even one,
    // 16777220.
    writable(s->engine.BSArr)(row(*s, 102, 101), 1) = Cell(int32_t{16777219});
    Initialise_Arrays(*s);
    Load_Details(*s);
    const AnalysisEngine& a = s->engine.Analysis;
    EXPECT_EQ(a.CapComponents[1].FITB, 16777216) << c.country << c.benefit_row;
    EXPECT_EQ(a.Balances[1].FITB, 16777217) << c.country << c.benefit_row;
    EXPECT_EQ(a.CapComponents[1].CurrProvDefTax, 16777220) << c.country;
    EXPECT_EQ(a.Balances[1].CurrDefIncTax, 16777219) << c.country;
  }
  // The two US assets add in single precision before the rounding.
  auto s = company("US", 1);
  // In single precision 2^24 + 1 falls back to 2^24, so the added unit is lost in the components
  // but kept in the balances.
  writable(s->engine.BSArr)(71, 1) = Cell(int32_t{16777216});
  writable(s->engine.BSArr)(29, 1) = Cell(int32_t{1});
  Initialise_Arrays(*s);
  Load_Details(*s);
  EXPECT_EQ(s->engine.Analysis.CapComponents[1].FITB, 16777216);
  EXPECT_EQ(s->engine.Analysis.Balances[1].FITB, 16777217);
}

TEST(AnalysisInputs, OnePeriodLeavesTheOtherWorkRecordsAtZero) {
  auto s = make_full_company("AUS", 1);
  analyse(*s);
  const AnalysisEngine& a = s->engine.Analysis;
  // Period 1 must have been loaded, or the zeros expected below would mean nothing.
  EXPECT_NE(a.VBANopat[1].EBIT + a.StatNopat[1].ProfitBTax, 0);
  for (int p = 2; p <= kPeriodCols; ++p) {
    EXPECT_EQ(a.StatNopat[p].ProfitBTax, 0);
    EXPECT_EQ(a.StatNopat[p].IntPaid, 0);
    EXPECT_EQ(a.CapComponents[p].NonCurrProvDefTax, 0);
    EXPECT_EQ(a.VBANopat[p].EBIT, 0);
    EXPECT_EQ(a.Balances[p].CurrDefIncTax, 0);
  }
}

TEST(AnalysisInputs, SumsPastThirtyTwoBitsRaiseOverflow) {
  auto s = company("US", 1);
  // Together the two items make 4000000000, above the 32-bit limit of 2147483647, although each
  // fits by itself.
  writable(s->engine.BSArr)(6, 1) = Cell(int32_t{2000000000});
  writable(s->engine.BSArr)(11, 1) = Cell(int32_t{2000000000});
  Initialise_Arrays(*s);
  // The reset runs outside the checked call, so the error is shown to come from Load_Details.
  EXPECT_EQ(error_of([&] { Load_Details(*s); }), kOverflow);
}

// Value-based P&L of period 2 and its tax balances in periods 1 and 2.
struct VbaNopatCase {
  // The inputs are whole amounts and the expected results are texts, because these results are
  // stored formatted.
  int32_t ebit, tax, net_interest, operating_profit;
  const char* rate;  // WACC_Arr row 8
  int32_t current_tax_1, current_tax_2, benefit_1, benefit_2;
  const char* nopat;
  const char* adjusted_tax;
  const char* interest_tax;
};

TEST(AnalysisNopat, ValueBased) {
  const VbaNopatCase cases[] = {
      {1000, 300, 100, 900, "30", 0, 0, 0, 0, "670", "330", "30.0"},
      // No operating profit: no tax on interest; the balances move the tax.
      {1000, 300, 100, 0, "30", 50, 20, 10, 15, "665", "335", "0.0"},
      // The rate is the leading number of the cell's text.
      {1000, 0, 100, 900, "12.5% nominal", 0, 0, 0, 0, "988", "13", "12.5"},
      {1000, 0, 100, 900, "none", 0, 0, 0, 0, "1000", "0", "0.0"},
  };
  for (const std::string country : {"AUS", "US"}) {
    for (const VbaNopatCase& c : cases) {
      auto s = company(country, 2);
      EngineState& e = s->engine;
      e.VBAPL_Arr(row(*s, 16, 14), 2) = Cell(c.ebit);
      e.VBAPL_Arr(row(*s, 20, 18), 2) = Cell(c.tax);
      e.VBAPL_Arr(row(*s, 17, 15), 2) = Cell(c.net_interest);
      e.VBAPL_Arr(row(*s, 19, 17), 2) = Cell(c.operating_profit);
      e.WACC_Arr(8, 2) = Cell(c.rate);
      // The balances of period 1 matter only as the starting point of the movement in period 2.
      writable(e.BSArr)(row(*s, 102, 101), 1) = Cell(c.current_tax_1);
      writable(e.BSArr)(row(*s, 102, 101), 2) = Cell(c.current_tax_2);
      writable(e.BSArr)(row(*s, 78, 71), 1) = Cell(c.benefit_1);
      writable(e.BSArr)(row(*s, 78, 71), 2) = Cell(c.benefit_2);
      analyse(*s);
      const std::string where = country + " " + c.rate;
      EXPECT_EQ(G(*s, 1, 2), Cell(c.nopat)) << where;
      EXPECT_EQ(VR(*s, 12, 12, 2), Cell(c.nopat)) << where;
      EXPECT_EQ(VR(*s, 10, 10, 2), Cell(c.adjusted_tax)) << where;
      EXPECT_EQ(VR(*s, 5, 5, 2), Cell(c.interest_tax)) << where;
      EXPECT_EQ(VR(*s, 2, 2, 2), Cell(static_cast<double>(c.ebit))) << where;
      EXPECT_EQ(VR(*s, 4, 4, 2), Cell(static_cast<double>(c.tax))) << where;
      // The movements of the tax balances are stored as 32-bit numbers, unlike the formatted lines
      // above.
      EXPECT_EQ(VR(*s, 6, 6, 2), Cell(c.current_tax_1 - c.current_tax_2)) << where;
      EXPECT_EQ(VR(*s, 8, 8, 2), Cell(c.benefit_2 - c.benefit_1)) << where;
    }
  }
}

TEST(AnalysisNopat, StatutoryRoundsHalfToEven) {
  struct Case {
    const char* country;
    int32_t profit;
    const char* nopat;
  };
  // Profit P, interest paid 1 at a 50% rate: NOPAT = P + 1 - 0.5.
  for (const Case& c : {Case{"AUS", 1234, "1234"}, Case{"AUS", 1235, "1236"}, Case{"US", 1234, "1234"},
                        Case{"US", 1235, "1236"}}) {
    // Two periods are needed, because period 1 gets no NOPAT.
    auto s = company(c.country, 2);
    EngineState& e = s->engine;
    writable(e.StatPLArr)(row(*s, 64, 151), 2) = Cell(c.profit);
    writable(e.StatPLArr)(row(*s, 33, 146), 2) = Cell(int32_t{1});
    e.WACC_Arr(8, 2) = Cell("50");
    analyse(*s);
    // 1234.5 goes to 1234 and 1235.5 to 1236. Rounding halves upwards would turn the first into
    // 1235.
    EXPECT_EQ(G(*s, 3, 2), Cell(c.nopat)) << c.country << c.profit;
    EXPECT_EQ(VR(*s, 33, 33, 2), Cell(c.nopat));
    EXPECT_EQ(VR(*s, 26, 26, 2), Cell("0.5"));
    // EBIT adds back the interest paid of 1 and is stored as a double.
    EXPECT_EQ(VR(*s, 22, 22, 2), Cell(c.profit + 1.0));
  }
}

TEST(AnalysisNopat, StatutoryLines) {
  auto s = company("US", 2);
  EngineState& e = s->engine;
  writable(e.StatPLArr)(151, 2) = Cell(int32_t{900});  // profit before tax
  writable(e.StatPLArr)(152, 2) = Cell(int32_t{200});  // income tax
  writable(e.StatPLArr)(147, 2) = Cell(int32_t{30});   // interest received
  writable(e.StatPLArr)(146, 2) = Cell(int32_t{130});  // interest paid
  writable(e.StatPLArr)(100, 2) = Cell(int32_t{50});   // non-operating expenses
  // These two items, 7 and 3, count as operating profit under the code "US": 900 + 50 + 7 + 3 =
  // 960.
  writable(e.StatPLArr)(181, 2) = Cell(int32_t{7});
  writable(e.StatPLArr)(201, 2) = Cell(int32_t{3});
  e.WACC_Arr(8, 2) = Cell("40");
  writable(e.BSArr)(101, 1) = Cell(int32_t{60});  // current deferred tax fell by 20
  writable(e.BSArr)(101, 2) = Cell(int32_t{40});
  // Period 1 has no entry for this item, so the rise from 0 to 5 enters the tax as -5.
  writable(e.BSArr)(136, 2) = Cell(int32_t{5});  // non-current rose by 5
  writable(e.BSArr)(29, 2) = Cell(int32_t{8});   // benefit rose by 8
  // The movement is 20 - 5 + 8 = 23, so the tax line is 40 + 200 + 23 = 263 and NOPAT 1060 - 263 =
  // 797.
  analyse(*s);
  // P = 960, N = 100, E = 1060, T = 40 + 200, D = 20 - 5 + 8.
  const std::vector<std::pair<int, Cell>> lines = {
      {15, Cell(130.0)}, {16, Cell(30.0)},  {18, Cell(100.0)}, {20, Cell(960.0)}, {22, Cell(1060.0)},
      {25, Cell(200.0)}, {26, Cell("40.0")}, {27, Cell(20.0)}, {28, Cell(-5.0)},  {29, Cell(8.0)},
      {31, Cell("263")}, {33, Cell("797")}};
  for (const auto& [item, value] : lines) EXPECT_EQ(e.ValueReportArr(item, 2), value) << item;

  // Only the code "US" itself adds discontinued operations and accounting
  // changes; an Australian company has no such items to read.
  s->company.CurrCountry = "UK";
  // The reset at the start of analyse lets the same company be run again without carrying anything
  // over.
  analyse(*s);
  // "UK" still reads the US rows but leaves out the 7 and the 3, so 960 becomes 950.
  EXPECT_EQ(e.ValueReportArr(20, 2), Cell(950.0));
}

TEST(AnalysisCapital, PeriodOneAndTheBasesOfLaterPeriods) {
  for (const std::string country : {"AUS", "US"}) {
    auto s = company(country, 3);
    EngineState& e = s->engine;
    // Each closing must turn up as the next period's opening: 100 opens period 2 and 200 opens
    // period 3.
    set_vba_capital(*s, {100, 200, 400});
    const int first_component = 43;
    for (int p = 1; p <= 3; ++p) writable(e.BSArr)(row(*s, 5, 4), p) = Cell(int32_t{1000 * p});
    // Deducting 1 makes the total of period 3 odd, so the average, (2000 + 2999) / 2 = 2499.5,
    // shows that the half is kept.
    writable(e.BSArr)(row(*s, 87, 83), 3) = Cell(int32_t{1});  // a liability: capital 2999
    const int report_items[] = {2, 4, 5, 6, 7, 8, 10, 12, 15, 16, 18, 20, 22, 25, 26, 27, 28, 29, 31, 33};
    // The marker shows whether the NOPAT steps touch the lines of period 1, which num would not
    // tell apart from a zero.
    for (int item : report_items) e.ValueReportArr(item, 1) = Cell("unwritten");
    analyse(*s);

    const double vba[][3] = {{0, 100, 0}, {100, 200, 150}, {200, 400, 300}};
    const double stat[][3] = {{0, 1000, 0}, {1000, 2000, 1500}, {2000, 2999, 2499.5}};
    for (int p = 1; p <= 3; ++p) {
      for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(num(G(*s, 5 + b, p)), vba[p - 1][b]) << country << p << b;
        EXPECT_EQ(num(G(*s, 9 + b, p)), stat[p - 1][b]) << country << p << b;
      }
      const GraphData_Series& g = e.GraphSeries;
      EXPECT_EQ(g.VBAOpenCap[p], static_cast<float>(vba[p - 1][0]));
      EXPECT_EQ(g.VBACloseCap[p], static_cast<float>(vba[p - 1][1]));
      EXPECT_EQ(g.VBAAvgCap[p], static_cast<float>(vba[p - 1][2]));
      EXPECT_EQ(g.StatOpenCap[p], static_cast<float>(stat[p - 1][0]));
      EXPECT_EQ(g.StatCloseCap[p], static_cast<float>(stat[p - 1][1]));
      EXPECT_EQ(g.StatAvgCap[p], static_cast<float>(stat[p - 1][2]));
      // The capital block of the value report.
      EXPECT_EQ(num(VR(*s, 36, 36, p)), vba[p - 1][0]);
      EXPECT_EQ(num(VR(*s, 38, 38, p)), vba[p - 1][2]);
      EXPECT_EQ(num(VR(*s, 41, 41, p)), stat[p - 1][0]);
      EXPECT_EQ(num(VR(*s, 66, 64, p)), stat[p - 1][1]);
      EXPECT_EQ(num(VR(*s, 68, 66, p)), stat[p - 1][2]);
    }
    // The component line itself stays at 3000, and the deduction appears only in the summed
    // capital.
    EXPECT_EQ(num(e.ValueReportArr(first_component, 3)), 3000);
    // Kinds: single opening, 32-bit closing, double average (value-based);
    // 32-bit opening and closing, single average (statutory).
    EXPECT_EQ(G(*s, 5, 3), Cell(200.0f));
    EXPECT_EQ(G(*s, 6, 3), Cell(int32_t{400}));
    EXPECT_EQ(G(*s, 7, 3), Cell(300.0));
    EXPECT_EQ(G(*s, 9, 3), Cell(int32_t{2000}));
    EXPECT_EQ(G(*s, 11, 3), Cell(2499.5f));
    // The opening period: no NOPAT, and its NOPAT lines stay unwritten.
    EXPECT_EQ(num(G(*s, 1, 1)), 0);
    EXPECT_EQ(num(G(*s, 3, 1)), 0);
    // The array lists the NOPAT lines of both sides; the capital and result lines are written for
    // period 1 as well.
    for (int item : report_items) EXPECT_EQ(e.ValueReportArr(item, 1), Cell("unwritten")) << country << item;
  }
}

// Period 2 of a company with one value-based capital base set, NOPAT from
// EBIT alone, months and cost of capital as given.
struct ResultCase {
  int16_t months;
  // The closing of period 1 serves as the opening capital of period 2, the period checked.
  int32_t opening, closing;  // value-based closing capital of periods 1 and 2
  int32_t nopat;
  // Expected, per base opening / closing / average.
  const char* charge[3];
  double ecnv[3];
  double ecroce[3];
  // Text, as are the charges, whereas economic values and returns are stored as numbers.
  const char* spread[3];
  float periods;   // value-report "Periods (12 / Months)"
  double annual;   // annualised NOPAT
  float share;     // "Periods (Month / 12)"
};

TEST(AnalysisResults, ChargeValueReturnAndSpread) {
  // For 6 months the charge is 1000 x 10% x 0.5 = 50, the value 60 - 50 = 10, the return 60 x 2 /
  // 1000 = 12% and the spread 2. The second case has no closing capital, so that base gets no
  // charge, a return of 0 and a spread of -10. The third has no months, so there is neither charge
  // nor annualising. The fourth needs rounding: 58.33, 41.67 and 17.14.
  const ResultCase cases[] = {
      {6, 1000, 1000, 60, {"50", "50", "50"}, {10, 10, 10}, {12, 12, 12}, {"2", "2", "2"}, 2.0f, 120, 0.5f},
      {12, 1000, 0, 60, {"100", "0", "50"}, {-40, 60, 10}, {6, 0, 12}, {"-4", "-10", "2"}, 1.0f, 60, 1.0f},
      {0, 1000, 3000, 60, {"0", "0", "0"}, {60, 60, 60}, {0, 0, 0}, {"-10", "-10", "-10"}, 0.0f, 0, 0.0f},
      {7, 1000, 1000, 100, {"58.33", "58.33", "58.33"}, {41.67, 41.67, 41.67}, {17.14, 17.14, 17.14},
       {"7.14", "7.14", "7.14"}, static_cast<float>(12 / 7.0), 12.0 / 7 * 100, static_cast<float>(7 / 12.0)},
  };
  for (const std::string country : {"AUS", "US"}) {
    for (const ResultCase& c : cases) {
      auto s = company(country, 2, c.months);
      EngineState& e = s->engine;
      set_vba_capital(*s, {c.opening, c.closing});
      // With no tax, interest or tax balances, NOPAT equals this EBIT.
      e.VBAPL_Arr(row(*s, 16, 14), 2) = Cell(c.nopat);
      analyse(*s);
      const std::string where = country + " " + std::to_string(c.months) + " months";
      for (int b = 0; b < 3; ++b) {
        // The charge is compared as text, so a different number of decimals would fail as well.
        EXPECT_EQ(G(*s, 15 + b, 2), Cell(c.charge[b])) << where << b;
        EXPECT_EQ(num(G(*s, 23 + b, 2)), c.ecnv[b]) << where << b;
        EXPECT_EQ(num(G(*s, 31 + b, 2)), c.ecroce[b]) << where << b;
        EXPECT_EQ(G(*s, 39 + b, 2), Cell(c.spread[b])) << where << b;
        EXPECT_EQ(VR(*s, 75 + b, 73 + b, 2), Cell(c.charge[b])) << where;
        EXPECT_EQ(num(VR(*s, 86 + b, 84 + b, 2)), c.ecnv[b]) << where;
        EXPECT_EQ(num(VR(*s, 98 + b, 96 + b, 2)), c.ecroce[b]) << where;
        EXPECT_EQ(VR(*s, 110 + b, 108 + b, 2), Cell(c.spread[b])) << where;
      }
      // The factor is stored in single precision, which is why the expected value is a float.
      EXPECT_EQ(num(VR(*s, 96, 94, 2)), c.periods) << where;
      EXPECT_EQ(num(VR(*s, 97, 95, 2)), c.annual) << where;
      EXPECT_EQ(VR(*s, 74, 72, 2), Cell(c.share)) << where;
      // The period share is repeated at the head of the statutory charge block.
      EXPECT_EQ(VR(*s, 80, 78, 2), Cell(c.share)) << where;
      // The cost-of-capital line is 10 on both layouts.
      EXPECT_EQ(num(VR(*s, 71, 69, 2)), 10) << where;
      // The statutory side has no NOPAT and no capital.
      for (int b = 0; b < 3; ++b) {
        // A charge of zero is formatted as "0", without decimals.
        EXPECT_EQ(G(*s, 19 + b, 2), Cell("0")) << where;
        EXPECT_EQ(num(G(*s, 35 + b, 2)), 0) << where;
        // With no return, the spread is the whole cost of capital taken as a negative.
        EXPECT_EQ(G(*s, 43 + b, 2), Cell("-10")) << where;
      }
    }
  }
}

TEST(AnalysisResults, OpeningPeriodAndKeyResults) {
  auto s = make_full_company("US", 3);
  set_vba_capital(*s, {5000, 6000, 7000});
  // The cost runs 10.5, 11.5 and 12.5, so a value taken from the wrong period would show.
  for (int p = 1; p <= 3; ++p) s->engine.WACC_Arr(14, p) = Cell(9.5 + p);
  analyse(*s);
  const AnalysisEngine& a = s->engine.Analysis;
  for (int item = 15; item <= 45; ++item) {
    // The spacers, such as 18, 22 and 26, hold a blank and not a number, and each leaves 2 when
    // divided by 4.
    if (item % 4 == 2 || item == 38 || item == 42) continue;  // spacers
    EXPECT_EQ(num(a.GraphDataRec(item, 1)), 0) << item;
  }
  struct Grid {
    const Table& table;
    int b;
  };
  for (const Grid& k : {Grid{a.OpenBal_Arr, 5}, Grid{a.CloseBal_Arr, 6}, Grid{a.AvrgBal_Arr, 7}}) {
    // Rows 6 to 13 are the charges, economic values, returns and spreads, which are zero in the
    // opening period. Rows 1 to 5 also hold the capital and the cost, which need not be.
    for (int r = 6; r <= 13; ++r) EXPECT_EQ(num(k.table(r, 1)), 0) << k.b << " row " << r;
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(num(k.table(5, p)), 9.5 + p) << k.b;
    // Rows copy their items; the last row holds its spread as a number.
    const int items[] = {1, 3, k.b, k.b + 4, 13, k.b + 10, k.b + 14, k.b + 18, k.b + 22, k.b + 26, k.b + 30, k.b + 34};
    for (int p = 1; p <= 3; ++p)
      for (int r = 1; r <= 12; ++r) EXPECT_EQ(k.table(r, p), a.GraphDataRec(items[r - 1], p)) << k.b << "," << r;
    // Starts at period 2, because the last row of period 1 is copied without conversion.
    for (int p = 2; p <= 3; ++p) {
      const Cell& last = k.table(13, p);
      EXPECT_EQ(last.kind(), Cell::Kind::Double);
      // Row 13 is item b + 38, so the table's number must agree with the text of that spread.
      EXPECT_EQ(last.number(), round_by_picture(num(a.GraphDataRec(k.b + 38, p)), kPicFixedTwo)) << k.b;
    }
  }
}

TEST(AnalysisResults, MonthsOutsideSixteenBitsRaiseOverflow) {
  auto s = company("AUS", 2);
  // 40000 is above 32767, the largest 16-bit number.
  writable(s->engine.StatPLArr)(2, 2) = Cell(int32_t{40000});
  Initialise_Arrays(*s);
  // Loads without error, so the overflow arises where Calculate_Details first reads the months.
  Load_Details(*s);
  EXPECT_EQ(error_of([&] { Calculate_Details(*s, kTrue); }), kOverflow);
}

TEST(AnalysisSeries, OrdinaryCompanyStoresTheResults) {
  // The flag decides only whether the table's items are copied back to the series at the end; the
  // tables are the same either way.
  for (const VbBool load : {kTrue, kFalse}) {
    auto s = company("AUS", 2, 7, 10.25);
    GraphData_Series& g = s->engine.GraphSeries;
    // The marker 3 differs from the company's 10.25, so it tells whether the cost was copied back.
    for (int p = 1; p <= 2; ++p) g.CostOfCapital[p] = 3;
    set_vba_capital(*s, {1000, 1000});
    // Set in period 1 alone, this makes the statutory opening of period 2 equal to 2000, and 2000
    // x 0.1025 x 7/12 rounds to 119.58.
    writable(s->engine.BSArr)(5, 1) = Cell(int32_t{2000});
    analyse(*s, load);
    const Table& vr = s->engine.ValueReportArr;
    EXPECT_EQ(num(G(*s, 13, 2)), 10.25);
    EXPECT_EQ(num(vr(71, 2)), 10.25);
    EXPECT_EQ(g.StatCloseCap[1], 2000.0f);
    // 1000 x 0.1025 x 7/12 in single precision: 59.79166...
    const float charge = 1000.0f * (10.25f / 100) * static_cast<float>(7 / 12.0);
    EXPECT_EQ(G(*s, 16, 2), Cell("59.79"));
    EXPECT_EQ(vr(76, 2), Cell("59.79"));
    if (load) {
      // With the copy, the series holds the two-decimal charge of the table.
      EXPECT_EQ(g.VBACloseCapChrg[2], 59.79f);
      EXPECT_EQ(g.StatOpenCapChrg[2], 119.58f);
      EXPECT_EQ(g.CostOfCapital[2], 10.25f);
    } else {
      // Without it, the series keeps the unrounded charge and the cost is left at the marker.
      EXPECT_EQ(g.VBACloseCapChrg[2], charge);
      EXPECT_EQ(g.CostOfCapital[2], 3);
    }
    // Calc_Capital stores the capital series itself, so this holds for both values of the flag.
    EXPECT_EQ(g.VBAOpenCap[2], 1000.0f);
  }
}

TEST(AnalysisSeries, ConsolidatedCompanyKeepsItsSeries) {
  // The WACC of 99 is there to be ignored: a consolidated company takes its cost from the series.
  auto s = company("US", 2, 12, 99);
  GraphData_Series& g = s->engine.GraphSeries;
  g.ConSol = kTrue;
  const float values[] = {100, 200, 150, 300, 400, 350};
  for (int p = 1; p <= 2; ++p) {
    g.VBAOpenCap[p] = values[0];
    g.VBACloseCap[p] = values[1];
    g.VBAAvgCap[p] = values[2];
    g.StatOpenCap[p] = values[3];
    g.StatCloseCap[p] = values[4];
    g.StatAvgCap[p] = values[5];
    g.VBAOpenCapChrg[p] = g.VBACloseCapChrg[p] = g.VBAAvgCapChrg[p] = 0.433f;
    g.StatOpenCapChrg[p] = g.StatCloseCapChrg[p] = g.StatAvgCapChrg[p] = 20;
    g.CostOfCapital[p] = 12.5f;
  }
  // A full copy, against which the series are compared after the run.
  const GraphData_Series before = g;
  s->engine.VBAPL_Arr(14, 2) = Cell(int32_t{1235});
  writable(s->engine.BSArr)(4, 2) = Cell(int32_t{777});
  // Had the capital been worked out afresh, these amounts would replace the stored 200 as closing
  // capital.
  set_vba_capital(*s, {1, 2});
  analyse(*s);

  // The component line still follows the balance sheet, though the closing capital below stays at
  // the stored 400 and not at the sum of the lines.
  EXPECT_EQ(num(s->engine.ValueReportArr(43, 2)), 777);
  for (int p = 1; p <= 2; ++p) {
    for (int b = 0; b < 3; ++b) {
      // The items are single-precision cells, as loaded from the series and not as Calc_Capital
      // would store them.
      EXPECT_EQ(G(*s, 5 + b, p), Cell(values[b]));
      EXPECT_EQ(G(*s, 9 + b, p), Cell(values[3 + b]));
      EXPECT_EQ(G(*s, 15 + b, p), Cell(0.433f));
      EXPECT_EQ(G(*s, 19 + b, p), Cell(20.0f));
    }
    EXPECT_EQ(G(*s, 13, p), Cell(12.5f));
    EXPECT_EQ(num(s->engine.ValueReportArr(69, p)), 12.5);
    // US row 64 is the statutory closing capital, copied from the table for consolidated companies
    // as well.
    EXPECT_EQ(num(s->engine.ValueReportArr(64, p)), 400);
  }
  // 1235 - 0.433 kept to two decimals through its grouped text.
  EXPECT_EQ(G(*s, 23, 2), Cell(1234.57));
  EXPECT_TRUE(g.VBAOpenCap == before.VBAOpenCap && g.VBAOpenCapChrg == before.VBAOpenCapChrg &&
              g.StatAvgCap == before.StatAvgCap && g.CostOfCapital == before.CostOfCapital);
}

TEST(AnalysisSeries, LoadGraphDataRecReadsTextItemsAsTheirNumbers) {
  auto s = company("US", 2);
  // The items are set by hand after the reset, without any calculation, so only the copy to the
  // series is tested.
  Initialise_Arrays(*s);
  G(*s, 15, 2) = Cell("1234.56");
  // Single precision cannot hold 2^24 + 1, so the series must show 16777216.
  G(*s, 10, 2) = Cell(int32_t{16777217});
  G(*s, 13, 2) = Cell(7.5);
  Load_GraphDataRec(*s);
  const GraphData_Series& g = s->engine.GraphSeries;
  EXPECT_EQ(g.VBAOpenCapChrg[2], 1234.56f);
  EXPECT_EQ(g.StatCloseCap[2], 16777216.0f);
  EXPECT_EQ(g.CostOfCapital[2], 7.5f);
}

}  // namespace
}  // namespace qv

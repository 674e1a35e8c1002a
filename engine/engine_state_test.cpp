/*
 * Builds a fresh AppState for a country and checks the tables its engine holds: which shapes
 * Dimension_Arrays gives them, what a second call empties or keeps, and which shapes exist before
 * the first call. The parameterised suite compares row counts with table and label sizes for
 * several country codes, and later tests write marker values, call Dimension_Arrays again and look
 * for them. The record tests check blank starting values and probe subscripts on both sides of
 * their bounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app_state.h"
#include "dimension_arrays.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// The state is large (records with histories, two matrices): keep it off the stack.
std::unique_ptr<AppState> fresh_state(const std::string& country) {
  auto s = std::make_unique<AppState>();
  s->company.CurrCountry = country;
  return s;
}

// Returning normally reaches ADD_FAILURE, and a QvError with another number fails the comparison.
// An exception of another type is not caught here and leaves the helper, which also fails the
// test.
void expect_raises_9(auto&& f) {
  try {
    f();
    ADD_FAILURE() << "no error raised";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kSubscript);
  }
}

// Expected row counts for one country code. change_eqty tells whether a fresh state gets a 40 by
// 44 changes-in-equity table or is left with none.
struct ShapeCase {
  const char* country;
  int16_t statpl, bs, adj, audit, vbapl, vbabs, valrep;
  bool change_eqty;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ShapeCase. The quotes make the case with an empty country visible in the test output.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << '"' << c.country << '"'; }

class DimensionArraysShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DimensionArraysShapes, RowCountsAndTableShapes) {
  const ShapeCase& c = GetParam();
  auto s = fresh_state(c.country);
  Dimension_Arrays(*s, test_writes(*s));
  const EngineState& e = s->engine;

  EXPECT_EQ(e.NumStatPLRows, c.statpl);
  EXPECT_EQ(e.NumBSRows, c.bs);
  EXPECT_EQ(e.NumAdjRows, c.adj);
  EXPECT_EQ(e.NumAuditRows, c.audit);
  EXPECT_EQ(e.NumVBAPLRows, c.vbapl);
  EXPECT_EQ(e.NumVBABSRows, c.vbabs);
  EXPECT_EQ(e.NumValRepRows, c.valrep);

  struct Shape {
    const Table& table;
    const TextTable& labels;
    int rows;
    int cols;
  };
  // Each table is checked together with its labels, since both must have the same number of rows.
  // ValuationArr is 146 by 45 for all the countries listed, one column wider than the others.
  const Shape shapes[] = {
      {e.StatPLArr, e.StatPL_Labels, c.statpl, 44},   {e.BSArr, e.BS_Labels, c.bs, 44},
      {e.AdjArr, e.Adj_Labels, c.adj, 44},            {e.AuditArr, e.Audit_Labels, c.audit, 44},
      {e.VBAPL_Arr, e.VBAPL_Labels, c.vbapl, 44},     {e.VBABS_Arr, e.VBABS_Labels, c.vbabs, 44},
      {e.ValueReportArr, e.ValRep_Labels, c.valrep, 44},
      {e.ValuationArr, e.Valuation_Labels, 146, 45},
  };
  for (const Shape& sh : shapes) {
    EXPECT_EQ(sh.table.rows(), sh.rows);
    EXPECT_EQ(sh.table.cols(), sh.cols);
    EXPECT_EQ(sh.labels.size(), sh.rows);
  }
  EXPECT_EQ(e.ChangeEqtyArr.rows(), c.change_eqty ? 40 : 0);
  EXPECT_EQ(e.ChangeEqtyArr.cols(), c.change_eqty ? 44 : 0);
  EXPECT_EQ(e.ChangeEqty_Labels.size(), c.change_eqty ? 40 : 0);
}

// The Australian layout is expected for AUS in upper, lower and mixed case. An empty code and AUSX
// get the same layout as US and UK, so the whole code has to match and not just its first three
// letters.
INSTANTIATE_TEST_SUITE_P(
    Countries, DimensionArraysShapes,
    ::testing::Values(ShapeCase{"AUS", 96, 161, 47, 376, 46, 128, 117, false},
                      ShapeCase{"aus", 96, 161, 47, 376, 46, 128, 117, false},
                      ShapeCase{"Aus", 96, 161, 47, 376, 46, 128, 117, false},
                      ShapeCase{"US", 208, 196, 50, 634, 117, 180, 115, true},
                      ShapeCase{"UK", 208, 196, 50, 634, 117, 180, 115, true},
                      ShapeCase{"", 208, 196, 50, 634, 117, 180, 115, true},
                      ShapeCase{"AUSX", 208, 196, 50, 634, 117, 180, 115, true}));

TEST(DimensionArrays, EmptiesCellsAndCaptionsWrittenBefore) {
  auto s = fresh_state("US");
  Dimension_Arrays(*s, test_writes(*s));
  EngineState& e = s->engine;
  // Marks go into inner cells and into the last cells, (146, 45) and (40, 44), so a call that
  // emptied just part of a table would be noticed.
  writable(e.StatPLArr)(5, 3) = Cell(int32_t{1234});
  e.StatPL_Labels(5) = "Sale1";
  e.ValuationArr(146, 45) = Cell(2.5);
  e.Valuation_Labels(1) = "x";
  writable(e.ChangeEqtyArr)(40, 44) = Cell("________");

  Dimension_Arrays(*s, test_writes(*s));
  EXPECT_TRUE(e.StatPLArr(5, 3).is_empty());
  EXPECT_EQ(e.StatPL_Labels(5), "");
  EXPECT_TRUE(e.ValuationArr(146, 45).is_empty());
  EXPECT_EQ(e.Valuation_Labels(1), "");
  EXPECT_TRUE(e.ChangeEqtyArr(40, 44).is_empty());
}

TEST(DimensionArrays, AustralianShapeKeepsChangesInEquityOfEarlierUsLayout) {
  auto s = fresh_state("US");
  Dimension_Arrays(*s, test_writes(*s));
  writable(s->engine.ChangeEqtyArr)(19, 7) = Cell(int32_t{42});
  s->engine.ChangeEqty_Labels(19) = "*Ret.Earnings";

  // Under AUS the call leaves ChangeEqtyArr and its labels untouched, so a state that was US
  // before still has the 40 by 44 table and its contents.
  s->company.CurrCountry = "AUS";
  Dimension_Arrays(*s, test_writes(*s));
  EXPECT_EQ(s->engine.ChangeEqtyArr.rows(), 40);
  EXPECT_EQ(s->engine.ChangeEqtyArr.cols(), 44);
  EXPECT_EQ(s->engine.ChangeEqtyArr(19, 7), Cell(int32_t{42}));
  EXPECT_EQ(s->engine.ChangeEqty_Labels(19), "*Ret.Earnings");
}

TEST(DimensionArrays, AustralianShapeFromStartLeavesChangesInEquityUndimensioned) {
  auto s = fresh_state("AUS");
  Dimension_Arrays(*s, test_writes(*s));
  EXPECT_EQ(s->engine.ChangeEqtyArr.rows(), 0);
  // Reading a cell and writing a label are both tried: an undimensioned table has no valid
  // subscript, not even 1.
  expect_raises_9([&] { (void)s->engine.ChangeEqtyArr(1, 1); });
  expect_raises_9([&] { s->engine.ChangeEqty_Labels(1) = "x"; });
}

TEST(DimensionArrays, LayoutTablesAreUndimensionedBeforeFirstCall) {
  auto s = fresh_state("AUS");
  expect_raises_9([&] { (void)s->engine.StatPLArr(1, 1); });
  expect_raises_9([&] { (void)s->engine.BS_Labels(1); });
  EXPECT_EQ(s->engine.NumStatPLRows, 0);
}

TEST(FixedTables, ShapesFromStartUp) {
  // Dimension_Arrays is not called here, so these shapes must come from constructing the state.
  auto s = fresh_state("AUS");
  const EngineState& e = s->engine;
  EXPECT_EQ(e.WACC_Arr.rows(), 15);
  EXPECT_EQ(e.WACC_Arr.cols(), 44);
  EXPECT_EQ(e.WACC_Labels.size(), 15);
  EXPECT_EQ(e.Cap_Arr.rows(), 20);
  EXPECT_EQ(e.Cap_Arr.cols(), 44);
  EXPECT_EQ(e.Cap_Labels.size(), 20);
  EXPECT_EQ(e.Cap_WO_Arr.rows(), 20);
  EXPECT_EQ(e.Cap_WO_Arr.cols(), 44);
  EXPECT_EQ(e.Cap_WO_Labels.size(), 20);
  EXPECT_EQ(DepMatrix::rows(), kDepMatrixOrigins);
  EXPECT_EQ(DepMatrix::cols(), 44);
  EXPECT_EQ(e.AccumCF_Arr.lower(), 1);
  EXPECT_EQ(e.AccumCF_Arr.upper(), 48);
  EXPECT_EQ(e.AccumCF_Calc.upper(), 48);
  EXPECT_EQ(e.Asset_Recs.lower(), 1);
  EXPECT_EQ(e.Asset_Recs.upper(), 5);
}

TEST(FixedTables, DimensionArraysLeavesThemAlone) {
  auto s = fresh_state("US");
  s->engine.WACC_Arr(15, 44) = Cell("========");
  s->engine.Cap_Labels(1) = "W/O Research & Dev.";
  s->engine.VBA_Dep_Matrix(44, 44) = 1.5;
  Dimension_Arrays(*s, test_writes(*s));
  EXPECT_EQ(s->engine.WACC_Arr(15, 44), Cell("========"));
  EXPECT_EQ(s->engine.Cap_Labels(1), "W/O Research & Dev.");
  EXPECT_EQ(s->engine.VBA_Dep_Matrix(44, 44), 1.5);
}

TEST(Records, FreshHistoryEntryIsEmpty) {
  const History_Entry h;
  EXPECT_EQ(h.Method, "NONE");
  // The integer fields are cast because a braced list rejects the implicit conversion of an
  // integer variable to double as narrowing. The float fields widen to double without a cast.
  const double numbers[] = {
      double(h.Start_Yr),     double(h.Original_Val),     h.Amount_Amort,         h.Open_WrittenDown,
      double(h.Years_Left),   double(h.Years_To_Dep),     double(h.Mnth),         h.MnthRem,
      h.Percent_Dep,          double(h.count),            double(h.VBA_Start_Yr), h.VBA_Amount_Amort,
      h.VBA_Open_WrittenDown, double(h.VBA_Years_Left),   double(h.VBA_Years_To_Dep),
      double(h.VBA_Mnth),     h.VBA_MnthRem,              h.VBA_Percent,          double(h.VBA_count)};
  for (double n : numbers) EXPECT_EQ(n, 0.0);
}

TEST(Records, FreshRecordsAreEmpty) {
  auto s = fresh_state("AUS");
  const CapExp_Record& c = s->engine.CapExp_FUREXP;
  EXPECT_EQ(c.Method, "NONE");
  EXPECT_EQ(c.TOS, 0);
  EXPECT_EQ(c.RollOver, kFalse);
  for (int p = 1; p <= 44; ++p) {
    EXPECT_EQ(c.WO_CapExp[p], 0);
    EXPECT_EQ(c.VBA_Amort[p], 0.0);
  }
  // Histories are indexed from 0, unlike the per-period fields above, which start at 1.
  for (int i = 0; i <= 44; ++i) EXPECT_EQ(c.History[i], History_Entry{});
  const Asset_Record& a = s->engine.Asset_Recs[5];
  EXPECT_EQ(a.Method, "NONE");
  EXPECT_EQ(a.History[44], History_Entry{});
  EXPECT_EQ(a.RollOver, 0);
}

// Every per-period field, history, carried-forward table and matrix refuses a
// subscript outside its bounds with error 9.
TEST(Records, SubscriptsOutsideTheBoundsRaise9) {
  auto s = fresh_state("AUS");
  EngineState& e = s->engine;
  CapExp_Record& c = e.CapExp_RESDEV;
  Asset_Record& a = e.Asset_Recs[1];

  // Writes at the valid edges come first and outside expect_raises_9, so bounds that are too tight
  // fail the test as well as bounds that are too loose.
  c.WO_CapExp[44] = 7;  // the last period is inside
  c.History[0].count = 1;  // entry 0 exists, unused by the program
  c.History[44].count = 1;
  e.AccumCF_Arr[48].Amount = 1;
  e.Stat_Dep_Matrix(kDepMatrixOrigins, 44) = 1;

  expect_raises_9([&] { c.WO_CapExp[45] = 1; });
  expect_raises_9([&] { c.WO_CapExp[0] = 1; });
  expect_raises_9([&] { (void)c.WO_Month[45]; });
  expect_raises_9([&] { (void)c.Years_To_Dep[-1]; });
  expect_raises_9([&] { (void)c.History[45]; });
  expect_raises_9([&] { (void)c.History[-1]; });
  expect_raises_9([&] { (void)a.Cap_DepWB[45]; });
  expect_raises_9([&] { (void)a.VBA_Years_To_Dep[0]; });
  expect_raises_9([&] { (void)a.History[45]; });
  expect_raises_9([&] { (void)e.Asset_Recs[0]; });
  expect_raises_9([&] { (void)e.Asset_Recs[6]; });
  expect_raises_9([&] { (void)e.AccumCF_Arr[49]; });
  expect_raises_9([&] { (void)e.AccumCF_Calc[0]; });
  expect_raises_9([&] { (void)e.VBA_Dep_Matrix(kDepMatrixOrigins + 1, 1); });
  expect_raises_9([&] { (void)e.VBA_Dep_Matrix(1, 45); });
  expect_raises_9([&] { (void)e.VBA_Dep_Matrix(0, 1); });
  expect_raises_9([&] { (void)e.WACC_Arr(16, 1); });
  expect_raises_9([&] { (void)e.Cap_WO_Labels(21); });
}

TEST(Records, MatrixClearSetsEveryCellToZero) {
  DepMatrix m;
  m(1, 1) = 3;
  m(kDepMatrixOrigins, 44) = -2;
  m.clear();
  EXPECT_EQ(m, DepMatrix{});
}

}  // namespace
}  // namespace qv

/*
 * Checks how the period columns of the valuation table are labelled, dated and marked, first step
 * by step and then through Calc_Projected_Periods as a whole. Most tests build a company with
 * company_with, which leaves labelled actual columns and reset values elsewhere, then run one step
 * and compare labels, dates or window rows. The tests that call the window step directly load the
 * valuation dates first, because the beginning date is looked up there. Reset values and marker
 * texts show which cells a step left alone.
 */
#include "valuation_periods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dimension_arrays.h"
#include "number_format.h"
#include "statement_table_test_support.h"
#include "valuation_table.h"

namespace qv {
namespace {

using Labels = std::vector<std::string>;

// A company whose actual periods carry these labels, each of `months`
// months, in the statements and the valuation table; the valuation table's
// other cells hold the reset values.
std::unique_ptr<AppState> company_with(const Labels& labels, int16_t months = 12) {
  auto s = std::make_unique<AppState>();
  s->company.NumYrs = static_cast<int16_t>(labels.size());
  Dimension_Arrays(*s, test_writes(*s));
  // Has to come before the labels, because it resets the whole table. Afterwards an unused label
  // cell holds a 16-bit 0, which the tests use to recognise a column that was not written.
  Clear_Valuation_Array(*s, 1, 1, kValuationCols, kTrue);
  for (size_t i = 0; i < labels.size(); ++i) {
    writable(s->engine.StatPLArr)(1, static_cast<int>(i + 1)) = Cell(labels[i]);
    writable(s->engine.StatPLArr)(2, static_cast<int>(i + 1)) = Cell(months);
  }
  Load_Valuation_Years(*s);
  // Starts without projected columns; a test that adds some raises this count itself.
  s->engine.NumValPeriods = s->company.NumYrs;
  return s;
}

// Yearly labels for one month: "Dec", 2001 and 3 give "Dec - 2001" to "Dec - 2003".
Labels years(const std::string& month, int first, int count) {
  Labels out;
  for (int y = first; y < first + count; ++y) out.push_back(month + " - " + std::to_string(y));
  return out;
}

// Both ends of the column range are included.
Labels labels_of(const AppState& s, int from, int to) {
  Labels out;
  for (int p = from; p <= to; ++p) out.push_back(cell_text(s.engine.ValuationArr(1, p)));
  return out;
}

TEST(LoadValuationYears, CopiesHeadingsAndMonthsOfTheActualPeriods) {
  auto s = company_with({"Jun - 2001", "Jun - 2002"}, 6);
  EngineState& e = s->engine;
  writable(e.StatPLArr)(1, 3) = Cell("Jun - 2003");  // beyond NumYrs
  // The heading changes after company_with has already loaded it, so the second load has to
  // overwrite the label.
  writable(e.StatPLArr)(1, 2) = Cell("Dec - 2002");
  Load_Valuation_Years(*s);
  EXPECT_EQ(e.ValuationArr(1, 2), Cell("Dec - 2002"));
  EXPECT_EQ(e.ValuationArr(146, 2), Cell(int16_t{6}));
  // Column 3 has a heading in the source but lies past NumYrs, so it keeps its reset value.
  EXPECT_EQ(e.ValuationArr(1, 3), Cell(int16_t{0}));
}

TEST(SetProjectedPeriods, LabelsAndMonthsFollowTheLastActualPeriod) {
  struct Case {
    const char* last;
    int16_t months;
    int16_t count;
    Labels expected;
  };
  // Labels advance by the length of the period, not by a year: 9 months after "Sep - 2003" is "Jun
  // - 2004", and 9 more make "Mar - 2005". An unknown month taken as January gives "Jan - 2004"
  // after 12 months.
  const Case cases[] = {
      {"Dec - 2003", 12, 3, {"Dec - 2004", "Dec - 2005", "Dec - 2006"}},
      {"Sep - 2003", 9, 2, {"Jun - 2004", "Mar - 2005"}},
      {"Jun - 2003", 6, 3, {"Dec - 2003", "Jun - 2004", "Dec - 2004"}},
      {"mar - 2003", 3, 1, {"Jun - 2003"}},      // month in any letter case
      {"Xyz - 2003", 12, 1, {"Jan - 2004"}},     // an unknown month counts as January
  };
  for (const Case& c : cases) {
    auto s = company_with({"Dec - 2001", c.last}, c.months);
    Set_Projected_Periods(*s, c.count);
    // Two periods are actual, so the projected labels begin in column 3.
    EXPECT_EQ(labels_of(*s, 3, 2 + c.count), c.expected) << c.last;
    for (int p = 3; p <= 2 + c.count; ++p) EXPECT_EQ(s->engine.ValuationArr(146, p), Cell(c.months)) << p;
    // The column just past the requested count stays at its reset value.
    EXPECT_EQ(s->engine.ValuationArr(1, 3 + c.count), Cell(int16_t{0})) << c.last;
  }
}

TEST(SetProjectedPeriods, NoneOrTooManyWriteNothing) {
  auto s = company_with(years("Dec", 2001, 30));
  // A count of 0 has nothing to write, while 15 on top of 30 actual periods and a negative count
  // are refused.
  for (int16_t count : {int16_t{0}, int16_t{15}, int16_t{-1}}) {
    Set_Projected_Periods(*s, count);
    EXPECT_EQ(s->engine.ValuationArr(1, 31), Cell(int16_t{0})) << count;
    // A reset months cell is empty, unlike a reset label, which is 0.
    EXPECT_EQ(s->engine.ValuationArr(146, 31), Cell()) << count;
    EXPECT_EQ(labels_of(*s, 1, 30), years("Dec", 2001, 30));
  }
}

TEST(LoadValuationDates, EachRowWithTheMonthAfterIt) {
  auto s = company_with({"Jun - 2003", "Dec - 2003", "Xyz - 2004", "dec - 2004"});
  Load_Valuation_Dates(*s, 4);
  const Table& d = s->engine.Valuation_Dates;
  ASSERT_EQ(d.rows(), 4);
  ASSERT_EQ(d.cols(), 2);
  const Labels col1{"Jun - 2003", "Dec - 2003", "Xyz - 2004", "dec - 2004"};
  // December moves on into January of the next year. The unknown month of row 3 counts as January,
  // so February of the same year follows, and the last row has no following month.
  const Labels col2{"Jul - 2003", "Jan - 2004", "Feb - 2004", ""};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(cell_text(d(i, 1)), col1[static_cast<size_t>(i - 1)]) << i;
    EXPECT_EQ(cell_text(d(i, 2)), col2[static_cast<size_t>(i - 1)]) << i;
  }
  EXPECT_TRUE(d(4, 2).is_empty());

  // A shorter list must drop the old rows, and the new last row must lose the following month that
  // row 2 held before.
  Load_Valuation_Dates(*s, 2);  // rebuilt with its new size
  EXPECT_EQ(s->engine.Valuation_Dates.rows(), 2);
  EXPECT_TRUE(s->engine.Valuation_Dates(2, 2).is_empty());
}

TEST(Lookups, PeriodAndDateIndexes) {
  auto s = company_with({"Dec - 2001", "Dec - 2002", "Dec - 2003"});
  Load_Valuation_Dates(*s, 3);
  // Lookups ignore letter case.
  EXPECT_EQ(Get_Period_Index(*s, Cell("dec - 2003")), 3);
  EXPECT_EQ(Get_Period_Index(*s, Cell("Dec - 2009")), 0);
  EXPECT_TRUE(Is_Valuation_Label(*s, Cell("DEC - 2002")));
  EXPECT_FALSE(Is_Valuation_Label(*s, Cell("Dec - 2009")));
  EXPECT_EQ(Get_Date_Index(*s, Cell("dec - 2002"), 1), 2);
  EXPECT_EQ(Get_Date_Index(*s, Cell("Jan - 2003"), 2), 2);
  EXPECT_EQ(Get_Date_Index(*s, Cell("Dec - 2003"), 1), 1);  // the last row is not searched
  EXPECT_EQ(Get_Date_Index(*s, Cell("Dec - 2009"), 1), 1);

  // A label beyond NumValPeriods is no valuation label, though it has a column.
  s->engine.ValuationArr(1, 5) = Cell("Dec - 2005");
  EXPECT_FALSE(Is_Valuation_Label(*s, Cell("Dec - 2005")));
  // The period lookup covers the full table width and so finds column 5, where the check above
  // stops at NumValPeriods.
  EXPECT_EQ(Get_Period_Index(*s, Cell("Dec - 2005")), 5);
}

// A snapshot of items 2 to 4, which mark the window.
struct WindowRows {
  Labels begin;  // item 2 of columns 1..n
  std::vector<int> year_no;
  Labels end;
};

WindowRows window_rows(const AppState& s, int n) {
  WindowRows w;
  // Columns count from 1 and the vectors from 0, so column p ends up at position p - 1.
  for (int p = 1; p <= n; ++p) {
    w.begin.push_back(cell_text(s.engine.ValuationArr(2, p)));
    w.year_no.push_back(static_cast<int>(s.engine.ValuationArr(3, p).number()));
    w.end.push_back(cell_text(s.engine.ValuationArr(4, p)));
  }
  return w;
}

TEST(SetValuationWindow, MarksStartEndAndYearNumbers) {
  auto s = company_with(years("Dec", 2001, 8));
  Load_Valuation_Dates(*s, 8);
  s->engine.NumValPeriods = 8;
  Cell start("Dec - 2002"), end("Dec - 2008");
  Set_Valuation_Window(*s, start, end);
  // The window runs from column 2 to column 8. Column 1 lies outside it and holds the same 0 as
  // the start column.
  EXPECT_EQ(window_rows(*s, 8).year_no, (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6}));

  // Narrowed to columns 3..5.
  start = Cell("dec - 2003");
  end = Cell("Dec - 2005");
  // Marking again must wipe the earlier marks in columns 2 and 8, not just add new ones.
  Set_Valuation_Window(*s, start, end);
  const WindowRows w = window_rows(*s, 8);
  EXPECT_EQ(w.year_no, (std::vector<int>{0, 0, 0, 1, 2, 0, 0, 0}));
  // The beginning date is the month after the start label: "Dec - 2003" in column 3 gives "Jan -
  // 2004".
  EXPECT_EQ(w.begin, (Labels{"", "", "Jan - 2004", "", "", "", "", ""}));
  EXPECT_EQ(w.end, (Labels{"", "", "", "", "Dec - 2005", "", "", ""}));
  EXPECT_EQ(s->engine.ValuationArr(3, 3), Cell(int16_t{0}));
  EXPECT_EQ(s->engine.ValuationArr(3, 5), Cell(int16_t{2}));
  // Valid dates are kept as they were given.
  EXPECT_EQ(start, Cell("dec - 2003"));
  // The settings are written on a fallback only, so StartYear still holds its reset value here.
  EXPECT_EQ(s->engine.ProjectionSettings.StartYear, Cell(int16_t{0}));
}

TEST(SetValuationWindow, InvalidOrInvertedDatesFallBackToTheActualPeriods) {
  struct Case {
    Cell start, end;
  };
  // In turn: a text that is no label, the numeric reset values, an end beyond the labelled
  // columns, and two valid labels in the wrong order.
  const Case cases[] = {{Cell("0"), Cell("Dec - 2003")},
                        {Cell(int16_t{0}), Cell(int16_t{0})},
                        {Cell("Dec - 2002"), Cell("Dec - 2009")},
                        {Cell("Dec - 2005"), Cell("Dec - 2003")}};  // end before start
  for (const Case& c : cases) {
    auto s = company_with(years("Dec", 2001, 4));
    Set_NumProjYears(*s, 2);
    s->engine.NumValPeriods = 6;
    // Labels columns 5 and 6 as "Dec - 2005" and "Dec - 2006". This makes the start of the last
    // case a valid label, so that case falls back because of its order and not because of an
    // unknown date.
    Set_Projected_Periods(*s, 2);
    Load_Valuation_Dates(*s, 6);
    // The window step changes its arguments, so it is given copies of the constant case.
    Cell start = c.start, end = c.end;
    Set_Valuation_Window(*s, start, end);
    const std::string what = cell_text(c.start) + " .. " + cell_text(c.end);
    EXPECT_EQ(start, Cell("Dec - 2001")) << what;
    EXPECT_EQ(end, Cell("Dec - 2004")) << what;
    EXPECT_EQ(s->engine.ProjectionSettings.StartYear, Cell("Dec - 2001")) << what;
    EXPECT_EQ(s->engine.ProjectionSettings.EndYear, Cell("Dec - 2004")) << what;
    // The fallback ends at the last actual period, column 4, and leaves the two projected columns
    // unmarked.
    EXPECT_EQ(window_rows(*s, 6).year_no, (std::vector<int>{0, 1, 2, 3, 0, 0})) << what;
    EXPECT_EQ(s->engine.ValuationArr(2, 1), Cell("Jan - 2002")) << what;
  }
}

TEST(SetValuationWindow, EndEqualToStartKeepsThePreviousRows) {
  auto s = company_with(years("Dec", 2001, 4));
  Load_Valuation_Dates(*s, 4);
  Cell start("Dec - 2001"), end("Dec - 2003");
  Set_Valuation_Window(*s, start, end);
  // Taken while a valid window stands over columns 1 to 3, so there is something to preserve.
  const WindowRows before = window_rows(*s, 4);
  start = end = Cell("Dec - 2002");
  Set_Valuation_Window(*s, start, end);
  const WindowRows after = window_rows(*s, 4);
  EXPECT_EQ(after.year_no, before.year_no);
  EXPECT_EQ(after.begin, before.begin);
  EXPECT_EQ(after.end, before.end);
  // An end equal to the start is no fallback either, so the settings keep their reset value.
  EXPECT_EQ(s->engine.ProjectionSettings.StartYear, Cell(int16_t{0}));
}

TEST(CalcProjectedPeriods, BuildsTheProjectedColumnsAndRunsTheProjection) {
  // The projection grows column 3's figures (all 7) at rates of 0: the
  // constant one keeps its shares, the period-by-period one takes them from
  // its own table (0), and no projection leaves the cleared zeros.
  struct Case {
    uint8_t method;
    Cell nopat, shares;
  };
  for (const Case& c : {Case{1, Cell(7.0), Cell(7.0)}, Case{2, Cell(7.0), Cell(int16_t{0})},
                        Case{3, Cell(int16_t{0}), Cell(int16_t{0})}}) {
    auto s = company_with(years("Dec", 2001, 3));
    EngineState& e = s->engine;
    Projection_Settings& ps = e.ProjectionSettings;
    ps.ProjectionMethod = c.method;
    ps.numprojyears = 2;
    ps.StartYear = Cell("Dec - 2002");
    ps.EndYear = Cell("Dec - 2005");
    // Column 3 is the last actual period, from which the projection grows. The stale text in
    // column 4, the first projected one, shows what the clear reaches.
    for (int item = 6; item <= 145; ++item) {
      e.ValuationArr(item, 3) = Cell(7.0);
      e.ValuationArr(item, 4) = Cell("stale");
    }
    Calc_Projected_Periods(*s);

    EXPECT_EQ(s->company.CurrStartYear, Cell("Dec - 2002"));
    EXPECT_EQ(s->company.CurrEndYear, Cell("Dec - 2005"));
    EXPECT_EQ(e.NumValPeriods, 5);
    EXPECT_EQ(labels_of(*s, 1, 5), years("Dec", 2001, 5));
    EXPECT_EQ(e.Valuation_Dates.rows(), 5);
    // The end date "Dec - 2005" belongs to a projected column, so it is accepted only because the
    // labels were written before the window was marked.
    EXPECT_EQ(window_rows(*s, 5).year_no, (std::vector<int>{0, 0, 1, 2, 3}));
    EXPECT_EQ(e.ValuationArr(4, 5), Cell("Dec - 2005"));
    // The projected columns are cleared from item 6 on; the actual ones not.
    EXPECT_EQ(e.ValuationArr(16, 4), Cell(int16_t{0}));
    // Item 12 is cleared to a blank text, not to 0.
    EXPECT_EQ(e.ValuationArr(12, 4), Cell(""));
    EXPECT_EQ(e.ValuationArr(9, 4), Cell("stale"));  // a rule row
    EXPECT_EQ(e.ValuationArr(15, 3), Cell(7.0));
    EXPECT_EQ(e.ValuationArr(15, 4), c.nopat) << int(c.method);
    // Column 5 is the second projected period, so this also checks that the projection goes on
    // past the first one.
    EXPECT_EQ(e.ValuationArr(13, 5), c.shares) << int(c.method);
  }
}

TEST(CalcProjectedPeriods, ACountThatDoesNotFitCountsAsNone) {
  auto s = company_with(years("Dec", 2001, 30));
  // 30 actual periods leave no room for 20 more, so the whole request is dropped and not cut down
  // to what would fit.
  s->engine.ProjectionSettings.numprojyears = 20;
  Calc_Projected_Periods(*s);
  EXPECT_EQ(s->engine.ProjectionSettings.numprojyears, 0);
  EXPECT_EQ(s->engine.NumValPeriods, 30);
  EXPECT_EQ(s->engine.ValuationArr(1, 31), Cell(int16_t{0}));
  // The reset dates fell back to the actual periods.
  EXPECT_EQ(s->engine.ProjectionSettings.StartYear, Cell("Dec - 2001"));
  EXPECT_EQ(s->company.CurrEndYear, Cell("Dec - 2030"));
}

TEST(CalcProjectedPeriods, NoActualPeriodsLeaveTheTableAlone) {
  AppState s;
  Dimension_Arrays(s, test_writes(s));
  // Marks the table after it has been dimensioned, so that a write by either call below would
  // show.
  s.engine.ValuationArr.fill(Cell("kept"));
  s.engine.ProjectionSettings.numprojyears = 3;
  Calc_Projected_Periods(s);
  Cell start("0"), end("0");
  // Called directly as well, because Calc_Projected_Periods returns before it would reach the
  // window step.
  Set_Valuation_Window(s, start, end);
  EXPECT_EQ(s.engine.ValuationArr(1, 1), Cell("kept"));
  EXPECT_EQ(s.engine.ValuationArr(2, 1), Cell("kept"));
  EXPECT_EQ(s.engine.NumValPeriods, 0);
  // The full clear still works.
  Clear_Valuation_Array(s, 1, 1, kValuationCols, kTrue);
  EXPECT_EQ(s.engine.ValuationArr(1, 1), Cell(int16_t{0}));
  // The full clear also sets the requested number of projected years from 3 back to 0.
  EXPECT_EQ(s.engine.ProjectionSettings.numprojyears, 0);
}

}  // namespace
}  // namespace qv

/*
 * Extends the valuation table from the actual periods into the projected ones and marks the window
 * that is valued. Calc_Projected_Periods drives the steps in a fixed order: the number of columns,
 * their labels, the date list built from those labels, the window looked up in that list, and last
 * the figures. The actual labels must already be in the table, since the projected ones count on
 * from the last of them. Columns are found by label text, so the lookups serve both to validate
 * dates and to place the marks.
 */
#include "valuation_periods.h"

#include <string>

#include "entry_checks.h"
#include "int16.h"
#include "number_format.h"
#include "period_labels.h"
#include "statement_item.h"
#include "text_compare.h"
#include "valuation_projection.h"
#include "valuation_shape.h"
#include "valuation_table.h"

namespace qv {
namespace {

// Labels are texts, compared where they stand; a label of another kind
// compares by the text it turns into.
bool same_label(const Cell& a, const Cell& b) {
  if (a.is_text() && b.is_text()) return equals_ignoring_case(a.text(), b.text());
  return equals_ignoring_case(cell_text(a), cell_text(b));
}

const Cell& label_of(const AppState& state, int col) { return state.engine.ValuationArr(valuation::kLabel, col); }

}  // namespace

void Calc_Projected_Periods(AppState& state) {
  CompanyState& c = state.company;
  EngineState& e = state.engine;
  Projection_Settings& ps = e.ProjectionSettings;
  if (c.NumYrs < 1) return;
  Follow_Company_Shape(state);
  // Set_Valuation_Window takes these copies by reference and, when it falls back, rewrites them
  // together with StartYear and EndYear, so the two pairs stay alike.
  c.CurrStartYear = ps.StartYear;
  c.CurrEndYear = ps.EndYear;
  Set_NumProjYears(state, ps.numprojyears);  // one that does not fit counts as none
  // Reads the count again after the line above may have set it to 0: 30 actual periods with 20
  // requested give 30 columns, not 50.
  e.NumValPeriods = static_cast<int16_t>(c.NumYrs + ps.numprojyears);
  Reset_Valuation_Columns_After(state, e.NumValPeriods);
  Set_Projected_Periods(state, ps.numprojyears);
  // Needs the projected labels written just before; the window step then takes its beginning date
  // from this list.
  Load_Valuation_Dates(state, e.NumValPeriods);
  Set_Valuation_Window(state, c.CurrStartYear, c.CurrEndYear);
  Calc_Projected_Figures(state);
}

void Calc_Projected_Figures(AppState& state) {
  const CompanyState& c = state.company;
  EngineState& e = state.engine;
  const Projection_Settings& ps = e.ProjectionSettings;
  if (c.NumYrs < 1) return;
  // Clearing comes first, so a method other than 1 or 2 leaves cleared columns instead of figures
  // from an earlier run.
  Clear_Valuation_Array(state, 6, static_cast<int16_t>(c.NumYrs + 1), e.NumValPeriods, kFalse);
  if (ps.ProjectionMethod == 1) {
    Calc_Constant_Projection(state);
  } else if (ps.ProjectionMethod == 2) {
    Calc_Specific_Projection(state);
  }
}

void Load_Valuation_Years(AppState& state) {
  EngineState& e = state.engine;
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    e.ValuationArr(valuation::kLabel, p) = e.StatPLArr(pl::Heading, p);
    e.ValuationArr(valuation::kMonths, p) = e.StatPLArr(pl::Months, p);
  }
}

void Set_Projected_Periods(AppState& state, int16_t count) {
  const int16_t last = state.company.NumYrs;
  if (last < 1 || !Proj_Years_Fit(state, count)) return;
  Table& v = state.engine.ValuationArr;
  const int16_t months = cell_to_int16(v(valuation::kMonths, last));
  // Each call to next() moves on from the label before it: "Sep - 2003" with 9 months gives "Jun -
  // 2004", then "Mar - 2005".
  LabelsAfter labels(v(valuation::kLabel, last), months);
  for (int p = last + 1; p <= last + count; ++p) {
    v(valuation::kMonths, p) = Cell(months);
    v(valuation::kLabel, p) = Cell(labels.next());
  }
}

void Load_Valuation_Dates(AppState& state, int16_t count) {
  Table& dates = state.engine.Valuation_Dates;
  dates.dimension(count, 2);
  for (int i = 1; i <= count; ++i) {
    const Cell& label = label_of(state, i);
    dates(i, 1) = label;
    if (i == count) continue;
    const int month = Label_Month(Get_Heading_Part(label, 1));
    const int next = month == 0 ? 2 : month % 12 + 1;  // an unknown month counts as January
    std::string year = Get_Heading_Part(label, 2);
    // The year moves on only when the month wraps: "Dec - 2003" is followed by "Jan - 2004", "Jun
    // - 2003" by "Jul - 2003".
    if (next == 1) year = number_text(leading_number(year) + 1);
    dates(i, 2) = Cell(Period_Label(next, year));
  }
}

void Set_Valuation_Window(AppState& state, Cell& start, Cell& end) {
  const int16_t actual = state.company.NumYrs;
  if (actual < 1) return;
  EngineState& e = state.engine;
  Projection_Settings& ps = e.ProjectionSettings;
  auto first_to_last_actual = [&] {
    start = label_of(state, 1);
    end = label_of(state, actual);
    ps.StartYear = start;
    ps.EndYear = end;
  };
  if (!Is_Valuation_Label(state, start) || !Is_Valuation_Label(state, end)) first_to_last_actual();
  int16_t s = Get_Period_Index(state, start);
  int16_t last = Get_Period_Index(state, end);
  if (last < s) {  // an end before the start counts as no valid window either
    first_to_last_actual();
    s = Get_Period_Index(state, start);
    last = Get_Period_Index(state, end);
  }
  // With a single actual period the fallback itself gives s = last = 1, so it ends here too and
  // marks nothing.
  if (last <= s || last > e.NumValPeriods) return;

  Table& v = e.ValuationArr;
  for (int col = 1; col <= e.NumValPeriods; ++col) {
    v(valuation::kBegDate, col) = Cell("");
    v(valuation::kYearNo, col) = Cell(int16_t{0});
    v(valuation::kEndDate, col) = Cell("");
  }
  // Column 1 finds the row of the start label and column 2 holds the month after it, so a start of
  // "Dec - 2003" begins the window at "Jan - 2004".
  v(valuation::kBegDate, s) = e.Valuation_Dates(Get_Date_Index(state, start, 1), 2);
  v(valuation::kEndDate, last) = end;
  // The start column gets 0, the same value as columns outside the window, so a 0 alone does not
  // tell them apart.
  for (int p = last; p >= s; --p) v(valuation::kYearNo, p) = Cell(static_cast<int16_t>(p - s));
}

int16_t Get_Period_Index(const AppState& state, const Cell& label) {
  const Table& v = state.engine.ValuationArr;
  // Searches the full width of the table, so it can also find a label beyond NumValPeriods; with
  // duplicates the leftmost column wins.
  for (int i = 1; i <= v.cols(); ++i)
    if (same_label(v(valuation::kLabel, i), label)) return static_cast<int16_t>(i);
  return 0;
}

bool Is_Valuation_Label(const AppState& state, const Cell& label) {
  for (int i = 1; i <= state.engine.NumValPeriods; ++i)
    if (same_label(label_of(state, i), label)) return true;
  return false;
}

// A result of 1 means either a match in row 1 or no match, so a caller has to check the label
// beforehand, as Set_Valuation_Window does.
int16_t Get_Date_Index(const AppState& state, const Cell& label, int16_t col) {
  const Table& dates = state.engine.Valuation_Dates;
  for (int i = 1; i <= dates.rows() - 1; ++i)
    if (same_label(dates(i, col), label)) return static_cast<int16_t>(i);
  return 1;
}

}  // namespace qv

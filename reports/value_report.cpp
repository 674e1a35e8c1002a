/*
 * Turns the engine's value report table into grid text and hands three figures of the last period
 * to the company state. The ValRep_ functions build captions, values and figures from the state
 * without touching a widget, and the screen class then writes them to the grid. Construction runs
 * the full resize path at once, while later refreshes rewrite the period columns and store the
 * figures again.
 */
#include "value_report.h"

#include "country_code.h"
#include "grid_layout.h"
#include "number_format.h"
#include "report_printing.h"
#include "value_based_rows.h"

namespace qv {

namespace {

// The figure a cell shows, read back; 0 when it shows no number.
double shown_figure(const Cell& value) {
  return parse_numeric_text(Report_Cell_Text(value)).value_or(0.0);
}

}  // namespace

// Rows 0 and 1 hold the headings and months, so item k sits in row k + 1: 117 items need rows 0 to
// 118, 119 in all.
int ValRep_Grid_Rows(const AppState& state) { return state.engine.NumValRepRows + 2; }

CaptionFill ValRep_Captions(const AppState& state) {
  CaptionFill fill{"YEAR (Last actual year)", "No. of Months", {}};
  const TextTable& labels = state.engine.ValRep_Labels;
  for (int k = 1; k <= state.engine.NumValRepRows; ++k) Add_Caption(fill, k + 1, labels(k), true);
  return fill;
}

ValueFill ValRep_Values(const AppState& state) {
  ValueFill fill{Period_Headings(state), {}};
  const Table& report = state.engine.ValueReportArr;
  for (int k = 2; k <= state.engine.NumValRepRows; ++k) {
    for (int p = 1; p <= state.company.NumYrs; ++p) {
      std::string text = Report_Cell_Text(report(k, p));
      if (!text.empty()) fill.cells.push_back({k + 1, p, std::move(text)});
    }
  }
  return fill;
}

ValueReportFigures ValRep_Figures(const AppState& state) {
  const bool aus = is_aus_exact(state.company.CurrCountry);
  const Table& report = state.engine.ValueReportArr;
  const int last = state.company.NumYrs;
  ValueReportFigures figures;
  figures.Nopat = shown_figure(report(value_report::Nopat, last));
  // The closing capital in both layouts, as the valuation's own refresh of its
  // opening data and the spread model read it.
  figures.Capital = shown_figure(report(value_report::ClosingCapital, last));
  // Nopat and closing capital use one item number for both layouts; the cost of capital has a
  // separate one in each.
  figures.WACC = shown_figure(report(aus ? value_report::aus::CostOfCapital : value_report::us::CostOfCapital, last));
  return figures;
}

frmValueReport::frmValueReport(AppState& state, QWidget* parent) : ReportScreen(state, "Value Report", parent) {
  state.company.CurrScreenType = ScreenCode::ValueReport;
  state.company.ValueReport_Loaded = kTrue;
  // A virtual call in a constructor reaches this class's own version, and the base with its grid
  // is already built.
  SSResizer1_ResizeComplete();
  ResizeCells();
}

void frmValueReport::Display_ValRep_Details() {
  const ValueFill values = ValRep_Values(state_);
  // Without a period there is no last column to read, so the figures stored earlier stay as they
  // are.
  const bool figures_due = state_.company.NumYrs >= 1;
  const ValueReportFigures figures = figures_due ? ValRep_Figures(state_) : ValueReportFigures{};
  Show_Values(values);
  if (!figures_due) return;
  CompanyState& c = state_.company;
  c.ValRep_Nopat = figures.Nopat;
  c.ValRep_Capital = figures.Capital;
  c.ValRep_WACC = figures.WACC;
}

void frmValueReport::Display_Row_Headings() { Show_Captions(ValRep_Captions(state_)); }

void frmValueReport::ResizeCells() {
  ReportGrid& g = MSFlexGrid1();
  Set_Grid_Layout(state_.company, g, state_.engine.NumValRepRows);
  // Set after the shared layout call so that this policy is the one that holds.
  g.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void frmValueReport::SSResizer1_ResizeComplete() {
  const CaptionFill captions = ValRep_Captions(state_);
  // The guard must be a named object: it lasts to the end of the function and so covers sizing and
  // both fills.
  RedrawOff redraw(MSFlexGrid1());
  Size_Grid(ValRep_Grid_Rows(state_));
  ResizeCells();
  Show_Captions(captions);
  Display_ValRep_Details();
}

void frmValueReport::unload(AppState& state) { state.company.ValueReport_Loaded = kFalse; }

}  // namespace qv

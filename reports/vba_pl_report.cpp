/*
 * Shows the value-based profit and loss table with its last item left out. The first period is
 * reduced to the bottom line, and later periods show their non-blank items. The screen sizes its
 * grid on construction and fills it on resize, with captions and values written together.
 */
#include "vba_pl_report.h"

#include "country_code.h"
#include "report_cells.h"
#include "value_based_rows.h"

namespace qv {

namespace {

// The last item shown (the table's last item is not) and the bottom line.
int shown_items(const AppState& state) { return state.engine.NumVBAPLRows - 1; }
// The result is an item number, not a grid row; VBAPL_Values adds 1 to place it.
int bottom_line(const AppState& state) {
  return is_aus_exact(state.company.CurrCountry) ? vba::aus::pl::RetainedProfitsEndOfYear
                                                 : vba::us::pl::NetIncomeToCommon;
}

}  // namespace

// Two heading rows plus one fewer than the table's items: a table of 100 items shows 99 and needs
// 101 rows.
int VBAPL_Grid_Rows(const AppState& state) { return state.engine.NumVBAPLRows + 1; }

CaptionFill VBAPL_Captions(const AppState& state) {
  CaptionFill fill{"YEAR (Last actual year)", "No. of Months", {}};
  const TextTable& labels = state.engine.VBAPL_Labels;
  for (int k = 1; k <= shown_items(state); ++k) Add_Caption(fill, k + 1, labels(k));
  return fill;
}

ValueFill VBAPL_Values(const AppState& state) {
  ValueFill fill{Period_Headings(state), {}};
  const Table& pl = state.engine.VBAPL_Arr;
  const int items = shown_items(state);
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    if (p == 1) {
      const int k = bottom_line(state);
      // This cell is added without the blank test used below, so period 1 yields exactly one
      // entry.
      fill.cells.push_back({k + 1, 1, Report_Untested_Text(pl(k, 1))});
      continue;
    }
    for (int k = 1; k <= items; ++k) {
      std::string text = Report_Amount_Text(pl(k, p));
      if (!text.empty()) fill.cells.push_back({k + 1, p, std::move(text)});
    }
  }
  return fill;
}

frmPLRep::frmPLRep(AppState& state, QWidget* parent) : ReportScreen(state, "VBA Profit & Loss", parent) {
  state.company.CurrScreenType = ScreenCode::PLRep;
  state.company.PLRep_Loaded = kTrue;
  Size_Grid(VBAPL_Grid_Rows(state));
}

void frmPLRep::Display_VBAPL_Details() { Show_Report(VBAPL_Captions(state_), VBAPL_Values(state_)); }

void frmPLRep::Display_Row_Headings() { Show_Captions(VBAPL_Captions(state_)); }

void frmPLRep::SSResizer1_ResizeComplete() {
  // The layout comes first so that the rows exist before they are written.
  Lay_Out_Grid(VBAPL_Grid_Rows(state_), state_.engine.NumVBAPLRows);
  Display_VBAPL_Details();
}

void frmPLRep::unload(AppState& state) { state.company.PLRep_Loaded = kFalse; }

}  // namespace qv

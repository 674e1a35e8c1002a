/*
 * Shows the value-based balance sheet, one column per period. VBABS_Captions and VBABS_Values
 * prepare the text from the engine's tables, and frmBSRep writes it to the grid. The constructor
 * just sizes the grid; the resize step lays it out and fills it.
 */
#include "vba_bs_report.h"

#include "balance_check.h"
#include "report_cells.h"

namespace qv {

int VBABS_Grid_Rows(const AppState& state) { return state.engine.NumVBABSRows + 2; }

CaptionFill VBABS_Captions(const AppState& state) {
  CaptionFill fill{"YEAR (Last Actual Year)", "No. of Months", {}};
  const TextTable& labels = state.engine.VBABS_Labels;
  for (int k = 1; k <= state.engine.NumVBABSRows; ++k) Add_Caption(fill, k + 1, labels(k));
  return fill;
}

ValueFill VBABS_Values(const AppState& state) {
  ValueFill fill{Period_Headings(state), {}};
  const Table& bs = state.engine.VBABS_Arr;
  // Looked up once, since the item number depends on the company and not on the period.
  const int check = Balance_Check_Item(state.company);
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    for (int k = 2; k <= state.engine.NumVBABSRows; ++k) {
      // The balance check shows exactly what the main window's check reads.
      std::string text = k == check ? Balance_Check_Text(state, static_cast<int16_t>(p)) : Report_Amount_Text(bs(k, p));
      // Blank text produces no cell. The two heading rows shift item k to row k + 1.
      if (!text.empty()) fill.cells.push_back({k + 1, p, std::move(text)});
    }
  }
  return fill;
}

frmBSRep::frmBSRep(AppState& state, QWidget* parent) : ReportScreen(state, "VBA Balance Sheet ", parent) {
  state.company.BSRep_Loaded = kTrue;
  state.company.CurrScreenType = ScreenCode::BSRep;
  Size_Grid(VBABS_Grid_Rows(state));
}

void frmBSRep::Display_VBABS_Details() { Show_Values(VBABS_Values(state_)); }

void frmBSRep::Display_Row_Headings() { Show_Captions(VBABS_Captions(state_)); }

void frmBSRep::SSResizer1_ResizeComplete() {
  const CaptionFill captions = VBABS_Captions(state_);
  // Both fills are built before the grid is touched, so a failure while building them leaves the
  // shown report unchanged.
  const ValueFill values = VBABS_Values(state_);
  RedrawOff redraw(MSFlexGrid1());
  Lay_Out_Grid(VBABS_Grid_Rows(state_), state_.engine.NumVBABSRows);
  Show_Captions(captions);
  Show_Values(values);
}

void frmBSRep::unload(AppState& state) { state.company.BSRep_Loaded = kFalse; }

}  // namespace qv

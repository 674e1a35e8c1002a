#pragma once
// frmBSRep ("VBA Balance Sheet ", screen code 8): the value-based balance
// sheet of the open company (VBABS_Arr), one column per period, under the
// captions of VBABS_Labels. Grid row k + 1 holds item k; item 1 shows its
// caption only, items 2 on every numeric value of every period. Row 128
// (AUS) or 178 (US) is the balance check, the same text the main window
// reads before graphs, the valuation and the roll-over (balance_check.h).

#include "report_screen.h"

namespace qv {

// Rows of the grid: NumVBABSRows + 2 (130 AUS, 182 US).
int VBABS_Grid_Rows(const AppState& state);
// Column 0: "YEAR (Last Actual Year)", "No. of Months" and the item captions.
CaptionFill VBABS_Captions(const AppState& state);
// The period columns: headings and months and every numeric item from item 2
// on, "###,###,##0".
ValueFill VBABS_Values(const AppState& state);

class frmBSRep : public ReportScreen {
  Q_OBJECT
 public:
  // The load: CurrScreenType := 8, BSRep_Loaded := True; the grid gets its
  // rows and columns, the first completed resize fills it.
  explicit frmBSRep(AppState& state, QWidget* parent = nullptr);

  // The period columns again (headings, months, values); the grid is not
  // cleared and the captions are not written.
  void Display_VBABS_Details();
  // The caption column.
  void Display_Row_Headings();
  // Rows, columns, Set_Grid_Layout, Display_Row_Headings, Display_VBABS_Details.
  void SSResizer1_ResizeComplete() override;
  void Display_Details() override { Display_VBABS_Details(); }

  // An unload asked for: BSRep_Loaded := False; nothing is stored.
  void unload(AppState& state) override;
};

}  // namespace qv

#pragma once
// frmPLRep ("VBA Profit & Loss", screen code 7): the value-based P&L of the
// open company (VBAPL_Arr), one column per period, under the captions of
// VBAPL_Labels. Grid row k + 1 holds item k for the reported items (1 to 45
// in the Australian layout, 1 to 116 in the US layout; the table's last item
// is not shown). The first period shows only the bottom line (item 45 AUS,
// item 30 US), the one item the engine works out for it; later periods every
// numeric item.

#include "open_screens.h"
#include "report_screen.h"

namespace qv {

// Rows of the grid: NumVBAPLRows + 1 (47 AUS, 118 US).
int VBAPL_Grid_Rows(const AppState& state);
// Column 0: "YEAR (Last actual year)", "No. of Months" and the item captions.
CaptionFill VBAPL_Captions(const AppState& state);
// The period columns: headings and months, the bottom line of period 1
// (written as it stands, numeric or not) and every numeric item of the later
// periods, "###,###,##0".
ValueFill VBAPL_Values(const AppState& state);

class frmPLRep : public ReportScreen, public OpenScreens {
  Q_OBJECT
 public:
  // The load: CurrScreenType := 7, PLRep_Loaded := True; the grid gets its
  // rows and columns, the first completed resize fills it.
  explicit frmPLRep(AppState& state, QWidget* parent = nullptr);

  // Clears the grid and fills it again, captions and values.
  void Display_VBAPL_Details();
  // The caption column only (after a line label got a new name).
  void Display_Row_Headings();
  // Rows, columns, Set_Grid_Layout, Display_VBAPL_Details.
  void SSResizer1_ResizeComplete() override;
  void Display_Details() override { Display_VBAPL_Details(); }

  // An unload asked for: PLRep_Loaded := False; nothing is stored.
  void unload(AppState& state) override;
  // OpenScreens: the label-renaming dialog's request.
  void PLRep_Display_Row_Headings(AppState&) override { Display_Row_Headings(); }
};

}  // namespace qv

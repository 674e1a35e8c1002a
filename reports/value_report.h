#pragma once
// frmValueReport ("Value Report", screen code 9): the engine's per-period
// results (ValueReportArr) under the captions of ValRep_Labels, one column per
// period: NOPAT with its tax build-up, opening, closing and average capital,
// the cost of capital and the capital charge, SVA, EcRoce and spread blocks.
// Values with decimals show "#,##0.0#", whole ones "###,###,##0"; every
// caption is written, blank ones too; both scroll bars whatever the number of
// periods. The grid is filled while the screen loads.
//
// Each fill hands three figures of the last period to the valuation screen,
// as they are shown: ValRep_Nopat (value-based NOPAT, item 12),
// ValRep_Capital (average capital, item 38, in the Australian layout; closing
// capital, item 37, in the US layout) and ValRep_WACC (the cost of capital in
// per cent, item 71 AUS, 69 US).

#include "adjustment_host.h"
#include "report_screen.h"

namespace qv {

// Rows of the grid: NumValRepRows + 2 (119 AUS, 117 US).
int ValRep_Grid_Rows(const AppState& state);
// Column 0: "YEAR (Last actual year)", "No. of Months" and every caption.
CaptionFill ValRep_Captions(const AppState& state);
// The period columns: headings, months and every numeric item from item 2 on.
ValueFill ValRep_Values(const AppState& state);

// The three figures for the valuation screen, read back from the text the
// last period's column shows (12.257 shows, and passes, as 12.26); a cell
// that shows no number passes 0.
struct ValueReportFigures {
  double Nopat = 0;
  double Capital = 0;
  double WACC = 0;
};
ValueReportFigures ValRep_Figures(const AppState& state);

class frmValueReport : public ReportScreen, public SwitchBoxScreen {
  Q_OBJECT
 public:
  // The load: CurrScreenType := 9, ValueReport_Loaded := True, then at once
  // the completed-resize steps (so the figures are stored before the window
  // first shows) and ResizeCells.
  explicit frmValueReport(AppState& state, QWidget* parent = nullptr);

  // The period columns again (headings, months, values), the grid not
  // cleared, then the three figures stored.
  void Display_ValRep_Details();
  // The caption column.
  void Display_Row_Headings();
  // The grid's layout with both scroll bars, whatever the number of periods.
  void ResizeCells();
  // Rows, columns, ResizeCells, Display_Row_Headings, Display_ValRep_Details.
  void SSResizer1_ResizeComplete() override;
  void Display_Details() override { Display_ValRep_Details(); }

  // An unload asked for: ValueReport_Loaded := False; nothing is stored.
  void unload(AppState& state) override;
  // The cost-of-capital dialog's close.
  void Redisplay(AppState&) override { Display_ValRep_Details(); }
};

}  // namespace qv

#pragma once
// frmAuditTrail ("Audit Trail", screen code 6): the adjustment trail of the
// open company (AuditArr), one column per period: the value-based sales
// build-up at the top (periods 2 on), then section by section the statutory
// amount of an item, each adjustment applied to it and the value-based
// result. Grid row r holds item r from row 10 on. Which sections a period
// shows, and where, depends on the layout and on whether it is the first
// period (the base period's retained income and equity). Its button
// "&Accum. C/Forwrd VBA" (also Enter) shows the carried-forward totals.

#include <cstdint>

#include "open_screens.h"
#include "report_screen.h"

class QPushButton;

namespace qv {

// Rows of the grid: NumAuditRows + 1 (377 AUS, 635 US).
int Audit_Grid_Rows(const AppState& state);
// Column 0: "Year (Last Actual Year)", "No. Months", the sales build-up's
// captions (rows 2-7 as they stand, row 9 bold without its first character)
// and the captions of rows 10 on.
CaptionFill Audit_Captions(const AppState& state);
// The period columns: headings, months, the sales build-up of periods 2 on
// and the numeric cells of each section the period shows.
ValueFill Audit_Values(const AppState& state);

// The section procedures: each writes the numeric cells of its rows of one
// period column, from the current row on, and moves the current row to where
// the next section of its layout starts.
class AuditTrailFill {
 public:
  explicit AuditTrailFill(const AppState& state);

  void Display_OthInc(int16_t& CurrRow, int16_t Period);
  void Display_COGS(int16_t& CurrRow, int16_t Period);
  void Display_Costs(int16_t& CurrRow, int16_t Period);
  void Display_Int_Paid(int16_t& CurrRow, int16_t Period);
  void Display_Ext_Items(int16_t& CurrRow, int16_t Period);
  void Display_Ret_Inc(int16_t& CurrRow, int16_t Period);
  void Display_PPE(int16_t& CurrRow, int16_t Period);
  void Display_CA_Adj(int16_t& CurrRow, int16_t Period);
  void Display_NCA_Adj(int16_t& CurrRow, int16_t Period);
  void Display_CL_Adj(int16_t& CurrRow, int16_t Period);
  void Display_NCL_Adj(int16_t& CurrRow, int16_t Period);
  void Display_IndRes_Adj(int16_t& CurrRow, int16_t Period);
  void Display_ConsIP_Adj(int16_t& CurrRow, int16_t Period);
  void Display_TransPrice_Adj(int16_t& CurrRow, int16_t Period);
  void Display_PoolInt_Adj(int16_t& CurrRow, int16_t Period);
  void Display_SHEqty(int16_t& CurrRow, int16_t Period);
  // The Australian adjustments after the fixed assets: current and
  // non-current assets and liabilities, reserves, construction in progress,
  // transfer pricing.
  void Display_Oth_Adj(int16_t& CurrRow, int16_t Period);

  // What the procedures wrote.
  std::vector<CellWrite>& cells() { return cells_; }

 private:
  // Rows CurrRow to CurrRow + n, then CurrRow += n + gap (gap < 0: stays).
  void section(int n, int gap, int16_t& CurrRow, int16_t Period);
  void section(int aus_n, int aus_gap, int us_n, int us_gap, int16_t& CurrRow, int16_t Period);

  const AppState& state_;
  bool aus_;
  std::vector<CellWrite> cells_;
};

class frmAuditTrail : public ReportScreen, public OpenScreens {
  Q_OBJECT
 public:
  // The load: CurrScreenType := 6; the grid gets its rows and columns, the
  // first completed resize fills it.
  explicit frmAuditTrail(AppState& state, QWidget* parent = nullptr);

  // Clears the grid and fills it again, captions and values.
  void Display_AuditTrail_Details();
  // The caption column only (after a line label got a new name).
  void Display_Row_Headings();
  // Rows, columns, Set_Grid_Layout, Display_AuditTrail_Details.
  void SSResizer1_ResizeComplete() override;
  void Display_Details() override { Display_AuditTrail_Details(); }

  // Shows the carried-forward totals (frmAccumCF) modally; the trail stays
  // the current screen beneath it.
  void cmdAccumCF_Click();
  QPushButton* cmdAccumCF() const { return accum_cf_; }

  // Nothing to store on leaving.
  void unload(AppState&) override {}
  // OpenScreens: the label-renaming dialog's request.
  void AuditTrail_Display_Row_Headings(AppState&) override { Display_Row_Headings(); }

 protected:
  // The default button: Enter on the grid (which passes it on) presses it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* accum_cf_;
};

}  // namespace qv

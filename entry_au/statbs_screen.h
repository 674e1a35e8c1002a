#pragma once
// StatBSFrm, "Statutory Balance Sheet": the main window's screen of code 2 in
// the Australian layout. One year column of 11 read-only cells per shown
// period: the heading and months, the totals of the five sections (current
// and non-current assets and liabilities, shareholders' equity) and the four
// totals worked out from them: total assets, total liabilities, total net
// assets and the difference between net assets and total equity.
//
// Nothing is typed here and Enter does nothing. The five buttons show the
// section dialogs modally; a section's Close stores its rows, copies its
// totals into this screen and sets DataChanged, and this screen then works
// out its derived totals of the shown periods into BSArr (rows 84, 138, 140,
// 157) and shows them as plain digits until the next display. Leaving the
// screen with DataChanged set commits it (CommittHandler: the derived cells
// stored, the recalculation chain run). After a roll-over (RolledOver) the
// first load carries the retained profits through every period again.
//
// The US layout's summary (frmStatBS_US, entry_us/) is this component with
// its own row table (GridRow::us_row), its sections, its roll-over step and
// its derived totals; the cells carry the same names in both layouts.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <QWidget>

#include "app_state.h"
#include "balance_sheet_section.h"
#include "year_column_grid.h"

class QPushButton;

namespace qv {

// What the screen asks of the windows around it; each has a default.
struct StatBSLinks {
  // CmdBttn(index), 0 to 4: shows the section (0 current assets, 1
  // non-current assets, 2 current liabilities, 3 non-current liabilities, 4
  // shareholders' equity) modally; returns once it is closed. Default: the
  // section dialogs of this folder.
  std::function<void(int index)> open_section{};
  // The sections' schedule buttons. Default: Open_Balance_Schedule.
  ScheduleOpener open_schedule{};
  // The recalculation chain of the commit. Default: Run_Recalculation_Chain.
  std::function<void(AppState& state)> recalculate{};
};

class StatBSFrm : public QWidget {
  Q_OBJECT

 public:
  // Loads the screen (Form_Load): screen code 2, the columns built, the
  // roll-over step when RolledOver is set, the page displayed.
  explicit StatBSFrm(AppState& state, StatBSLinks links = {}, QWidget* parent = nullptr);

  // Row indexes of the grid.
  enum Row : int { kYear, kMonth, kTCA, kTNCA, kTA, kTCL, kTNCL, kTL, kNetAssets, kTSE, kDiff };

  YearColumnGrid& grid() { return *grid_; }
  AppState& state() { return state_; }
  const StatBSLinks& links() const { return links_; }
  QPushButton* CmdBttn(int index) { return CmdBttn_.at(static_cast<size_t>(index)); }

  // Fills every shown column from StatPLArr (heading, months) and BSArr.
  void Display_Details();
  // Stores TA, TL, NetAssets and Diff of the shown columns into BSArr rows
  // 84, 138, 140 and 157, runs the recalculation chain, DataChanged := 0,
  // FileChanged := 1. Every call does all of it.
  void CommittHandler();
  // The unload: commits when DataChanged is 1; FormUnloaded := True.
  void Form_QueryUnload();
  // Shows the section and, once it is closed, works out the derived totals.
  void cmdBttn_Click(int index);
  // Total assets, total liabilities, net assets and the difference of every
  // shown column from BSArr rows 27, 82, 112, 136 and 155: stored in rows 84,
  // 138, 140 and 157 and shown as plain digits.
  virtual void Calc_BS_Totals();
  // The reconciliation's rewrite of a derived total: the BSArr item (84,
  // 112, 138, 140 or 157; US 79, 114, 147, 167 or 169) of the shown column
  // `column` (from 0) shows `text`.
  void Show_Balance_Total(int16_t item, int16_t column, const std::string& text);

 protected:
  // What a layout gives the component: the form name, the eleven rows (the
  // cells named Year, Month, TCA, TNCA, TA, TCL, TNCL, TL, NetAssets, TSE and
  // Diff, each amount row with its BSArr item in aus_row or us_row), the
  // left of column 1 and the caption width in twips and the order of
  // CmdBttn(0-4) after the cells.
  struct Layout {
    const char* form_name;
    std::vector<GridRow> rows;
    int first_column_left;
    int caption_width;
    std::array<int, 5> buttons_in_tab_order;
    bool us;
  };
  // Builds the screen without loading it: the layout's constructor calls
  // Form_Load last.
  StatBSFrm(AppState& state, Layout layout, StatBSLinks links, QWidget* parent);
  // Form_Load: screen code 2, the columns built, the roll-over step, the
  // page displayed.
  void Form_Load();
  // The BSArr item of a grid row in this layout (0: none).
  int bs_item(int row) const;
  // The section's dialog of CmdBttn(index), shown modally (the links'
  // opener first); false when nothing was shown.
  virtual bool Show_Section(int index);
  // After a roll-over (RolledOver set) the first load's recomputation.
  virtual void Roll_Over_Step();

 private:
  static std::vector<GridRow> rows();

  AppState& state_;
  StatBSLinks links_;
  YearColumnGrid* grid_;
  std::array<QPushButton*, 5> CmdBttn_{};
  bool us_ = false;
};

}  // namespace qv

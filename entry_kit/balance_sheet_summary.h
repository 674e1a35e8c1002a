#pragma once
// The summary screen of the statutory balance sheet as both layouts build it
// (the main window's screen of code 2): one year column of 11 read-only
// cells per shown period, the heading and months, the totals of the five
// sections and the four totals worked out from them. Each layout gives its
// rows (GridRow::aus_row or us_row), its sections, its roll-over step and
// its derived totals: StatBSFrm (entry_au/statbs_screen.h) and frmStatBS_US
// (entry_us/statbs_us_screen.h); the cells carry the same names in both.
//
// Nothing is typed here and Enter does nothing. The five buttons show the
// section dialogs modally; a section's Close stores its rows, copies its
// totals into this screen (BalanceSummaryParent) and sets DataChanged, and
// the layout then works out its derived totals of the shown periods into
// BSArr and shows them as plain digits until the next display. Leaving the
// screen with DataChanged set commits it (CommittHandler: the derived cells
// stored, the recalculation chain run).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "app_state.h"
#include "balance_sheet_parents.h"
#include "balance_sheet_section.h"
#include "year_column_grid.h"

class QPushButton;

namespace qv {

// What the screen asks of the windows around it; each has a default.
struct StatBSLinks {
  // CmdBttn(index), 0 to 4: shows the section (0 current assets, 1
  // non-current or other assets, 2 current liabilities, 3 non-current or
  // other liabilities, 4 shareholders' equity) modally; returns once it is
  // closed. Default: the layout's section dialogs.
  std::function<void(int index)> open_section{};
  // The sections' schedule buttons. Default: Open_Balance_Schedule.
  ScheduleOpener open_schedule{};
  // The recalculation chain of the commit. Default: Run_Recalculation_Chain.
  std::function<void(AppState& state)> recalculate{};
};

class BalanceSheetSummary : public QWidget, public BalanceSummaryParent {
  Q_OBJECT

 public:
  // The rows both layouts share: the heading, the months, then the nine
  // totals from kFirstTotal to kLastTotal (each layout names them in its
  // own order).
  enum Row : int { kYear, kMonth, kFirstTotal, kLastTotal = kFirstTotal + 8 };

  YearColumnGrid& grid() { return *grid_; }
  AppState& state() { return state_; }
  const StatBSLinks& links() const { return links_; }
  QPushButton* CmdBttn(int index) { return CmdBttn_.at(static_cast<size_t>(index)); }

  // Fills every shown column from StatPLArr (heading, months) and BSArr.
  void Display_Details();
  // Stores the derived totals (TA, TL, NetAssets and Diff) of the shown
  // columns into BSArr, runs the recalculation chain, DataChanged := 0,
  // FileChanged := 1. Every call does all of it.
  void CommittHandler();
  // The unload: commits when DataChanged is 1; FormUnloaded := True.
  void Form_QueryUnload();
  // Shows the section and, once it is closed, works out the derived totals.
  void cmdBttn_Click(int index);
  // The layout's derived totals of every shown column from the section
  // totals in BSArr: stored in BSArr and shown as plain digits.
  virtual void Calc_BS_Totals() = 0;
  // The reconciliation's rewrite of a derived total: the BSArr item (84,
  // 112, 138, 140 or 157; US 79, 114, 147, 167 or 169) of the shown column
  // `column` (from 0) shows `text`.
  void Show_Balance_Total(int16_t item, int16_t column, const std::string& text);

  // BalanceSummaryParent: the sections' way back into this screen.
  void set_cell_text(SummaryCell cell, int col, const QString& text) override;
  void set_cell_amount(SummaryCell cell, int col, double amount) override;
  bool open_schedule(BalanceSheetSection& section, BalanceSchedule schedule) override;
  QWidget* widget() override { return this; }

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
  BalanceSheetSummary(AppState& state, Layout layout, StatBSLinks links, QWidget* parent);
  // Form_Load: screen code 2, the columns built, the roll-over step, the
  // page displayed.
  void Form_Load();
  // The BSArr item of a grid row in this layout (0: none).
  int bs_item(int row) const;
  // The section's dialog of CmdBttn(index), shown modally (the links'
  // opener first); false when nothing was shown.
  bool Show_Section(int index);
  // The layout's own section dialog of CmdBttn(index), shown modally; false
  // when nothing was shown.
  virtual bool Open_Own_Section(int index) = 0;
  // After a roll-over (RolledOver set) the first load's recomputation.
  virtual void Roll_Over_Step() = 0;

 private:
  AppState& state_;
  StatBSLinks links_;
  YearColumnGrid* grid_;
  std::array<QPushButton*, 5> CmdBttn_{};
  bool us_ = false;
};

}  // namespace qv

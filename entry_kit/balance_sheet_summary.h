#pragma once
// The summary screen of the statutory balance sheet as both layouts build it
// (the main window's screen of code 2): one year column of 11 read-only
// cells per shown period, the heading and months, then the layout's summary
// section (us::bs::kSummary, aus::bs::kSummary): the totals of the five
// sections and the four totals the company's document works out from them.
// Each layout gives its section, the designed look of its lines, its
// sections' dialogs and its roll-over step: StatBSFrm
// (entry_au/statbs_screen.h) and frmStatBS_US (entry_us/statbs_us_screen.h);
// the cells carry the same names in both.
//
// The lines show through a StatementSectionModel over the document and
// follow its changes, every total as the model pictures it ("###,###,##0"),
// the worked-out totals as well. Nothing is typed
// here and Enter does nothing. The five buttons show the section dialogs
// modally; a section's Close hands the document its figures and sets
// DataChanged; the document works out the section's totals and this
// screen's, and once the section is closed the summary's totals of every
// shown period are worked out again (Calc_BS_Totals). Leaving the screen
// with DataChanged set commits it (CommittHandler: the document works out
// the derived totals of the shown periods, the recalculation chain runs).

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <QWidget>

#include "app_state.h"
#include "balance_sheet_parents.h"
#include "balance_sheet_section.h"
#include "section_lines.h"
#include "year_column_grid.h"

class QPushButton;

namespace qv {

class StatementSectionModel;
class YearColumnBinding;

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

  // Fills every shown column: the heading and the lines from the model over
  // the shown periods (made again when they change), the months from
  // StatPLArr.
  void Display_Details();
  // The document works out the derived totals (TA, TL, NetAssets and Diff)
  // of the shown columns from the sections' totals as the table holds them
  // (an unchanged total keeps its cell; a column beyond 32 bits beeps and is
  // left as it was), then the recalculation chain runs, DataChanged := 0,
  // FileChanged := 1. Every call does all of it.
  void CommittHandler();
  // The unload: commits when DataChanged is 1; FormUnloaded := True.
  void Form_QueryUnload();
  // Shows the section and, once it is closed, works out the derived totals.
  void cmdBttn_Click(int index);
  // The document works out the summary's totals of every shown period from
  // the sections' totals (stored in BSArr); every total shows as the
  // document holds it. A column whose totals do not fit 32 bits beeps and
  // is left as it was.
  void Calc_BS_Totals();
  // The summary's lines as the grid shows them (made at the first display).
  StatementSectionModel& model() { return *model_; }
  // The reconciliation's rewrite of a derived total: the BSArr item (84,
  // 112, 138, 140 or 157; US 79, 114, 147, 167 or 169) of the shown column
  // `column` (from 0) shows `text`.
  void Show_Balance_Total(int16_t item, int16_t column, const std::string& text);

  // BalanceSummaryParent: the sections' way back into this screen.
  bool open_schedule(BalanceSheetSection& section, BalanceSchedule schedule) override;
  QWidget* widget() override { return this; }

 protected:
  // What a layout gives the component: the form name, its summary section
  // (the cells named TCA, TNCA, TA, TCL, TNCL, TL, NetAssets, TSE and Diff),
  // the eleven rows (Summary_Grid_Rows), the left of column 1 and the
  // caption width in twips and the order of CmdBttn(0-4) after the cells.
  struct Layout {
    const char* form_name;
    SectionLines lines;
    std::vector<GridRow> rows;
    int first_column_left;
    int caption_width;
    std::array<int, 5> buttons_in_tab_order;
    bool us;
  };
  // How the screen was designed to show a line: its top in twips and
  // whether its caption is bold.
  struct LineLook {
    int top;
    bool bold;
  };
  // The rows of a summary section (`aus`: GridRow::aus_row, else us_row):
  // the period heading and the months, then a read-only row per line, a
  // section's total with the button that opens the section as its caption;
  // `looks` one per line, in line order.
  static std::vector<GridRow> Summary_Grid_Rows(SectionLines lines, bool aus, std::span<const LineLook> looks);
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
  // The model and its binding over the shown periods, made again when they
  // changed.
  void bind_model();

  AppState& state_;
  StatBSLinks links_;
  SectionLines lines_;
  YearColumnGrid* grid_;
  StatementSectionModel* model_ = nullptr;
  YearColumnBinding* binding_ = nullptr;
  std::vector<int16_t> model_periods_;
  std::array<QPushButton*, 5> CmdBttn_{};
  bool us_ = false;
};

}  // namespace qv

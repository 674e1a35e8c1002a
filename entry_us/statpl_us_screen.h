#pragma once
// frmStatPL_US, "Statutory Profit & Loss": the main window's screen of code 1
// in the US layout, the summary of profit_loss_summary.h with the US rows.
// One year column of 18 cells per shown period, from the period heading
// down to net income to common shareholders. The analyst types the year of
// the first period, the months of the later ones, operating income, income
// tax, preferred stock dividends and minority interest; the row buttons open
// the schedules behind sales, expenses, other income, net interest,
// discontinued operations, extraordinary income and the cumulative effect of
// accounting changes; the rest are totals (us_pl_totals.h). Every recomputed
// column moves the retained earnings of its period with it
// (retained_earnings_roll.h).
//
// Edits stay in the cells until the screen commits: the commit (every one,
// edited or not) stores the shown columns in StatPLArr, runs the
// recalculation chain and marks the company changed; the unload commits and
// rolls retained earnings forward over every period before the chain runs.
// Paging stores the shown columns only. A commit, an unload or a store finds
// a cell holding refused text first: it beeps, focuses the cell and stores
// nothing (the main window's hooks then raise EntryRefused).

#include <cstdint>
#include <functional>
#include <string>

#include "app_state.h"
#include "main_window_view.h"
#include "open_screens.h"
#include "profit_loss_summary.h"
#include "statpl_us_parent.h"

namespace qv {

// What the screen asks of the windows around it; each has a default.
struct StatPLUSLinks {
  // cmdBttn(index), 0 to 6, shows its schedule (us_pl_schedules.h; 6 the net
  // cumulative effect on frmCOGS). Default: Open_US_PL_Schedule, and frmCOGS
  // for 6.
  std::function<void(int index)> open_schedule{};
  // Shows an explanation in the information box. Default: frmInfo.
  std::function<void(const std::string& text)> show_info{};
  // The recalculation chain of a commit. Default: the whole chain, its
  // failure reported at the command boundary.
  std::function<void()> recalculate{};
};

class frmStatPL_US : public ProfitLossSummary, public OpenScreens, public StatPLUSParent {
  Q_OBJECT

 public:
  // Loads the screen (Form_Load): screen code 1, the columns built, the page
  // displayed, StatPL_US_Loaded set.
  frmStatPL_US(AppState& state, MainWindowView& view, StatPLUSLinks links = {}, QWidget* parent = nullptr);

  // Row indexes of the grid, which are also the cells' places in a column.
  enum Row : int {
    kYear, kMonth, kSale, kExpense, kOpInc, kOthInc, kNetInt, kIncContBT, kIncTax, kIncContAT, kDiscontOpInc,
    kIncBefExtItem, kNetExtInc, kNetCumEff, kNetInc, kPrefStockDiv, kMinInt, kNetIncComSh
  };

  // Fills every shown column from the tables, colours the strip and
  // recomputes each column in order.
  void Display_Details();
  // Writes the shown columns into StatPLArr (also the store before paging):
  // pl::Heading and pl::Months as typed, the typed amounts and totals as
  // whole numbers.
  void Save_StatPL_Array();
  // The commit: every column recomputed, stored, LastPeriodYear and
  // LastPeriodMonths, the chain, DataChanged 0 and FileChanged 1. False
  // (nothing stored) when a cell was refused or a column could not be
  // recomputed.
  bool CommittHandler();
  // The unload: recomputed, stored, retained earnings rolled forward, the
  // chain, the flags, FormUnloaded, StatPL_US_Loaded cleared. False when a
  // cell was refused (the screen stays). An error of the roll reaches the
  // caller before anything of it is written.
  bool Form_QueryUnload();

  // The buttons.
  void cmdBttn_Click(int index) override;

  // StatPLUSParent
  QString cell_text(PLCell cell, int col) const override;
  void set_cell_text(PLCell cell, int col, const QString& text) override;
  bool Calc_StatPL_Details(int col) override;
  void Set_Cost_Strip(bool green) override { ProfitLossSummary::Set_Cost_Strip(green); }
  void Set_ExtItems_Caption(const std::string& caption) override;
  void focus_first_year() override;

  // OpenScreens: the label renaming's caption for cmdBttn(5).
  void Update_StatPL_Buttons(AppState& state, const std::string& caption) override;

 protected:
  // The column's totals and its period's retained earnings; raises 6 (a
  // total beyond 32 bits) or 13 before anything is written.
  void Calc_Column_Totals(int i) override;

 private:
  static std::vector<GridRow> rows(frmStatPL_US* self);
  // Recomputes every shown column; false when one could not be.
  bool calc_all_columns();

  AppState& state_;
  StatPLUSLinks links_;
};

}  // namespace qv

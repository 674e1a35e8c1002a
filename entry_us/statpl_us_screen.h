#pragma once
// frmStatPL_US, "Statutory Profit & Loss": the main window's screen of code 1
// in the US layout, the summary of profit_loss_summary.h with the US rows.
// One year column of 18 cells per shown period, from the period heading
// down to net income to common shareholders: the year and months rows, then
// the lines of the statement (us::pl::kStatement) with the period's automatic
// expenses under the sales. The analyst types the year of the first period,
// the months of the later ones, operating income, income tax, preferred
// stock dividends and minority interest; the row buttons open the schedules
// behind sales, expenses, other income, net interest, discontinued
// operations, extraordinary income and the cumulative effect of accounting
// changes; the rest are worked out with the column (profit_loss_rules.h).
//
// The lines show the company's document (StatementSectionModel). While the
// analyst types, a column's worked-out cells show the column's rule over its
// cells and no table is written: the automatic expenses follow a typed
// operating income at once in the period's cost-reconciliation record as the
// screen's edit holds it (DocumentEdit::move_cost_record), written with the
// figures when the column is stored and dropped when the screen closes
// unstored. The commit, the store before paging and the
// unload hand the document the figures typed (the cells whose text is no
// longer the document's), which works out their column and moves the
// period's retained earnings with it; a column nobody typed in is written
// nowhere. The commit then runs the recalculation chain and marks the company
// changed; the unload rolls retained earnings forward over every period
// before the chain runs. A commit, an unload or a store finds a cell holding
// refused text first: it beeps, focuses the cell and stores nothing (the main
// window's hooks then raise EntryRefused). The schedules opened from the
// screen hand their figures to the document, which the cells follow; the
// screen then shows what it works out of each column from its cells.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include <QList>

#include "app_state.h"
#include "main_window_view.h"
#include "open_screens.h"
#include "profit_loss_summary.h"
#include "qv_error.h"
#include "section_lines.h"
#include "statpl_us_parent.h"
#include "us_pl_sections.h"

namespace qv {

class DocumentEdit;
class StatementSectionModel;
class YearColumnBinding;

// The grid row that shows a line of the statement (us::pl::kStatement):
// below the year and the months, the expenses row after the sales; raises 9
// when the statement has no such line.
constexpr int StatPL_US_Grid_Row(int16_t item) {
  const int line = line_of(us::pl::kStatement, item);
  if (line < 0) qv::raise(kSubscript);
  return 2 + line + (line > line_of(us::pl::kStatement, us::pl::Tot_Sales) ? 1 : 0);
}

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

  // Rows of the grid, which are also the cells' places in a column.
  static constexpr int kYear = 0, kMonth = 1;
  static constexpr int kSale = StatPL_US_Grid_Row(us::pl::Tot_Sales);
  static constexpr int kExpense = kSale + 1;
  static constexpr int kOpInc = StatPL_US_Grid_Row(us::pl::OperIncome);
  static constexpr int kOthInc = StatPL_US_Grid_Row(us::pl::Tot_OthInc);
  static constexpr int kNetInt = StatPL_US_Grid_Row(us::pl::NetIntPaid);
  static constexpr int kIncContBT = StatPL_US_Grid_Row(us::pl::IncContOperBT);
  static constexpr int kIncTax = StatPL_US_Grid_Row(us::pl::Tax);
  static constexpr int kIncContAT = StatPL_US_Grid_Row(us::pl::IncContOperAT);
  static constexpr int kDiscontOpInc = StatPL_US_Grid_Row(us::pl::NetOthIncDiscOper);
  static constexpr int kIncBefExtItem = StatPL_US_Grid_Row(us::pl::IncBefExtrItem);
  static constexpr int kNetExtInc = StatPL_US_Grid_Row(us::pl::TotNetOthExtInc);
  static constexpr int kNetCumEff = StatPL_US_Grid_Row(us::pl::Net_CumEffect);
  static constexpr int kNetInc = StatPL_US_Grid_Row(us::pl::NetIncome);
  static constexpr int kPrefStockDiv = StatPL_US_Grid_Row(us::pl::PrefStockDiv);
  static constexpr int kMinInt = StatPL_US_Grid_Row(us::pl::MinorityInt_PL);
  static constexpr int kNetIncComSh = StatPL_US_Grid_Row(us::pl::NetIncCommonSH);

  // Shows every shown column from the document (the expenses from the
  // period's cost record), colours the strip and shows each column's
  // worked-out cells by its rule; writes nothing.
  void Display_Details();
  // The store (also before paging): hands the document the figures typed
  // into the shown columns, column by column; the document works out each
  // such column and its retained earnings. False (after a beep) when a
  // column could not be worked out: the columns before it are stored.
  bool Save_StatPL_Array();
  // The commit: the typed figures stored, LastPeriodYear and
  // LastPeriodMonths, the chain, DataChanged 0 and FileChanged 1. False
  // (nothing stored) when a cell was refused or a column could not be
  // worked out.
  bool CommittHandler();
  // The unload: the typed figures stored, retained earnings rolled forward,
  // the chain, the flags, FormUnloaded, StatPL_US_Loaded cleared, the
  // document's model let go. False
  // when a cell was refused (the screen stays). An error of the roll reaches
  // the caller before anything of it is written.
  bool Form_QueryUnload();

  // The buttons.
  void cmdBttn_Click(int index) override;

  // StatPLUSParent
  QString cell_text(PLCell cell, int col) const override;
  bool Calc_StatPL_Details(int col) override;
  DocumentEdit* window_edit() override { return edit_; }
  void Set_Cost_Strip(bool green) override { ProfitLossSummary::Set_Cost_Strip(green); }
  void Set_ExtItems_Caption(const std::string& caption) override;
  void focus_first_year() override;

  // OpenScreens: the label renaming's caption for cmdBttn(5).
  void Update_StatPL_Buttons(AppState& state, const std::string& caption) override;

 protected:
  // The column's worked-out cells (and the operating income) by the rule
  // over its cells; raises 6 (a total beyond 32 bits) or 13 before any cell
  // changes. Writes no table.
  void Calc_Column_Totals(int i) override;
  // The column's sales and operating income as the screen's edit shows them.
  OperatingFigures operating_figures(int i) override;
  DocumentEdit& summary_edit() override { return *edit_; }

 private:
  static std::vector<GridRow> rows(frmStatPL_US* self);
  // Shows every shown column's worked-out cells; false when one could not be.
  bool calc_all_columns();
  // Hands the document the figures typed into column `col`.
  void store_column(int col);
  // Whether the analyst set column `col`'s operating income (typed it, or
  // Enter kept it as shown): else it shows the column's rule.
  bool operating_typed(int col) const;
  // The grid rows of column `col` the screen's edit does not take: the
  // operating income unless the analyst set it.
  std::span<const int> held_back(int col) const;
  // Hands the screen's edit the figures typed into column `col` (the
  // operating income only when the analyst set it).
  void hand_column(int col);
  // The expenses cells of the shown periods among `periods` from their cost
  // records.
  void show_expenses(const QList<int>& periods);

  AppState& state_;
  StatPLUSLinks links_;
  StatementSectionModel* model_ = nullptr;
  YearColumnBinding* binding_ = nullptr;
  DocumentEdit* edit_;  // holds the figures typed until a column is stored
};

}  // namespace qv

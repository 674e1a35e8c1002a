#pragma once
// The summary screen of the statutory profit and loss as both layouts build
// it (the main window's screen of code 1): one year column per shown period
// with the year and the months (PeriodHeadingCells) at the top, a button per
// schedule, the strip behind the expenses row that shows whether the
// detailed expenses agree with the automatic ones, and the information
// buttons beside the expenses and the operating profit (income). Each layout
// gives its rows, its buttons, where the strip and the information buttons
// stand, and the totals of a column: StatPLFrm (entry_au/statpl_screen.h)
// and frmStatPL_US (entry_us/statpl_us_screen.h); the controls carry the
// same names in both.
//
// Enter (Command2) sets every shown column's automatic expenses to sales
// (and other income) less the operating profit (income) and works out its
// totals; a changed cell whose row has no rule of its own recomputes its
// column through the layout.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QWidget>

#include "app_state.h"
#include "main_window_view.h"
#include "period_heading_cells.h"
#include "year_column_grid.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace qv {

class DocumentEdit;

class ProfitLossSummary : public QWidget {
  Q_OBJECT

 public:
  // The cells' hooks are dropped first: a cell losing the focus as the
  // screen goes checks nothing.
  ~ProfitLossSummary() override;

  YearColumnGrid& grid() { return *grid_; }
  const YearColumnGrid& grid() const { return *grid_; }
  PeriodHeadingCells& headings() { return *headings_; }
  QLabel* lblOpProfBckgrnd() { return lblOpProfBckgrnd_; }
  QPushButton* cmdBttn(int index) { return cmdBttn_.at(static_cast<size_t>(index)); }
  QToolButton* bttnCostInfo() { return bttnCostInfo_; }
  QToolButton* bttnOpProf() { return bttnOpProf_; }

  // Automatic expenses of column i: sales (and other income) less the
  // operating profit (income), as the layout shows them (operating_figures),
  // into the expenses cell and the period's cost-reconciliation record as
  // the screen's edit holds it until it commits (DocumentEdit::
  // move_cost_record); the strip coloured; DataChanged := 1.
  void Calc_AutoCost_Details(int i);
  // Whether the screen set column i's automatic expenses (the operating
  // profit typed, or Enter) since the column was last stored: its shown
  // operating profit is then the analyst's.
  bool expenses_set(int i) const { return expenses_set_.contains(i); }
  void forget_expenses_set(int i) { expenses_set_.erase(i); }
  // The strip from the records as shown (CompanyDocument::
  // shown_expenses_differ: the figures typed and not committed counted).
  void Colour_Cost_Strip();
  // lblOpProfBckgrnd: green while detailed and automatic expenses differ,
  // else grey.
  void Set_Cost_Strip(bool green);
  // Enter: every shown column's automatic expenses and totals, a column that
  // cannot be worked out refused (beep) and left as it was.
  void Command2_Click();
  // The explanations of the expenses and of the operating profit in the
  // information box.
  void bttnCostInfo_Click();
  void bttnOpProf_Click();
  // Before a commit, an unload or a store: a refused cell beeps and takes
  // the focus.
  bool refuse_if_bad_cell() { return headings_->refuse_if_bad_cell(); }
  // cmdBttn(index): the layout's schedule.
  virtual void cmdBttn_Click(int index) = 0;

 protected:
  // What a layout gives the component. Positions in twips.
  struct Layout {
    const char* form_name;
    std::vector<GridRow> rows;
    int year_row, month_row;  // the rows of PeriodHeadingCells
    int first_column_left;
    int caption_width;
    std::vector<int> button_rows;  // the rows of cmdBttn(0), cmdBttn(1), ...
    // The expenses cell of Calc_AutoCost_Details.
    int expenses_row;
    // The strip behind the expenses row (from the left edge, 375 high).
    int strip_top, strip_width;
    // The information buttons (280 square) beside the expenses and the
    // operating profit.
    int info_left, cost_info_top, op_info_top;
  };
  // Builds the screen without loading it: the layout's constructor loads it.
  // show_info shows an explanation in the information box (empty: frmInfo).
  ProfitLossSummary(AppState& state, MainWindowView& view, Layout layout,
                    std::function<void(const std::string& text)> show_info, QWidget* parent);

  // The totals of column i, the layout's rule.
  virtual void Calc_Column_Totals(int i) = 0;
  // The edit that holds what the screen's figures typed move, the
  // cost-reconciliation records too, until a column is stored.
  virtual DocumentEdit& summary_edit() = 0;
  // The sales (and other income) and the operating profit (income) of
  // column i as the layout shows them, the figures typed there counted.
  struct OperatingFigures {
    int32_t sales;
    int32_t operating_profit;
    int16_t operating_item;  // the line of the operating profit (income)
  };
  virtual OperatingFigures operating_figures(int i) = 0;
  // What a changed cell whose row has no rule of its own recomputes: the
  // column's totals.
  virtual void recompute_column(int i) { Calc_Column_Totals(i); }

 private:
  void show_info(const std::string& text);

  AppState& state_;
  std::function<void(const std::string& text)> show_info_;
  YearColumnGrid* grid_;
  std::unique_ptr<PeriodHeadingCells> headings_;
  std::vector<QPushButton*> cmdBttn_;
  QToolButton* bttnCostInfo_;
  QToolButton* bttnOpProf_;
  QLabel* lblOpProfBckgrnd_;
  int expenses_row_;
  std::set<int> expenses_set_;  // columns whose automatic expenses the screen set
};

}  // namespace qv

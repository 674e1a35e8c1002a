#pragma once
// Y1Costs, "EXPENSES ": the detailed expenses of the shown periods beside the
// statutory P&L screen (not modal): cost of goods sold, variable and fixed
// expenses, other expenses, net interest and net non-operating expenses,
// their total, the automatic expenses (the P&L screen's sales and other
// income less operating profit) and the difference.
//
// The mode is fixed when the screen opens: while every period agrees
// (follow mode) each recompute makes the automatic expenses equal the
// detailed total and holds the operating profit they leave of the sales in
// the P&L screen's edit, which the screen shows at once in its column; when
// some period differs (reconcile mode) only the difference is shown, and
// until the screen closes the document moves only the differences when a
// total moves (CompanyDocument::ExpensesKeptApart), even once every period
// has come to agree.
// Close hands the document the figures typed and, while any period differs,
// asks how to reconcile: "&Continue" posts every difference to the fixed
// expenses (Post_Expense_Differences, reconciliation_postings.h), "&OK"
// keeps the screen open for reconciling by hand, "O&ther" leaves it to the
// P&L screen.
//
// The lines from the cost of goods sold to the total expenses are the
// section aus::pl::kExpenses (aus_pl_sections.h) shown through a
// StatementSectionModel over the company's document; the lines behind the
// buttons follow the document as their schedules close. Close hands the
// document only the variable and fixed expenses typed into each column and
// has it work out the total; in follow mode, when the total moved, the
// document takes the operating profit it leaves of the sales. The figures
// are typed into the P&L screen's own edit (StatPLParent::window_edit), as
// are those of the schedules opened from here, and each close commits only
// its own lines of it. While the analyst types, the edit holds the moves of
// the cost-reconciliation records the columns show (DocumentEdit::
// move_cost_record); storing a column writes them with its figures. The
// P&L screen's strip follows the records as the close, or a posting of the
// differences, leaves them.

#include <cstdint>
#include <functional>
#include <optional>

#include "aus_pl_sections.h"
#include "company_document.h"
#include "section_binding.h"
#include "section_grid_rows.h"
#include "statpl_parent.h"
#include "year_column_dialog.h"

class QCheckBox;
class QToolButton;

namespace qv {

class StatementSectionModel;

// Answers of the reconciliation dialog, as CmdSel keeps them.
enum class ReconcileAnswer : int16_t { Continue = 0, OK = 1, Other = 2 };

struct Y1CostsLinks {
  // Shows the reconciliation dialog modally and gives the answer. Default: a
  // message box listing the differing periods (Yes continue, No reconcile by
  // hand, Cancel back to the P&L screen).
  std::function<ReconcileAnswer()> reconcile{};
  // True when the reconcile dialog posts Continue's differences itself (as
  // the main window's frmReconcile does); the close then does not post them
  // again.
  bool reconcile_posts = false;
  // cmdBttn(index): 0 cost of goods sold, 1 other expenses, 2 interest, 3 net
  // non-operating expenses, shown modally. Default: the schedules of this
  // folder.
  std::function<void(int index)> open_schedule{};
  // Shows an explanation in the information box. Default: frmInfo, waiting.
  std::function<void(const std::string& text)> show_info{};
};

// The grid row that shows a line of the section.
constexpr int Expenses_Grid_Row(int16_t item) { return Section_Grid_Row(aus::pl::kExpenses, item) + 1; }

class Y1Costs : public YearColumnDialog {
  Q_OBJECT

 public:
  Y1Costs(AppState& state, StatPLParent& parent, Y1CostsLinks links = {});

  // The grid's rows: the year and the months, the section's lines in their
  // order, then the automatic expenses and the difference.
  static constexpr int kYear = 0, kMonth = 1;
  static constexpr int kCOGS = Expenses_Grid_Row(aus::pl::COGS);
  static constexpr int kVC = Expenses_Grid_Row(aus::pl::V_Costs);
  static constexpr int kFC = Expenses_Grid_Row(aus::pl::F_Costs);
  static constexpr int kOC = Expenses_Grid_Row(aus::pl::Oth_Costs);
  static constexpr int kNetInterest = Expenses_Grid_Row(aus::pl::Net_Int);
  static constexpr int kNonOpCost = Expenses_Grid_Row(aus::pl::NonOpCost);
  static constexpr int kTC = Expenses_Grid_Row(aus::pl::Tot_Costs);
  static constexpr int kAutoCosts = kTC + 1, kDiffCost = kTC + 2;

  bool DiffAtLoad() const { return DiffAtLoad_; }
  QToolButton* cmdInfo() { return cmdInfo_; }
  QCheckBox* chkOther() { return chkOther_; }
  QPushButton* cmdBttn(int index) { return grid().button(kButtonRows[index]); }

  void Display_Cost_Details();
  void DisplayInfoIfDifference();
  // Recomputes column col (from 1) of period p in the screen's mode.
  void Calc_Cost_Details(int col, int16_t period);
  void Save_Cost_Details(int col, int16_t period);
  void cmdBttn_Click(int index);
  void cmdInfo_Click();
  // The section as the grid shows it (made when the columns are).
  StatementSectionModel& model() { return section_.model(); }
  // The close: false when the screen stays open (a refused cell, or the
  // analyst chose to reconcile by hand).
  bool cmdClose_Click() override;

 protected:
  void display() override { Display_Cost_Details(); }
  void recompute_column(int col) override { Calc_Cost_Details(col + 1, grid().period(col)); }

 private:
  static constexpr int kButtonRows[] = {kCOGS, kOC, kNetInterest, kNonOpCost};
  ReconcileAnswer ask_reconcile();

  Y1CostsLinks links_;
  bool DiffAtLoad_ = false;
  // Opened on expenses that disagree: until the screen closes, a total that
  // moves moves only the differences, as its columns show them.
  std::optional<CompanyDocument::ExpensesKeptApart> kept_apart_;
  QToolButton* cmdInfo_;
  QCheckBox* chkOther_;
  ShownSection section_{Statement::ProfitLoss, aus::pl::kExpenses, aus::pl::kItems};
};

}  // namespace qv

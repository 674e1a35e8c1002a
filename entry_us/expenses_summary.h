#pragma once
// frmExpense, "EXPENSES ": the expenses summary of the US statutory P&L,
// shown beside the P&L screen (not waited for) while the main window is
// disabled. For each shown period: the nine expense groups (each row's
// button opens its schedule), their total "Total Expenses (Manual)" (the
// detailed expenses), the automatic expenses and the difference. No cell is
// typed: the group cells follow the company's document, whose totals a
// schedule's close has it work out (the non-operating expenses also show
// the document's total in their cell), and the summary adds up the groups
// the document holds (never the cells' text) again when a schedule has
// closed.
//
// The mode is fixed when the screen opens (UnreconciledOnLoad): while every
// period agreed, each recomputation makes the automatic expenses equal the
// detailed total (cost-reconciliation record detailed = automatic, no
// difference) and hands the document the detailed total as the period's
// expenses (us::pl::Tot_Costs) when the expenses or the operating income
// move: the document works out the P&L column, and the P&L screen's Expense
// and OpInc cells follow it; when some period differed, only the detailed
// total and the difference follow until the screen closes, even once every
// period has come to agree (CompanyDocument::ExpensesKeptApart).
//
// Closing (the Close button or the close box), while some period still
// differs, asks the reconciliation dialog frmReconcile: "&Continue" has
// posted every difference to the fixed expenses and the screen closes with
// the P&L's strip grey; "&OK" keeps the screen open (main window still
// disabled) for reconciling by hand; "O&ther" closes it with the strip
// green. A close then enables the main window, runs the first two steps of
// the recalculation chain over every period, recomputes the P&L screen's
// shown columns and gives the focus to its first year cell. The screen
// writes no StatPLArr row and no change flag. The records move as the
// summary shows them (the difference against the detailed total shown)
// in the summary's edit (DocumentEdit::move_cost_record), written when a
// schedule has closed and when the summary closes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QList>
#include <QPointer>

#include "company_document.h"
#include "expense_parent.h"
#include "section_grid_rows.h"
#include "section_rules.h"
#include "statpl_us_parent.h"
#include "us_pl_sections.h"
#include "year_column_dialog.h"

class QCheckBox;
class QToolButton;

namespace qv {

class DocumentEdit;
class ExpensesScreenLink;

struct ExpensesSummaryLinks {
  // Shows frmReconcile, waiting, reaching this screen through `link`, and
  // gives the button chosen (CmdSel: 0 Continue, 1 OK, 2 Other; -1 none,
  // taken as OK). Default: the main window's frmReconcile over the window.
  std::function<int16_t(ExpensesScreenLink& link)> reconcile{};
  // cmdButton(index), 0 to 8, shows its schedule, waiting. Default:
  // Open_Expense_Schedule.
  std::function<void(int index)> open_schedule{};
  // Shows an explanation in the information box. Default: frmInfo.
  std::function<void(const std::string& text)> show_info{};
  // The close's recalculation: Calculate_Adjustments and Calculate_VBA_PL
  // over NumYrs periods. Default: those two, a failure reported at the
  // command boundary.
  std::function<void()> recalculate{};
};

// The grid row that shows an expense group: below the year and the months.
constexpr int Expense_Group_Row(int16_t item) { return Section_Grid_Row(us::pl::kExpenses, item) + 1; }

class frmExpense : public YearColumnDialog, public ExpenseParent {
  Q_OBJECT

 public:
  // Loads the screen over the P&L screen `over` (statpl): the main window
  // (over's window) disabled, the columns built and shown, the mode fixed.
  frmExpense(AppState& state, StatPLUSParent& statpl, QWidget* over, ExpensesSummaryLinks links = {});
  // A screen destroyed without its close still enables the main window.
  ~frmExpense() override;

  // The grid's rows: the year and the months, the expense groups in their
  // order (us::pl::kExpenses), then their total, the automatic expenses
  // and the difference.
  enum Row : int {
    kYear,
    kMonth,
    kCOGS = Expense_Group_Row(us::pl::TotCOS),
    kSellGenAdmin = Expense_Group_Row(us::pl::TotSellGenAdmin),
    kVC = Expense_Group_Row(us::pl::TotVarExp),
    kFC = Expense_Group_Row(us::pl::TotFixExp),
    kPenRetCost = Expense_Group_Row(us::pl::NetPenRetCosts),
    kDefComp = Expense_Group_Row(us::pl::TotDefCompCost),
    kOC = Expense_Group_Row(us::pl::TotOthExpContOper),
    kNonOpCost = Expense_Group_Row(us::pl::NonOpCost),
    kUnrealRealLoss = Expense_Group_Row(us::pl::TotUnrealRealLoss),
    kTC = Expense_Group_Row(us::pl::Tot_Costs),
    kAutoCost,
    kDiffCost
  };

  // The reconciliation's answer, written only by frmReconcile.
  int16_t CmdSel = 0;

  bool UnreconciledOnLoad() const { return UnreconciledOnLoad_; }
  QToolButton* cmdInfo() const { return cmdInfo_; }
  QCheckBox* chkOther() const { return chkOther_; }
  QPushButton* cmdButton(int index);

  // Fills every shown column from the tables; the differences shown go into
  // the records as the summary's edit holds them, written when it closes.
  void Display_Cost_Details();
  // Recomputes every shown column in the screen's mode.
  void Calc_Cost_Details();
  // cmdInfo shown while a shown column has a difference.
  void DisplayInfoIfDifference();
  void cmdButton_Click(int index);
  void cmdInfo_Click();
  // The close procedure (Close, the close box): false when the screen stays
  // open (OK in the reconciliation dialog).
  bool cmdClose_Click() override;

  // ExpenseParent
  QString cell_text(Cell cell, int col) const override;
  void set_cell_text(Cell cell, int col, const QString& text) override;
  DocumentEdit* window_edit() override { return statpl_.window_edit(); }

  StatPLUSParent& statpl() { return statpl_; }

 protected:
  void display() override { Display_Cost_Details(); }
  void recompute_column(int) override {}
  void closeEvent(QCloseEvent* event) override;

 private:
  // The group cells of the shown periods among `periods` whose totals are
  // among `items` (StatPLArr rows), as the document holds them.
  void show_group_totals(const QList<int>& items, const QList<int>& periods);
  // The detailed expenses of the period: its expense groups as the document
  // holds them (whole, as a year column shows them), added up by the
  // summary's rule (us::pl::kExpenses); raises 6 beyond 32 bits.
  int32_t detailed_expenses(int16_t period);
  // The same of the groups `group` gives.
  int32_t detailed_expenses(const AmountOfItem& group);
  // Every shown column as committing the figures the open edits hold (a
  // schedule typed into) would leave its groups, their total and the
  // record, nothing written; the columns stay while those are refused.
  void show_typed_totals();
  // Column col recomputed (after a schedule closed): the record and the
  // period's expenses written together; raises 6 and writes nothing.
  void calc_column(int col);
  int16_t ask_reconcile();
  void enable_main_window();

  StatPLUSParent& statpl_;
  ExpensesSummaryLinks links_;
  QPointer<QWidget> main_window_;
  bool main_disabled_ = false;
  bool UnreconciledOnLoad_ = false;
  // Opened on expenses that disagree: until the summary closes, the
  // schedules' totals move only the differences, as its columns show them.
  std::optional<CompanyDocument::ExpensesKeptApart> kept_apart_;
  bool unloading_ = false;
  QToolButton* cmdInfo_;
  QCheckBox* chkOther_;
  // Holds the moves of the cost-reconciliation records the summary shows.
  DocumentEdit* edit_;
};

// The P&L screen's "Less Ex&penses": frmExpense over `over`, shown and not
// waited for; it goes when closed.
void Show_Expenses_Summary(AppState& state, StatPLUSParent& statpl, QWidget* over);

}  // namespace qv

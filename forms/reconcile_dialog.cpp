/*
 * Lets the user settle periods whose detailed expenses disagree with the automatic ones. The
 * dialog lists those periods, and each of its three buttons goes through choose, which runs the
 * matching Reconcile function at the command boundary. Those functions change the company state
 * and drive the expenses screen through its link. The answer is recorded and the window closed
 * only when that run succeeds, and Show_Reconcile hands the answer to the caller.
 */
#include "reconcile_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "command_boundary.h"
#include "company_document.h"
#include "country_code.h"
#include "number_format.h"
#include "period_differences.h"
#include "recalc_driver.h"
#include "reconciliation_postings.h"

namespace qv {

namespace {

std::string reconcile_amount_text(int32_t v) { return format_number(v, kPicAmount); }

}  // namespace

void Reconcile_Continue(AppState& state, ExpensesScreenLink& link) {
  // The document posts the differences first, and the postings it returns supply the amounts shown
  // below.
  const std::vector<ExpensePosting> postings = company_document(state).post_expense_differences();
  const int16_t first = state.company.FirstDispPeriod;
  // Last period on the page, inclusive: a first period of 3 with 6 shown gives 8.
  const int16_t last = static_cast<int16_t>(first + state.company.NumDispPeriods - 1);
  for (const ExpensePosting& x : postings)
    if (x.period >= first && x.period <= last)
      link.Show_Expense_Boxes(static_cast<int16_t>(x.period - first), reconcile_amount_text(x.fixed_expenses),
                              reconcile_amount_text(x.manual), reconcile_amount_text(x.difference));
  link.Set_CmdSel(0);
  if (is_aus_exact(state.company.CurrCountry)) link.Show_StatPL();
  state.company.DataChanged = 1;
}

void Reconcile_OK(AppState&, ExpensesScreenLink& link) { link.Set_CmdSel(1); }

void Reconcile_Other(AppState& state, ExpensesScreenLink& link) {
  link.Set_CmdSel(2);
  // Green marks shown expenses that still differ; the other branch sets grey, so a green left from
  // before does not remain.
  if (Shown_Expenses_Differ(state))
    link.Set_OpProfit_Background(0, 255, 0);
  else
    link.Set_OpProfit_Background(192, 192, 192);
  link.Tick_Other();
  link.Unload_Expenses_Screen();
}

ReconcileDialog::ReconcileDialog(AppState& state, ExpensesScreenLink& link, QWidget* parent)
    : PeriodGridDialog(parent), state_(state), link_(link) {
  setObjectName("frmReconcile");
  setWindowTitle("");
  resize(560, 420);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QLabel(
      "The Detailed Expenses do not agree to the Automatic Expenses(Sales & Other Income - Operating Profit) for :",
      this);
  top->setWordWrap(true);
  layout->addWidget(top);
  layout->addWidget(grid_, 1);
  for (const char* text : {"Continue   to automatically adjust Fixed Expenses by the difference.",
                           "OK            to manually reconcile Expenses, OR",
                           "Other        to go back to Statutory P&L Screen to manually reconcile either to Sales &"
                           "                       Other Income or Operating Profit."}) {
    auto* l = new QLabel(QString::fromLatin1(text), this);
    l->setWordWrap(true);
    layout->addWidget(l);
  }
  auto* buttons = new QHBoxLayout();
  continue_ = new QPushButton("&Continue", this);
  ok_ = new QPushButton("&OK", this);
  other_ = new QPushButton("O&ther", this);
  continue_->setDefault(true);
  buttons->addStretch(1);
  for (QPushButton* b : {continue_, ok_, other_}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(continue_, &QPushButton::clicked, this, [this] { choose(0); });
  connect(ok_, &QPushButton::clicked, this, [this] { choose(1); });
  // The numbers given to choose are the same 0, 1 and 2 that the Reconcile functions pass to
  // Set_CmdSel.
  connect(other_, &QPushButton::clicked, this, [this] { choose(2); });

  // Paired with the destructor, which enables the expenses again however the dialog is left.
  link_.Set_Expenses_Enabled(false);
  // Over a main window that the US expenses screen has disabled, a window of
  // its own stays usable.
  setEnabled(true);
  Fill_Period_Grid(*grid_, Unreconciled_Periods(state_), false);
}

ReconcileDialog::~ReconcileDialog() { link_.Set_Expenses_Enabled(true); }

void ReconcileDialog::choose(int16_t answer) {
  const bool done = Run_At_Command_Boundary([this, answer] {
    switch (answer) {
      case 0: Reconcile_Continue(state_, link_); break;
      case 1: Reconcile_OK(state_, link_); break;
      default: Reconcile_Other(state_, link_); break;
    }
  });
  // After a failed run the window stays open and answer_ keeps its earlier value.
  if (!done) return;  // reported; the analyst chooses again
  answer_ = answer;
  accept();
}

int16_t Show_Reconcile(AppState& state, ExpensesScreenLink& link, QWidget* parent) {
  ReconcileDialog dialog(state, link, parent);
  dialog.exec();
  // The answer is read before the local dialog is destroyed, and that destruction enables the
  // expenses before the caller continues.
  return dialog.answer();
}

}  // namespace qv

#pragma once
// The expenses reconciliation dialog frmReconcile: shown, waiting, when an
// expenses screen closes while the detailed expenses of some period differ
// from the automatic expenses. It lists those periods and answers with the
// button chosen (CmdSel): 0 Continue posts each difference to fixed
// expenses, 1 OK sends the analyst back to the expenses, 2 Other leaves the
// difference marked on the statutory P&L.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "period_grid_dialog.h"

class QLabel;
class QPushButton;

namespace qv {

// What the dialog reaches of the expenses screen that showed it (Y1Costs in
// the Australian layout, frmExpense in the US one) and of the statutory P&L.
class ExpensesScreenLink {
 public:
  virtual ~ExpensesScreenLink() = default;
  // The screen's CmdSel.
  virtual void Set_CmdSel(int16_t value) = 0;
  // The boxes of shown column `column` (0 for FirstDispPeriod): fixed
  // expenses (FC), total (TC), difference (DiffCost), as shown.
  virtual void Show_Expense_Boxes(int16_t column, const std::string& FC, const std::string& TC,
                                  const std::string& DiffCost) = 0;
  // Ticks the screen's "other" box chkOther.
  virtual void Tick_Other() = 0;
  // Closes the expenses screen.
  virtual void Unload_Expenses_Screen() = 0;
  // The background of the statutory P&L screen's operating-profit label.
  virtual void Set_OpProfit_Background(int red, int green, int blue) = 0;
  // Australian layout: brings the statutory P&L screen StatPLFrm to the front.
  virtual void Show_StatPL() = 0;
  // The expenses screen is disabled while the dialog is shown.
  virtual void Set_Expenses_Enabled(bool enabled) = 0;
};

// Continue's work: every period's difference posted to fixed expenses
// (Post_Expense_Differences, reconciliation_postings.h: all periods or, on
// error 13 or 6, none); the shown periods' boxes follow; then CmdSel := 0,
// Australian: the P&L screen in front; DataChanged := 1.
void Reconcile_Continue(AppState& state, ExpensesScreenLink& link);
// OK: CmdSel := 1.
void Reconcile_OK(AppState& state, ExpensesScreenLink& link);
// Other: CmdSel := 2, the operating-profit label green while the expenses
// still disagree, else grey (192, 192, 192); chkOther ticked; the expenses
// screen closed.
void Reconcile_Other(AppState& state, ExpensesScreenLink& link);

class ReconcileDialog : public PeriodGridDialog {
  Q_OBJECT
 public:
  ReconcileDialog(AppState& state, ExpensesScreenLink& link, QWidget* parent = nullptr);
  ~ReconcileDialog() override;

  QPushButton* continue_button() const { return continue_; }
  QPushButton* ok_button() const { return ok_; }
  QPushButton* other_button() const { return other_; }
  // The button chosen: 0 Continue, 1 OK, 2 Other; -1 while none.
  int16_t answer() const { return answer_; }

 private:
  void choose(int16_t answer);

  AppState& state_;
  ExpensesScreenLink& link_;
  QPushButton* continue_;
  QPushButton* ok_;
  QPushButton* other_;
  int16_t answer_ = -1;
};

// Shows frmReconcile modally in either layout and returns CmdSel as set.
int16_t Show_Reconcile(AppState& state, ExpensesScreenLink& link, QWidget* parent);

}  // namespace qv

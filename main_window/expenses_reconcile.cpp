/*
 * Runs the reconciliation dialog for an open Y1Costs screen: a link object carries the dialog's
 * effects to the company state, the expense boxes and the P&L strip, and the numeric result
 * becomes a ReconcileAnswer.
 */
#include "expenses_reconcile.h"

#include <QCheckBox>

#include "reconcile_dialog.h"

namespace qv {
namespace {

class Y1CostsLink : public ExpensesScreenLink {
 public:
  Y1CostsLink(AppState& state, Y1Costs& expenses, StatPLFrm& statpl)
      : state_(state), expenses_(expenses), statpl_(statpl) {}

  void Set_CmdSel(int16_t value) override { state_.company.CmdSel = value; }
  void Show_Expense_Boxes(int16_t column, const std::string& FC, const std::string& TC,
                          const std::string& DiffCost) override {
    YearColumnGrid& g = expenses_.grid();
    // Columns count from 0, so with n() at 5 a column of 5 or -1 leaves all three boxes untouched.
    if (column < 0 || column >= g.n()) return;
    g.set_text(Y1Costs::kFC, column, QString::fromStdString(FC));
    g.set_text(Y1Costs::kTC, column, QString::fromStdString(TC));
    g.set_text(Y1Costs::kDiffCost, column, QString::fromStdString(DiffCost));
  }
  void Tick_Other() override { expenses_.chkOther()->setChecked(true); }
  // The expenses screen's close unloads it once the answer is back.
  void Unload_Expenses_Screen() override {}
  void Set_OpProfit_Background(int red, int green, int blue) override {
    // The colour is reduced to a flag: equal components (192, 192, 192) give false, unequal ones
    // (255, 0, 0) give true.
    statpl_.Set_Cost_Strip(!(red == green && green == blue));
  }
  void Show_StatPL() override { statpl_.raise(); }
  void Set_Expenses_Enabled(bool enabled) override { expenses_.setEnabled(enabled); }

 private:
  // Borrowed references: all three objects must outlive the link, which lasts for one
  // Reconcile_Y1Costs call.
  AppState& state_;
  Y1Costs& expenses_;
  StatPLFrm& statpl_;
};

}  // namespace

ReconcileAnswer Reconcile_Y1Costs(AppState& state, Y1Costs& expenses, StatPLFrm& statpl) {
  Y1CostsLink link(state, expenses, statpl);
  // Over the main window: the expenses screen is disabled while it is up.
  switch (Show_Reconcile(state, link, statpl.window())) {
    case 0: return ReconcileAnswer::Continue;
    case 2: return ReconcileAnswer::Other;
    // An unrecognised result also lands here, so it can't pass as Continue or Other.
    default: return ReconcileAnswer::OK;
  }
}

}  // namespace qv

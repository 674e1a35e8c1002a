#pragma once
// The twin schedules behind the other variable and the other fixed expenses
// of the US P&L, for the shown periods: other taxes and duties, the
// statutory ESOP compensation expense, four lines named by the analyst and
// the other expenses of the kind, and their total.
//   frmVarExp "Variable Expenses": StatPLArr us::pl::OthTax_V to OthVarExp,
//     total TotVarExp; the summary's VC cells.
//   frmFixExp_US "Fixed Expenses": us::pl::OthTax_F to OthFixExp and the
//     depreciation and amortisation line DepExpense, total TotFixExp; the
//     summary's FC cells. Beside the
//     depreciation line the box of the statutory depreciation trio
//     showing DepExp_OC (its questions carry Help, topic 29) and "..."
//     (InfoBttn).
// Both are opened modally from the expenses summary. Close, only when
// DataChanged is 1, hands the document the figures typed into each shown
// column and has it work out the total (the summary follows the document),
// then DataChanged := 0 and FileChanged := 1; otherwise it changes nothing. The box is never stored by Close: a press has already
// set the switches.

#include "us_expense_schedule.h"

namespace qv {

class frmVarExp : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmVarExp(AppState& state, ExpenseParent& parent, QWidget* over);

  enum Row : int { kYear, kMonth, kOthTax, kESOPCompExp, kVarExp1, kVarExp2, kVarExp3, kVarExp4, kOthVarExp, kTVC };
};

class frmFixExp_US : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmFixExp_US(AppState& state, ExpenseParent& parent, QWidget* over, ExpenseScheduleLinks links = {});

  enum Row : int {
    kYear, kMonth, kOthTax, kESOPCompExp, kFixExp1, kFixExp2, kFixExp3, kFixExp4, kOthFixExp, kDepExp, kTFC
  };

  QToolButton* InfoBttn() const { return depreciation_info(); }
};

}  // namespace qv

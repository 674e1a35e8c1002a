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

#include "section_grid_rows.h"
#include "us_expense_schedule.h"
#include "us_pl_sections.h"

namespace qv {

// The grid row that shows a line of the section.
constexpr int Variable_Expenses_Grid_Row(int16_t item) { return Section_Grid_Row(us::pl::kVariableExpenses, item) + 1; }

class frmVarExp : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmVarExp(AppState& state, ExpenseParent& parent, QWidget* over);

  // The grid's rows: the year and the months, then the section's lines in their order.
  static constexpr int kYear = 0, kMonth = 1;
  static constexpr int kOthTax = Variable_Expenses_Grid_Row(us::pl::OthTax_V);
  static constexpr int kESOPCompExp = Variable_Expenses_Grid_Row(us::pl::ESOPCompExp_V);
  static constexpr int kVarExp1 = Variable_Expenses_Grid_Row(us::pl::VarExp1);
  static constexpr int kVarExp2 = Variable_Expenses_Grid_Row(us::pl::VarExp2);
  static constexpr int kVarExp3 = Variable_Expenses_Grid_Row(us::pl::VarExp3);
  static constexpr int kVarExp4 = Variable_Expenses_Grid_Row(us::pl::VarExp4);
  static constexpr int kOthVarExp = Variable_Expenses_Grid_Row(us::pl::OthVarExp);
  static constexpr int kTVC = Variable_Expenses_Grid_Row(us::pl::TotVarExp);
};

// The grid row that shows a line of the section.
constexpr int Fixed_Expenses_Grid_Row(int16_t item) { return Section_Grid_Row(us::pl::kFixedExpenses, item) + 1; }

class frmFixExp_US : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmFixExp_US(AppState& state, ExpenseParent& parent, QWidget* over, ExpenseScheduleLinks links = {});

  // The grid's rows: the year and the months, then the section's lines in their order.
  static constexpr int kYear = 0, kMonth = 1;
  static constexpr int kOthTax = Fixed_Expenses_Grid_Row(us::pl::OthTax_F);
  static constexpr int kESOPCompExp = Fixed_Expenses_Grid_Row(us::pl::ESOPCompExp_F);
  static constexpr int kFixExp1 = Fixed_Expenses_Grid_Row(us::pl::FixExp1);
  static constexpr int kFixExp2 = Fixed_Expenses_Grid_Row(us::pl::FixExp2);
  static constexpr int kFixExp3 = Fixed_Expenses_Grid_Row(us::pl::FixExp3);
  static constexpr int kFixExp4 = Fixed_Expenses_Grid_Row(us::pl::FixExp4);
  static constexpr int kOthFixExp = Fixed_Expenses_Grid_Row(us::pl::OthFixExp);
  static constexpr int kDepExp = Fixed_Expenses_Grid_Row(us::pl::DepExpense);
  static constexpr int kTFC = Fixed_Expenses_Grid_Row(us::pl::TotFixExp);

  QToolButton* InfoBttn() const { return depreciation_info(); }
};

}  // namespace qv

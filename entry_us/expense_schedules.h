#pragma once
// What the row buttons cmdButton(0) to cmdButton(8) of the US expenses
// summary (frmExpense) show, waiting, over the summary's dialog `over`; the
// summary is their parent (ExpenseParent), and frmCOGS takes its total into
// the cell of that name of the dialog's grid:
//   0 "Cost of &Sales": frmCOGS_US;
//   1 "Selling, General && &Admin.": frmSellGenAdmin_US;
//   2 "Other &Variable Expenses": frmVarExp;
//   3 "Other &Fixed Expenses": frmFixExp_US;
//   4 "&Pension && Retirement Costs": frmPenRet_US;
//   5 "&Def'd Compensation Costs": frmDefdComp_US;
//   6 "&Other Expenses": frmOthCost_US;
//   7 "Net &Non-Op. Expenses": frmCOGS showing its non-operating expenses;
//   8 "&Unreal.&& Realized Losses": frmUnreal_US.
// The expense schedules hand their figures to the company's document, whose
// totals the summary's group cells follow; the summary then adds its groups
// up again.

#include "app_state.h"
#include "expense_parent.h"
#include "year_column_dialog.h"

namespace qv {

void Open_Expense_Schedule(AppState& state, ExpenseParent& expenses, YearColumnDialog& over, int index);

}  // namespace qv

/*
 * Runs the schedule behind a summary button as a modal dialog, made for that one click and
 * destroyed once exec returns, so nothing kept only in the dialog outlives it.
 */
#include "expense_schedules.h"

#include "deferred_compensation_schedule.h"
#include "pension_retirement_schedule.h"
#include "sell_gen_admin_schedule.h"
#include "three_line_schedule.h"
#include "unrealised_losses_schedule.h"
#include "us_cost_of_sales_schedule.h"
#include "us_other_expenses_schedule.h"
#include "variable_and_fixed_expenses.h"

namespace qv {

namespace {
constexpr int16_t kNonOperatingExpenses = 1;  // frmCOGS's use for the net non-operating expenses
}  // namespace

void Open_Expense_Schedule(AppState& state, ExpenseParent& expenses, YearColumnDialog& over, int index) {
  switch (index) {
    case 0: frmCOGS_US(state, expenses, &over).exec(); break;
    case 1: frmSellGenAdmin_US(state, expenses, &over).exec(); break;
    case 2: frmVarExp(state, expenses, &over).exec(); break;
    case 3: frmFixExp_US(state, expenses, &over).exec(); break;
    case 4: frmPenRet_US(state, expenses, &over).exec(); break;
    case 5: frmDefdComp_US(state, expenses, &over).exec(); break;
    case 6: frmOthCost_US(state, expenses, &over).exec(); break;
    // Unlike the others, frmCOGS is not handed the summary itself, only its grid and its window
    // edit, which may be null.
    case 7: frmCOGS(state, kNonOperatingExpenses, over.grid(), expenses.window_edit()).exec(); break;
    case 8: frmUnreal_US(state, expenses, &over).exec(); break;
    // An index outside 0 to 8 opens nothing.
    default: break;
  }
}

}  // namespace qv

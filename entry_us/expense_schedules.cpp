#include "expense_schedules.h"

#include "expense_schedule_stand_ins.h"
#include "expenses_summary.h"
#include "sell_gen_admin_schedule.h"
#include "three_line_schedule.h"
#include "us_cost_of_sales_schedule.h"
#include "variable_and_fixed_expenses.h"

namespace qv {

namespace {
constexpr int16_t kNonOperatingExpenses = 1;  // frmCOGS's use for the net non-operating expenses
}  // namespace

void Open_Expense_Schedule(AppState& state, frmExpense& expenses, int index) {
  using Cell = ExpenseParent::Cell;
  switch (index) {
    case 0: frmCOGS_US(state, expenses, &expenses).exec(); break;
    case 1: frmSellGenAdmin_US(state, expenses, &expenses).exec(); break;
    case 2: frmVarExp(state, expenses, &expenses).exec(); break;
    case 3: frmFixExp_US(state, expenses, &expenses).exec(); break;
    case 4: Stand_In_Expense_Schedule(state, expenses, "frmPenRet_US", Cell::PenRetCost, &expenses); break;
    case 5: Stand_In_Expense_Schedule(state, expenses, "frmDefdComp_US", Cell::DefComp, &expenses); break;
    case 6: Stand_In_Expense_Schedule(state, expenses, "frmOthCost_US", Cell::OC, &expenses); break;
    case 7: frmCOGS(state, kNonOperatingExpenses, expenses.grid()).exec(); break;
    case 8: Stand_In_Expense_Schedule(state, expenses, "frmUnreal_US", Cell::UnrealRealLoss, &expenses); break;
    default: break;
  }
}

}  // namespace qv

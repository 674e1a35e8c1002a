#pragma once
// Stand-ins for the schedules of the US statutory P&L screen that are not in
// this build yet. Each shows the schedule's placeholder window, waiting, and
// on Close does through the parent what the schedule's close does when
// nothing was changed in it, so the screen goes on as it will then. A
// stand-in is removed when its schedule is built (us_pl_schedules.cpp).

#include <string>

#include <QWidget>

#include "app_state.h"
#include "statpl_us_parent.h"

namespace qv {

// frmSales_US: nothing more; the screen refreshes its sales and expenses.
void Stand_In_Sales(AppState& state, StatPLUSParent& parent, QWidget* over);

// frmExpense: the strip coloured from the expenses' agreement, every shown
// column recomputed, the focus to Year(0).
void Stand_In_Expenses(AppState& state, StatPLUSParent& parent, QWidget* over);

// A schedule whose total stands in one cell of the screen (frmOthInc_US row
// 136, frmInterest_US 149, frmDiscontOp 181, frmExtItems_US 194): every shown
// column's cell takes the period's stored total ("###,###,##0") and is
// recomputed.
void Stand_In_Total_Schedule(AppState& state, StatPLUSParent& parent, const std::string& form_name,
                             StatPLUSParent::PLCell cell, QWidget* over);

}  // namespace qv

#pragma once
// Stand-ins for the schedules of the US expenses summary that are not in
// this build yet: pension and retirement costs (frmPenRet_US), deferred
// compensation (frmDefdComp_US), other expenses (frmOthCost_US) and
// unrealised and realised losses (frmUnreal_US). Each shows the schedule's
// placeholder window, waiting, and on Close writes through the summary what
// the schedule hands it when nothing was changed: every shown column's group
// cell takes the period's stored total ("###,###,##0"). A stand-in is
// removed when its schedule is built (expense_schedules.cpp).

#include <string>

#include <QWidget>

#include "app_state.h"
#include "expense_parent.h"

namespace qv {

// `cell` is one of the summary's nine group cells.
void Stand_In_Expense_Schedule(AppState& state, ExpenseParent& parent, const std::string& form_name,
                               ExpenseParent::Cell cell, QWidget* over);

}  // namespace qv

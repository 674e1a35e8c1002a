/*
 * Routes a P&L button: the income schedules try first, and index 1 left unhandled opens the
 * expenses summary.
 */
#include "us_pl_schedules.h"

#include "expenses_summary.h"
#include "us_income_schedules.h"

namespace qv {

void Open_US_PL_Schedule(AppState& state, StatPLUSParent& parent, int index, QWidget* over) {
  if (Open_US_Income_Schedule(state, parent, index, over)) return;
  if (index == 1) Show_Expenses_Summary(state, parent, over);
}

}  // namespace qv

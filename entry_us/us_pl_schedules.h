#pragma once
// What the row buttons cmdBttn(0) to cmdBttn(5) of the US statutory P&L
// screen open, over the screen, with the screen as their parent:
//   0 "&Sales": the sales schedule frmSales_US, waited for (the screen then
//     shows its expenses from the cost-reconciliation record itself);
//   1 "Less Ex&penses": the expenses screen frmExpense, beside the screen;
//   2 "Other &Income": the other-income schedule frmOthInc_US, beside;
//   3 "Net Interest Exp.": the interest schedule frmInterest_US, beside;
//   4 "Discont.Oper's Inc.": the discontinued-operations schedule
//     frmDiscontOp, beside;
//   5 "Net Extraord. Income": the extraordinary-income schedule
//     frmExtItems_US, waited for.
// A schedule beside the screen keeps the main window disabled while it is
// open. Every one goes through the company's document, which the screen
// follows; none writes text into the screen's cells.
//
// The income-side schedules are in us_income_schedules.h.

#include <QWidget>

#include "app_state.h"
#include "statpl_us_parent.h"

namespace qv {

void Open_US_PL_Schedule(AppState& state, StatPLUSParent& parent, int index, QWidget* over);

}  // namespace qv

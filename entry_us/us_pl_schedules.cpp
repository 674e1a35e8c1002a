#include "us_pl_schedules.h"

#include "expenses_summary.h"
#include "schedule_stand_ins.h"
#include "us_income_schedules.h"

namespace qv {

void Open_US_PL_Schedule(AppState& state, StatPLUSParent& parent, int index, QWidget* over) {
  if (Open_US_Income_Schedule(state, parent, index, over)) return;
  switch (index) {
    case 0: Stand_In_Sales(state, parent, over); break;
    case 1: Show_Expenses_Summary(state, parent, over); break;
    case 2: Stand_In_Total_Schedule(state, parent, "frmOthInc_US", StatPLUSParent::PLCell::OthInc, over); break;
    case 3: Stand_In_Total_Schedule(state, parent, "frmInterest_US", StatPLUSParent::PLCell::NetInt, over); break;
    case 4:
      Stand_In_Total_Schedule(state, parent, "frmDiscontOp", StatPLUSParent::PLCell::DiscontOpInc, over);
      break;
    case 5:
      Stand_In_Total_Schedule(state, parent, "frmExtItems_US", StatPLUSParent::PLCell::NetExtInc, over);
      break;
    default: break;
  }
}

}  // namespace qv

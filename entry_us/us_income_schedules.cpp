/*
 * Maps a P&L row button to its schedule and runs the opening inside the command boundary.
 * Waited-for dialogs live on the stack until exec returns; those beside the screen are allocated
 * and delete themselves on close.
 */
#include "us_income_schedules.h"

#include "command_boundary.h"
#include "discontinued_operations_schedule.h"
#include "us_ext_items_schedule.h"
#include "us_interest_schedule.h"
#include "us_other_income_schedule.h"
#include "us_sales_schedule.h"

namespace qv {

bool Open_US_Income_Schedule(AppState& state, StatPLUSParent& parent, int index, QWidget* over) {
  switch (index) {
    case 0: Run_At_Command_Boundary([&] { frmSales_US(state, parent, over).exec(); }); return true;
    case 2: Run_At_Command_Boundary([&] { Show_Beside(new frmOthInc_US(state, parent, over)); }); return true;
    case 3: Run_At_Command_Boundary([&] { Show_Beside(new frmInterest_US(state, parent, over)); }); return true;
    case 4: Run_At_Command_Boundary([&] { Show_Beside(new frmDiscontOp(state, parent, over)); }); return true;
    case 5: Run_At_Command_Boundary([&] { frmExtItems_US(state, parent, over).exec(); }); return true;
    // Index 1 also lands here; true means only that the index has a schedule.
    default: return false;
  }
}

}  // namespace qv

/*
 * Builds the schedule from the single section us::pl::kSellGenAdmin, which supplies both the grid
 * rows and the lines handed to USExpenseSchedule, so the two agree.
 */
#include "sell_gen_admin_schedule.h"

#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

std::vector<GridRow> sell_gen_admin_rows() { return Period_Schedule_Grid_Rows(us::pl::kSellGenAdmin, false, "Year"); }

}  // namespace

// The base gets the edit from parent.window_edit(); none is created here.
frmSellGenAdmin_US::frmSellGenAdmin_US(AppState& state, ExpenseParent& parent, QWidget* over)
    : USExpenseSchedule(state, sell_gen_admin_rows(), CloseSequence::Plain, us::pl::kSellGenAdmin, over, {},
                        parent.window_edit()) {
  set_design("frmSellGenAdmin_US", "Selling, General & Administrative", 3060, 3150);
  Load();
}

}  // namespace qv

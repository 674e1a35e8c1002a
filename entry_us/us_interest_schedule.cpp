#include "us_interest_schedule.h"

#include "company_document.h"
#include "number_format.h"
#include "section_binding.h"
#include "statement_section_model.h"
#include "us_rows.h"
#include "year_column_binding.h"

namespace qv {
namespace {

// The grid rows of the section with the screen's design: the year heading
// "YEAR" on dark blue above the lines.
std::vector<GridRow> net_interest_grid_rows() {
  std::vector<GridRow> rows = Period_Schedule_Grid_Rows(us::pl::kNetInterest, false, "YEAR");
  rows[0].back_colour = kColourDarkBlue;
  return rows;
}

}  // namespace

frmInterest_US::frmInterest_US(AppState& state, StatPLUSParent& parent, QWidget* over)
    : USSectionSchedule(state, us::pl::kNetInterest, net_interest_grid_rows(), CloseSequence::Guarded, over,
                        Showing::Beside, parent) {
  set_design("frmInterest_US", "Net Interest Expense", 2700, 3165);
  add_box(0, state.engine.Switches.CapInt, kCapInt, "chkCapInt");
  Load();
}

void frmInterest_US::Calc_TotInt(int col) { section_.show_worked_out(grid(), col); }

}  // namespace qv

/*
 * Puts the pension cost section on the shared expense schedule and adds a frame that chooses where
 * the net cost goes. The stored switch sets the frame after the load, and finish_close writes the
 * choice back.
 */
#include "pension_retirement_schedule.h"

#include <array>

#include <QRadioButton>

#include "allocation_options.h"
#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

std::vector<GridRow> pension_retirement_rows() {
  return Period_Schedule_Grid_Rows(us::pl::kPensionRetirement, false, "YEAR");
}

}  // namespace

frmPenRet_US::frmPenRet_US(AppState& state, ExpenseParent& parent, QWidget* over)
    : USExpenseSchedule(state, pension_retirement_rows(), CloseSequence::Plain, us::pl::kPensionRetirement, over, {},
                        parent.window_edit()) {
  set_design("frmPenRet_US", "Pension & Retirement Costs", 3150, 3285);
  frame_ = add_expense_allocation("Allocate Net Pension && Retirement Cost to...");
  // Any choice the analyst makes marks the screen edited.
  frame_->pressed = [this] { this->state().company.DataChanged = 1; };
  Load();
  show_allocation(*frame_, state.engine.Switches.PenRetAlloc);
}

QRadioButton* frmPenRet_US::Option1(int index) const { return frame_->option(index); }

// A press on the options only marks DataChanged; the choice itself reaches PenRetAlloc here,
// whether or not it was altered.
void frmPenRet_US::finish_close() { state().engine.Switches.PenRetAlloc = frame_->value(); }

}  // namespace qv

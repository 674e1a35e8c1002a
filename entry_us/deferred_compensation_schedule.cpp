/*
 * Sets up the schedule on the shared expense-schedule base, adding a switch box on the interest
 * row and an allocation frame. The constructor creates both before Load and shows the allocation
 * from its switch afterwards. On closing, finish_close carries both back into the engine's
 * switches.
 */
#include "deferred_compensation_schedule.h"

#include <QCheckBox>
#include <QRadioButton>

#include "allocation_options.h"
#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr int kDefCompCaptionWidth = 2400;  // twips
constexpr int kDefCompBoxLeft = 2490;       // twips, chkInterest left of the first interest cell

std::vector<GridRow> deferred_compensation_rows() {
  return Period_Schedule_Grid_Rows(us::pl::kDeferredCompensation, false, "Year");
}

}  // namespace

frmDefdComp_US::frmDefdComp_US(AppState& state, ExpenseParent& parent, QWidget* over)
    : USExpenseSchedule(state, deferred_compensation_rows(), CloseSequence::Guarded, us::pl::kDeferredCompensation,
                        over, {}, parent.window_edit()) {
  set_design("frmDefdComp_US", "Deferred Compensation Costs", kDefCompCaptionWidth, kDefCompBoxLeft + 330);
  chkInterest_ = add_switch_box("chkInterest", state.engine.Switches.DefCompLiab_CL, kInterest);
  place_on_row(chkInterest_, kInterest, kDefCompBoxLeft, 270);
  frame_ = add_expense_allocation("Allocate Total Deferred Compensation Cost to...");
  Load();
  show_allocation(*frame_, state.engine.Switches.DefCompAlloc);
}

QRadioButton* frmDefdComp_US::Option1(int index) const { return frame_->option(index); }

// The box and the allocation, on every close.
void frmDefdComp_US::finish_close() {
  Save_Switch_Boxes();
  // The frame is given only the switch's value when shown, so the choice has to be copied back
  // here or it would be lost.
  state().engine.Switches.DefCompAlloc = frame_->value();
}

}  // namespace qv

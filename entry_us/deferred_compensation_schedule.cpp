#include "deferred_compensation_schedule.h"

#include <QCheckBox>
#include <QRadioButton>

#include "adjustment_commands.h"
#include "allocation_options.h"
#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr int kDefCompCaptionWidth = 2400;  // twips
constexpr int kDefCompBoxLeft = 2490;       // twips, chkInterest left of the first interest cell

std::vector<GridRow> deferred_compensation_rows() {
  auto rows = Period_Schedule_Grid_Rows(us::pl::kDeferredCompensation, false, "Year");
  return rows;
}

}  // namespace

frmDefdComp_US::frmDefdComp_US(AppState& state, ExpenseParent& parent, QWidget* over)
    : USExpenseSchedule(state, deferred_compensation_rows(), CloseSequence::Guarded, us::pl::kDeferredCompensation,
                        over, {}, parent.window_edit()) {
  setObjectName("frmDefdComp_US");
  setWindowTitle("Deferred Compensation Costs");
  grid().set_caption_width(kDefCompCaptionWidth);
  grid().set_first_column_left(kDefCompBoxLeft + 330);
  chkInterest_ = add_switch_box("chkInterest", state.engine.Switches.DefCompLiab_CL, kInterest);
  place_on_row(chkInterest_, kInterest, kDefCompBoxLeft, 270);
  frame_ = new AllocationOptions("Allocate Total Deferred Compensation Cost to...", "Option1", "Variable Expenses",
                                 "Fixed Expenses", this);
  frame_->setObjectName("Frame1");
  add_below_grid(frame_);
  grid().add_trailing_control(Option1(0));
  grid().add_trailing_control(Option1(1));
  Load();
  frame_->show_switch(state.engine.Switches.DefCompAlloc);
  // The allocation belongs to the locked set.
  frame_->setEnabled(!is_true(Is_Adjustment_Locked(state.company)));
}

QRadioButton* frmDefdComp_US::Option1(int index) const { return frame_->option(index); }

// The box and the allocation, on every close.
void frmDefdComp_US::finish_close() {
  Save_Switch_Boxes();
  state().engine.Switches.DefCompAlloc = frame_->value();
}

}  // namespace qv

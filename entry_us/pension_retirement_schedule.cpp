#include "pension_retirement_schedule.h"

#include <array>

#include <QRadioButton>

#include "adjustment_commands.h"
#include "allocation_options.h"
#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

std::vector<GridRow> pension_retirement_rows() {
  auto rows = Period_Schedule_Grid_Rows(us::pl::kPensionRetirement, false, "YEAR");
  return rows;
}

}  // namespace

frmPenRet_US::frmPenRet_US(AppState& state, ExpenseParent& parent, QWidget* over)
    : USExpenseSchedule(state, pension_retirement_rows(), CloseSequence::Plain, us::pl::kPensionRetirement, over, {},
                        parent.window_edit()) {
  setObjectName("frmPenRet_US");
  setWindowTitle("Pension & Retirement Costs");
  grid().set_caption_width(3150);
  grid().set_first_column_left(3285);
  frame_ = new AllocationOptions("Allocate Net Pension && Retirement Cost to...", "Option1", "Variable Expenses",
                                 "Fixed Expenses", this);
  frame_->setObjectName("Frame1");
  // Any choice the analyst makes marks the screen edited.
  frame_->pressed = [this] { this->state().company.DataChanged = 1; };
  add_below_grid(frame_);
  grid().add_trailing_control(Option1(0));
  grid().add_trailing_control(Option1(1));
  Load();
  frame_->show_switch(state.engine.Switches.PenRetAlloc);
  // The allocation belongs to the locked set.
  frame_->setEnabled(!is_true(Is_Adjustment_Locked(state.company)));
}

QRadioButton* frmPenRet_US::Option1(int index) const { return frame_->option(index); }

void frmPenRet_US::finish_close() { state().engine.Switches.PenRetAlloc = frame_->value(); }

}  // namespace qv

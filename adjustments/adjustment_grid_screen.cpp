/*
 * Carries a year-grid screen from opening to close. load shows it, save_details stores the columns
 * and then the switches, CommittHandler adds the recalculation and the changed flags, and
 * Form_QueryUnload commits first when DataChanged is 1. The derived screen must set grid_ before
 * load, which dereferences it, and supplies the display and store steps. A refused cell travels
 * back as false along this path, and commit and unload hand that result to Refuse_Unless.
 */
#include "adjustment_grid_screen.h"

#include <utility>

#include <QCheckBox>
#include <QLineEdit>

#include "adjustment_commands.h"
#include "busy_cursor.h"
#include "command_boundary.h"
#include "entry_refused.h"
#include "refusal.h"
#include "screen_scroll_area.h"
#include "vb_bool.h"

namespace qv {

AdjustmentGridScreen::AdjustmentGridScreen(AppState& state, std::function<void(AppState&)> recalculate, QWidget* parent)
    : QWidget(parent), state_(state), recalculate_(std::move(recalculate)), aus_(state.company.CurrCountry == "AUS") {}

void AdjustmentGridScreen::load(ScreenCode code) {
  Fill_With_Scroll_Area(*this, grid_);

  // Form_Load
  state_.company.CurrScreenType = code;
  grid_->Display_TextBoxes();
  Display_Details();
  Enable_Switch_Boxes(!is_true(Is_Adjustment_Locked(state_.company)));
}

void AdjustmentGridScreen::mark_edited_by(QCheckBox* box) {
  connect(box, &QCheckBox::clicked, this, [this] { state_.company.DataChanged = 1; });
}

bool AdjustmentGridScreen::refuse_first_cell(const std::function<bool(int row, int col)>& refused,
                                             const std::string& reason) {
  if (grid_->refuse_if_bad_cell()) return true;
  // Walks all rows of one column before the next: with k() = 3, pos 4 is row 1 of column 1.
  for (int pos = 0; pos < grid_->k() * grid_->n(); ++pos) {
    const int r = pos % grid_->k();
    const int c = pos / grid_->k();
    if (!refused(r, c)) continue;
    Refuse_Entry(grid_->cell(r, c), reason);
    grid_->cell(r, c)->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return false;
}

bool AdjustmentGridScreen::leave_cell(int row, int col, bool (*accepts)(std::string_view), const char* rule) {
  const std::string text = grid_->text(row, col).toStdString();
  if (is_blank_entry(text)) {
    grid_->set_text(row, col, "0");
    return true;
  }
  if (accepts(text)) {
    Clear_Refusal(grid_->cell(row, col));
    return true;
  }
  Refuse_Entry(grid_->cell(row, col), rule);
  return false;
}

bool AdjustmentGridScreen::save_details() {
  // Checked before the first store, so a refusal leaves the table untouched.
  if (refuse_if_bad_cell()) return false;
  HourglassGuard hourglass;
  for (int i = 0; i < grid_->n(); ++i) store_column(i);
  store_switches();
  return true;
}

bool AdjustmentGridScreen::CommittHandler() {
  if (!save_details()) return false;
  HourglassGuard hourglass;
  Run_At_Command_Boundary([&] { recalculate_(state_); });
  state_.company.DataChanged = 0;
  state_.company.FileChanged = 1;
  return true;
}

bool AdjustmentGridScreen::Form_QueryUnload() {
  // An unedited screen skips the commit, so it closes without a recalculation and cannot be
  // refused.
  if (state_.company.DataChanged == 1 && !CommittHandler()) return false;
  state_.company.FormUnloaded = kTrue;
  return true;
}

void AdjustmentGridScreen::commit(AppState&) { Refuse_Unless(CommittHandler()); }

void AdjustmentGridScreen::unload(AppState&) { Refuse_Unless(Form_QueryUnload()); }

}  // namespace qv

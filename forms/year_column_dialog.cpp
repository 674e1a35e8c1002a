#include "year_column_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "adjustment_commands.h"
#include "busy_cursor.h"
#include "event_boundary.h"
#include "form_helpers.h"

namespace qv {

YearColumnDialog::YearColumnDialog(AppState& state, std::vector<GridRow> rows, CloseSequence sequence,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      sequence_(sequence),
      grid_(new YearColumnGrid(state, std::move(rows), this)),
      cmdClose_(new QPushButton("&Close", this)) {
  setModal(true);
  cmdClose_->setObjectName("cmdClose");
  cmdClose_->setAutoDefault(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_);
  layout->addWidget(cmdClose_, 0, Qt::AlignRight);
  // Whatever the close meets that it does not refuse itself is reported at
  // the command boundary, and the dialog stays with what was typed.
  connect(cmdClose_, &QPushButton::clicked, this, [this] { Run_Event_At_Command_Boundary([this] { cmdClose_Click(); }); });
  grid_->set_hooks({.recompute_column = [this](int col) { recompute_column(col); }});
}

void YearColumnDialog::set_design(const char* name, const QString& title, int caption_width, int first_column_left) {
  setObjectName(name);
  setWindowTitle(title);
  grid_->set_caption_width(caption_width);
  grid_->set_first_column_left(first_column_left);
}

QCheckBox* YearColumnDialog::add_switch_box(const std::string& name, int16_t& switch_value, int row,
                                            bool lock_exempt) {
  auto* box = new QCheckBox(grid_);
  box->setObjectName(QString::fromStdString(name));
  QWidget* caption = grid_->caption(row);
  const int x = caption ? caption->geometry().right() + 2 : 0;
  const int top = grid_->row_top(row);
  const int y = grid_->cell(row, 0) ? grid_->cell(row, 0)->y() : twips_to_pixels(*grid_, top);
  box->move(x, y);
  box->show();
  // Any change the analyst makes, by mouse or keyboard, marks the screen edited.
  connect(box, &QCheckBox::clicked, this, [this] { state_.company.DataChanged = 1; });
  boxes_.push_back({box, &switch_value, lock_exempt});
  grid_->add_trailing_control(box);
  return box;
}

void YearColumnDialog::close_in_tab_order() {
  if (close_in_order_) return;
  grid_->add_trailing_control(cmdClose_);
  close_in_order_ = true;
}

void YearColumnDialog::Load() {
  marks_.emplace(state_);
  prepare();
  close_in_tab_order();
  grid_->Display_TextBoxes();
  display();
  Set_Form_Size(state_.company, *this);  // once the columns are there
  grid_->Reset_Navigation_Bounds();
  Display_Switch_Boxes();
  const bool locked = is_true(Is_Adjustment_Locked(state_.company));
  for (const SwitchBox& b : boxes_) b.box->setEnabled(!locked || b.lock_exempt);
}

void YearColumnDialog::Display_Switch_Boxes() {
  for (const SwitchBox& b : boxes_) b.box->setChecked(*b.value != 0);
}

void YearColumnDialog::Save_Switch_Boxes() {
  for (const SwitchBox& b : boxes_) *b.value = b.box->isChecked() ? 1 : 0;
}

bool YearColumnDialog::store_and_push_all() {
  // Every column is worked out before any is stored: a total beyond the
  // 32-bit range keeps the dialog open with the typed figures as they are.
  for (int c = 0; c < grid_->n(); ++c)
    if (!grid_->Recompute_Column(c)) return false;
  // A total the store reaches beyond the section (a statement's total, the
  // retained profit carried into later periods) is refused the same way:
  // the column stays as typed, the columns before it are stored.
  for (int c = 0; c < grid_->n(); ++c) {
    const bool stored = grid_->run_guarded(
        [this, c] {
          store_column(c, grid_->period(c));
          push_column(c);
        },
        c);
    if (!stored) return false;
  }
  Save_Switch_Boxes();
  return true;
}

bool YearColumnDialog::cmdClose_Click() {
  if (grid_->refuse_if_bad_cell()) return false;
  {
    HourglassGuard hourglass;
    CompanyState& company = state_.company;
    switch (sequence_) {
      case CloseSequence::Section:
        // A refused column leaves those before it stored.
        company.DataChanged = 1;
        if (!store_and_push_all()) return false;
        break;
      case CloseSequence::Guarded:
        if (company.DataChanged == 1 || grid_->has_typing()) {
          if (!store_and_push_all()) return false;
          company.DataChanged = 0;
          company.FileChanged = 1;
        }
        break;
      case CloseSequence::Plain:
        if (!store_and_push_all()) return false;
        break;
    }
    finish_close();
    if (marks_) marks_->done();
  }
  Unload();
  return true;
}

void YearColumnDialog::Unload() {
  closing_ = true;
  done(QDialog::Accepted);
  close();
}

void YearColumnDialog::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

}  // namespace qv

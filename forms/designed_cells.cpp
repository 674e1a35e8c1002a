/*
 * Runs the entry cells of a dialog through one event filter, which passes each cell's keys and its
 * leaving to the handlers it was added with. One map finds a cell's position and handlers from its
 * box, the other finds the box from its position. A refused cell gets its focus back from a zero
 * timer, and refocusing_ holds off other checks until then. The free functions build cells and
 * headings, clear options and round figures.
 */
#include "designed_cells.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "form_helpers.h"
#include "number_format.h"
#include "year_column_grid.h"

namespace qv {

void DesignedCells::add(QLineEdit* box, int position, KeyHandler keys, LeaveCheck leave) {
  cells_[box] = Entry{position, std::move(keys), std::move(leave)};
  // A cell at -1 stays out of positions_, so at and focus cannot reach it, though its keys and
  // check still work.
  if (position >= 0) positions_[position] = box;
  box->installEventFilter(this);
}

bool DesignedCells::leave(QLineEdit* box) {
  auto it = cells_.find(box);
  if (it == cells_.end() || !it->second.leave) return true;
  if (it->second.leave(*box)) return true;
  refocus_later(box);
  return false;
}

QLineEdit* DesignedCells::at(int position) const {
  auto it = positions_.find(position);
  return it == positions_.end() ? nullptr : it->second;
}

int DesignedCells::position_of(const QObject* box) const {
  auto it = cells_.find(box);
  return it == cells_.end() ? -1 : it->second.position;
}

bool DesignedCells::focus(int position) {
  QLineEdit* box = at(position);
  if (!box || !box->isEnabled()) return false;
  box->setFocus(Qt::OtherFocusReason);
  return true;
}

bool DesignedCells::eventFilter(QObject* watched, QEvent* event) {
  auto it = cells_.find(watched);
  if (it == cells_.end()) return QObject::eventFilter(watched, event);
  auto* box = static_cast<QLineEdit*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
      // True ends the key here; false, also for a cell without a handler, lets the box edit its
      // text.
      return it->second.keys && it->second.keys(*box, *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
      Select_TextBox_Text_Later(*box);
      break;
    case QEvent::FocusOut: {
      if (!Leaves_TextBox(*event)) break;
      if (refocusing_) break;  // a refused cell is taking its focus back
      leave(box);
      break;
    }
    default: break;
  }
  return false;
}

void DesignedCells::refocus_later(QLineEdit* box) {
  refocusing_ = box;
  // Waits for the event loop, so that the focus change now under way is finished before the focus
  // is moved back.
  QTimer::singleShot(0, box, [this, box] {
    box->setFocus(Qt::OtherFocusReason);
    // Cleared only after setFocus, which makes the cell in between lose the focus at once; its
    // check must not run for that.
    refocusing_ = nullptr;
  });
}

void clear_options(std::initializer_list<QRadioButton*> options) {
  for (QRadioButton* o : options) {
    // While it is auto-exclusive, the checked button of a group cannot be unchecked, so this is
    // lifted for the change.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
}

QLineEdit* make_cell(QWidget* parent, const QString& name, int k) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString("%1_%2").arg(name).arg(k));
  box->setAlignment(Qt::AlignRight);
  // Wide enough for the widest amount, in bold as the totals show it.
  const QFont font = box->font();
  QFont bold = font;
  bold.setBold(true);
  box->setFont(bold);
  const int widest = width_to_show(*box, kWidestAmount);
  box->setFont(font);
  box->setMinimumWidth(std::max(80, widest));
  return box;
}

QLabel* make_heading(QWidget* parent, const char* colour) {
  auto* l = new QLabel(parent);
  l->setAlignment(Qt::AlignCenter);
  l->setAutoFillBackground(true);
  l->setStyleSheet(QString("background-color: %1; color: white;").arg(colour));
  return l;
}

std::optional<int16_t> whole16(double v) {
  // Rounding comes before the range test: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
  // and gives nothing.
  const double r = round_half_even(v);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<int16_t>(r);
}

}  // namespace qv

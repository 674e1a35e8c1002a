/*
 * Stacks two arrow buttons without a gap and forwards their clicks as the widget's own signals.
 */
#include "spin_button.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* b : {up_, down_}) {
    b->setFixedSize(16, 11);
    // While an arrow is held down, clicked repeats, so one long press reports many steps.
    b->setAutoRepeat(true);
    layout->addWidget(b);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  connect(up_, &QToolButton::clicked, this, &SpinButton::SpinUp);
  connect(down_, &QToolButton::clicked, this, &SpinButton::SpinDown);
}

}  // namespace qv

/*
 * Builds a pair of radio buttons and converts between their selection and a switch value.
 */
#include "allocation_options.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {

AllocationOptions::AllocationOptions(const QString& title, const QString& options_name, const QString& first,
                                     const QString& second, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  auto* layout = new QVBoxLayout(this);
  const QString captions[] = {first, second};
  for (int i = 0; i < 2; ++i) {
    options_[i] = new QRadioButton(captions[i], this);
    options_[i]->setObjectName(QString("%1_%2").arg(options_name).arg(i));
    group_->addButton(options_[i], i);
    layout->addWidget(options_[i]);
  }
  options_[0]->setChecked(true);  // as designed, until the switch is shown
  // buttonClicked is not sent by setChecked, so show_switch never gets here. `pressed` is tested
  // at each click, so it may be set after construction or left empty.
  connect(group_, &QButtonGroup::buttonClicked, this, [this] {
    if (pressed) pressed();
  });
}

// A value of 3 selects the second option, and value() then reads it back as 1.
void AllocationOptions::show_switch(int16_t value) { options_[value != 0 ? 1 : 0]->setChecked(true); }

int16_t AllocationOptions::value() const { return options_[0]->isChecked() ? 0 : 1; }

}  // namespace qv

#pragma once
// A frame holding the pair of option buttons that shows an allocation
// switch of the US expense schedules: the first option stands for 0, the
// second for any other value; the pair is read back as 0 or 1. Selecting
// from the switch runs no handler: only the analyst's own presses (mouse or
// keyboard) reach `pressed`.

#include <cstdint>
#include <functional>

#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

namespace qv {

class AllocationOptions : public QGroupBox {
  Q_OBJECT

 public:
  // `title` and the captions as the screen names them ("&&" shows one "&");
  // the options are named `options_name`_0 and _1.
  AllocationOptions(const QString& title, const QString& options_name, const QString& first, const QString& second,
                    QWidget* parent);

  QRadioButton* option(int index) const { return options_[index != 0 ? 1 : 0]; }

  // Selects the option of a switch value.
  void show_switch(int16_t value);
  // 0 while the first option is selected, else 1.
  int16_t value() const;

  // Called after each press of an option by the analyst.
  std::function<void()> pressed{};

 private:
  QButtonGroup* group_;
  QRadioButton* options_[2]{};
};

}  // namespace qv

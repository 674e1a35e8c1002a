#pragma once
// A spin button: an up arrow above a down arrow, with no value of its own.
// Each press reports SpinUp or SpinDown; the screen decides what it steps.

#include <QWidget>

class QToolButton;

namespace qv {

class SpinButton : public QWidget {
  Q_OBJECT
 public:
  explicit SpinButton(QWidget* parent = nullptr);
  QToolButton* up_arrow() const { return up_; }
  QToolButton* down_arrow() const { return down_; }

 signals:
  void SpinUp();
  void SpinDown();

 private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace qv

#pragma once
// A modal dialog whose only exits are its own buttons: no close box, and
// neither Escape nor the window system's close request ends it.

#include <QDialog>

class QCloseEvent;

namespace qv {

class ButtonOnlyDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ButtonOnlyDialog(QWidget* parent = nullptr);
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace qv

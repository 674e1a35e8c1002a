/*
 * CustomizeWindowHint turns off the default title bar buttons, and an ignored close request leaves
 * the dialog open.
 */
#include "dialog_frame.h"

#include <QCloseEvent>

namespace qv {

ButtonOnlyDialog::ButtonOnlyDialog(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
}

void ButtonOnlyDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace qv

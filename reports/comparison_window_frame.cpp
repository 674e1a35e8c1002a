/*
 * Sets up a window without a parent, with its name, caption and a help topic chosen once at
 * construction, and answers F1 with that topic while other keys go on to QWidget.
 */
#include "comparison_window_frame.h"

#include <QKeyEvent>

#include "notifier.h"

namespace qv {

ComparisonWindowFrame::ComparisonWindowFrame(const CompanyState& company, const char* form_name, const char* caption)
    : QWidget(nullptr, Qt::Window), company_(company) {
  setObjectName(form_name);
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_QuitOnClose, false);
  setProperty("HelpContextID", company.CurrCountry == "AUS" ? 81 : 86);
}

void ComparisonWindowFrame::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    show_help(company_.HelpFileName, property("HelpContextID").toInt());
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace qv

#include "valuation_tab.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "valuation_shell.h"

namespace qv {

ValuationTab::ValuationTab(ValuationShell& shell)
    : shell_(shell), session_(shell.session()), state_(shell.state()), view_(shell.view()) {}

bool ValuationTab::eventFilter(QObject* watched, QEvent* event) {
  if (screen_closing_) return QWidget::eventFilter(watched, event);
  return tab_event(watched, event);
}

void ValuationTab::keep_text(QLineEdit& box, std::string& kept) {
  kept = box.text().toStdString();
  connect(&box, &QLineEdit::textChanged, this, [this, &kept](const QString& text) {
    if (!screen_closing_) kept = text.toStdString();
  });
}

void ValuationTab::keep_checked(QAbstractButton& option, bool& kept) {
  kept = option.isChecked();
  connect(&option, &QAbstractButton::toggled, this, [this, &kept](bool checked) {
    if (!screen_closing_) kept = checked;
  });
}

bool ValuationTab::tab_event(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }

}  // namespace qv

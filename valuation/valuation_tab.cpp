#include "valuation_tab.h"

#include <QLineEdit>

#include "valuation_shell.h"

namespace qv {

ValuationTab::ValuationTab(ValuationShell& shell)
    : shell_(shell), session_(shell.session()), state_(shell.state()), view_(shell.view()) {}

bool ValuationTab::eventFilter(QObject* watched, QEvent* event) {
  if (screen_closing_) return QWidget::eventFilter(watched, event);
  return tab_event(watched, event);
}

bool ValuationTab::tab_event(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }

bool ValuationTab::wacc_limit_refuses(float w, QLineEdit& box) {
  if (!shell_.wacc_limit_refuses(w)) return false;
  box.clear();
  box.setFocus();
  return true;
}

}  // namespace qv

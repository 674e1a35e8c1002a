#include "valuation_tab.h"

#include "valuation_shell.h"

namespace qv {

ValuationTab::ValuationTab(ValuationShell& shell)
    : shell_(shell), session_(shell.session()), state_(shell.state()), view_(shell.view()) {}

bool ValuationTab::eventFilter(QObject* watched, QEvent* event) {
  if (screen_closing_) return QWidget::eventFilter(watched, event);
  return tab_event(watched, event);
}

bool ValuationTab::tab_event(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }

}  // namespace qv

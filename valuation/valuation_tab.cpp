#include "valuation_tab.h"

#include <QLineEdit>

#include "valuation_screen.h"

namespace qv {

ValuationTab::ValuationTab(frmValHist& shell)
    : shell_(shell), session_(shell), state_(shell.state()), view_(shell.view()) {}

bool ValuationTab::eventFilter(QObject* watched, QEvent* event) {
  if (screen_closing_) return QWidget::eventFilter(watched, event);
  return tab_event(watched, event);
}

bool ValuationTab::tab_event(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }

void ValuationTab::on_event(const std::function<void()>& handler) { shell_.on_event(handler); }
void ValuationTab::screen_work(const std::function<void()>& body) { shell_.screen_work(body); }
void ValuationTab::rethrow_pending() { shell_.rethrow_pending(); }
void ValuationTab::select_entry(QComboBox& list, int index) { shell_.select_entry(list, index); }
void ValuationTab::select_option(QAbstractButton& option) { shell_.select_option(option); }
void ValuationTab::set_ticked(QCheckBox& box, bool ticked) { shell_.set_ticked(box, ticked); }
const Cell& ValuationTab::valuation_cell(int item, int col) const { return shell_.valuation_cell(item, col); }

bool ValuationTab::wacc_limit_refuses(float w, QLineEdit& box) {
  if (!shell_.wacc_limit_refuses(w)) return false;
  box.clear();
  box.setFocus();
  return true;
}

}  // namespace qv

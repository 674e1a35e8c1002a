#pragma once
// What every tab of the valuation screen is: its page on the screen's tab
// control, over the screen (frmValHist) and its session. A tab owns its
// widgets (private to its class) and its handlers; it reaches another tab
// only through the session or the screen. Its handlers run through the
// screen's command boundary, and selections it makes from code run their
// handlers as the analyst's picks do (see frmValHist).

#include <QWidget>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qv {

struct AppState;
class Cell;
class MainWindowView;
class frmValHist;
struct ValuationSession;

namespace testing {
// Reaches a tab's widgets for the tests (valuation_test_support.h).
struct ValuationTabControls;
}  // namespace testing

class ValuationTab : public QWidget {
 public:
  explicit ValuationTab(frmValHist& shell);

 protected:
  void on_event(const std::function<void()>& handler);
  void screen_work(const std::function<void()>& body);
  void rethrow_pending();
  void select_entry(QComboBox& list, int index);
  void select_option(QAbstractButton& option);
  void set_ticked(QCheckBox& box, bool ticked);
  // A cell of the valuation table; outside its columns, an empty cell.
  const Cell& valuation_cell(int item, int col) const;
  // The screen refuses a WACC change of w per year of the Sensitivity or
  // Target tab (frmValHist::wacc_limit_refuses): the box emptied and
  // focused. True when refused.
  bool wacc_limit_refuses(float w, QLineEdit& box);

  frmValHist& shell_;
  ValuationSession& session_;
  AppState& state_;
  MainWindowView& view_;
};

}  // namespace qv

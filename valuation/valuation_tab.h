#pragma once
// What every tab of the valuation screen is: its page on the screen's tab
// control, over the screen (ValuationShell, which frmValHist implements) and
// its session. A tab owns its widgets (private to its class) and its
// handlers; it never calls another tab: what another tab's boxes hold it
// reads in the session, and what another tab must show or do follows from
// the session's events (valuation_events.h).
// Its handlers run through the screen's command boundary (shell_.on_event,
// shell_.screen_work), and selections it makes from code run their handlers
// as the analyst's picks do (shell_.select_entry and its kin; see
// valuation_shell.h).

#include <QWidget>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace qv {

struct AppState;
class MainWindowView;
class ValuationShell;
struct ValuationSession;

namespace testing {
// Reaches a tab's widgets for the tests (valuation_tab_controls.h).
struct ValuationTabControls;
}  // namespace testing

class ValuationTab : public QWidget {
 public:
  explicit ValuationTab(ValuationShell& shell);
  // The screen is going: the tab's controls no longer run its handlers.
  void Screen_Closing() { screen_closing_ = true; }

 protected:
  // The tab's controls' events (the tab filters them): true when the event
  // is used up.
  bool eventFilter(QObject* watched, QEvent* event) final;
  virtual bool tab_event(QObject* watched, QEvent* event);
  bool screen_closing() const { return screen_closing_; }
  // The box's text (the option's choice) kept in the session from now on,
  // as it changes, for the other tabs to read.
  void keep_text(QLineEdit& box, std::string& kept);
  void keep_checked(QAbstractButton& option, bool& kept);
  // The list's entries and the position of the one chosen (-1 none), kept
  // as the entries or the choice change, also while the list's own signals
  // are held back.
  void keep_choice(QComboBox& list, std::vector<std::string>& entries, int& position);

  ValuationShell& shell_;
  ValuationSession& session_;
  AppState& state_;
  MainWindowView& view_;

 private:
  bool screen_closing_ = false;
};

}  // namespace qv

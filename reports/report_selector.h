#pragma once
// frmView ("Quarvel - VIEW REPORTS"), the report selector: nine options, of
// which the analyst picks a statutory, adjustment or value-based screen, and
// "&View" and "&Cancel". While it is loaded the main window is disabled; the
// selector itself stays usable.
//
// | option | caption                             | AUS layout  | US layout        |
// |--------|-------------------------------------|-------------|------------------|
// | 0      | "Profit and Loss "                  | StatPLFrm   | frmStatPL_US     |
// | 1      | "Balance Sheet"                     | StatBSFrm   | frmStatBS_US     |
// | 8      | "Statement of Changes in S/H Eqty"  | (disabled)  | frmChangeSHEqty  |
// | 2      | "Additional Adjustments"            | frmManAdj   | frmManAdj_US     |
// | 3      | "Operating Leases"                  | frmOpLeases                    |
// | 4      | "Audit Trail "                      | frmAuditTrail                  |
// | 5      | "Profit and Loss"                   | frmPLRep                       |
// | 6      | "Balance Sheet"                     | frmBSRep                       |
// | 7      | "Value Report"                      | frmValueReport                 |

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>

#include "app_state.h"
#include "screen_host.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace qv {

// The screen code (CurrScreenType) option 0 to 8 opens in either layout; the
// screen host picks the layout's screen of that code.
ScreenCode Report_Screen_Code(int16_t option);

class frmView : public QDialog {
  Q_OBJECT
 public:
  // The load: `main_window` (when given) disabled, the selector sized and
  // centred, option 0 selected and SelectedReport := 0; in the Australian
  // layout option 8 disabled.
  frmView(AppState& state, ScreenHost& screens, QWidget* main_window);
  ~frmView() override;

  // The option checked last, by mouse or keyboard.
  int16_t SelectedReport() const { return selected_; }
  QRadioButton* Report(int index) const { return options_.at(static_cast<size_t>(index)); }
  QPushButton* cmdView() const { return view_; }
  QPushButton* cmdCancel() const { return cancel_; }

  // The open screen is unloaded (it commits its edits); only when that went
  // through is the chosen screen shown. Then the selector unloads, whatever
  // happened.
  void cmdView_Click();
  // Unloads the selector.
  void cmdCancel_Click();

 public slots:
  // Unloading (View, Cancel, Esc, the close box) enables the main window.
  void done(int result) override;

 private:
  void enable_main_window();

  AppState& state_;
  ScreenHost& screens_;
  QPointer<QWidget> main_window_;
  std::array<QRadioButton*, 9> options_{};
  QButtonGroup* group_;
  QPushButton* view_;
  QPushButton* cancel_;
  int16_t selected_ = 0;
};

// Shows the selector modeless over the main window (deleted when it closes).
frmView* Show_View_Reports(AppState& state, ScreenHost& screens, QWidget* main_window);

}  // namespace qv

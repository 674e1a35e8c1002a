#pragma once
// What a tab of the valuation screen may ask of the screen around it
// (frmValHist implements it): the program state and the session, the screen's
// command boundary, selections made from code that run their handlers as the
// analyst's picks do, the screen-wide steps (Update_Details, the graphs'
// arrangement, closing) and the handlers a tab's controls pass on to the
// screen. A tab never includes the screen's own header.

#include <cstdint>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;

namespace qv {

// The screen's tabs, by their place on its tab control.
inline constexpr int kSettingsTab = 0;
inline constexpr int kGraphTab = 1;
inline constexpr int kReportTab = 2;
inline constexpr int kProjectionTab = 3;
inline constexpr int kPrintTab = 4;
inline constexpr int kSensitivityTab = 5;
inline constexpr int kTargetTab = 6;

class Cell;
class MainWindowView;
class PriceRun;
class SettingsTab;
struct AppState;
struct ValuationSession;

class ValuationShell {
 public:
  virtual ~ValuationShell() = default;

  virtual AppState& state() = 0;
  virtual MainWindowView& view() = 0;
  virtual ValuationSession& session() = 0;
  virtual SettingsTab& settings() = 0;
  // The runs of the Sensitivity and Target tabs on numbers.
  virtual PriceRun& price_run() = 0;

  // A handler of a control, inside the screen's command boundary.
  virtual void on_event(const std::function<void()>& handler) = 0;
  // A longer piece of the screen's work (the hourglass while it runs).
  virtual void screen_work(const std::function<void()>& body) = 0;
  virtual void select_entry(QComboBox& list, int index) = 0;
  virtual void select_option(QAbstractButton& option) = 0;
  virtual void set_ticked(QCheckBox& box, bool ticked) = 0;
  // A cell of the valuation table (item, column).
  virtual const Cell& valuation_cell(int item, int col) const = 0;
  // A WACC change of w per year refused, with its message.
  virtual bool wacc_limit_refuses(float w) = 0;

  virtual void Update_Details() = 0;
  virtual void Arrange_Graphs() = 0;
  virtual void cmdClose_Click() = 0;
  virtual void cmdExit_Click() = 0;
  virtual void cboGraphType_Click() = 0;
  virtual void cboGraphStyle_Click() = 0;
  virtual void optPerpetuity_Click(int index) = 0;
  virtual void chkOverwriteWACC_Click() = 0;
  virtual void optProjection_Click(int index) = 0;
  virtual void cmdProject_Click() = 0;
  virtual void txtNumberOfYears_KeyPress(int16_t& KeyAscii) = 0;
  virtual void txtTargetNumberOfYears_KeyPress(int16_t& KeyAscii) = 0;
  virtual void txtTargetedPrice_KeyPress(int16_t& KeyAscii) = 0;
};

}  // namespace qv

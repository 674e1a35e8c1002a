#pragma once
// What a tab of the valuation screen may ask of the screen around it
// (frmValHist implements it): the program state, the session and the price
// run, the tab on show, the graphs shown, the screen's
// command boundary, selections made from code that run their handlers as the
// analyst's picks do, the screen-wide steps (Update_Details, the report and
// graphs, closing) and the handlers a tab's controls pass on to the screen.
// A tab never includes the screen's own header.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QWidget;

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
class Chart;
class MainWindowView;
class PriceRun;
class frmProjection;
struct AppState;
struct ValuationSession;

class ValuationShell {
 public:
  virtual ~ValuationShell() = default;

  virtual AppState& state() = 0;
  virtual MainWindowView& view() = 0;
  virtual ValuationSession& session() = 0;
  // The runs of the Sensitivity and Target tabs on numbers.
  virtual PriceRun& price_run() = 0;

  // ---- The tabs ----
  // The tab on show.
  virtual int shown_tab() const = 0;
  // The tab shown (its handler runs when it was not), as selections from
  // code are: an error of the handler reaches the caller.
  virtual void show_tab(int tab) = 0;
  // The screen's window, the parent of the projection screen.
  virtual QWidget* screen_widget() = 0;
  // The graphs the Graph tab shows, as they are printed.
  virtual std::vector<Chart*> shown_graphs() = 0;
  // The screen has been loaded (Form_Load ran).
  virtual bool loaded() const = 0;
  // frmInfo: the text, until the analyst closes the box.
  virtual void show_info(const std::string& text) = 0;

  // ---- The command boundary ----
  // A handler of a control, inside the screen's command boundary.
  virtual void on_event(const std::function<void()>& handler) = 0;
  // A longer piece of the screen's work (the hourglass while it runs).
  virtual void screen_work(const std::function<void()>& body) = 0;
  // An error kept from a handler that code set off reaches that code.
  virtual void rethrow_pending() = 0;
  virtual void select_entry(QComboBox& list, int index) = 0;
  virtual void select_option(QAbstractButton& option) = 0;
  virtual void set_ticked(QCheckBox& box, bool ticked) = 0;
  // A cell of the valuation table (item, column).
  virtual const Cell& valuation_cell(int item, int col) const = 0;

  // ---- Revaluation and the report ----
  virtual void Update_Details() = 0;
  virtual void Load_Report_Grid_Data() = 0;
  virtual void Display_Report_Grid() = 0;
  // The graphs and the grid from the report data (the report's boxes alone
  // while redraws are held).
  virtual void show_report() = 0;
  virtual void Arrange_Graphs() = 0;
  virtual void Fill_Graph_Print_Lists(int16_t report_type) = 0;

  // While one lives, revaluations bring the engine's tables, the report
  // data, the share prices and every box up to date as before, but the
  // report grid and the graphs are redrawn once, when the outermost one
  // ends; the hourglass comes up with the first revaluation and stays until
  // then. The price tabs' runs and the projections revalue many times over
  // in one handler. The Projection tab's growth-rate boxes likewise show
  // the rates a run sets once, when the outermost one ends: the run's
  // projections read them from the session.
  class RedrawOnce {
   public:
    explicit RedrawOnce(ValuationShell& shell) : shell_(shell) { shell_.hold_redraws(); }
    ~RedrawOnce() { shell_.release_redraws(); }
    RedrawOnce(const RedrawOnce&) = delete;
    RedrawOnce& operator=(const RedrawOnce&) = delete;

   private:
    ValuationShell& shell_;
  };
  // True while a RedrawOnce lives.
  virtual bool redraws_held() const = 0;

  // ---- The handlers a tab's controls pass on to the screen ----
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

  // ---- What tests watch ----
  // A period-by-period projection of a sensitivity or target run, which
  // works without the projection screen.
  virtual void projection_running() = 0;
  // The projection screen, as it is shown.
  virtual void projection_shown(frmProjection& screen) = 0;

 protected:
  // RedrawOnce's steps: the outermost hold takes the pointer, its release
  // redraws what is owed.
  virtual void hold_redraws() = 0;
  virtual void release_redraws() = 0;
};

}  // namespace qv

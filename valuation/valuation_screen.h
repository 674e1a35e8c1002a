#pragma once
// frmValHist, "VALUATIONS": the main window's screen of code 15, on which the
// open company or subsidiary is valued. It owns no figures: what it shows is
// the engine's valuation table, and every choice made on it goes straight
// into the projection settings (saved with the company by the main window's
// save), so it has no commit step.
//
// Seven tabs: 0 "Settings" (range, method, report title, end value,
// perpetuity WACC, growth, report type, share prices and result boxes),
// 1 " Graph", 2 " Report" (the report grid), 3 " Projection", 4 " Print",
// 5 "Sensitivity" and 6 "Target". The screen is a shell: the tab control,
// the report grid, the command boundary and the one redisplay route
// (Update_Details, show_report). It holds the session (valuation_session.h:
// what the tabs share, reached through session()), the price run
// (price_run.h: the Sensitivity and Target tabs' runs on numbers) and one
// class per tab that owns the tab's widgets, private to
// it, and its handlers (settings_tab.h, graph_tab.h, projection_tab.h,
// print_tab.h, sensitivity_tab.h, target_tab.h; the last two share
// price_tab.h). A tab reaches the screen only through ValuationShell
// (valuation_shell.h), never through this header, and never calls another
// tab: what another tab's boxes hold it reads in the session, and what
// another tab must show or do follows from the session's events
// (valuation_events.h), every handler connected here (connect_tabs). The
// tabs' widgets are private to them (only the tests'
// valuation_tab_controls.h reaches them). valuation_screen.cpp holds
// the shell: the tabs, the event plumbing, revaluation (Update_Details),
// the Load handler and Initialise_Valuation_Screen, the tab switch, the
// close buttons, resizing, the graph and print lists of a report type, the
// report data and grid (their arithmetic in report_table.h), help, unload,
// and the handlers that run a tab's own. Other code and the tests call a
// tab's handler on the tab (settings(), graph(), ...); the screen keeps
// only the handlers that the tabs' controls and its own steps run through
// it, virtual so tests can watch them, each running the tab's own.
//
// Events. Picking a list entry, ticking a box or selecting an option from
// code runs its handler exactly as the analyst's pick does, when the
// selection changes; a list's shown text set by Show_List_Text runs
// nothing. A handler the analyst starts runs inside the command boundary
// (Run_At_Command_Boundary): an error is reported once, the pointer is
// restored and the data and change flags stay as the work left them. A
// handler run by the screen's own code lets its error reach that code.

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app_state.h"
#include "busy_cursor.h"
#include "chart.h"
#include "main_window_view.h"
#include "price_run.h"
#include "progress_bar.h"
#include "report_table.h"
#include "sensitivity_tab.h"
#include "target_tab.h"
#include "valuation_printing.h"
#include "valuation_session.h"
#include "valuation_shell.h"
#include "vb_bool.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace qv {

namespace testing {
struct ValuationTabControls;
}  // namespace testing

class GraphTab;
class PrintTab;
class frmProjection;
class ProjectionTab;
class ReportGrid;
class SettingsTab;

// What the screen reaches of the main window besides its menus.
struct ValuationLinks {
  // frmInfo: shows the text and waits until the analyst closes the box.
  std::function<void(const std::string& text)> show_info{};
};

// The note of the two close buttons.
extern const char* const kValuationSaveNote;

// Help topics of the screen and its entry controls, in the help file of the
// country ("AUS" or any other).
struct ValuationHelpTopics {
  int screen, selectors, projection, print_list, range;
};
ValuationHelpTopics Valuation_Help_Topics(bool aus);

// True when an entry of the list is the text, compared without regard to
// letter case.
bool isInComboList(const QComboBox& list, const std::string& text);

// The list shows the text without running its handler: the first entry equal
// to it (any letter case) is selected quietly, else the text is shown with
// the selection kept.
void Show_List_Text(QComboBox& list, const std::string& text);

class frmValHist : public QWidget, public ValuationPrinting, public ValuationShell {
  Q_OBJECT

 public:
  // Builds the controls; nothing is shown until Form_Load.
  frmValHist(AppState& state, MainWindowView& view, ValuationLinks links = {}, QWidget* parent = nullptr);
  ~frmValHist() override;

  // ---- The tabs ----
  SettingsTab& settings() { return *settings_; }
  const SettingsTab& settings() const { return *settings_; }
  GraphTab& graph() { return *graph_; }
  ProjectionTab& projection() { return *projection_; }
  PrintTab& print() { return *print_; }
  SensitivityTab& sensitivity() { return *sensitivity_; }
  TargetTab& target() { return *target_; }
  int shown_tab() const override;
  void show_tab(int tab) override;
  QWidget* screen_widget() override { return this; }
  std::vector<Chart*> shown_graphs() override;

  // ---- Start-up, revaluation, tabs and unload ----
  // The Load handler: the remembered sensitivity changes emptied,
  // Initialise_Valuation_Screen, the report data and both date lists, tab 0,
  // the free-cash-flow entry kept, the stored target results (unless an
  // import runs), the end-date handler; ValHist_Loaded := True.
  void Form_Load();
  void Initialise_Valuation_Screen();
  // Revalues and redisplays: projected periods and valuation results by the
  // engine, report data, graphs and grid, end values, the perpetuity WACC
  // (PerpWACC := the box's number); FileChanged := 1.
  void Update_Details() override;
  // After the number of periods changed: the Sensitivity and Target range
  // starts (the month after the last actual period), the indexes from the
  // saved start and end labels, both date lists, Update_Details, and the
  // tabs' opening data.
  void redisplay();
  void SSTab1_Click();
  void cmdClose_Click() override;
  void cmdExit_Click() override;
  void SSResizer1_ResizeComplete();
  void Arrange_Graphs() override;
  void Set_Help_Context_IDs();
  void Lock_Sensitivity_Target_Boxes();
  // The opening data of the Sensitivity and Target tabs from the value
  // report's last actual period, what the tabs' projections grow from, with
  // the marks of a negative NOPAT or capital; on the tabs' showing and after
  // the number of periods changed.
  void Refresh_Opening_Data();
  // NegativeNopat and NegativeCapital, with their boxes marked on both tabs
  // (red, saying why) or unmarked, where they change.
  void Mark_Negative_Openings(bool nopat, bool capital);
  // The Unload handler: WACCOverwritten := False, FormUnloaded := True,
  // ValHist_Loaded := False, and ValHistTab1 := False (the tab is no longer
  // shown). Nothing is stored.
  void Form_Unload();

  // ---- Range, method, report title and report type (Settings tab) ----
  // The graph and print lists of the report type, each with its first entry
  // chosen; the graph style "3D Bar".
  void Fill_Graph_Print_Lists(int16_t report_type) override;
  // The Sensitivity and Target ranges' start dates from the company's
  // stored projection, else the month after the last actual period.
  void Set_Range_Start_Dates(int32_t CCode);

  // ---- Report grid ----
  void Load_Report_Grid_Data() override;
  // The grid from the report data, then the report's boxes.
  void Display_Report_Grid() override;
  // The grid's row heights and column widths from its size (also whenever
  // the grid is resized).
  void Size_Report_Grid();

  // ---- Graphs (Graph tab) ----
  // Shows the graphs of GraphTypeInd and plots the report's economic value
  // (free cash flow for method 3) of the periods after the start up to the
  // end into them; with fewer than two such periods every graph keeps what
  // it shows. Run after the report data were rebuilt.
  void Update_Graph();
  void cboGraphType_Click() override;
  void cboGraphStyle_Click() override;

  // ---- Printing (Print tab) ----
  // The data sections chosen on the Print tab, page after page, as one
  // print job; also the main window's print command for this screen.
  void Print_Valuation_Data() override;

  // ---- End value, perpetuity WACC and growth (Settings tab) ----
  // The current end values at the end date (value-based and statutory) from
  // the perpetuity WACC and the growth rate, stored and shown.
  void Display_End_Values();
  void optPerpetuity_Click(int index) override;
  void chkOverwriteWACC_Click() override;

  // ---- Projection tab and the stored target results ----
  void optProjection_Click(int index) override;
  void cmdProject_Click() override;
  virtual void Load_Projection_Table(int32_t CCode);
  // Called with each projection screen as it is shown (tests use it).
  std::function<void(frmProjection&)> projection_opened;
  // Called at each period-by-period projection of a sensitivity or target
  // run, which works without the projection screen (tests count them).
  std::function<void()> projection_run;

  // ---- Price sensitivity and target price (Sensitivity and Target tabs) ----
  void txtNumberOfYears_KeyPress(int16_t& KeyAscii) override;
  void txtTargetNumberOfYears_KeyPress(int16_t& KeyAscii) override;

  // The share price the report shows for the valuation start
  // (txtSharePrice(0)), read from the valuation table: what the box holds
  // after the last revaluation.
  double valuation_price() const { return price_run_.Price(); }

  AppState& state() override { return state_; }
  ValuationSession& session() override { return session_; }
  const ValuationSession& session() const { return session_; }
  MainWindowView& view() override { return view_; }
  PriceRun& price_run() override { return price_run_; }
  bool loaded() const override { return loaded_; }
  void show_info(const std::string& text) override;

  // ---- The command boundary (the tabs run their handlers through it) ----
  // Runs the handler of a control's event: inside the command boundary when
  // the analyst started it, else (the screen's own code changed the
  // control) keeping its error for that code, which meets it after the
  // change (select_entry and its kin) or at the end of its procedure.
  void on_event(const std::function<void()>& handler) override;
  // Runs a procedure that others may call; an error kept from a handler it
  // set off reaches its caller at its end.
  void screen_work(const std::function<void()>& body) override;
  void rethrow_pending() override;

  // Selections from code: the handler runs when the selection changes.
  void select_entry(QComboBox& list, int index) override;
  void select_option(QAbstractButton& option) override;
  void set_ticked(QCheckBox& box, bool ticked) override;

  // A cell of the valuation table; outside its columns, an empty cell.
  const Cell& valuation_cell(int item, int col) const override;

  // The graphs and the grid from the report data; while redraws are held,
  // the report's boxes alone, the rest owed to the end.
  void show_report() override;
  bool redraws_held() const override { return redraw_held_ > 0; }

  void projection_running() override;
  void projection_shown(frmProjection& screen) override;

 protected:
  void hold_redraws() override;
  void release_redraws() override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void connect_events();
  void connect_tabs();
  // The Sensitivity (kSensitivityTab) or the Target tab, as what they share.
  PriceTab& price_tab(int tab);
  // The opening data of the Sensitivity and Target tabs: the last actual
  // period's NOPAT, capital and WACC % from the value report.
  std::array<QString, 3> opening_data() const;
  void help_for_focus();
  // After a revaluation: a change of the company's shape the valuation
  // steps followed since the screen last showed one reaches every tab
  // (company_shape_changed).
  void follow_company_shape();

  // The screen's own controls, by their names (the tests reach them through
  // valuation_tab_controls.h).
  friend struct testing::ValuationTabControls;
  struct Controls {
    QTabWidget* SSTab1 = nullptr;
    ReportGrid* MSFlexGrid1 = nullptr;  // the " Report" tab
  };
  Controls ui_;

  AppState& state_;
  PacedProgressView paced_view_;  // the main window's, the progress bar paced
  MainWindowView& view_;
  ValuationLinks links_;
  ValuationSession session_;  // what the tabs share (before the price run, which holds it)
  PriceRun price_run_;
  SettingsTab* settings_ = nullptr;  // the pages, owned by ui_.SSTab1
  GraphTab* graph_ = nullptr;
  ProjectionTab* projection_ = nullptr;
  PrintTab* print_ = nullptr;
  SensitivityTab* sensitivity_ = nullptr;
  TargetTab* target_ = nullptr;
  int depth_ = 0;
  std::exception_ptr pending_;
  bool loaded_ = false;
  int redraw_held_ = 0;
  bool redraw_owed_ = false;
  // The pointer while redraws are held, and the one before.
  class HeldPointer;
  std::unique_ptr<HeldPointer> held_pointer_;
  BusyCursor* outer_cursor_ = nullptr;
};

}  // namespace qv

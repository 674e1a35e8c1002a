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
// 5 "Sensitivity" and 6 "Target". The screen's procedures live in files by
// concern:
//   valuation_screen.cpp    controls, events, revaluation (Update_Details),
//                           help, unload;
//   valuation_startup.cpp   the Load handler and Initialise_Valuation_Screen;
//   valuation_tabs.cpp      the tab switch, the close buttons, resizing;
//   valuation_selectors.cpp date lists, method, report title, report type;
//   valuation_report.cpp    the report grid, share prices and summary boxes
//                           (their arithmetic in report_table.h);
//   valuation_stand_ins.cpp the handlers of the graphs, end values,
//                           projections, sensitivity and target, which
//                           later parts fill in (virtual, so tests can
//                           watch them).
//
// Events. Picking a list entry, ticking a box or selecting an option from
// code runs its handler exactly as the analyst's pick does, when the
// selection changes; a list's shown text set by Show_List_Text runs
// nothing. A handler the analyst starts runs inside the command boundary
// (Run_At_Command_Boundary): an error is reported once, the pointer is
// restored and the data and change flags stay as the work left them. A
// handler run by the screen's own code lets its error reach that code.

#include <QWidget>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "app_state.h"
#include "graph_tab.h"
#include "main_window_view.h"
#include "print_tab.h"
#include "projection_tab.h"
#include "report_table.h"
#include "sensitivity_tab.h"
#include "settings_tab.h"
#include "target_tab.h"
#include "vb_bool.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace qv {

class FlexGrid;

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

class frmValHist : public QWidget {
  Q_OBJECT

 public:
  // Builds the controls; nothing is shown until Form_Load.
  frmValHist(AppState& state, MainWindowView& view, ValuationLinks links = {}, QWidget* parent = nullptr);
  ~frmValHist() override;

  // ---- Public variables (other screens read and set them) ----
  int16_t StartYearInd = 0;  // the period at whose end the valuation starts
  int16_t EndYearInd = 0;    // the last valued period
  int16_t UserAction = 0;    // how the period-by-period projection screen closed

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
  void Update_Details();
  // After the number of periods changed: the indexes from the saved start
  // and end labels, both date lists, Update_Details.
  void redisplay();
  void SSTab1_Click();
  void cmdClose_Click();
  void cmdExit_Click();
  void SSResizer1_ResizeComplete();
  void Arrange_Graphs();
  void Set_Help_Context_IDs();
  void Lock_Sensitivity_Target_Boxes();
  void Clear_Target_Boxes();
  // The Unload handler: WACCOverwritten := False, FormUnloaded := True,
  // ValHist_Loaded := False, and ValHistTab1 := False (the tab is no longer
  // shown). Nothing is stored.
  void Form_Unload();

  // ---- Range, method, report title and report type ----
  void Display_Years_On_StartDate_List();
  void Display_Years_On_EndDate_List();
  void cboStartDate_Click();
  void cboEndDate_Click();
  void cboSWCMethod_Click();
  void cboNameList_Click();
  void Display_Name_List();
  void optReportType_MouseDown(int index);
  void optReportType_LostFocus(int index);
  void cboStartDate_LostFocus();
  void cboEndDate_LostFocus();
  void Fill_Graph_Print_Lists(int16_t report_type);
  void Set_Range_Start_Dates(int32_t CCode);

  // ---- Report grid, share prices and summary boxes ----
  void Load_Report_Grid_Data();
  void Display_Report_Grid();
  void Display_Share_Prices();
  // The grid's row heights and column widths from its size (also whenever
  // the grid is resized).
  void Size_Report_Grid();
  ReportChoice report_choice() const;

  // ---- Handlers of later parts (stand-ins until those are built) ----
  virtual void Update_Graph();
  virtual void cboGraphType_Click();
  virtual void cboGraphStyle_Click();
  virtual void Display_End_Values();
  virtual void optPerpetuity_Click(int index);
  virtual void chkOverwriteWACC_Click();
  virtual void optProjection_Click(int index);
  virtual void cmdProject_Click();
  virtual void Load_Projection_Table(int32_t CCode);
  virtual void txtNumberOfYears_KeyPress(int16_t& KeyAscii);
  virtual void txtTargetNumberOfYears_KeyPress(int16_t& KeyAscii);

  // ---- Screen variables ----
  int16_t SWCMethodInd = 1;   // 1 Capital Charge, 2 Spread, 3 Free Cash Flow
  int16_t ReportTypeInd = 1;  // 1 Value, 2 Both, 3 Statutory
  int16_t GraphTypeInd = 3;   // 1 together, 2 separately, 3 value only, 4 statutory only
  int16_t GraphStyleInd = 4;  // 3 "2D Bar", 4 "3D Bar", 6 "Line"
  VbBool WACCOverwritten = kFalse;
  VbBool SettingWACCOption = kFalse;
  double DefaultPerpWACC = 0;
  VbBool ProjectFromTab = kFalse;
  VbBool NegativeNopat = kFalse;
  VbBool NegativeCapital = kFalse;
  std::string LastNopatChange, LastCapitalChange, LastWACCChange;
  ReportTable report;  // ReportData and ReportCaptions

  // ---- Controls ----
  QTabWidget* SSTab1 = nullptr;
  SettingsTab settings;
  GraphTab graph;
  FlexGrid* MSFlexGrid1 = nullptr;
  ProjectionTab projection;
  PrintTab print;
  SensitivityTab sensitivity;
  TargetTab target;

  AppState& state() { return state_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Runs the handler of a control's event: inside the command boundary when
  // the analyst started it, else (the screen's own code changed the
  // control) keeping its error for that code, which meets it after the
  // change (select_entry and its kin) or at the end of its procedure.
  void on_event(const std::function<void()>& handler);
  // Runs a procedure that others may call; an error kept from a handler it
  // set off reaches its caller at its end.
  void screen_work(const std::function<void()>& body);
  void rethrow_pending();

  // Selections from code: the handler runs when the selection changes.
  void select_entry(QComboBox& list, int index);
  void select_option(QAbstractButton& option);
  void set_ticked(QCheckBox& box, bool ticked);

  // A cell of the valuation table; outside its columns, an empty cell.
  const Cell& valuation_cell(int item, int col) const;

 private:
  void build();
  void connect_events();
  void help_for_focus();
  void show_info(const std::string& text);
  void show_opening_data(QLineEdit& nopat, QLineEdit& capital, QLineEdit& wacc);

  AppState& state_;
  MainWindowView& view_;
  ValuationLinks links_;
  QWidget* graph_page_ = nullptr;
  int depth_ = 0;
  std::exception_ptr pending_;
  bool loaded_ = false;
};

}  // namespace qv

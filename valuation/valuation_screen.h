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
//   valuation_graphs.cpp    the graphs and their two lists;
//   valuation_printing.cpp  the Print tab: the graphs or the report's data
//                           sections on the printer;
//   valuation_end_values.cpp the end-value method, perpetuity WACC, growth
//                           and realised end values, the current end values;
//   projection_handlers.cpp the Projection tab: the constant and the
//                           period-by-period projection;
//   sensitivity_handlers.cpp the Sensitivity tab and the routines the Target
//                           tab shares with it;
//   target_handlers.cpp     the Target tab and the target results;
//   price_tab_events.cpp    the events of the Sensitivity and Target boxes.
// Handlers that other handlers run are virtual, so tests can watch them.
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
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app_state.h"
#include "busy_cursor.h"
#include "chart.h"
#include "graph_tab.h"
#include "main_window_view.h"
#include "print_tab.h"
#include "progress_bar.h"
#include "projection_tab.h"
#include "report_table.h"
#include "sensitivity_tab.h"
#include "settings_tab.h"
#include "target_tab.h"
#include "valuation_printing.h"
#include "vb_bool.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace qv {

class ReportGrid;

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

class frmValHist : public QWidget, public ValuationPrinting {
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
  // After the number of periods changed: the Sensitivity and Target range
  // starts (the month after the last actual period), the indexes from the
  // saved start and end labels, both date lists, Update_Details.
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
  // The economic value of both blocks again over the screen's range, by the
  // method chosen (capital charge or spread); the free cash flows stand as
  // the last revaluation left them.
  void Value_Range_Economic_Value();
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
  // The grid from the report data, then the report's boxes.
  void Display_Report_Grid();
  // The share prices and the Settings tab's summary boxes from the report
  // data.
  void Display_Report_Boxes();
  void Display_Share_Prices();
  // The grid's row heights and column widths from its size (also whenever
  // the grid is resized).
  void Size_Report_Grid();
  ReportChoice report_choice() const;

  // ---- Graphs ----
  // Shows the graphs of GraphTypeInd and plots the report's economic value
  // (free cash flow for method 3) of the periods after the start up to the
  // end into them; with fewer than two such periods every graph keeps what
  // it shows. Run after the report data were rebuilt.
  virtual void Update_Graph();
  virtual void cboGraphType_Click();
  virtual void cboGraphStyle_Click();
  // The value axis of a report row: from min(0, the lowest) to the highest
  // value of the columns after the start, the "Future" column included.
  void Get_Graph_Range(int RowNum, double& Y_Max, double& Y_Min) const;
  void Plot_Single_Graph(int RowNum, double Y_Max, double Y_Min, Chart& GraphToPlot,
                         const std::string& GraphTitleStr);
  void Plot_2_In_1(double Y_Max, double Y_Min, int ValueRow, int StatRow, const std::string& GraphTitleStr);

  // ---- Printing ----
  void cmdPrint_Click();
  void cmdPrinterSetup_Click();
  void Print_Graphs_Or_Data();
  // The graph(s) on show, then the job ends.
  void Print_Current_Graphs();
  // The data sections chosen in cboPrintData, page after page (six period
  // columns a page, at most eight pages), as one print job; also the main
  // window's print command for this screen. Printer failures are answered
  // in message boxes and cancel the job (a missing driver offers Retry).
  void Print_Valuation_Data() override;
  // The page table of report rows a..b and columns c..d: the heading rows
  // 1-4 for the page's columns, the section's rows from row 6 for one column
  // more, each figure in its row's pre-format.
  Table Load_Print_Array(int a, int b, int c, int d) const;
  void Print_Valuation_Page(const Table& PrintArr, int first_row, int last_row, int16_t PageNum, int16_t NumPages,
                            int16_t first_col, int16_t last_col, const std::string& Title);
  void Print_Page_Header(int16_t PageNum, int16_t NumPages);
  void Print_Report_Title(const std::string& Title, double Y);
  double Print_Column_Headings(const Table& PrintArr, int16_t first_col, int16_t last_col, double Y);
  void Print_Report_Line(const Table& PrintArr, const std::string& Caption, int a, int b, int Row, double Y,
                         bool Bold, std::string_view Format);
  void Print_Rule(double x1, double x2, double y1, double y2, int width);

  // ---- End value, perpetuity WACC and growth ----
  // The current end values at the end date (value-based and statutory) from
  // the perpetuity WACC and the growth rate, stored and shown.
  virtual void Display_End_Values();
  virtual void optPerpetuity_Click(int index);
  virtual void chkOverwriteWACC_Click();
  void txtPerpWACC_GotFocus();
  void txtPerpWACC_KeyPress(int16_t& KeyAscii);
  void txtPerpWACC_LostFocus();
  void txtGrowth_GotFocus();
  void txtGrowth_KeyPress(int16_t& KeyAscii);
  void txtGrowth_LostFocus();
  void txtValEV_KeyPress(int16_t& KeyAscii);
  void txtStatEV_KeyPress(int16_t& KeyAscii);
  void txtStatNominatedSWC_GotFocus();
  void txtStatNominatedSWC_KeyDown();
  void txtStatNominatedSWC_LostFocus();

  // ---- Projection tab and the stored target results ----
  virtual void optProjection_Click(int index);
  virtual void cmdProject_Click();
  virtual void Load_Projection_Table(int32_t CCode);
  virtual void txtNumberOfYears_KeyPress(int16_t& KeyAscii);
  virtual void txtTargetNumberOfYears_KeyPress(int16_t& KeyAscii);

  // ---- Price sensitivity (Sensitivity tab) ----
  // Routines shared with the Target tab.
  void Set_Base_Projection();
  void Apply_Nopat_Change();
  void Apply_Capital_Change();
  void Apply_Specific_Change();
  void Set_Price_Period_End_Date();
  void Null_Period_Error2();
  void Null_Period_Error3();
  void bttnCostInfo_Click();
  // The four change boxes of the tab and their spinners.
  enum class SensBox { Nopat, Capital, WACC, Percent };
  void Sensitivity_Change_KeyPress(SensBox box, int16_t& KeyAscii);
  void Sensitivity_Change_Change(SensBox box);
  void Sensitivity_Change_LostFocus(SensBox box);
  void Sensitivity_Spin(SensBox box, bool up);

  // ---- Target price (Target tab) and its solvers ----
  void Null_Period_Error();
  void Calc_Target_VFG();
  void Refresh_Target_Results();
  void txtTargetedPrice_KeyPress(int16_t& KeyAscii);
  enum class TargetBox { Nopat, Capital, WACC };
  void Target_Actual_KeyPress(TargetBox box, int16_t& KeyAscii);
  void Target_Actual_Change(TargetBox box);
  void Target_Actual_LostFocus(TargetBox box);
  void Target_Spin(TargetBox box, bool up);
  void Target_Change_DblClick(TargetBox box);
  // True when a growth limit applies: GrowRate := the most negative WACC
  // change per year the growth end value allows.
  bool Growth_Routine();
  void Solve_Target_Nopat();
  void Solve_Target_Capital();
  void Solve_Target_WACC();
  void Apply_Target_Actual_Nopat();
  void Apply_Target_Actual_Capital();
  void Apply_Target_Actual_WACC();
  void Retarget_Nopat();
  void Retarget_Capital();
  void Retarget_WACC();
  void Project_Without_Nopat_Change();
  void Project_Without_Capital_Change();
  void Project_Without_WACC_Change();
  void Get_Proj_Details();
  void Revalue_Specific_Projection();
  void Revalue_Constant_Projection();
  void Clear_Nopat_Target_Result();
  void Clear_Capital_Target_Result();
  void Clear_WACC_Target_Result();
  void Show_Min_Adjustment_Message();

  std::string LastPercentChange;
  VbBool NopatChangeEntered = kFalse, CapitalChangeEntered = kFalse, WACCChangeEntered = kFalse,
         PercentChangeEntered = kFalse;
  float MaxWACCReduction = 0;
  std::string SavedActualNopat, SavedActualCapital, SavedActualWACC;
  VbBool ActualNopatEntered = kFalse, ActualCapitalEntered = kFalse, ActualWACCEntered = kFalse;

  // ---- Screen variables ----
  int16_t SWCMethodInd = 1;   // 1 Capital Charge, 2 Spread, 3 Free Cash Flow
  int16_t ReportTypeInd = 1;  // 1 Value, 2 Both, 3 Statutory
  int16_t GraphTypeInd = 3;   // 1 together, 2 separately, 3 value only, 4 statutory only
  int16_t GraphStyleInd = 4;  // 3 "2D Bar", 4 "3D Bar", 6 "Line"
  VbBool WACCOverwritten = kFalse;
  VbBool SettingWACCOption = kFalse;
  double DefaultPerpWACC = 0;
  float LastGrowth = 0;  // the last growth rate the growth box accepted
  VbBool ProjectFromTab = kFalse;
  VbBool NegativeNopat = kFalse;
  VbBool NegativeCapital = kFalse;
  std::string LastNopatChange, LastCapitalChange, LastWACCChange;
  ReportTable report;  // ReportData and ReportCaptions

  // ---- Controls ----
  QTabWidget* SSTab1 = nullptr;
  SettingsTab settings;
  GraphTab graph;
  ReportGrid* MSFlexGrid1 = nullptr;
  ProjectionTab projection;
  PrintTab print;
  SensitivityTab sensitivity;
  TargetTab target;

  AppState& state() { return state_; }

  // ---- Projections (projection_handlers.cpp) ----
  // Applies the constant projection of the boxes: refused with "Invalid
  // Constant Projection data." when a box is not a number, or with the
  // "Invalid Year" message when the periods do not fit (0 to 20, and no more
  // than 44 periods in all); otherwise revalues.
  void Process_Constant_Projection();
  // The period-by-period projection: the shares and WACC seeded, the WACC
  // growth of a sensitivity or target run set, then the projection screen,
  // shown (modal) or unseen; when it was confirmed, revalues. Cancelled or
  // closed without saving, the projection settings are as they were.
  void Process_Specific_Projection();
  // The valuation columns after the last valuation period emptied.
  void Clear_Projected_Valuation_Columns();
  void optProjectionMethod_MouseDown(int index);
  float LastActualWACC = 0;          // WACC % of the last actual period
  VbBool TargetWACCTyped = kFalse;   // the Target tab applies a typed actual WACC %
  // Called with each projection screen as it is shown (tests use it).
  std::function<void(class frmProjection&)> projection_opened;
  // Called at each period-by-period projection of a sensitivity or target
  // run, which works without the projection screen (tests count them).
  std::function<void()> projection_run;
  // The share price the report shows for the valuation start
  // (txtSharePrice(0)), read from the valuation table: what the box holds
  // after the last revaluation.
  double valuation_price() const;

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

  // While one lives, revaluations bring the engine's tables, the report
  // data, the share prices and every box up to date as before, but the
  // report grid and the graphs are redrawn once, when the outermost one
  // ends; the hourglass comes up with the first revaluation and stays until
  // then. The price tabs' runs and the projections revalue many times over
  // in one handler.
  class RedrawOnce {
   public:
    explicit RedrawOnce(frmValHist& screen);
    ~RedrawOnce();
    RedrawOnce(const RedrawOnce&) = delete;
    RedrawOnce& operator=(const RedrawOnce&) = delete;

   private:
    class HeldPointer;
    frmValHist& screen_;
    std::unique_ptr<HeldPointer> pointer_;  // the outermost one's
    BusyCursor* outer_cursor_ = nullptr;
  };
  // The graphs and the grid from the report data; while redraws are held,
  // the report's boxes alone, the rest owed to the end.
  void show_report();

 private:
  void build();
  void connect_events();
  void connect_projection_events();
  // The projection tab's boxes: focus, key filters and leaving checks. True
  // when the event is used up.
  bool projection_box_event(QObject* watched, QEvent* event);
  bool leave_years_box(QLineEdit& box);
  bool leave_rate_box(QLineEdit& box);
  void help_for_focus();
  void show_info(const std::string& text);
  void show_opening_data(QLineEdit& nopat, QLineEdit& capital, QLineEdit& wacc);
  bool end_value_event(QObject* watched, QEvent* event);
  void apply_perp_wacc(std::string_view picture);
  void end_value_enter(bool value_based);
  // The Sensitivity and Target tabs' events (price_tab_events.cpp).
  void connect_price_tab_events();
  bool price_tab_event(QObject* watched, QEvent* event);
  void solve_target(int driver);
  // A later trial of a constant projection within one solve: only the
  // growth of NOPAT and capital differs from the trial before, so the
  // periods, dates and range stand; the engine revalues, the range's
  // economic value follows, and the price is read from the valuation table.
  double constant_trial(double nopat, double capital);
  void apply_target_actual(TargetBox box);
  void retarget(TargetBox box);
  void project_without_change(TargetBox box);
  void apply_sensitivity_change(SensBox box, double v);
  // Apply_Nopat_Change (true) or Apply_Capital_Change (false).
  void apply_item_change(bool nopat);
  // The number of periods of either tab: blank, or outside 2 to 20 (the
  // message, "0" in the box, the range's end date emptied), refused with the
  // focus kept in the box. True when accepted.
  bool accept_price_periods(QLineEdit& years, QLineEdit& end_date, const std::string& range_message);
  // The accepted number of periods as the constant projection's, the range's
  // end date, and the base projection's price.
  void start_price_periods(const QLineEdit& years);
  // A change typed into a change box of either tab: blank, not a number, or
  // below the smallest adjustment refused with its message. Nothing when
  // refused.
  std::optional<double> accepted_change(QLineEdit& box);
  // A Target tab's actual change v applied, typed or stepped: its individual
  // result, the re-solve of the other drivers and the projection with every
  // actual change.
  void apply_actual_change(TargetBox box, double v, bool typed);
  void apply_global_change(double p, bool stepped);
  bool wacc_limit_refuses(float w, QLineEdit& box);

  AppState& state_;
  PacedProgressView paced_view_;  // the main window's, the progress bar paced
  MainWindowView& view_;
  ValuationLinks links_;
  QWidget* graph_page_ = nullptr;
  int depth_ = 0;
  std::exception_ptr pending_;
  bool loaded_ = false;
  int redraw_held_ = 0;
  bool redraw_owed_ = false;
};

}  // namespace qv

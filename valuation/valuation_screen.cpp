#include "valuation_screen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "country_code.h"
#include "entry_checks.h"
#include "form_helpers.h"
#include "graph_tab.h"
#include "grid_layout.h"
#include "notifier.h"
#include "number_format.h"
#include "print_tab.h"
#include "projection_tab.h"
#include "prompter.h"
#include "qt_chart.h"
#include "range_dates.h"
#include "report_grid.h"
#include "report_table.h"
#include "screen_support.h"
#include "settings_tab.h"
#include "spin_button.h"
#include "statement_item.h"
#include "valuation_periods.h"
#include "valuation_results.h"
#include "valuation_shape.h"
#include "year_column_grid.h"

namespace qv {

using namespace valuation_screen;

frmValHist::frmValHist(AppState& state, MainWindowView& view, ValuationLinks links, QWidget* parent)
    : QWidget(parent),
      state_(state),
      paced_view_(view),
      view_(paced_view_),
      links_(std::move(links)),
      price_run_(state, session_, *this) {
  setWindowTitle("VALUATIONS");
  build();
  connect_events();
  connect_tabs();
}

// The tabs' controls go with the screen's widget, after this: their events
// no longer reach the screen.
frmValHist::~frmValHist() {
  for (ValuationTab* tab :
       std::initializer_list<ValuationTab*>{settings_, graph_, projection_, print_, sensitivity_, target_})
    tab->Screen_Closing();
}

void frmValHist::build() {
  ui_.SSTab1 = new QTabWidget(this);
  ui_.SSTab1->setObjectName("SSTab1");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(ui_.SSTab1);

  settings_ = new SettingsTab(*this);
  graph_ = new GraphTab(*this);
  auto* report_page = new QWidget;
  ui_.MSFlexGrid1 = new ReportGrid(report_page);
  ui_.MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  ui_.MSFlexGrid1->set_scrolls_to_last_col(false);
  auto* report_layout = new QVBoxLayout(report_page);
  report_layout->addWidget(ui_.MSFlexGrid1);
  projection_ = new ProjectionTab(*this);
  print_ = new PrintTab(*this);
  sensitivity_ = new SensitivityTab(*this);
  target_ = new TargetTab(*this);

  ui_.SSTab1->addTab(settings_, "Settings");
  ui_.SSTab1->addTab(graph_, " Graph");
  ui_.SSTab1->addTab(report_page, " Report");
  ui_.SSTab1->addTab(projection_, " Projection");
  ui_.SSTab1->addTab(print_, " Print");
  ui_.SSTab1->addTab(sensitivity_, "Sensitivity");
  ui_.SSTab1->addTab(target_, "Target");
}

// The tabs connect their own controls' events.
void frmValHist::connect_events() {
  connect(ui_.SSTab1, &QTabWidget::currentChanged, this, [this] { on_event([this] { SSTab1_Click(); }); });
  ui_.MSFlexGrid1->installEventFilter(this);
}

// What one tab changes that another shows or follows: every tab's handler
// of the session's events, connected here alone.
void frmValHist::connect_tabs() {
  ValuationEvents& events = session_.events;
  SettingsTab& settings = *settings_;
  ProjectionTab& projection = *projection_;
  // The range and the periods.
  events.periods_changed.connect([&settings] {
    settings.Display_Years_On_StartDate_List();
    settings.Display_Years_On_EndDate_List();
  });
  events.start_date_shown.connect([&settings](const std::string& date) { settings.Show_Start_Date(date); });
  events.end_date_shown.connect([&settings](const std::string& date) { settings.Show_End_Date(date); });
  events.start_date_chosen.connect([&settings] { settings.cboStartDate_Click(); });
  events.end_date_chosen.connect([&settings] { settings.cboEndDate_Click(); });
  events.value_name_changed.connect([this] { graph_->Update_Graph(); });
  // The projection.
  events.constant_chosen.connect([&projection] { projection.Choose_Constant(); });
  events.constant_periods_set.connect([&projection](const std::string& years) { projection.Set_Constant_Periods(q(years)); });
  events.constant_rates_set.connect([&projection](const std::string& nopat, const std::string& capital) {
    projection.Set_Constant_Rates(q(nopat), q(capital));
  });
  events.specific_chosen.connect([&projection](const std::string& years) { projection.Choose_Specific(q(years)); });
  events.constant_projection_asked.connect([&projection] { projection.Process_Constant_Projection(); });
  events.specific_projection_asked.connect([&projection] { projection.Process_Specific_Projection(); });
  // The Sensitivity and Target tabs.
  events.current_price_changed.connect(
      [this](int tab, const std::string& price) { price_tab(tab).Show_Current_Price(q(price)); });
  events.new_price_changed.connect([this](int tab, const std::string& price) {
    if (tab == kSensitivityTab)
      sensitivity_->Show_New_Share_Price(q(price));
    else
      target_->Show_New_Share_Price(q(price));
  });
  events.wacc_price_changed.connect([this](const std::string& price) { sensitivity_->Show_WACC_Price(q(price)); });
  events.price_end_date_changed.connect(
      [this](int tab, const std::string& date) { price_tab(tab).Show_End_Date(date); });
  events.base_changes_set.connect([this] { sensitivity_->Show_Base_Changes(); });
  // Target results and end values.
  events.target_result_texts_changed.connect(
      [&settings](const std::vector<std::string>& texts) { settings.Show_Target_Result_Texts(texts); });
  events.stored_target_results_loaded.connect(
      [&settings](const StoredTargetResults& stored) { settings.Show_Stored_Target_Results(stored); });
  events.target_results_changed.connect(
      [&settings](const std::string& targeted, const std::string& periods, const std::string& nopat_change) {
        settings.Show_Target_Results(q(targeted), q(periods), q(nopat_change));
      });
  events.target_results_cleared.connect(
      [&settings](const std::string& targeted, const std::string& periods, const std::string& why) {
        settings.Show_No_Target_Results(q(targeted), q(periods), why);
      });
  events.target_vfg_found.connect([&settings](double T, double P0) { settings.Show_Target_VFG(T, P0); });
  events.projection_applied.connect([&settings] { settings.Follow_Target_Results(true); });
  events.target_results_outdated.connect([this] { target_->Clear_Worked_Out_Boxes(); });
  // The company's shape.
  events.company_shape_changed.connect([this, &settings] {
    session_.RunShares.reset();
    settings.Follow_Company_Shape();
    sensitivity_->Follow_Company_Shape();
    target_->Follow_Company_Shape();
  });
  events.end_value_method_chosen.connect([&settings](int index) { settings.Select_End_Value_Method(index); });
  events.growth_entered.connect([&settings](const std::string& growth) {
    settings.Show_Growth(growth);
    int16_t enter = 13;
    settings.txtGrowth_KeyPress(enter);
  });
}

std::vector<Chart*> frmValHist::shown_graphs() { return graph_->Shown_Graphs(); }

// ---- The event plumbing ----

void frmValHist::on_event(const std::function<void()>& handler) {
  if (depth_ == 0) {
    Run_At_Command_Boundary([&] { screen_work(handler); });
    return;
  }
  try {
    handler();
  } catch (...) {
    if (!pending_) pending_ = std::current_exception();
  }
}

void frmValHist::screen_work(const std::function<void()>& body) {
  ++depth_;
  try {
    body();
  } catch (...) {
    if (--depth_ == 0) pending_ = nullptr;  // the error that ended the work is the one reported
    throw;
  }
  if (--depth_ == 0) rethrow_pending();
}

void frmValHist::rethrow_pending() {
  if (!pending_) return;
  std::exception_ptr error = pending_;
  pending_ = nullptr;
  std::rethrow_exception(error);
}

void frmValHist::select_entry(QComboBox& list, int index) {
  if (index < 0 || index >= list.count()) return;
  list.setCurrentIndex(index);
  rethrow_pending();
}

void frmValHist::select_option(QAbstractButton& option) {
  option.setChecked(true);
  rethrow_pending();
}

void frmValHist::set_ticked(QCheckBox& box, bool ticked) {
  box.setChecked(ticked);
  rethrow_pending();
}

const Cell& frmValHist::valuation_cell(int item, int col) const {
  static const Cell kNone;
  const Table& v = state_.engine.ValuationArr;
  if (item < 1 || item > v.rows() || col < 1 || col > v.cols()) return kNone;
  return v(item, col);
}

bool frmValHist::eventFilter(QObject* watched, QEvent* event) {
  // The grid follows its tab's size, also when it is laid out while another
  // tab is shown.
  if (event->type() == QEvent::Resize && watched == ui_.MSFlexGrid1) Size_Report_Grid();
  return QWidget::eventFilter(watched, event);
}

// ---- Revaluation ----

void frmValHist::Update_Details() {
  screen_work([this] {
    HourglassGuard hourglass;
    CompanyState& c = state_.company;
    Calc_Projected_Periods(state_);
    Calc_Valuation_Results(state_);
    Load_Report_Grid_Data();
    show_report();
    Display_End_Values();
    settings_->Show_Perp_WACC();
    c.FileChanged = 1;
    follow_company_shape();
  });
}

void frmValHist::follow_company_shape() {
  CompanyState& c = state_.company;
  if (!c.ValuedShapeChanged) return;
  c.ValuedShapeChanged = false;
  session_.events.company_shape_changed();
}

void frmValHist::show_report() {
  if (redraw_held_ > 0) {
    redraw_owed_ = true;
    settings_->Display_Report_Boxes();
    return;
  }
  Update_Graph();
  Display_Report_Grid();
}

// The pointer while redraws are held: the first hourglass shows and stays
// up; the later revaluations' own hourglasses change nothing.
class frmValHist::HeldPointer : public BusyCursor {
 public:
  explicit HeldPointer(BusyCursor* outer) : outer_(outer) {}
  void push_hourglass() override {
    if (shown_ || !outer_) return;
    outer_->push_hourglass();
    shown_ = true;
  }
  void pop_hourglass() override {}
  // The hourglass taken off, if one came up.
  void release() {
    if (shown_) outer_->pop_hourglass();
    shown_ = false;
  }

 private:
  BusyCursor* outer_;
  bool shown_ = false;
};

void frmValHist::hold_redraws() {
  if (redraw_held_++ > 0) return;
  outer_cursor_ = set_busy_cursor(nullptr);
  held_pointer_ = std::make_unique<HeldPointer>(outer_cursor_);
  set_busy_cursor(held_pointer_.get());
}

void frmValHist::release_redraws() {
  if (--redraw_held_ > 0) return;
  projection_->Show_Constant_Rates();
  if (redraw_owed_) {
    redraw_owed_ = false;
    try {
      show_report();
    } catch (...) {
      // Met by the procedure that held the redraws, at its end.
      if (!pending_) pending_ = std::current_exception();
    }
  }
  set_busy_cursor(outer_cursor_);
  held_pointer_->release();
  held_pointer_.reset();
}

// ---- The tabs ----

int frmValHist::shown_tab() const { return ui_.SSTab1->currentIndex(); }

PriceTab& frmValHist::price_tab(int tab) {
  if (tab == kSensitivityTab) return *sensitivity_;
  return *target_;
}

void frmValHist::show_tab(int tab) {
  ui_.SSTab1->setCurrentIndex(tab);
  rethrow_pending();
}

void frmValHist::projection_running() {
  if (projection_run) projection_run();
}

void frmValHist::projection_shown(frmProjection& screen) {
  if (projection_opened) projection_opened(screen);
}

void frmValHist::redisplay() {
  screen_work([this] {
    const Projection_Settings& ps = state_.engine.ProjectionSettings;
    // The period count may have changed (a period added or deleted): the
    // Sensitivity and Target ranges start after the last actual period.
    const CompanyState& c = state_.company;
    if (const std::optional<std::string> start =
            Month_After(cell_text(state_.engine.StatPLArr(pl::Heading, c.NumYrs)))) {
      sensitivity_->Show_Start_Date(q(*start));
      target_->Show_Start_Date(q(*start));
    }
    session_.StartYearInd = Get_Period_Index(state_, ps.StartYear);
    session_.EndYearInd = Get_Period_Index(state_, ps.EndYear);
    settings_->Display_Years_On_StartDate_List();
    settings_->Display_Years_On_EndDate_List();
    Update_Details();
    // The tabs' opening data are the new last actual period's.
    Refresh_Opening_Data();
    settings_->Follow_Target_Results(false);
  });
}

// ---- Help ----

void frmValHist::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    help_for_focus();
    return;
  }
  QWidget::keyPressEvent(event);
}

void frmValHist::help_for_focus() {
  int topic = property(kHelpProperty).toInt();
  for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget()) {
    const QVariant own = w->property(kHelpProperty);
    if (own.isValid()) {
      topic = own.toInt();
      break;
    }
  }
  show_help(state_.company.HelpFileName, topic);
}

// ---- Unload ----

void frmValHist::Form_Unload() {
  CompanyState& c = state_.company;
  session_.WACCOverwritten = kFalse;
  c.FormUnloaded = kTrue;
  c.ValHist_Loaded = kFalse;
  c.ValHistTab1 = kFalse;
  loaded_ = false;
}

// ==== Start-up ====
// The valuation screen's start-up: its Load handler, the set-up of every tab
// from the projection settings and the opening data, the help topics and
// the locked boxes of the Sensitivity and Target tabs.

ValuationHelpTopics Valuation_Help_Topics(bool aus) {
  return aus ? ValuationHelpTopics{72, 73, 75, 76, 77} : ValuationHelpTopics{77, 78, 80, 81, 82};
}

// ---- Start-up ----

void frmValHist::Form_Load() {
  screen_work([this] {
    CompanyState& c = state_.company;
    session_.LastNopatChange.clear();
    session_.LastCapitalChange.clear();
    session_.LastWACCChange.clear();
    Initialise_Valuation_Screen();
    Load_Report_Grid_Data();
    settings_->Display_Years_On_StartDate_List();
    settings_->Display_Years_On_EndDate_List();
    ui_.SSTab1->setCurrentIndex(0);
    rethrow_pending();
    // The free-cash-flow entry stays chosen; the valuation follows the list.
    if (settings_->Shows_Free_Cash_Flow()) settings_->Choose_Method(2);
    if (!is_true(c.Importing)) Load_Projection_Table(c.CurrComCode);
    settings_->cboEndDate_Click();
    settings_->Follow_Target_Results(false);
    follow_company_shape();
    c.ValHist_Loaded = kTrue;
    loaded_ = true;
  });
}

void frmValHist::Initialise_Valuation_Screen() {
  CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  Projection_Settings& ps = e.ProjectionSettings;
  // The range and the projection follow a change of the company made while
  // the screen was closed before the screen reads them.
  Follow_Company_Shape(state_);

  c.CurrScreenType = ScreenCode::Valuation;
  Set_Help_Context_IDs();
  session_.report.ReportData.dimension(kReportRows, e.NumValPeriods + 1);
  session_.report.ReportCaptions.dimension(kReportCaptions);
  c.CurrStartYear = ps.StartYear;
  c.CurrEndYear = ps.EndYear;
  session_.SWCMethodInd = ps.ValuationMethod;
  // The settings as loaded: the handlers run below may change them.
  const uint8_t end_value_method = ps.EndValueMethod;
  const uint8_t project_data = ps.ProjectData;
  const uint8_t projection_method = ps.ProjectionMethod;
  const VbBool overwrite_wacc = ps.OverwriteDefaultWACC;

  if (is_true(c.Importing) && !is_true(c.FileOpened) && c.FileChanged != 1) {
    const QString start = q(Month_After(cell_text(c.CurrStartYear)).value_or(std::string()));
    sensitivity_->Show_Start_Date(start);
    target_->Show_Start_Date(start);
  } else {
    Set_Range_Start_Dates(c.CurrComCode);
  }
  Lock_Sensitivity_Target_Boxes();

  session_.StartYearInd = Get_Period_Index(state_, c.CurrStartYear);
  if (session_.StartYearInd == 0) session_.StartYearInd = 1;
  session_.EndYearInd = Get_Period_Index(state_, c.CurrEndYear);
  if (session_.EndYearInd == 0) session_.EndYearInd = c.NumYrs;
  session_.ReportTypeInd = ps.ReportType;

  settings_->Display_Years_On_StartDate_List();
  settings_->Display_Years_On_EndDate_List();
  Fill_Graph_Print_Lists(session_.ReportTypeInd);
  settings_->Display_Name_List();

  // Only "Value Data" until a report-type option loses the focus.
  print_->Load_Choices();

  settings_->Choose_Method(session_.SWCMethodInd - 1);
  projection_->Choose_Projection_Data(project_data);
  settings_->Load_End_Value_Choices(end_value_method, overwrite_wacc);
  Display_End_Values();
  settings_->Load_End_Values(end_value_method);
  projection_->Load_Method(projection_method, ps);

  // Opening data of the Sensitivity and Target tabs.
  const QString nopat = q(format_number(c.ValRep_Nopat, kPicRate));
  const QString capital = q(format_number(c.ValRep_Capital, kPicRate));
  const QString wacc = q(format_number(c.ValRep_WACC, kPicRate));
  sensitivity_->Show_Opening_Data(nopat, capital, wacc);
  target_->Show_Opening_Data(nopat, capital, wacc);
  // A negative opening figure cannot be varied: its boxes turn red, its spinners off.
  Mark_Negative_Openings(c.ValRep_Nopat < 0, c.ValRep_Capital < 0);
}

void frmValHist::Set_Help_Context_IDs() {
  const ValuationHelpTopics topics = Valuation_Help_Topics(is_aus_exact(state_.company.CurrCountry));
  setProperty(kHelpProperty, topics.screen);
  settings_->Set_Help_Context_IDs(topics.selectors);
  projection_->Set_Help_Context_IDs(topics.projection);
  print_->Set_Help_Context_IDs(topics.print_list);
  sensitivity_->Set_Help_Context_IDs(topics.range);
}

void frmValHist::Lock_Sensitivity_Target_Boxes() {
  sensitivity_->Lock_Boxes();
  target_->Lock_Boxes();
}

// ==== The tabs, closing, resizing and the lists of a report type ====
// The valuation screen's tabs: the tab switch with what it does for the
// Edit menu, the graph tab, the Sensitivity and the Target tab, the two
// close buttons, the arrangement of the graphs when the screen is resized,
// the graph and print lists of a report type, and the start dates of the
// Sensitivity and Target ranges.

const char* const kValuationSaveNote =
    "If you want to save the above changes (data) you do so by using the File/Save, File/SaveAs menu options or "
    "the Save button.";

namespace {

// The Edit menu's group commands and adjustment table.
constexpr int kValHistEditItems[] = {0, 1, 2, 4};

// Value report rows of the last actual period's NOPAT, capital and WACC %.
constexpr int kValRepNopat = 12, kValRepCapital = 37, kValRepWACCAus = 71, kValRepWACCUs = 69;

}  // namespace

// ---- Tabs ----

// The last actual period's NOPAT, capital and WACC % from the value report.
std::array<QString, 3> frmValHist::opening_data() const {
  const CompanyState& c = state_.company;
  const Table& report_table = state_.engine.ValueReportArr;
  const int wacc_row = is_aus_exact(c.CurrCountry) ? kValRepWACCAus : kValRepWACCUs;
  return {q(format_cell(report_table(kValRepNopat, c.NumYrs), kPicRate)),
          q(format_cell(report_table(kValRepCapital, c.NumYrs), kPicRate)),
          q(format_cell(report_table(wacc_row, c.NumYrs), kPicRate))};
}

void frmValHist::Refresh_Opening_Data() {
  const std::array<QString, 3> opening = opening_data();
  sensitivity_->Show_Opening_Data(opening[0], opening[1], opening[2]);
  target_->Show_Opening_Data(opening[0], opening[1], opening[2]);
  Mark_Negative_Openings(leading_number(opening[0].toStdString()) < 0, leading_number(opening[1].toStdString()) < 0);
}

void frmValHist::Mark_Negative_Openings(bool nopat, bool capital) {
  const std::pair<VbBool*, bool> marks[] = {{&session_.NegativeNopat, nopat},
                                            {&session_.NegativeCapital, capital}};
  for (size_t i = 0; i < 2; ++i) {
    const auto [flag, negative] = marks[i];
    if (is_true(*flag) == negative) continue;
    *flag = to_vb(negative);
    const TargetDriver driver = i == 0 ? TargetDriver::Nopat : TargetDriver::Capital;
    sensitivity_->Mark_Negative_Opening(driver, negative);
    target_->Mark_Negative_Opening(driver, negative);
  }
}

void frmValHist::SSTab1_Click() {
  CompanyState& c = state_.company;
  Valuation_Run_Flags& flags = state_.engine.RunFlags;
  const int tab = ui_.SSTab1->currentIndex();
  // A growth box a refused rate left empty shows the rate still applied.
  settings_->Refill_Empty_Growth();
  for (int item : kValHistEditItems) view_.set_menu_item_enabled(MainMenu::Edit, item, tab <= 3);
  if (tab == 0) flags.SensitivityRun = kFalse;
  c.ValHistTab1 = tab == 1 ? kTrue : kFalse;
  if (tab == 2 && settings_->Shows_Free_Cash_Flow()) settings_->cboSWCMethod_Click();
  if (tab == 3) flags.SensitivityRun = kFalse;
  session_.ProjectFromTab = kTrue;

  if (tab == 5) {
    projection_->Choose_Nopat_Projection();
    flags.WACCChangeSet = kFalse;
    // The opening data first: a negative figure is left out of the run.
    Refresh_Opening_Data();
    sensitivity_->Shown();
  }

  if (tab == 6) {
    Refresh_Opening_Data();
    projection_->Choose_Nopat_Projection();
    target_->Shown(settings_->Share_Price_Text());
  }
}

void frmValHist::show_info(const std::string& text) {
  if (links_.show_info)
    links_.show_info(text);
  else
    message_box(text, MsgButtons::Ok, MsgIcon::Information, "Information");
}

void frmValHist::cmdClose_Click() {
  show_info(kValuationSaveNote);
  ui_.SSTab1->setCurrentIndex(0);
  rethrow_pending();
}

void frmValHist::cmdExit_Click() { cmdClose_Click(); }

// ---- Resizing ----

void frmValHist::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (loaded_) on_event([this] { SSResizer1_ResizeComplete(); });
}

void frmValHist::SSResizer1_ResizeComplete() {
  Arrange_Graphs();
  graph_->Show_Graph_Type();
  Update_Graph();
  Display_Report_Grid();
}

void frmValHist::Arrange_Graphs() { graph_->Arrange_Graphs(pixels_to_twips(*ui_.SSTab1, ui_.SSTab1->width())); }

// ---- The graph and print lists of a report type ----

void frmValHist::Fill_Graph_Print_Lists(int16_t report_type) {
  session_.GraphStyleInd = 4;
  graph_->Choose_3D_Bar();
  QStringList graphs;
  QStringList data;
  switch (report_type) {
    case 1:
      graphs = {"Value Graph"};
      data = {"Value Data"};
      session_.GraphTypeInd = 3;
      break;
    case 2:
      graphs = {"Value and Statutory graphs together", "Value and Statutory graphs separately", "Value graph only",
                "Statutory graph only"};
      data = {"Value Data", "Value Data and Statutory Data", "Statutory Data"};
      session_.GraphTypeInd = 1;
      break;
    case 3:
      graphs = {"Statutory Graph"};
      data = {"Statutory Data"};
      session_.GraphTypeInd = 4;
      break;
    default: break;
  }
  graph_->Fill_Graph_Types(graphs);
  print_->Fill_Data_List(data);
  graph_->Choose_First_Graph_Type();
  print_->Choose_First_Data();
}

// ---- Sensitivity and Target ranges ----

void frmValHist::Set_Range_Start_Dates(int32_t CCode) {
  const QString start = q(Range_Start_Date(state_, CCode));
  sensitivity_->Show_Start_Date(start);
  target_->Show_Start_Date(start);
}

// ==== The report ====
// The valuation screen's report: ReportData and its captions rebuilt from
// the valuation table, and the report grid (then the share prices and the
// summary boxes of the Settings tab). The arithmetic is report_table.h's;
// this file writes its results into the grid.

void frmValHist::Load_Report_Grid_Data() {
  qv::Load_Report_Grid_Data(session_.report, session_.report_choice(), state_.engine.ValuationArr,
                            state_.engine.GraphSeries.EcnV_Label);
}

void frmValHist::Display_Report_Grid() {
  const ReportChoice choice = session_.report_choice();
  const ReportGridPicture picture = Report_Grid_Picture(session_.report, choice);
  ReportGrid& grid = *ui_.MSFlexGrid1;

  {
    RedrawOff redraw(grid);
    grid.set_rows(std::max(picture.rows, 1));
    grid.set_cols(std::max(picture.cols, 1));
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.setHorizontalScrollBarPolicy(picture.both_scroll_bars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    grid.clear_cells();
    Size_Report_Grid();
    // The captions left-aligned, the period headings centred over their
    // right-aligned figures.
    grid.set_heading_alignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    grid.set_col_alignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int col = 1; col < grid.cols(); ++col) {
      grid.set_heading_alignment(col, Qt::AlignCenter);
      grid.set_col_alignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int row = 0; row < picture.rows; ++row) {
      for (int col = 0; col < picture.cols; ++col) {
        const GridCell& cell = picture.at(row, col);
        if (!cell.text.empty()) grid.set_text(row, col, cell.text);
        if (cell.bold) grid.set_bold(row, col, true);
      }
    }
  }
  settings_->Display_Report_Boxes();
}


void frmValHist::Size_Report_Grid() {
  // Rows as tall as their font needs, as in the other report grids; six
  // period columns fill the visible grid.
  ReportGrid& grid = *ui_.MSFlexGrid1;
  const ReportGridSizes sizes = Report_Grid_Sizes(pixels_to_twips(grid, grid.width()));
  const int row_height = Report_Row_Height(grid);
  // The heading row as tall as a table's column headings.
  if (grid.rows() > 0) grid.setRowHeight(0, grid.horizontalHeader()->sizeHint().height());
  for (int row = 1; row < grid.rows(); ++row) grid.setRowHeight(row, row_height);
  grid.setColumnWidth(0, std::max(1, twips_to_pixels(grid, sizes.caption_width)));
  const int column_width = std::max(1, twips_to_pixels(grid, sizes.column_width));
  for (int col = 1; col < grid.cols(); ++col) grid.setColumnWidth(col, column_width);
}

// ==== The handlers that run a tab's own ====
// The screen's handlers that run a tab's own: the virtual ones through which
// the tabs' controls and the screen's own steps run them (so tests can watch
// them), and the main window's print command.

// ---- Settings ----

void frmValHist::Display_End_Values() { settings_->Display_End_Values(); }
void frmValHist::optPerpetuity_Click(int index) { settings_->optPerpetuity_Click(index); }
void frmValHist::chkOverwriteWACC_Click() { settings_->chkOverwriteWACC_Click(); }

// ---- Graph ----

void frmValHist::Update_Graph() { graph_->Update_Graph(); }
void frmValHist::cboGraphType_Click() { graph_->cboGraphType_Click(); }
void frmValHist::cboGraphStyle_Click() { graph_->cboGraphStyle_Click(); }

// ---- Print ----

void frmValHist::Print_Valuation_Data() { print_->Print_Valuation_Data(); }

// ---- Projection ----

void frmValHist::optProjection_Click(int index) { projection_->optProjection_Click(index); }
void frmValHist::cmdProject_Click() { projection_->cmdProject_Click(); }

// ---- Sensitivity ----

void frmValHist::txtNumberOfYears_KeyPress(int16_t& KeyAscii) { sensitivity_->txtNumberOfYears_KeyPress(KeyAscii); }

// ---- Target ----

void frmValHist::Load_Projection_Table(int32_t CCode) { target_->Load_Projection_Table(CCode); }
void frmValHist::txtTargetNumberOfYears_KeyPress(int16_t& KeyAscii) {
  target_->txtTargetNumberOfYears_KeyPress(KeyAscii);
}

}  // namespace qv

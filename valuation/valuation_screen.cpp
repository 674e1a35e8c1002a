#include "valuation_screen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "country_code.h"
#include "entry_checks.h"
#include "flex_grid.h"
#include "form_helpers.h"
#include "notifier.h"
#include "number_format.h"
#include "prompter.h"
#include "range_dates.h"
#include "spin_button.h"
#include "valuation_periods.h"
#include "valuation_results.h"
#include "year_column_grid.h"

namespace qv {

const char* const kValuationSaveNote =
    "If you want to save the above changes (data) you do so by using the File/Save, File/SaveAs menu options or "
    "the Save button.";

namespace {

constexpr std::string_view kPicPercent = "#0.00";
constexpr const char* kHelpProperty = "HelpContextID";

// The Edit menu's group commands and adjustment table.
constexpr int kEditItems[] = {0, 1, 2, 4};

// Value report rows of the last actual period's NOPAT, capital and WACC %.
constexpr int kValRepNopat = 12, kValRepCapital = 37, kValRepWACCAus = 71, kValRepWACCUs = 69;

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string text_of(const QLineEdit& box) { return box.text().toStdString(); }

int pixels_to_twips(const QWidget& widget, int pixels) {
  return static_cast<int>(std::lround(pixels * 1440.0 / widget.logicalDpiX()));
}

}  // namespace

ValuationHelpTopics Valuation_Help_Topics(bool aus) {
  return aus ? ValuationHelpTopics{72, 73, 75, 76, 77} : ValuationHelpTopics{77, 78, 80, 81, 82};
}

frmValHist::frmValHist(AppState& state, MainWindowView& view, ValuationLinks links, QWidget* parent)
    : QWidget(parent), state_(state), view_(view), links_(std::move(links)) {
  setWindowTitle("VALUATIONS");
  build();
  connect_events();
}

frmValHist::~frmValHist() = default;

void frmValHist::build() {
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(SSTab1);

  auto* settings_page = new QWidget;
  settings = Build_Settings_Tab(*settings_page);
  graph_page_ = new QWidget;
  graph = Build_Graph_Tab(*graph_page_);
  auto* report_page = new QWidget;
  MSFlexGrid1 = new FlexGrid(report_page);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  auto* report_layout = new QVBoxLayout(report_page);
  report_layout->addWidget(MSFlexGrid1);
  auto* projection_page = new QWidget;
  projection = Build_Projection_Tab(*projection_page);
  auto* print_page = new QWidget;
  print = Build_Print_Tab(*print_page);
  auto* sensitivity_page = new QWidget;
  sensitivity = Build_Sensitivity_Tab(*sensitivity_page);
  auto* target_page = new QWidget;
  target = Build_Target_Tab(*target_page);

  SSTab1->addTab(settings_page, "Settings");
  SSTab1->addTab(graph_page_, " Graph");
  SSTab1->addTab(report_page, " Report");
  SSTab1->addTab(projection_page, " Projection");
  SSTab1->addTab(print_page, " Print");
  SSTab1->addTab(sensitivity_page, "Sensitivity");
  SSTab1->addTab(target_page, "Target");
}

void frmValHist::connect_events() {
  auto handler = [this](void (frmValHist::*procedure)()) { return [this, procedure] { on_event([this, procedure] { (this->*procedure)(); }); }; };
  connect(SSTab1, &QTabWidget::currentChanged, this, handler(&frmValHist::SSTab1_Click));
  connect(settings.cboStartDate, &QComboBox::currentIndexChanged, this, handler(&frmValHist::cboStartDate_Click));
  connect(settings.cboEndDate, &QComboBox::currentIndexChanged, this, handler(&frmValHist::cboEndDate_Click));
  connect(settings.cboSWCMethod, &QComboBox::currentIndexChanged, this, handler(&frmValHist::cboSWCMethod_Click));
  connect(settings.cboNameList, &QComboBox::currentIndexChanged, this, handler(&frmValHist::cboNameList_Click));
  connect(graph.cboGraphType, &QComboBox::currentIndexChanged, this, handler(&frmValHist::cboGraphType_Click));
  connect(graph.cboGraphStyle, &QComboBox::currentIndexChanged, this, handler(&frmValHist::cboGraphStyle_Click));
  connect(sensitivity.cmdClose, &QPushButton::clicked, this, handler(&frmValHist::cmdClose_Click));
  connect(target.cmdExit, &QPushButton::clicked, this, handler(&frmValHist::cmdExit_Click));
  connect(projection.cmdProject, &QPushButton::clicked, this, handler(&frmValHist::cmdProject_Click));
  connect(settings.chkOverwriteWACC, &QCheckBox::toggled, this, [this] {
    on_event([this] {
      if (!is_true(SettingWACCOption)) chkOverwriteWACC_Click();
    });
  });
  connect(settings.perpetuity_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) on_event([this, id] { optPerpetuity_Click(id); });
  });
  connect(projection.projection_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) on_event([this, id] { optProjection_Click(id); });
  });
  for (QRadioButton* option : settings.optReportType) option->installEventFilter(this);
  for (QComboBox* list : {settings.cboStartDate, settings.cboEndDate}) {
    list->installEventFilter(this);
    if (list->lineEdit()) list->lineEdit()->installEventFilter(this);
  }
  MSFlexGrid1->installEventFilter(this);
  graph_page_->installEventFilter(this);
  sensitivity.txtNumberOfYears->installEventFilter(this);
  target.txtTargetNumberOfYears->installEventFilter(this);
}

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
  // The grid and the graphs follow their tab's size, also when it is laid
  // out while another tab is shown.
  if (event->type() == QEvent::Resize && (watched == MSFlexGrid1 || watched == graph_page_)) {
    if (watched == MSFlexGrid1)
      Size_Report_Grid();
    else
      Arrange_Graphs();
    return QWidget::eventFilter(watched, event);
  }
  for (int i = 0; i < 3; ++i) {
    if (watched != settings.optReportType[static_cast<size_t>(i)]) continue;
    if (event->type() == QEvent::MouseButtonPress)
      on_event([this, i] { optReportType_MouseDown(i); });
    else if (event->type() == QEvent::FocusOut)
      on_event([this, i] { optReportType_LostFocus(i); });
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    QComboBox* start = settings.cboStartDate;
    QComboBox* end = settings.cboEndDate;
    if (watched == start || watched == start->lineEdit()) on_event([this] { cboStartDate_LostFocus(); });
    if (watched == end || watched == end->lineEdit()) on_event([this] { cboEndDate_LostFocus(); });
  }
  if (event->type() == QEvent::KeyPress &&
      (watched == sensitivity.txtNumberOfYears || watched == target.txtTargetNumberOfYears)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    int16_t code = 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
      code = 13;
    else if (key->key() == Qt::Key_Backspace)
      code = 8;
    else if (!key->text().isEmpty() && key->text().at(0).isPrint())
      code = static_cast<int16_t>(key->text().at(0).unicode());
    if (code != 0) {
      const bool years = watched == sensitivity.txtNumberOfYears;
      on_event([this, &code, years] {
        if (years)
          txtNumberOfYears_KeyPress(code);
        else
          txtTargetNumberOfYears_KeyPress(code);
      });
      if (code == 0 || code == 13) return true;  // dropped, or used up by the handler
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- Start-up ----

void frmValHist::Form_Load() {
  screen_work([this] {
    CompanyState& c = state_.company;
    LastNopatChange.clear();
    LastCapitalChange.clear();
    LastWACCChange.clear();
    Initialise_Valuation_Screen();
    Load_Report_Grid_Data();
    Display_Years_On_StartDate_List();
    Display_Years_On_EndDate_List();
    SSTab1->setCurrentIndex(0);
    rethrow_pending();
    // The free-cash-flow entry stays chosen; the valuation follows the list.
    if (settings.cboSWCMethod->currentText().startsWith('F')) select_entry(*settings.cboSWCMethod, 2);
    if (!is_true(c.Importing)) Load_Projection_Table(c.CurrComCode);
    cboEndDate_Click();
    c.ValHist_Loaded = kTrue;
    loaded_ = true;
  });
}

void frmValHist::Initialise_Valuation_Screen() {
  CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  Projection_Settings& ps = e.ProjectionSettings;

  c.CurrScreenType = 15;
  Set_Help_Context_IDs();
  report.ReportData.dimension(kReportRows, e.NumValPeriods + 1);
  report.ReportCaptions.dimension(kReportCaptions);
  c.CurrStartYear = ps.StartYear;
  c.CurrEndYear = ps.EndYear;
  SWCMethodInd = ps.ValuationMethod;
  // The settings as loaded: the handlers run below may change them.
  const uint8_t end_value_method = ps.EndValueMethod;
  const uint8_t project_data = ps.ProjectData;
  const uint8_t projection_method = ps.ProjectionMethod;
  const VbBool overwrite_wacc = ps.OverwriteDefaultWACC;

  if (is_true(c.Importing) && !is_true(c.FileOpened) && c.FileChanged != 1) {
    const QString start = q(Month_After(cell_text(c.CurrStartYear)).value_or(std::string()));
    sensitivity.txtStartDate->setText(start);
    target.txtTargetStartDate->setText(start);
  } else {
    Set_Range_Start_Dates(c.CurrComCode);
  }
  Lock_Sensitivity_Target_Boxes();

  StartYearInd = Get_Period_Index(state_, c.CurrStartYear);
  if (StartYearInd == 0) StartYearInd = 1;
  EndYearInd = Get_Period_Index(state_, c.CurrEndYear);
  if (EndYearInd == 0) EndYearInd = c.NumYrs;
  ReportTypeInd = ps.ReportType;

  Display_Years_On_StartDate_List();
  Display_Years_On_EndDate_List();
  Fill_Graph_Print_Lists(ReportTypeInd);
  Display_Name_List();

  // Only "Value Data" until a report-type option loses the focus.
  print.optPrint[1]->setChecked(true);
  {
    const QSignalBlocker quiet(print.cboPrintData);
    print.cboPrintData->clear();
    print.cboPrintData->addItem("Value Data");
    print.cboPrintData->setCurrentIndex(-1);
  }
  select_entry(*print.cboPrintData, 0);

  select_entry(*settings.cboSWCMethod, SWCMethodInd - 1);
  if (project_data >= 1 && project_data <= 2) select_option(*projection.optProjection[project_data - 1u]);
  if (end_value_method >= 1 && end_value_method <= 4)
    select_option(*settings.optPerpetuity[end_value_method - 1u]);

  QLineEdit& perp_wacc = *settings.txtPerpWACC;
  if (is_true(overwrite_wacc)) {
    WACCOverwritten = kTrue;
    perp_wacc.setText(q(format_number(ps.NominatedWacc, kPicPercent)));
    SettingWACCOption = kTrue;
    try {
      set_ticked(*settings.chkOverwriteWACC, true);
    } catch (...) {
      SettingWACCOption = kFalse;
      throw;
    }
    SettingWACCOption = kFalse;
  } else {
    perp_wacc.setText(q(format_cell(valuation_cell(14, EndYearInd), kPicPercent)));
    set_ticked(*settings.chkOverwriteWACC, false);
    Lock_TextBox(perp_wacc);
    Update_Details();
  }
  DefaultPerpWACC = parse_numeric_text(format_cell(valuation_cell(14, EndYearInd), kPicPercent)).value_or(0);

  Display_End_Values();
  settings.txtGrowth->setText(q(format_number(ps.GrowthRate, kPicPercent)));
  if (ReportTypeInd >= 1 && ReportTypeInd <= 3) settings.optReportType[ReportTypeInd - 1u]->setChecked(true);

  if (end_value_method == 4) {
    settings.txtValEV->setText(q(number_text(ps.VBANomSWC)));
    settings.txtStatEV->setText(q(number_text(ps.StatNomSWC)));
    Unlock_TextBox(*settings.txtValEV);
    Unlock_TextBox(*settings.txtStatEV);
  } else {
    for (QLineEdit* box : {settings.txtValEV, settings.txtStatEV}) {
      Lock_TextBox(*box);
      box->setText("0");
    }
  }
  if (settings.optPerpetuity[3]->isChecked()) Lock_TextBox(perp_wacc);

  if (projection_method >= 1 && projection_method <= 2)
    projection.optProjectionMethod[projection_method - 1u]->setChecked(true);
  if (projection_method == 1) {
    projection.txtNumYears->setText(QString::number(ps.numprojyears));
    projection.txtNopat->setText(q(number_text(ps.Nopat)));
    projection.txtCapital->setText(q(number_text(ps.Capital)));
  } else if (projection_method == 2) {
    projection.txtNumYearToProject->setText(QString::number(ps.numprojyears));
  }

  // Opening data of the Sensitivity and Target tabs.
  const QString nopat = q(format_number(c.ValRep_Nopat, kPicRate));
  const QString capital = q(format_number(c.ValRep_Capital, kPicRate));
  const QString wacc = q(format_number(c.ValRep_WACC, kPicRate));
  sensitivity.txtNopat1->setText(nopat);
  target.txtTargetOpenNopat->setText(nopat);
  sensitivity.txtCapital1->setText(capital);
  target.txtTargetOpenCapital->setText(capital);
  sensitivity.txtWACC1->setText(wacc);
  target.txtTargetOpenWACC->setText(wacc);
  // A negative opening figure cannot be varied: its boxes turn red, its spinners off.
  auto mark_negative = [](std::initializer_list<QLineEdit*> boxes, std::initializer_list<SpinButton*> spinners) {
    for (QLineEdit* box : boxes) Lock_TextBox_Red(*box);
    for (SpinButton* spinner : spinners) spinner->setEnabled(false);
  };
  if (c.ValRep_Nopat < 0) {
    NegativeNopat = kTrue;
    mark_negative({sensitivity.txtNopat1, sensitivity.txtNopatChange, sensitivity.txtNopatInc,
                   target.txtTargetOpenNopat, target.txtTargetChangeNopat, target.txtTargetNopat},
                  {sensitivity.spnNopatInc, target.spnNopatTarget});
  }
  if (c.ValRep_Capital < 0) {
    NegativeCapital = kTrue;
    mark_negative({sensitivity.txtCapital1, sensitivity.txtCapitalChange, sensitivity.txtCapitalInc,
                   target.txtTargetOpenCapital, target.txtTargetChangeCapital, target.txtTargetCapital},
                  {sensitivity.spnCapitalInc, target.spnCapitalTarget});
  }
}

void frmValHist::Set_Help_Context_IDs() {
  const ValuationHelpTopics topics = Valuation_Help_Topics(is_aus_exact(state_.company.CurrCountry));
  setProperty(kHelpProperty, topics.screen);
  for (QWidget* w : std::initializer_list<QWidget*>{settings.cboStartDate, settings.cboEndDate,
                                                    settings.cboSWCMethod, settings.txtVBANominatedSWC,
                                                    settings.txtStatNominatedSWC})
    w->setProperty(kHelpProperty, topics.selectors);
  for (QWidget* w : {projection.txtNumYears, projection.txtNopat, projection.txtCapital,
                     projection.txtNumYearToProject})
    w->setProperty(kHelpProperty, topics.projection);
  print.cboPrintData->setProperty(kHelpProperty, topics.print_list);
  for (QWidget* w : {sensitivity.txtNumberOfYears, sensitivity.txtStartDate, sensitivity.txtEndDate,
                     sensitivity.txtCurrentSharePrice, sensitivity.txtPercentChange, sensitivity.txtNewSharePrice})
    w->setProperty(kHelpProperty, topics.range);
}

void frmValHist::Lock_Sensitivity_Target_Boxes() {
  for (QLineEdit* box :
       {sensitivity.txtStartDate, sensitivity.txtEndDate, sensitivity.txtCurrentSharePrice,
        sensitivity.txtNewSharePrice, sensitivity.txtNopat1, sensitivity.txtNopatInc, sensitivity.txtCapital1,
        sensitivity.txtCapitalInc, sensitivity.txtWACC1, sensitivity.txtWACCInc, target.txtTargetStartDate,
        target.txtTargetEndDate, target.txtTargetCurrentPrice, target.txtTargetIncrement, target.txtTargetOpenNopat,
        target.txtTargetOpenCapital, target.txtTargetOpenWACC, target.txtTargetNopat, target.txtTargetCapital,
        target.txtTargetWACC, target.txtTargetChangeNopat, target.txtTargetChangeCapital,
        target.txtTargetChangeWACC, target.txtTargetNewSharePrice})
    Lock_TextBox(*box);
}

void frmValHist::Clear_Target_Boxes() {
  for (QLineEdit* box : {target.txtTargetIncrement, target.txtTargetedPrice, target.txtTargetNewSharePrice,
                         target.txtTargetChangeNopat, target.txtTargetChangeCapital, target.txtTargetChangeWACC,
                         target.txtTargetActualNopat, target.txtTargetActualCapital, target.txtTargetActualWACC,
                         target.txtTargetNopat, target.txtTargetCapital, target.txtTargetWACC})
    box->clear();
}

// ---- Revaluation ----

void frmValHist::Update_Details() {
  screen_work([this] {
    HourglassGuard hourglass;
    CompanyState& c = state_.company;
    const Projection_Settings& ps = state_.engine.ProjectionSettings;
    Calc_Projected_Periods(state_);
    Calc_Valuation_Results(state_);
    Load_Report_Grid_Data();
    Update_Graph();
    Display_Report_Grid();
    Display_End_Values();
    QLineEdit& perp_wacc = *settings.txtPerpWACC;
    if (is_true(ps.OverwriteDefaultWACC))
      perp_wacc.setText(q(format_number(ps.NominatedWacc, kPicPercent)));
    else
      perp_wacc.setText(q(format_cell(valuation_cell(14, EndYearInd), kPicPercent)));
    c.PerpWACC = parse_numeric_text(text_of(perp_wacc)).value_or(0);
    c.FileChanged = 1;
  });
}

void frmValHist::redisplay() {
  screen_work([this] {
    const Projection_Settings& ps = state_.engine.ProjectionSettings;
    StartYearInd = Get_Period_Index(state_, ps.StartYear);
    EndYearInd = Get_Period_Index(state_, ps.EndYear);
    Display_Years_On_StartDate_List();
    Display_Years_On_EndDate_List();
    Update_Details();
  });
}

// ---- Tabs ----

void frmValHist::show_opening_data(QLineEdit& nopat, QLineEdit& capital, QLineEdit& wacc) {
  const CompanyState& c = state_.company;
  const Table& report_table = state_.engine.ValueReportArr;
  const int wacc_row = is_aus_exact(c.CurrCountry) ? kValRepWACCAus : kValRepWACCUs;
  nopat.setText(q(format_cell(report_table(kValRepNopat, c.NumYrs), kPicRate)));
  capital.setText(q(format_cell(report_table(kValRepCapital, c.NumYrs), kPicRate)));
  wacc.setText(q(format_cell(report_table(wacc_row, c.NumYrs), kPicRate)));
}

void frmValHist::SSTab1_Click() {
  CompanyState& c = state_.company;
  Valuation_Run_Flags& flags = state_.engine.RunFlags;
  const int tab = SSTab1->currentIndex();
  for (int item : kEditItems) view_.set_menu_item_enabled(MainMenu::Edit, item, tab <= 3);
  if (tab == 0) flags.SensitivityRun = kFalse;
  c.ValHistTab1 = tab == 1 ? kTrue : kFalse;
  if (tab == 2 && settings.cboSWCMethod->currentText().startsWith('F')) cboSWCMethod_Click();
  if (tab == 3) flags.SensitivityRun = kFalse;
  ProjectFromTab = kTrue;

  if (tab == 5) {
    if (!projection.optProjection[0]->isChecked()) select_option(*projection.optProjection[0]);
    flags.WACCChangeSet = kFalse;
    sensitivity.txtNumberOfYears->setFocus();
    if (!is_true(isBlankText(Cell(text_of(*sensitivity.txtNumberOfYears))))) {
      Show_List_Text(*settings.cboStartDate, text_of(*sensitivity.txtStartDate));
      int16_t enter = 13;
      txtNumberOfYears_KeyPress(enter);
    }
    show_opening_data(*sensitivity.txtNopat1, *sensitivity.txtCapital1, *sensitivity.txtWACC1);
  }

  if (tab == 6) {
    show_opening_data(*target.txtTargetOpenNopat, *target.txtTargetOpenCapital, *target.txtTargetOpenWACC);
    if (!projection.optProjection[0]->isChecked()) select_option(*projection.optProjection[0]);
    if (!target.txtTargetNumberOfYears->text().isEmpty())
      Show_List_Text(*settings.cboStartDate, text_of(*target.txtTargetStartDate));
    target.txtTargetNumberOfYears->setFocus();
    flags.RestoreTargetStart = kTrue;
    flags.SensitivityRun = kFalse;

    const QString price = settings.txtSharePrice[0]->text();
    if (!is_true(isBlankText(Cell(text_of(*target.txtTargetNumberOfYears)))) &&
        target.txtTargetNewSharePrice->text() != price && target.txtTargetedPrice->text() != price &&
        target.txtTargetCurrentPrice->text() != price) {
      target.txtTargetNumberOfYears->setFocus();
      Clear_Target_Boxes();
      int16_t enter = 13;
      txtTargetNumberOfYears_KeyPress(enter);
      for (QLineEdit* box : {target.txtTargetOpenNopat, target.txtTargetOpenCapital, target.txtTargetOpenWACC,
                             target.txtTargetChangeNopat, target.txtTargetChangeCapital, target.txtTargetChangeWACC})
        Lock_TextBox(*box);
      for (QLineEdit* box : {target.txtTargetActualNopat, target.txtTargetActualCapital, target.txtTargetActualWACC})
        Unlock_TextBox(*box);
    }
    // Opening figures and their required changes by sign: 0 counts as positive.
    const std::pair<QLineEdit*, QLineEdit*> pairs[] = {{target.txtTargetOpenNopat, target.txtTargetChangeNopat},
                                                       {target.txtTargetOpenCapital, target.txtTargetChangeCapital},
                                                       {target.txtTargetOpenWACC, target.txtTargetChangeWACC}};
    for (const auto& [opening, change] : pairs) {
      const bool positive = leading_number(text_of(*opening)) >= 0;
      for (QLineEdit* box : {opening, change}) positive ? Lock_TextBox(*box) : Lock_TextBox_Red(*box);
    }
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
  SSTab1->setCurrentIndex(0);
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
  graph.ValueGraph->setVisible(GraphTypeInd != 1);
  graph.StatGraph->setVisible(GraphTypeInd != 1);
  graph.CombinedGraph->setVisible(GraphTypeInd == 1);
  Update_Graph();
  Display_Report_Grid();
}

void frmValHist::Arrange_Graphs() {
  QWidget& page = *graph_page_;
  constexpr int kDesignTop = 100;  // twips: the value graph's top on its tab
  constexpr int kGap = 6;          // pixels below the lists
  QComboBox& type = *graph.cboGraphType;
  QComboBox& style = *graph.cboGraphStyle;
  const int list_height = type.sizeHint().height();
  const int list_top = std::max(0, page.height() - list_height - kGap);
  const GraphPlaces p = qv::Arrange_Graphs(pixels_to_twips(*SSTab1, SSTab1->width()), kDesignTop,
                                           pixels_to_twips(page, list_top));
  auto px = [&page](int twips) { return twips_to_pixels(page, twips); };
  type.setGeometry(px(p.margin), list_top, std::max(type.sizeHint().width(), 260), list_height);
  style.setGeometry(type.geometry().right() + 12, list_top, std::max(style.sizeHint().width(), 120), list_height);
  graph.ValueGraph->setGeometry(px(p.margin), px(kDesignTop), px(p.width), px(p.height));
  graph.StatGraph->setGeometry(px(p.margin), px(p.stat_top), px(p.width), px(p.height));
  graph.CombinedGraph->setGeometry(px(p.margin), px(kDesignTop), px(p.width), px(p.combined_height));
  // The single graph stands where the combined one does.
  graph.SingleGraph->setGeometry(graph.CombinedGraph->geometry());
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
  WACCOverwritten = kFalse;
  c.FormUnloaded = kTrue;
  c.ValHist_Loaded = kFalse;
  c.ValHistTab1 = kFalse;
  loaded_ = false;
}

}  // namespace qv

#include "valuation_screen.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "notifier.h"
#include "number_format.h"
#include "range_dates.h"
#include "report_grid.h"
#include "screen_support.h"
#include "statement_item.h"
#include "valuation_periods.h"
#include "valuation_results.h"

namespace qv {

using namespace valuation_screen;

frmValHist::frmValHist(AppState& state, MainWindowView& view, ValuationLinks links, QWidget* parent)
    : QWidget(parent), state_(state), paced_view_(view), view_(paced_view_), links_(std::move(links)) {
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
  MSFlexGrid1 = new ReportGrid(report_page);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  MSFlexGrid1->set_scrolls_to_last_col(false);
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
  connect(print.cmdPrint, &QPushButton::clicked, this, handler(&frmValHist::cmdPrint_Click));
  connect(print.cmdPrinterSetup, &QPushButton::clicked, this, handler(&frmValHist::cmdPrinterSetup_Click));
  for (QLineEdit* box : {settings.txtPerpWACC, settings.txtGrowth, settings.txtValEV, settings.txtStatEV,
                         settings.txtStatNominatedSWC})
    box->installEventFilter(this);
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
  connect_price_tab_events();
  connect_projection_events();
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
  if (end_value_event(watched, event)) return true;
  if (price_tab_event(watched, event)) return true;
  if (projection_box_event(watched, event)) return true;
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
    int16_t code = key_ascii(*static_cast<QKeyEvent*>(event));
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

// ---- Revaluation ----

void frmValHist::Update_Details() {
  screen_work([this] {
    HourglassGuard hourglass;
    CompanyState& c = state_.company;
    const Projection_Settings& ps = state_.engine.ProjectionSettings;
    Calc_Projected_Periods(state_);
    Calc_Valuation_Results(state_);
    Load_Report_Grid_Data();
    show_report();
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

void frmValHist::show_report() {
  if (redraw_held_ > 0) {
    redraw_owed_ = true;
    Display_Report_Boxes();
    return;
  }
  Update_Graph();
  Display_Report_Grid();
}

double frmValHist::valuation_price() const {
  return parse_numeric_text(Share_Price_Display(state_.engine.ValuationArr, report_choice()).price0).value_or(0);
}

// The pointer while redraws are held: the first hourglass shows and stays
// up; the later revaluations' own hourglasses change nothing.
class frmValHist::RedrawOnce::HeldPointer : public BusyCursor {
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

frmValHist::RedrawOnce::RedrawOnce(frmValHist& screen) : screen_(screen) {
  if (screen_.redraw_held_++ > 0) return;
  outer_cursor_ = set_busy_cursor(nullptr);
  pointer_ = std::make_unique<HeldPointer>(outer_cursor_);
  set_busy_cursor(pointer_.get());
}

frmValHist::RedrawOnce::~RedrawOnce() {
  if (--screen_.redraw_held_ > 0) return;
  if (screen_.redraw_owed_) {
    screen_.redraw_owed_ = false;
    try {
      screen_.show_report();
    } catch (...) {
      // Met by the procedure that held the redraws, at its end.
      if (!screen_.pending_) screen_.pending_ = std::current_exception();
    }
  }
  set_busy_cursor(outer_cursor_);
  pointer_->release();
}

void frmValHist::redisplay() {
  screen_work([this] {
    const Projection_Settings& ps = state_.engine.ProjectionSettings;
    // The period count may have changed (a period added or deleted): the
    // Sensitivity and Target ranges start after the last actual period.
    const CompanyState& c = state_.company;
    if (const std::optional<std::string> start =
            Month_After(cell_text(state_.engine.StatPLArr(pl::Heading, c.NumYrs)))) {
      sensitivity.txtStartDate->setText(q(*start));
      target.txtTargetStartDate->setText(q(*start));
    }
    StartYearInd = Get_Period_Index(state_, ps.StartYear);
    EndYearInd = Get_Period_Index(state_, ps.EndYear);
    Display_Years_On_StartDate_List();
    Display_Years_On_EndDate_List();
    Update_Details();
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
  WACCOverwritten = kFalse;
  c.FormUnloaded = kTrue;
  c.ValHist_Loaded = kFalse;
  c.ValHistTab1 = kFalse;
  loaded_ = false;
}

}  // namespace qv

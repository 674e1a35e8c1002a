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
#include <initializer_list>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "graph_tab.h"
#include "notifier.h"
#include "number_format.h"
#include "print_tab.h"
#include "projection_tab.h"
#include "range_dates.h"
#include "report_grid.h"
#include "screen_support.h"
#include "settings_tab.h"
#include "statement_item.h"
#include "valuation_periods.h"
#include "valuation_results.h"

namespace qv {

using namespace valuation_screen;

frmValHist::frmValHist(AppState& state, MainWindowView& view, ValuationLinks links, QWidget* parent)
    : QWidget(parent),
      state_(state),
      paced_view_(view),
      view_(paced_view_),
      links_(std::move(links)),
      price_run_(state, *this, *this) {
  setWindowTitle("VALUATIONS");
  build();
  connect_events();
}

// The tabs' controls go with the screen's widget, after this: their events
// no longer reach the screen.
frmValHist::~frmValHist() {
  for (ValuationTab* tab :
       std::initializer_list<ValuationTab*>{settings_, graph_, projection_, print_, sensitivity_, target_})
    tab->Screen_Closing();
}

void frmValHist::build() {
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName("SSTab1");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(SSTab1);

  settings_ = new SettingsTab(*this);
  graph_ = new GraphTab(*this);
  auto* report_page = new QWidget;
  MSFlexGrid1 = new ReportGrid(report_page);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  MSFlexGrid1->set_scrolls_to_last_col(false);
  auto* report_layout = new QVBoxLayout(report_page);
  report_layout->addWidget(MSFlexGrid1);
  projection_ = new ProjectionTab(*this);
  print_ = new PrintTab(*this);
  sensitivity_ = new SensitivityTab(*this);
  target_ = new TargetTab(*this);

  SSTab1->addTab(settings_, "Settings");
  SSTab1->addTab(graph_, " Graph");
  SSTab1->addTab(report_page, " Report");
  SSTab1->addTab(projection_, " Projection");
  SSTab1->addTab(print_, " Print");
  SSTab1->addTab(sensitivity_, "Sensitivity");
  SSTab1->addTab(target_, "Target");
}

// The tabs connect their own controls' events.
void frmValHist::connect_events() {
  connect(SSTab1, &QTabWidget::currentChanged, this, [this] { on_event([this] { SSTab1_Click(); }); });
  MSFlexGrid1->installEventFilter(this);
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
  // The grid follows its tab's size, also when it is laid out while another
  // tab is shown.
  if (event->type() == QEvent::Resize && watched == MSFlexGrid1) Size_Report_Grid();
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

int frmValHist::shown_tab() const { return SSTab1->currentIndex(); }

void frmValHist::show_tab(int tab) {
  SSTab1->setCurrentIndex(tab);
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
    StartYearInd = Get_Period_Index(state_, ps.StartYear);
    EndYearInd = Get_Period_Index(state_, ps.EndYear);
    Display_Years_On_StartDate_List();
    Display_Years_On_EndDate_List();
    Update_Details();
    // The tabs' opening data are the new last actual period's.
    Refresh_Opening_Data();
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

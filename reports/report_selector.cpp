/*
 * Builds a dialog of nine radio buttons and turns the checked one into a screen to open. The
 * option number ties the parts together: it indexes both tables below, is the button's id in the
 * group and is the value kept in selected_. View maps that number to a screen code, has the screen
 * host unload the current screen and show the chosen one, then closes. The main window is disabled
 * on construction and enabled again on closing or destruction.
 */
#include "report_selector.h"

#include <QButtonGroup>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "country_code.h"
#include "form_helpers.h"

namespace qv {

namespace {

// Indexed by option number, as is the code table below, so a change of order must be made in both.
// The trailing spaces are part of the captions the tests compare.
constexpr std::array<const char*, 9> kCaptions = {
    "Profit and Loss ", "Balance Sheet", "Additional Adjustments", "Operating Leases", "Audit Trail ",
    "Profit and Loss",  "Balance Sheet", "Value Report",           "Statement of Changes in S/H Eqty"};
constexpr std::array<ScreenCode, 9> kReportScreenCodes = {
    ScreenCode::StatPL, ScreenCode::StatBS, ScreenCode::ManAdj,      ScreenCode::OpLeases,    ScreenCode::AuditTrail,
    ScreenCode::PLRep,  ScreenCode::BSRep,  ScreenCode::ValueReport, ScreenCode::ChangeSHEqty};

QLabel* title(const char* text, int points, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont f("Times New Roman", points);
  f.setBold(true);
  label->setFont(f);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QLabel* heading(const char* text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont f = label->font();
  f.setBold(true);
  f.setUnderline(true);
  label->setFont(f);
  return label;
}

}  // namespace

// Options outside 0 to 8, such as -1 or 9, give ScreenCode::None instead of reading past the
// table.
ScreenCode Report_Screen_Code(int16_t option) {
  if (option < 0 || option > 8) return ScreenCode::None;
  return kReportScreenCodes[static_cast<size_t>(option)];
}

frmView::frmView(AppState& state, ScreenHost& screens, QWidget* main_window)
    : QDialog(main_window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      screens_(screens),
      main_window_(main_window),
      group_(new QButtonGroup(this)),
      view_(new QPushButton("&View", this)),
      cancel_(new QPushButton("&Cancel", this)) {
  setObjectName("frmView");
  setWindowTitle("Quarvel - VIEW REPORTS");
  if (main_window_) main_window_->setEnabled(false);
  setEnabled(true);  // a window of its own stays usable

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(title("VIEW", 20, this));
  outer->addWidget(title("FORMS / REPORTS", 14, this));
  outer->addWidget(new QLabel("Select one of the following Reports:", this));

  auto* frame = new QGroupBox("REPORTS", this);
  frame->setObjectName("Frame1");
  for (int i = 0; i < 9; ++i) {
    auto* option = new QRadioButton(kCaptions[static_cast<size_t>(i)], frame);
    option->setObjectName(QString("Report_%1").arg(i));
    // A radio button's default vertical policy is fixed; Preferred lets it grow with its stretched
    // row.
    option->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    options_[static_cast<size_t>(i)] = option;
    group_->addButton(option, i);
  }
  // Two columns whose rows share the frame's height, so that a selector
  // grown with the main window spreads its options evenly.
  auto* columns = new QGridLayout(frame);
  // Options are placed by subject, not number: option 8 stands in row 3, under option 1.
  columns->addWidget(heading("Statutory Reports", frame), 0, 0);
  columns->addWidget(Report(0), 1, 0);
  columns->addWidget(Report(1), 2, 0);
  columns->addWidget(Report(8), 3, 0);
  auto* line = new QFrame(frame);
  line->setObjectName("Line1");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  line->setStyleSheet("color: grey;");
  columns->addWidget(line, 4, 0);
  columns->addWidget(heading("Value-Based Adjustments Reports", frame), 5, 0);
  columns->addWidget(Report(2), 6, 0);
  columns->addWidget(Report(3), 7, 0);
  columns->addWidget(Report(4), 8, 0);
  columns->addWidget(heading("Value-Based Account Reports", frame), 0, 1);
  columns->addWidget(Report(5), 1, 1);
  columns->addWidget(Report(6), 2, 1);
  columns->addWidget(Report(7), 3, 1);
  for (int row = 0; row <= 8; ++row) columns->setRowStretch(row, 1);
  columns->setColumnStretch(0, 1);
  columns->setColumnStretch(1, 1);
  columns->setHorizontalSpacing(24);
  outer->addWidget(frame, 1);

  view_->setObjectName("cmdView");
  view_->setDefault(true);
  cancel_->setObjectName("cmdCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(view_);
  buttons->addWidget(cancel_);
  buttons->addStretch(1);
  outer->addLayout(buttons);

  Report(0)->setChecked(true);
  // Set by hand because the toggle handler is connected only further down and misses this first
  // check.
  selected_ = 0;
  if (is_aus_exact(state_.company.CurrCountry)) Report(8)->setEnabled(false);
  // However an option is chosen, View opens the one checked.
  connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    // A change of option signals twice. Going from 6 to 3 gives (6, false), which is ignored, and
    // (3, true), which stores 3.
    if (checked) selected_ = static_cast<int16_t>(id);
  });
  connect(view_, &QPushButton::clicked, this, [this] { cmdView_Click(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  adjustSize();
  Set_Form_Size(state_.company, *this);
}

// Covers deletion without a close; enabling twice does no harm, and the QPointer is null if the
// main window went first.
frmView::~frmView() { enable_main_window(); }

void frmView::enable_main_window() {
  if (main_window_) main_window_->setEnabled(true);
}

void frmView::cmdView_Click() {
  const ScreenCode code = Report_Screen_Code(selected_);
  // An error raised by the unload skips Show_Screen and ends at the boundary, so close() below
  // still runs.
  Run_At_Command_Boundary([this, code] {
    HourglassGuard hourglass;
    screens_.Unload_Current_Frm();
    if (is_true(state_.company.FormUnloaded)) screens_.Show_Screen(code);
  });
  close();
}

void frmView::cmdCancel_Click() { close(); }

void frmView::done(int result) {
  // Enabled before the base class hides the dialog, so that the main window can take the focus
  // back.
  enable_main_window();
  QDialog::done(result);
}

// Returns at once, without waiting for a choice; the pointer is good only until the closed
// selector is deleted.
frmView* Show_View_Reports(AppState& state, ScreenHost& screens, QWidget* main_window) {
  auto* selector = Deleted_On_Close(new frmView(state, screens, main_window));
  selector->show();
  return selector;
}

}  // namespace qv

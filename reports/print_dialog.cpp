/*
 * Lets the user choose reports, copies, page order and the treatment of zero lines, and hands the
 * choices to the report printing. Page order goes its own way: its buttons write straight into the
 * company state, while the check boxes, the copies and the zero option are read only when printing
 * starts. The copies field and its scroll bar follow each other: the bar writes the field as it
 * moves, and the field is normalised and passed to the bar when it loses focus.
 */
#include "print_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cctype>

#include "busy_cursor.h"
#include "command_boundary.h"
#include "country_code.h"
#include "form_helpers.h"
#include "prompter.h"

namespace qv {
namespace {

constexpr int kMaxCopies = 99;

QLabel* underlined(const char* text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  QFont f = label->font();
  f.setUnderline(true);
  f.setBold(true);
  label->setFont(f);
  return label;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Turns any text into a number from 1 to 99 without leading zeros: " 007 " gives "7" and "250"
// gives "99", while "", "0", "-3", "1 2" and "abc" all give "1". Only spaces are trimmed, so a tab
// counts as a wrong character.
std::string Normalise_Copies_Text(const std::string& text) {
  size_t b = text.find_first_not_of(' ');
  size_t e = text.find_last_not_of(' ');
  if (b == std::string::npos) return "1";
  const std::string t = text.substr(b, e - b + 1);
  // The cast is needed because isdigit is undefined for negative char values, which accented
  // letters can have.
  for (const char ch : t)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return "1";
  // Digits only: compare without converting, so that any length is safe.
  const size_t nz = t.find_first_not_of('0');
  if (nz == std::string::npos) return "1";
  const std::string digits = t.substr(nz);
  // With the leading zeros gone, three or more digits mean at least 100.
  if (digits.size() > 2) return std::to_string(kMaxCopies);
  return digits;
}

// Differs from the normalised text for zero and negative whole numbers: "0", "00" and "-3" give 0
// copies instead of 1. A lone "-" or "2x" is no whole number and gives 1. The raw text can get
// here because Enter in the field presses the default Print button without moving the focus.
int Copies_To_Print(const std::string& text) {
  const size_t b = text.find_first_not_of(' ');
  if (b != std::string::npos) {
    const std::string t = text.substr(b, text.find_last_not_of(' ') - b + 1);
    const bool negative = t[0] == '-';
    const std::string digits = negative ? t.substr(1) : t;
    const bool whole = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
    if (whole && (negative || digits.find_first_not_of('0') == std::string::npos)) return 0;
  }
  // Cannot throw, since the normalised text is one or two digits.
  return std::stoi(Normalise_Copies_Text(text));
}

frmPrint::frmPrint(AppState& state, MainWindowView& view, QWidget* main_window)
    : QDialog(main_window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      view_(view),
      tabs_(new QTabWidget(this)),
      print_(new QPushButton("&Print", this)),
      setup_(new QPushButton("Printer &Setup", this)),
      cancel_(new QPushButton("Cance&l Selection", this)),
      close_(new QPushButton("&Close", this)) {
  setObjectName("frmPrint");
  setWindowTitle("PRINT");
  setWindowModality(Qt::WindowModal);
  setFont(QFont("Arial", 8));
  tabs_->setObjectName("SSTab1");

  // Reports tab.
  auto* reports_tab = new QWidget(tabs_);
  auto* frame = new QGroupBox(reports_tab);
  frame->setObjectName("Frame1");
  for (int i = 0; i < kReportBoxes; ++i) {
    auto* box = new QCheckBox(q(Report_Box_Caption(static_cast<int16_t>(i))), frame);
    box->setObjectName(QString("Report_%1").arg(i));
    boxes_[static_cast<size_t>(i)] = box;
    // Connected to clicked, which a change made by code does not send, so the boxes that
    // report_pressed sets do not call it again.
    connect(box, &QCheckBox::clicked, this, [this, i] { report_pressed(i); });
  }
  auto* grid = new QGridLayout(frame);
  grid->addWidget(underlined("Statutory Reports", "Label_0", frame), 0, 0);
  int row = 1;
  // The numbers are box indexes and not positions: box 13 stands last in this column, and the next
  // column ends with 12, 11, 10.
  for (int b : {0, 1, 2, 3, 4, 5, 6, 13}) grid->addWidget(Report(b), row++, 0);
  grid->addWidget(underlined("Value Reports", "Label_1", frame), 0, 1);
  row = 1;
  for (int b : {7, 8, 9, 12, 11, 10}) grid->addWidget(Report(b), row++, 1);
  detail_frame_ = new QGroupBox(frame);
  detail_frame_->setObjectName("Frame3");
  auto* detail_layout = new QHBoxLayout(detail_frame_);
  detail_layout->setContentsMargins(4, 0, 4, 0);
  detail_layout->addWidget(Report(kBoxDetailed));
  Report(kBoxDetailed)->setParent(detail_frame_);
  grid->addWidget(detail_frame_, 2, 2);
  // Here row is 7, so the stretch goes to row 9, just below the eight statutory boxes in rows 1 to
  // 8.
  grid->setRowStretch(row + 2, 1);

  auto* copies_frame = new QGroupBox("Number of copies", reports_tab);
  copies_frame->setObjectName("Frame2");
  copies_ = new QLineEdit("1", copies_frame);
  copies_->setObjectName("NumCopies");
  copies_->setMaximumWidth(50);
  copies_->installEventFilter(this);
  updown_ = new QScrollBar(Qt::Vertical, copies_frame);
  updown_->setObjectName("UpDown1");
  updown_->setRange(1, kMaxCopies);
  updown_->setSingleStep(1);
  updown_->setPageStep(1);
  // A vertical scroll bar normally has its lowest value at the top. Inverted, 99 lies at the top,
  // so moving up means more copies.
  updown_->setInvertedAppearance(true);
  updown_->setInvertedControls(true);
  updown_->setFixedSize(16, copies_->sizeHint().height());
  updown_->setValue(1);
  connect(updown_, &QScrollBar::valueChanged, this, [this](int v) {
    // The comparison skips the write when the new value came from the field itself.
    if (copies_->text() != QString::number(v)) copies_->setText(QString::number(v));
  });
  auto* copies_layout = new QHBoxLayout(copies_frame);
  copies_layout->addWidget(copies_);
  copies_layout->addWidget(updown_);
  copies_layout->addStretch(1);

  auto* reports_layout = new QVBoxLayout(reports_tab);
  reports_layout->addWidget(frame, 1);
  reports_layout->addWidget(copies_frame);
  tabs_->addTab(reports_tab, "Reports");

  // Options tab.
  auto* options_tab = new QWidget(tabs_);
  auto* order_frame = new QGroupBox("Print Order", options_tab);
  order_frame->setObjectName("Frame4");
  order_[0] = new QRadioButton("Normal    (page 1 first)", order_frame);
  order_[1] = new QRadioButton("Reverse  (page 1 last)", order_frame);
  auto* order_layout = new QVBoxLayout(order_frame);
  for (int i = 0; i < 2; ++i) {
    order_[static_cast<size_t>(i)]->setObjectName(QString("PrintOpt_%1").arg(i));
    order_layout->addWidget(order_[static_cast<size_t>(i)]);
  }
  auto* zero_frame = new QGroupBox(options_tab);
  zero_frame->setObjectName("Frame5");
  zero_in_ = new QRadioButton("Print report including lines contain zeroes", zero_frame);
  zero_in_->setObjectName("optZero_0");
  zero_out_ = new QRadioButton("Print report excluding lines contain zeroes", zero_frame);
  zero_out_->setObjectName("Option1_1");
  auto* zero_layout = new QVBoxLayout(zero_frame);
  zero_layout->addWidget(zero_in_);
  zero_layout->addWidget(zero_out_);
  auto* options_layout = new QVBoxLayout(options_tab);
  options_layout->addWidget(order_frame);
  options_layout->addWidget(zero_frame);
  options_layout->addStretch(1);
  tabs_->addTab(options_tab, "Options");

  // Buttons beside the tabs.
  print_->setObjectName("cmdPrint");
  print_->setDefault(true);
  print_->setAutoDefault(true);
  setup_->setObjectName("cmdSetUp");
  cancel_->setObjectName("cmdCancel");
  close_->setObjectName("cmdClose");
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {print_, setup_, cancel_, close_}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* outer = new QHBoxLayout(this);
  outer->addWidget(tabs_, 1);
  outer->addLayout(buttons);

  // The load.
  zero_in_->setChecked(true);
  order_[1]->setChecked(true);
  // Checking the button by code sends no clicked signal, so the state is set here as well. Each
  // new dialog therefore starts with reverse order, whatever was chosen before.
  state_.company.PrintOrder = CompanyState::PrintOrderKind::Reverse;
  if (is_aus_exact(state_.company.CurrCountry)) {
    Report(kBoxChangeSHEqty)->setEnabled(false);
    // Hiding the frame hides the detailed box inside it. Selection still reads that box, which is
    // unchecked from the start.
    detail_frame_->setVisible(false);
  }
  connect(order_[0], &QRadioButton::clicked, this,
          [this] { state_.company.PrintOrder = CompanyState::PrintOrderKind::Normal; });
  connect(order_[1], &QRadioButton::clicked, this,
          [this] { state_.company.PrintOrder = CompanyState::PrintOrderKind::Reverse; });
  connect(print_, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(setup_, &QPushButton::clicked, this, [this] { cmdSetUp_Click(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(close_, &QPushButton::clicked, this, [this] { close(); });

  resize(564, 311);
  adjustSize();
  Set_Form_Size(state_.company, *this);
}

void frmPrint::report_pressed(int index) {
  // The two boxes are tied together only when the country is exactly "US"; elsewhere each is
  // chosen on its own. The clicked signal comes after the change, so the checks below see the new
  // state.
  if (state_.company.CurrCountry != "US") return;
  // A detailed value-based P&L is never chosen without the P&L itself.
  if (index == kBoxVBAPL && !Report(kBoxVBAPL)->isChecked()) Report(kBoxDetailed)->setChecked(false);
  if (index == kBoxDetailed && Report(kBoxDetailed)->isChecked()) Report(kBoxVBAPL)->setChecked(true);
}

// Page order is not part of the result, since its buttons have already stored it in the company
// state.
PrintSelection frmPrint::Selection() const {
  PrintSelection s;
  for (int i = 0; i < kReportBoxes; ++i) s.boxes[static_cast<size_t>(i)] = Report(i)->isChecked();
  s.copies = Copies_To_Print(copies_->text().toStdString());
  s.include_zero = zero_in_->isChecked();
  return s;
}

void frmPrint::cmdPrint_Click() {
  // Taken once before printing starts, so a box changed later does not affect the run.
  const PrintSelection selection = Selection();
  Run_At_Command_Boundary([this, &selection] {
    HourglassGuard hourglass;
    Print_Selection(state_, view_, selection);
  });
  // A failure is reported; the bar does not stay up.
  view_.set_progress_bar_visible(false);
}

void frmPrint::cmdSetUp_Click() {
  // Set-up only: the printer chosen is the one printed on from now on.
  prompter().printer_setup();
}

void frmPrint::cmdCancel_Click() {
  // Stops at kBoxValueReport and not at the number of boxes. Copies, page order and the zero
  // option keep their values.
  for (int i = 0; i <= kBoxValueReport; ++i) Report(i)->setChecked(false);
}

void frmPrint::NumCopies_LostFocus() {
  const QString text = q(Normalise_Copies_Text(copies_->text().toStdString()));
  // The field is written directly and not left to the bar: with the bar at 1 and "abc" in the
  // field, setting the bar to 1 again would send no signal and the wrong text would stay.
  if (copies_->text() != text) copies_->setText(text);
  updown_->setValue(text.toInt());
}

bool frmPrint::eventFilter(QObject* watched, QEvent* event) {
  if (watched == copies_) {
    // Entering the field selects its text, so typing replaces the old number. Both focus events
    // still go on to the field.
    if (event->type() == QEvent::FocusIn) Select_TextBox_Text(*copies_);
    if (event->type() == QEvent::FocusOut) NumCopies_LostFocus();
  }
  return QDialog::eventFilter(watched, event);
}

frmPrint* Show_Print_Dialog(AppState& state, MainWindowView& view, QWidget* main_window) {
  auto* dialog = Deleted_On_Close(new frmPrint(state, view, main_window));
  // Returns at once while the dialog stays open, so the caller gets the pointer to a live dialog
  // and should not use it after the dialog is closed.
  dialog->open();
  return dialog;
}

}  // namespace qv

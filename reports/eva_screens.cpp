/*
 * Builds the two economic value added dialogs and carries clicks to their models. The shared
 * constructor makes the base options, the period list, Close and an empty flowchart; each screen
 * then adds its boxes and signs from a table of positions, fills the list, and chooses a first
 * period and the opening base. A click passes the entry or base to the model, whose box texts are
 * then copied into the line edits. The boxes have to be added before the first choice, since
 * show_boxes passes over a box that does not exist yet.
 */
#include "eva_screens.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "command_boundary.h"
#include "country_code.h"
#include "figure_box.h"
#include "notifier.h"

namespace qv {
namespace {

// Sizes here and in the tables are in twips, 1440 to the inch, and go through px before use. At 96
// dpi a box of 1335 by 375 becomes 89 by 25 pixels.
constexpr int kBoxWidth = 1335;
constexpr int kBoxHeight = 375;
constexpr int kCaptionGap = 255;
// The hexadecimal form runs blue, green, red, so its last byte, 80, is the red part that QColor
// takes first.
const QColor kBoxColour(0x80, 0xFF, 0xFF);  // &H00FFFF80&: light cyan

QString q(const std::string& s) { return QString::fromStdString(s); }

QFont sans(double points, bool bold = false) {
  QFont f("MS Sans Serif");
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// The index is both the model's box number and the Text1 index, so it must match the number under
// which the model stores the figure. Left and top are relative to the flowchart group, not the
// dialog.
struct BoxPlace {
  int index;
  const char* caption;
  int left;
  int top;
};
struct SignPlace {
  const char* sign;
  int left;
  int top;
};

// The framework's flowchart: the P&L chain down the upper half, the capital
// chain up from the bottom, NOPAT, Capital Charge and Economic Value Added on
// one line.
constexpr std::array<BoxPlace, 14> kFrameworkPlaces = {{
    {1, "Cost of Sales", 240, 960},        {2, "Expense", 240, 1920},
    {3, "Tax", 240, 2640},                 {4, "Current Assets", 240, 4200},
    {5, "Current Liabilities", 240, 5280}, {6, "Revenue", 3360, 480},
    {7, "Gross Profit", 3360, 1440},       {8, "NOPAT", 3360, 2280},
    {9, "Fixed Assets", 3360, 3720},       {10, "Working Capital", 3360, 4920},
    {11, "Capital Charge", 6120, 2280},    {12, "WACC", 6120, 3480},
    {13, "Total Capital", 6120, 4560},     {14, "Economic Value Added", 8640, 2280},
}};
// The signs are labels only and take no part in the arithmetic. A change to a formula in the model
// needs its sign changed here by hand.
constexpr std::array<SignPlace, 13> kFrameworkSigns = {{
    {"_", 2040, 520},  {"=", 2880, 1380}, {"_", 2040, 1800}, {"_", 2040, 2500}, {"=", 2880, 2220},
    {"_", 5160, 2100}, {"=", 7920, 2220}, {"_", 1680, 4380},  {"=", 2880, 4860}, {"+", 3900, 4200},
    {"=", 5520, 4500}, {"x", 6660, 3960}, {"=", 6660, 2760},
}};

constexpr std::array<BoxPlace, 6> kSpreadPlaces = {{
    {8, "NOPAT", 1200, 960},
    {9, "Net Assets", 1200, 3960},
    {11, "Ecn ROCE%", 4920, 1560},
    {12, "WACC", 4920, 2760},
    {13, "Spread %", 4920, 3960},
    {10, "Economic Value Added", 7920, 3960},
}};
// Read with the boxes: NOPAT / Net Assets = Ecn ROCE%, less WACC = Spread %, and Net Assets x
// Spread % = Economic Value Added.
constexpr std::array<SignPlace, 6> kSpreadSigns = {{
    {"/", 1800, 2400},
    {"=", 3600, 1560},
    {"_", 5470, 1920},
    {"=", 5470, 3240},
    {"x", 3600, 3960},
    {"=", 6960, 3960},
}};

}  // namespace

EvaScreen::EvaScreen(const AppState& state, const char* form_name, const char* caption, int width_twips,
                     int height_twips, int help_topic, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      help_topic_(help_topic),
      periods_(nullptr),
      close_(nullptr),
      flowchart_(nullptr) {
  setObjectName(form_name);
  setWindowTitle(caption);
  setModal(true);
  setFixedSize(px(width_twips), px(height_twips));
  setProperty("HelpContextID", help_topic);

  auto* base = new QGroupBox("Use the following capital base", this);
  base->setObjectName("Frame1");
  base->setGeometry(px(120), px(240), px(5895), px(735));
  const std::array<const char*, 3> captions = {"Opening ", "Average", "Closing "};
  // The order of the captions fixes options_[0] to [2] as opening, average and closing;
  // set_periods pairs the bases with the same indexes. The buttons stand 1920 twips apart, at 240,
  // 2160 and 4080.
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(captions[static_cast<size_t>(i)], base);
    option->setObjectName(QString("Option%1").arg(i + 1));
    option->setGeometry(px(240 + 1920 * i), px(300), px(1560), px(300));
    option->setProperty("HelpContextID", help_topic);
    options_[static_cast<size_t>(i)] = option;
  }
  auto* from = new QGroupBox("Choose data from", this);
  from->setObjectName("Frame2");
  from->setGeometry(px(6120), px(240), px(2775), px(735));
  periods_ = new QComboBox(from);
  periods_->setObjectName("cboPeriods");
  periods_->setGeometry(px(120), px(270), px(2535), px(360));
  periods_->setProperty("HelpContextID", help_topic);
  close_ = new QPushButton("&Close", this);
  close_->setObjectName("cmdClose");
  close_->setGeometry(px(9120), px(465), px(1815), px(375));
  QFont bold = close_->font();
  bold.setBold(true);
  close_->setFont(bold);
  connect(close_, &QPushButton::clicked, this, [this] { close(); });

  flowchart_ = new QGroupBox("Calculation Flowchart", this);
  flowchart_->setObjectName("Frame3");
  // Leaves a margin of 120 twips at the left, right and bottom: a height of 6975 gives a group of
  // 5655 starting at 1200, which ends at 6855.
  flowchart_->setGeometry(px(120), px(1200), px(width_twips - 240), px(height_twips - 1320));
}

// Rounds to the nearest pixel instead of cutting off.
int EvaScreen::px(int twips) const { return static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0)); }

// Slots that add_box never filled are null as well, so a caller must test the result even for an
// index within the array.
QLineEdit* EvaScreen::Text1(int index) const {
  if (index < 0 || index >= static_cast<int>(boxes_.size())) return nullptr;
  return boxes_[static_cast<size_t>(index)];
}

// The caption sits just above the box and is wider than it, so that long captions fit. Label and
// box are children of the flowchart group, which deletes them; boxes_ only points at them.
QLineEdit* EvaScreen::add_box(int index, const char* caption, int left, int top) {
  auto* label = new QLabel(caption, flowchart_);
  label->setObjectName(QString("lblCaption_%1").arg(index));
  label->setFont(sans(8.25, true));
  label->setGeometry(px(left - 120), px(top - kCaptionGap), px(kBoxWidth + 1100), px(kCaptionGap - 15));
  auto* box = new QLineEdit(flowchart_);
  box->setObjectName(QString("Text1_%1").arg(index));
  box->setReadOnly(true);
  box->setFont(sans(9.75));
  box->setAlignment(Qt::AlignRight);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, kBoxColour);
  box->setPalette(palette);
  box->setGeometry(px(left), px(top), px(kBoxWidth), px(kBoxHeight));
  Fit_Figure_Box(*box);  // a large figure in a smaller font, or "###"
  box->setProperty("HelpContextID", help_topic_);
  // at() throws for an index outside the array, so a wrong table entry stops the screen from
  // loading.
  boxes_.at(static_cast<size_t>(index)) = box;
  return box;
}

void EvaScreen::add_sign(const char* sign, int left, int top) {
  auto* label = new QLabel(sign, flowchart_);
  label->setObjectName("lblSign");
  label->setFont(sans(18, true));
  label->setGeometry(px(left), px(top), px(480), px(480));
}

// Call once per screen: a second call would append the entries again and connect each handler
// twice.
void EvaScreen::set_periods(const std::vector<std::string>& list) {
  for (const std::string& item : list) periods_->addItem(q(item));
  // A click on the list (even on the entry already chosen) recomputes.
  connect(periods_, qOverload<int>(&QComboBox::activated), this, [this](int entry) {
    Run_At_Command_Boundary([this, entry] { period_clicked(entry); });
  });
  const std::array<CapitalBase, 3> bases = {CapitalBase::Opening, CapitalBase::Average, CapitalBase::Closing};
  for (size_t i = 0; i < 3; ++i)
    connect(options_[i], &QRadioButton::clicked, this, [this, base = bases[i]] {
      Run_At_Command_Boundary([this, base] { base_clicked(base); });
    });
}

// Copies the model's texts as they stand, with no formatting here. Box numbers that this screen
// does not place are skipped.
template <int N>
void EvaScreen::show_boxes(const ResultBoxes<N>& boxes) {
  for (int i = 1; i <= N; ++i)
    if (QLineEdit* box = Text1(i)) box->setText(q(boxes.get(i)));
}
// The template's body is in this source while EvaModelScreen in the header calls it, so other
// sources need these instantiations to link. A model with another number of boxes needs its own
// line.
template void EvaScreen::show_boxes(const FrameworkBoxes& boxes);
template void EvaScreen::show_boxes(const SpreadBoxes& boxes);

// setCurrentIndex does not emit activated, so the handler is called directly; without that call
// the list would move and the figures would not.
void EvaScreen::select_entry(int entry) {
  periods_->setCurrentIndex(entry);
  period_clicked(entry);
}

// setChecked does not emit clicked, so here too the handler is called by hand.
void EvaScreen::select_opening() {
  Option1()->setChecked(true);
  base_clicked(CapitalBase::Opening);
}

void EvaScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    show_help(state_.company.HelpFileName, help_topic_);
    return;
  }
  // Other keys keep the dialog's own handling, such as Escape to close.
  QDialog::keyPressEvent(event);
}

frmECNFramework::frmECNFramework(const AppState& state, QWidget* parent)
    : EvaModelScreen(state, "frmECNFramework", "The Economic Value Added Framework", 11400, 6975,
                     is_aus_exact(state.company.CurrCountry) ? 79 : 84, parent) {
  for (const BoxPlace& b : kFrameworkPlaces) add_box(b.index, b.caption, b.left, b.top);
  for (const SignPlace& s : kFrameworkSigns) add_sign(s.sign, s.left, s.top);
  const std::vector<std::string> list = model_.Period_List();
  set_periods(list);
  // The handler is virtual, but by now the EvaModelScreen part is complete, so the call reaches
  // its override and model_ exists. The same call from EvaScreen's constructor would not.
  select_entry(static_cast<int>(list.size()) - 1);
  select_opening();
}

frmECNSpread::frmECNSpread(const AppState& state, QWidget* parent)
    : EvaModelScreen(state, "frmECNSpread", "The Economic Value Added Spread Model", 11025, 6825,
                     is_aus_exact(state.company.CurrCountry) ? 80 : 85, parent) {
  for (const BoxPlace& b : kSpreadPlaces) add_box(b.index, b.caption, b.left, b.top);
  for (const SignPlace& s : kSpreadSigns) add_sign(s.sign, s.left, s.top);
  set_periods(model_.Period_List());
  // The list runs on into projected periods, so the start is the last actual one, not the last
  // entry.
  select_entry(model_.Last_Actual_Entry());
  select_opening();
}

namespace {

// Loads a screen and shows it application-modal, deleted when it closes.
template <class Screen>
Screen* open_screen(const AppState& state, QWidget* parent) {
  // The unique_ptr frees the screen if a later step here throws. After open, which returns at
  // once, the screen deletes itself on closing, so the caller must not delete the returned pointer
  // or use it after that.
  auto screen = std::make_unique<Screen>(state, parent);
  screen->setAttribute(Qt::WA_DeleteOnClose);
  screen->open();
  return screen.release();
}

}  // namespace

frmECNFramework* Show_ECN_Framework(const AppState& state, QWidget* parent) {
  return open_screen<frmECNFramework>(state, parent);
}

frmECNSpread* Show_ECN_Spread(const AppState& state, QWidget* parent) {
  return open_screen<frmECNSpread>(state, parent);
}

}  // namespace qv

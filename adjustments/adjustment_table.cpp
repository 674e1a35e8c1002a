/*
 * Edits the adjustment switches through check boxes. Opening builds the widgets, draws them from
 * the engine and keeps a snapshot in shown_; OK compares the boxes with it and, on a difference,
 * writes the switches and recalculates. The depreciation trio bypasses this path: the event filter
 * catches the press, Depreciation_Trio_Rule writes the engine at once and redraws, and trio_wrote_
 * makes Cancel, Esc and an unchanged OK recalculate too. Drawing itself sets DataChanged through
 * the boxes' signals, so closing without a save puts back the value held at opening.
 */
#include "adjustment_table.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "adjustment_boxes.h"
#include "adjustment_commands.h"
#include "busy_cursor.h"
#include "form_helpers.h"
#include "form_printing.h"
#include "prompter.h"
#include "qv_error.h"

namespace qv {
namespace {

constexpr int kTableHelpTopic = 31;
// Twips divided by 15, the pixel size at 96 dpi: 9465 / 15 = 631 and 6420 / 15 = 428.
constexpr int kTableDesignWidth = 631;   // 9465 twips
constexpr int kTableDesignHeight = 428;  // 6420 twips

// The columns of each tab, as ranges of box indices, and where the tab's
// second heading stands (before the box of that index), or -1.
struct TabDef {
  const char* caption;
  const char* heading;
  int heading_index;
  std::vector<std::pair<int, int>> columns;
  int second_heading_before;
  const char* second_heading;
  int second_heading_index;
};

// Both ends of a range are included. The first tab stops at 30 and the second starts at 32, so
// index 31 falls in no column.
const TabDef kTabs[] = {
    {"Statutory &P&&L", "Statutory Profit && Loss Adjustments", 0, {{0, 10}, {11, 21}, {22, 30}}, -1, "", -1},
    {"Statutory &B/Sheet", "Statutory Balance Sheet Adjustments", 6, {{32, 45}, {46, 59}, {60, 72}}, -1, "", -1},
    {"&Additional Adjustments", "Additional Value-Based Adjustments", 10, {{73, 83}, {84, 88}}, 84,
     "Asset Depreciation Adjustments", 11},
};

bool is_box(int index) { return index >= 0 && index < kAdjBoxCount && index != kNoAdjBox; }

}  // namespace

// With CustomizeWindowHint and only the title hint there is no close button, so the dialog is left
// by its buttons or Esc. build must come before Form_Load, which draws into the boxes.
frmAdjSt::frmAdjSt(AppState& state, AdjustmentHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      host_(host),
      australian_(state.company.CurrCountry == "AUS") {
  // The printer is made when Print Screen asks for it, so opening the dialog touches no printer.
  printer_factory_ = [] { return std::make_unique<QPrinter>(QPrinter::HighResolution); };
  build();
  Form_Load();
}

frmAdjSt::~frmAdjSt() = default;

QCheckBox* frmAdjSt::chkStatus(int index) const {
  if (!is_box(index)) qv::raise(kSubscript);
  return boxes_[static_cast<size_t>(index)];
}

QPushButton* frmAdjSt::cmdBttn(int index) const {
  if (index < 0 || index > 2) qv::raise(kSubscript);
  return buttons_[static_cast<size_t>(index)];
}

void frmAdjSt::set_printer_factory(std::function<std::unique_ptr<QPrinter>()> factory) {
  printer_factory_ = std::move(factory);
}

void frmAdjSt::build() {
  setObjectName("frmAdjSt");
  setWindowTitle("Quarvel ADJUSTMENTS");
  setModal(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(grey);
  setAutoFillBackground(true);

  // Indexed by box number, so it gets its full size before the tabs fill it. Slot 31 stays null,
  // and loops over the vector have to test for that.
  boxes_.assign(kAdjBoxCount, nullptr);
  auto* outer = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  outer->addWidget(tabs_);
  for (const TabDef& tab : kTabs) {
    auto* frame = new QFrame(tabs_);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* page = new QVBoxLayout(frame);
    // A QLabel without a buddy shows ampersands as they stand, so the doubled ones are halved
    // here. The tab captions keep theirs, because a tab reads a single one as its shortcut key.
    auto* heading = new QLabel(QString::fromLatin1(tab.heading).replace("&&", "&"), frame);
    heading->setObjectName(QString("Label1_%1").arg(tab.heading_index));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    page->addWidget(heading);
    auto* row = new QHBoxLayout();
    for (const auto& [first, last] : tab.columns) {
      auto* column = new QVBoxLayout();
      for (int i = first; i <= last; ++i) {
        if (i == kNoAdjBox) continue;
        if (i == tab.second_heading_before) {
          auto* second = new QLabel(QString::fromLatin1(tab.second_heading), frame);
          second->setObjectName(QString("Label1_%1").arg(tab.second_heading_index));
          second->setFont(bold);
          column->addWidget(second);
        }
        auto* box = new QCheckBox(frame);
        box->setObjectName(QString("chkStatus_%1").arg(i));
        boxes_[static_cast<size_t>(i)] = box;
        column->addWidget(box);
        // stateChanged fires for setChecked in code as well as for a user's click, so drawing the
        // boxes also runs chkStatus_Click.
        connect(box, &QCheckBox::stateChanged, this, [this, i] { chkStatus_Click(i); });
      }
      column->addStretch(1);
      row->addLayout(column);
    }
    page->addLayout(row);
    tabs_->addTab(frame, QString::fromLatin1(tab.caption));
  }
  // The filter goes on the trio boxes alone. eventFilter relies on this: it treats any check box
  // it watches as one of the three.
  for (int i = 0; i < kAdjBoxCount; ++i) {
    if (is_box(i) && is_trio_box(australian_, i)) boxes_[static_cast<size_t>(i)]->installEventFilter(this);
  }

  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  static const char* kButtons[] = {"&OK", "&Cancel", "&Print Screen"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(kButtons[i]), this);
    b->setObjectName(QString("cmdBttn_%1").arg(i));
    // Otherwise Enter could press one of these buttons while the focus is on a check box.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { cmdBttn_Click(i); });
    buttons_.push_back(b);
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);
}

// DataChanged is read first because ticking boxes below sets it to 1. All boxes are ticked before
// the two display steps because those steps only clear. shown_ is taken last, so it holds the
// finished drawing that OK compares against.
void frmAdjSt::Form_Load() {
  data_changed_at_open_ = state_.company.DataChanged;
  Display_Labels();
  Set_Form_Size(state_.company, *this);
  setFixedSize(sizeHint().expandedTo(QSize(kTableDesignWidth, kTableDesignHeight)));
  Centre_Form(*this);
  Turn_All_CheckBoxes_ON();
  Display_Status();
  Display_CapWOStatus();
  Enable_All_Adjustments(!is_true(Is_Adjustment_Locked(state_.company)));
  shown_ = box_states();
}

void frmAdjSt::Turn_All_CheckBoxes_ON() {
  for (QCheckBox* box : boxes_)
    if (box) box->setChecked(true);
}

void frmAdjSt::Display_Labels() {
  const AdjBoxLayout& layout = adjustment_boxes(australian_);
  for (int i = 0; i < kAdjBoxCount; ++i) {
    if (!is_box(i)) continue;
    QCheckBox* box = boxes_[static_cast<size_t>(i)];
    box->setText(QString::fromStdString(adjustment_box_caption(state_, australian_, i)));
    box->setVisible(layout[static_cast<size_t>(i)].role != AdjBoxRole::Hidden);
  }
}

// Expects all boxes ticked and clears those whose switch is 0; any other value, -1 as well as 1,
// leaves the tick. Clearing a box clears its partner too, so where both boxes of a pair own a
// switch, one zero is enough to show both clear.
void frmAdjSt::Display_Status() {
  const AdjBoxLayout& layout = adjustment_boxes(australian_);
  const bool trio_enabled = state_.engine.Asset_Recs[1].RollOver == 0;
  for (int i = 0; i < kFirstAssetBox; ++i) {
    if (!is_box(i)) continue;
    const AdjBoxDef& d = layout[static_cast<size_t>(i)];
    if (d.role != AdjBoxRole::Switch) continue;
    if (switch_ref(state_.engine, *d.sw) == 0) {
      boxes_[static_cast<size_t>(i)]->setChecked(false);
      if (d.partner >= 0) boxes_[static_cast<size_t>(d.partner)]->setChecked(false);
    }
    if (is_trio_box(australian_, i)) boxes_[static_cast<size_t>(i)]->setEnabled(trio_enabled);
  }
}

// Asset n has box 83 + n, so asset 1 has box 84. While DepExp_COGS is on, the asset boxes are
// clear and disabled whatever AssetAdjOn holds; otherwise each follows the RollOver and AssetAdjOn
// of its own asset.
void frmAdjSt::Display_CapWOStatus() {
  const EngineState& e = state_.engine;
  for (int n = 1; n <= kNumAssets; ++n) {
    QCheckBox* box = boxes_[static_cast<size_t>(kFirstAssetBox - 1 + n)];
    if (e.Switches.DepExp_COGS != 0) {
      box->setChecked(false);
      box->setEnabled(false);
      continue;
    }
    box->setEnabled(e.Asset_Recs[n].RollOver == 0);
    if (e.Asset_Recs[n].AssetAdjOn == 0) box->setChecked(false);
  }
}

void frmAdjSt::Enable_All_Adjustments(bool enabled) {
  for (QCheckBox* box : boxes_)
    if (box) box->setEnabled(enabled);
}

void frmAdjSt::chkStatus_Click(int index) {
  const int partner = adjustment_box_partner(australian_, index);
  if (partner >= 0) {
    QCheckBox* other = boxes_[static_cast<size_t>(partner)];
    const bool ticked = boxes_[static_cast<size_t>(index)]->isChecked();
    // This raises the handler again for the partner, which finds both boxes equal, so the exchange
    // ends there.
    if (other->isChecked() != ticked) other->setChecked(ticked);
  }
  state_.company.DataChanged = 1;
}

// Ticks every box first because the display steps at the end only clear. The redraw therefore
// drops ticks changed elsewhere but not yet saved, even when the question is answered with Cancel.
void frmAdjSt::Depreciation_Trio_Rule() {
  CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  Turn_All_CheckBoxes_ON();
  // DepExp_OC alone decides the direction, whichever of the three boxes was pressed.
  if (e.Switches.DepExp_OC != 0) {
    if (message_box("Turning this adjustment OFF will cause the other two CVA adjustments to be turned OFF.",
                    MsgButtons::OkCancel, MsgIcon::None, "Quarvex") == MsgAnswer::Ok) {
      e.Switches.ProvDep = 0;
      e.Switches.DepExp_COGS = 0;
      e.Switches.DepExp_OC = 0;
      c.FileChanged = 1;
      trio_wrote_ = true;
    }
  } else if (message_box("Turning this adjustment ON will turn other adjustments ON as well.", MsgButtons::OkCancel,
                         MsgIcon::None, "Quarvex") == MsgAnswer::Ok) {
    VbBool switched = kFalse;
    Turn_Stat_Depreciation_Adj_On(state_, switched);
    // When the trio is not switched on, neither flag is set, so closing the dialog does not
    // recalculate on its account.
    if (is_true(switched)) {
      trio_wrote_ = true;
      message_box(
          "The adjustment boxes for Capitalisation and Amortisation of Research & Development; Other Project and "
          "Capital; and Write-Off Further Expenditure are all switched ON. If you want these adjustments switched "
          "off (ie. no Capitalisation), you must switch these adjustments off individually, by clicking respective "
          "boxes off. If you want these items to be capitalised, but not amortised, then you have to make these "
          "decisions in the Capitalisation of Expenditure screen.",
          MsgButtons::OkHelp, MsgIcon::None, "Capitalisation Adjustments", c.HelpFileName, 29);
      c.FileChanged = 1;
    }
  }
  Display_Status();
  Display_CapWOStatus();
  c.DataChanged = 1;
  // The redraw becomes the new baseline. An OK straight after it counts as unchanged, and only
  // trio_wrote_ then brings the recalculation.
  shown_ = box_states();
}

// Returning true consumes the event, so the check box never toggles itself and its tick changes
// only through the redraw. Release and double click are consumed as well, while keys other than
// the space bar, such as Tab, pass on.
bool frmAdjSt::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QCheckBox*>(watched);
  if (!box) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // A disabled box (locked, or asset 1 rolled over) takes no press.
      if (box->isEnabled()) Depreciation_Trio_Rule();
      return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_Space) break;
      // Auto-repeat is ignored, so holding the space bar asks the question once.
      if (event->type() == QEvent::KeyPress && !key->isAutoRepeat() && box->isEnabled()) Depreciation_Trio_Rule();
      return true;
    }
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

void frmAdjSt::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    show_help(state_.company.HelpFileName, kTableHelpTopic);
    return;
  }
  QDialog::keyPressEvent(event);
}

// Each Switch box writes exactly 1 or 0, so a switch loaded as -1 becomes 1 even when its box was
// not touched. Hidden and Follows boxes write nothing.
void frmAdjSt::Save_Adjustment_Status() {
  const AdjBoxLayout& layout = adjustment_boxes(australian_);
  EngineState& e = state_.engine;
  for (int i = 0; i < kAdjBoxCount; ++i) {
    if (!is_box(i)) continue;
    const AdjBoxDef& d = layout[static_cast<size_t>(i)];
    if (d.role != AdjBoxRole::Switch) continue;
    const int16_t value = boxes_[static_cast<size_t>(i)]->isChecked() ? 1 : 0;
    switch_ref(e, *d.sw) = value;
    if (i == kLeaseBox) e.Switches.Int_Chrge = value;
  }
  Recalculate_And_Refresh();
}

// Recalculates before the refresh, so the open screen draws the new figures. Screen 1 redraws its
// switch boxes only in the Australian layout, 3 only in the other, and 4 and 5 in both; codes 6 to
// 9, 13 and 15 show their figures again.
void frmAdjSt::Recalculate_And_Refresh() {
  host_.Recalculate(state_);
  ChildScreen* screen = host_.open_screen();
  if (!screen) return;
  switch (state_.company.CurrScreenType) {
    case 1:
      if (australian_) screen->display_switch_boxes(state_);
      break;
    case 3:
      if (!australian_) screen->display_switch_boxes(state_);
      break;
    case 4:
    case 5: screen->display_switch_boxes(state_); break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 13:
    case 15: screen->redisplay_after_dialog(state_); break;
    default: break;
  }
}

std::vector<bool> frmAdjSt::box_states() const {
  std::vector<bool> states;
  // The null slot counts as false, which keeps positions equal to box numbers.
  for (QCheckBox* box : boxes_) states.push_back(box && box->isChecked());
  return states;
}

bool frmAdjSt::boxes_changed() const { return box_states() != shown_; }

void frmAdjSt::cmdBttn_Click(int index) {
  CompanyState& c = state_.company;
  if (index == 2) {
    HourglassGuard hourglass;
    std::unique_ptr<QPrinter> printer = printer_factory_();
    Print_Form(*this, *printer);
    return;
  }
  if (index == 1) {
    reject();
    return;
  }
  {
    HourglassGuard hourglass;
    // Set before the save, so a reject() arriving during it neither recalculates again nor
    // restores DataChanged.
    closing_ = true;
    if (boxes_changed()) {
      Save_Adjustment_Status();
      c.DataChanged = 0;
      c.FileChanged = 1;
    } else {
      // The boxes match the last drawing, but the trio rule may already have written switches that
      // the figures do not yet reflect.
      if (trio_wrote_) Recalculate_And_Refresh();
      c.DataChanged = data_changed_at_open_;
    }
  }
  accept();
}

// Cancel and Esc both end here. closing_ lets the recalculation and the restoring of DataChanged
// run once, however often reject is called.
void frmAdjSt::reject() {
  if (!closing_) {
    closing_ = true;
    HourglassGuard hourglass;
    if (trio_wrote_) Recalculate_And_Refresh();
    state_.company.DataChanged = data_changed_at_open_;
  }
  QDialog::reject();
}

void Show_Adjustment_Table(AppState& state, AdjustmentHost& host, QWidget* parent) {
  frmAdjSt dialog(state, host, parent);
  dialog.exec();
}

}  // namespace qv

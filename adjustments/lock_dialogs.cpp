/*
 * Locks and unlocks the adjustments with a password. frmUnLock picks its direction from AdjLocked:
 * if set, it compares the typed password with the stored one and clears the lock; if not, it hands
 * the text to frmConfirmPWD as UserPWD and reads the outcome from CorrectPWD. The confirming
 * dialog itself sets the lock, stores the password and disables the tick boxes, while frmUnLock
 * switches the menu items after either outcome succeeds.
 */
#include "lock_dialogs.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "form_helpers.h"
#include "prompter.h"
#include "quarvel_gen_func.h"

namespace qv {
namespace {

constexpr int kPasswordBoxLength = 8;
constexpr int kStoredPasswordLength = 16;
constexpr Qt::WindowFlags kNoCloseBox = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Acts on the listed screens only, and on StatPL only for an AUS company; with no screen open it
// does nothing.
void set_tick_boxes(AppState& state, AdjustmentHost& host, bool enabled) {
  const CompanyState& c = state.company;
  const ScreenCode code = c.CurrScreenType;
  const bool has_boxes = (code == ScreenCode::StatPL && c.CurrCountry == "AUS") || code == ScreenCode::ChangeSHEqty ||
                         code == ScreenCode::ManAdj || code == ScreenCode::OpLeases;
  if (!has_boxes) return;
  if (ChildScreen* screen = host.open_screen()) screen->enable_switch_boxes(enabled);
}

// Plain ranges accept ASCII digits and letters alone; a general letter test would also let
// accented letters through.
bool is_password_character(QChar ch) {
  const char16_t u = ch.unicode();
  return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// A masked entry box: every character shows as "*", copying and dragging
// out are off, at most 8 characters.
QLineEdit* password_box(QWidget* parent, const char* name, const char* colour) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setEchoMode(QLineEdit::Password);
  box->setMaxLength(kPasswordBoxLength);
  box->setContextMenuPolicy(Qt::NoContextMenu);
  box->setStyleSheet(QString("QLineEdit { background: %1; color: black; lineedit-password-character: 42; }")
                         .arg(colour));
  return box;
}

// The picture of the action offered: a padlock, closed for a lock and open
// for an unlock.
QPixmap padlock(bool open) {
  QPixmap pixmap(48, 48);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 90), 5));
  const QRectF shackle = open ? QRectF(20, 4, 20, 26) : QRectF(12, 4, 24, 28);
  // Qt measures arcs in sixteenths of a degree, so this is the upper half of the ellipse; the legs
  // are drawn as lines below it.
  p.drawArc(shackle, 0, 180 * 16);
  p.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), 24));
  // Leaving out the left leg is what makes the shackle look open.
  if (!open) p.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), 24));
  p.setPen(Qt::NoPen);
  p.setBrush(open ? QColor(60, 150, 60) : QColor(170, 40, 40));
  // Drawn last so that the body, starting at 22, covers the leg ends at 24.
  p.drawRoundedRect(QRectF(6, 22, 36, 24), 4, 4);
  return pixmap;
}

// The default button and "&Cancel", right-aligned under the box.
QHBoxLayout* ok_cancel(QDialog* dialog, const char* ok_caption, QPushButton*& ok, QPushButton*& cancel) {
  // Hands both buttons back through the reference parameters; the dialog is their parent and the
  // caller must add the row to its layout.
  auto* row = new QHBoxLayout();
  row->addStretch(1);
  ok = new QPushButton(ok_caption, dialog);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  cancel = new QPushButton("&Cancel", dialog);
  cancel->setObjectName("cmdCancel");
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

// Storing and checking both go through this call, so the two texts have the same form when
// compared.
std::string padded_password(const QString& text) { return QuarvelGenFunc().MakePassword(text.toStdString()); }

}  // namespace

void Enable_Adj_TickBoxes(AppState& state, AdjustmentHost& host) { set_tick_boxes(state, host, true); }
void Disable_Adj_TickBoxes(AppState& state, AdjustmentHost& host) { set_tick_boxes(state, host, false); }

frmConfirmPWD::frmConfirmPWD(AppState& state, AdjustmentHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state), host_(host) {
  setObjectName("frmConfirmPWD");
  setWindowTitle("Confirm Password");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Please confirm your Password.", this));
  box_ = password_box(this, "ConfirmPWD", "cyan");
  layout->addWidget(box_);
  layout->addLayout(ok_cancel(this, "&OK", ok_, cancel_));
  connect(ok_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel goes through the override of reject(), as Escape and the close box do, so each of them
  // resets CorrectPWD.
  connect(cancel_, &QPushButton::clicked, this, &frmConfirmPWD::reject);
  Set_Form_Size(state_.company, *this);
}

frmConfirmPWD::~frmConfirmPWD() = default;

void frmConfirmPWD::cmdOK_Click() {
  CompanyState& c = state_.company;
  const QString confirmation = box_->text().trimmed();
  // Tested before the comparison, so an empty text cannot set a lock even when UserPWD is empty
  // too.
  if (confirmation.isEmpty()) {
    message_box("Please retype your password for confirmation.", MsgButtons::Ok, MsgIcon::None, "Quarvex");
    return;
  }
  // Both sides are trimmed, UserPWD by the caller. A mismatch leaves the dialog open for another
  // try.
  if (confirmation != UserPWD) {
    message_box("Password incorrect.", MsgButtons::Ok, MsgIcon::Critical, "");
    return;
  }
  c.AdjLocked = 1;
  std::string stored = padded_password(confirmation);
  // Pads with spaces to 16 characters; a longer text is kept whole.
  stored.resize(std::max<size_t>(stored.size(), kStoredPasswordLength), ' ');
  c.AdjPassWord = std::move(stored);
  Disable_Adj_TickBoxes(state_, host_);
  // Must be set before the dialog closes, since the caller reads it once exec() returns.
  CorrectPWD = true;
  box_->clear();
  accept();
}

void frmConfirmPWD::reject() {
  CorrectPWD = false;
  box_->clear();
  QDialog::reject();
}

frmUnLock::frmUnLock(AppState& state, AdjustmentHost& host, QWidget* parent)
    : QDialog(parent, kNoCloseBox), state_(state), host_(host) {
  setObjectName("frmUnLock");
  setWindowTitle("Quarvel - LOCK/UNLOCK");
  setModal(true);
  // Read once, while the dialog is built: the picture and the button caption show the action on
  // offer, not the present state.
  const bool locked = state_.company.AdjLocked != 0;
  auto* layout = new QHBoxLayout(this);
  picture_ = new QLabel(this);
  picture_->setObjectName(locked ? "picUnLock" : "picLock");
  picture_->setPixmap(padlock(locked));
  layout->addWidget(picture_, 0, Qt::AlignTop);
  auto* right = new QVBoxLayout();
  right->addWidget(new QLabel("Please type in your Password. (Max. 8 chars.)", this));
  box_ = password_box(this, "txtPassWord", "yellow");
  right->addWidget(box_);
  right->addLayout(ok_cancel(this, locked ? "&UnLock" : "&Lock", ok_, cancel_));
  layout->addLayout(right);
  connect(ok_, &QPushButton::clicked, this, [this] { Process_Lock_UnLock(); });
  connect(cancel_, &QPushButton::clicked, this, &frmUnLock::reject);
  // textEdited fires for the user's edits only, so the setText() in the handler does not call it
  // again.
  connect(box_, &QLineEdit::textEdited, this, [this](const QString& text) { txtPassWord_Edited(text); });
  Set_Form_Size(state_.company, *this);
}

frmUnLock::~frmUnLock() = default;

void frmUnLock::txtPassWord_Edited(const QString& text) {
  // One bad character rejects the whole edit, including a paste, and restores the last accepted
  // text.
  for (QChar ch : text) {
    if (is_password_character(ch)) continue;
    // setText() moves the cursor to the end, so its old place is worked out first: typing "-"
    // inside "ab" gives "a-b" with the cursor at 2, less the 1 character added, so 1. The clamp
    // covers edits that also replaced a selection.
    const int cursor = box_->cursorPosition() - static_cast<int>(text.size() - accepted_text_.size());
    box_->setText(accepted_text_);
    box_->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(accepted_text_.size())));
    message_box("Not a valid Password character.", MsgButtons::OkHelp, MsgIcon::Information, "Edit Check",
                state_.company.HelpFileName, 8);
    return;
  }
  accepted_text_ = text;
}

void frmUnLock::Process_Lock_UnLock() {
  CompanyState& c = state_.company;
  MainWindowView& view = host_.view();
  if (c.AdjLocked != 0) {
    const std::string typed = padded_password(box_->text().trimmed());
    // Compares the first 8 characters, the most the box accepts, so the padding added when storing
    // plays no part.
    if (typed.substr(0, kPasswordBoxLength) != c.AdjPassWord.substr(0, kPasswordBoxLength)) {
      message_box("Password incorrect. Please try again.", MsgButtons::Ok, MsgIcon::Critical, "Password error");
      box_->setFocus();
      return;
    }
    c.AdjLocked = 0;
    Enable_Adj_TickBoxes(state_, host_);
    accept();
    // Edit items 6 and 7 are switched as a pair: 6 is enabled while unlocked, 7 while locked.
    view.set_menu_item_enabled(MainMenu::Edit, 6, true);
    view.set_menu_item_enabled(MainMenu::Edit, 7, false);
    return;
  }
  frmConfirmPWD confirm(state_, host_, this);
  // Has to be read before accept(), which empties the box through done().
  confirm.UserPWD = box_->text().trimmed();
  CorrectPWD = false;
  confirm.exec();
  CorrectPWD = confirm.CorrectPWD;
  // Closes this dialog even if the confirmation was cancelled; in that case the menu items stay as
  // they were.
  accept();
  if (!CorrectPWD) return;
  view.set_menu_item_enabled(MainMenu::Edit, 6, false);
  view.set_menu_item_enabled(MainMenu::Edit, 7, true);
}

// Accepting and rejecting both end here, so the typed password is cleared whichever way the dialog
// closes.
void frmUnLock::done(int result) {
  box_->clear();
  accepted_text_.clear();
  QDialog::done(result);
}

void Show_Lock_Dialog(AppState& state, AdjustmentHost& host, QWidget* parent) {
  frmUnLock dialog(state, host, parent);
  // Blocks until the dialog closes; the outcome is left in the company state, not returned.
  dialog.exec();
}

}  // namespace qv

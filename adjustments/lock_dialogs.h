#pragma once
// The adjustment lock: frmUnLock asks for the password and locks (through
// the confirming dialog frmConfirmPWD) when the adjustments are unlocked, or
// unlocks when they are locked. A lock sets AdjLocked 1 and keeps the padded
// password in AdjPassWord for the rest of the run; nothing writes the lock
// file. Locking disables, unlocking enables, the switch boxes of the open
// screen, and Edit items 6 and 7 swap.
//
// Passwords are 1 to 8 letters or digits, compared case-sensitively in their
// padded 8-character form. The boxes mask what is typed, refuse copying, and
// are cleared when their dialog closes; no password is shown or put in a
// message.

#include <QDialog>
#include <QString>

#include "adjustment_host.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

// The switch boxes of the open screen, by CurrScreenType: 1 (Australian layout
// only), 3, 4 and 5; other screens have none.
void Enable_Adj_TickBoxes(AppState& state, AdjustmentHost& host);
void Disable_Adj_TickBoxes(AppState& state, AdjustmentHost& host);

// The confirming dialog: OK with the same text as UserPWD locks.
class frmConfirmPWD : public QDialog {
  Q_OBJECT
 public:
  frmConfirmPWD(AppState& state, AdjustmentHost& host, QWidget* parent = nullptr);
  ~frmConfirmPWD() override;

  // The password typed in the first dialog, trimmed.
  QString UserPWD;
  // True after a matching confirmation; false on Cancel, Esc or the close box.
  bool CorrectPWD = false;

  QLineEdit* ConfirmPWD() const { return box_; }
  QPushButton* cmdOK() const { return ok_; }
  QPushButton* cmdCancel() const { return cancel_; }

  void reject() override;

 private:
  void cmdOK_Click();

  AppState& state_;
  AdjustmentHost& host_;
  QLineEdit* box_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

class frmUnLock : public QDialog {
  Q_OBJECT
 public:
  frmUnLock(AppState& state, AdjustmentHost& host, QWidget* parent = nullptr);
  ~frmUnLock() override;

  // The result of the confirming dialog of the last lock attempt.
  bool CorrectPWD = false;

  QLineEdit* txtPassWord() const { return box_; }
  QPushButton* cmdOK() const { return ok_; }
  QPushButton* cmdCancel() const { return cancel_; }
  QLabel* picture() const { return picture_; }

  // Locks or unlocks, whichever the lock state calls for (OK and Enter).
  void Process_Lock_UnLock();

  void done(int result) override;

 private:
  // Keeps the box to letters and digits, however the text came in.
  void txtPassWord_Edited(const QString& text);

  AppState& state_;
  AdjustmentHost& host_;
  QLabel* picture_;
  QLineEdit* box_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QString accepted_text_;  // the box's text before the last edit
};

// Shows the lock dialog modally over `parent`.
void Show_Lock_Dialog(AppState& state, AdjustmentHost& host, QWidget* parent);

}  // namespace qv

/*
 * Drives the two password dialogs with key events and button clicks, then reads the outcome from
 * three places: the lock fields of AppState, the calls noted by the recording host, and the
 * messages caught by the scripted prompter. The confirming dialog is tested alone for its own
 * rules, and through frmUnLock for the whole locking path. Since it runs modally there, a queued
 * timer has to answer it. Tests that lock or unlock in a loop build a fresh AppState per case, so
 * one case's lock cannot reach the next.
 */
#include "lock_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "adjustment_test_support.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

using testing::RecordingHost;
using testing::ScriptedPrompter;
using Strings = std::vector<std::string>;

class Lock : public ::testing::Test {
 protected:
  Lock() {
    state_.company.CurrCountry = "AUS";
    state_.company.HelpFileName = "help.chm";
  }
  // Puts the state into a finished lock without going through the dialogs. AdjPassWord is 16
  // characters wide: "abcXXXXX" gets 8 blanks after it. The argument must not be longer than 16,
  // or the unsigned subtraction wraps.
  void locked_with(const std::string& padded) {
    state_.company.AdjLocked = 1;
    state_.company.AdjPassWord = padded + std::string(16 - padded.size(), ' ');
  }
  // Sends one key press per character, with key code 0, because the line edit inserts the event's
  // text. Unlike setText, this counts as an edit by the user, so the character filter sees each
  // step.
  static void type(QLineEdit* box, const QString& text) {
    for (QChar ch : text) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &key);
    }
  }
  // The messages never carry a password.
  void expect_no_password_in_messages(const std::string& password) {
    // The password given must not be empty: find would report an empty string at position 0 of
    // every text.
    for (const MessageRequest& m : prompter_.messages) {
      EXPECT_EQ(m.text.find(password), std::string::npos) << m.text;
      EXPECT_EQ(m.title.find(password), std::string::npos) << m.title;
    }
  }
  ScriptedPrompter prompter_;
  RecordingHost host_;
  AppState state_;
};

TEST_F(Lock, FirstBoxTakesLettersAndDigitsOnly) {
  struct Case {
    QString typed;
    QString kept;
    bool refused;
  };
  // The accented letter is two bytes in UTF-8 but one QChar, so it makes one key press and one
  // refusal. The ten-letter case loses its last two letters to the length limit of 8, which gives
  // no message.
  const Case cases[] = {
      {"aZ09", "aZ09", false}, {"a-", "a", true}, {"a ", "a", true},
      {QString::fromUtf8("a\xC3\xA9"), "a", true}, {"abcdefghij", "abcdefgh", false},
  };
  for (const Case& c : cases) {
    prompter_.messages.clear();
    frmUnLock d(state_, host_);
    type(d.txtPassWord(), c.typed);
    EXPECT_EQ(d.txtPassWord()->text(), c.kept) << c.typed.toStdString();
    ASSERT_EQ(prompter_.messages.size(), c.refused ? 1u : 0u) << c.typed.toStdString();
    if (c.refused) {
      EXPECT_EQ(prompter_.messages[0].text, "Not a valid Password character.");
      EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
      EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Information);
      EXPECT_EQ(prompter_.messages[0].help_topic, 8);
    }
  }
  frmUnLock d(state_, host_);
  type(d.txtPassWord(), "ab");
  // This key event carries control character 8 as its text. It has to delete, turning "ab" into
  // "a", and not be taken for a typed character.
  QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
  QApplication::sendEvent(d.txtPassWord(), &backspace);
  EXPECT_EQ(d.txtPassWord()->text(), "a");
  prompter_.messages.clear();
  // A paste is judged as a whole: "a" followed by "b-c" falls back to "a" with one message, and
  // the good letters "b" and "c" are not kept.
  QApplication::clipboard()->setText("b-c");
  d.txtPassWord()->paste();
  EXPECT_EQ(d.txtPassWord()->text(), "a");
  EXPECT_EQ(prompter_.texts(), Strings{"Not a valid Password character."});
  EXPECT_EQ(d.txtPassWord()->echoMode(), QLineEdit::Password);
  EXPECT_EQ(d.txtPassWord()->maxLength(), 8);
}

TEST_F(Lock, LoadingOffersTheActionTheStateCallsFor) {
  {
    // The inner scope ends this dialog before the lock is set. Button text and picture are checked
    // right after construction, so each state needs a dialog of its own.
    frmUnLock d(state_, host_);
    EXPECT_EQ(d.cmdOK()->text(), "&Lock");
    EXPECT_EQ(d.picture()->objectName(), "picLock");
    EXPECT_EQ(d.windowTitle(), "Quarvel - LOCK/UNLOCK");
  }
  locked_with("abcXXXXX");
  frmUnLock d(state_, host_);
  EXPECT_EQ(d.cmdOK()->text(), "&UnLock");
  EXPECT_EQ(d.picture()->objectName(), "picUnLock");
}

TEST_F(Lock, ConfirmationRules) {
  struct Case {
    QString user;
    QString confirmation;
    const char* message;  // nullptr: locked
  };
  // An empty confirmation asks for a retype even when UserPWD is empty too, so two blanks never
  // count as a match. The last case shows that blanks around the confirmation are trimmed before
  // comparing.
  const Case cases[] = {
      {"abc", "", "Please retype your password for confirmation."},
      {"", "", "Please retype your password for confirmation."},
      {"", "x", "Password incorrect."},
      {"abc", "Abc", "Password incorrect."},
      {"abc", "  abc ", nullptr},
  };
  for (const Case& c : cases) {
    AppState s;
    // The dialog is not handed this prompter; constructing it is enough to make it receive the
    // case's messages in place of the fixture's.
    ScriptedPrompter prompter;
    frmConfirmPWD d(s, host_);
    d.UserPWD = c.user;
    d.ConfirmPWD()->setText(c.confirmation);
    d.cmdOK()->click();
    EXPECT_EQ(s.company.AdjLocked, c.message ? 0 : 1);
    EXPECT_EQ(d.CorrectPWD, c.message == nullptr);
    if (c.message) {
      ASSERT_EQ(prompter.messages.size(), 1u);
      EXPECT_EQ(prompter.messages[0].text, c.message);
      EXPECT_EQ(prompter.messages[0].icon,
                std::string(c.message) == "Password incorrect." ? MsgIcon::Critical : MsgIcon::None);
      if (std::string(c.message) == "Password incorrect.") {
        EXPECT_EQ(prompter.messages[0].title, "");
      }
      EXPECT_EQ(d.ConfirmPWD()->text(), c.confirmation);  // the text stays
    } else {
      EXPECT_EQ(s.company.AdjPassWord, "abcXXXXX        ");
      EXPECT_TRUE(d.ConfirmPWD()->text().isEmpty());
    }
  }
  AppState s;
  frmConfirmPWD d(s, host_);
  // Set to true first, because the default false would hide a reject that failed to clear it.
  d.CorrectPWD = true;
  d.reject();  // Cancel, Esc and the close box
  EXPECT_FALSE(d.CorrectPWD);
}

TEST_F(Lock, LockingThroughBothDialogsDisablesTheOpenScreensBoxes) {
  struct Case {
    int16_t code;
    const char* country;
    bool has_boxes;
  };
  const Case cases[] = {{1, "AUS", true}, {1, "US", false}, {2, "AUS", false}, {3, "US", true},
                        {4, "AUS", true}, {4, "US", true},  {5, "AUS", true},  {6, "AUS", false}};
  for (const Case& c : cases) {
    AppState s;
    s.company.CurrCountry = c.country;
    s.company.CurrScreenType = static_cast<ScreenCode>(c.code);
    RecordingHost host;
    frmUnLock d(s, host);
    type(d.txtPassWord(), "Pw12");
    // Must be queued before the click below: that click does not return until the confirming
    // dialog closes, and the timer fires inside that dialog's event loop.
    QTimer::singleShot(0, [] {
      auto* confirm = qobject_cast<frmConfirmPWD*>(QApplication::activeModalWidget());
      ASSERT_NE(confirm, nullptr);
      confirm->ConfirmPWD()->setText("Pw12");
      confirm->cmdOK()->click();
    });
    d.cmdOK()->click();
    EXPECT_EQ(s.company.AdjLocked, 1);
    EXPECT_TRUE(d.CorrectPWD);
    EXPECT_EQ(s.company.AdjPassWord, "Pw12XXXX        ");
    EXPECT_FALSE(*host.window.enabled(MainMenu::Edit, 6));
    EXPECT_TRUE(*host.window.enabled(MainMenu::Edit, 7));
    // For a screen without boxes the list must be empty, so even a needless call to the screen
    // fails the case.
    EXPECT_EQ(host.screen.calls, c.has_boxes ? Strings{"Disable"} : Strings{}) << c.code << c.country;
    EXPECT_TRUE(d.txtPassWord()->text().isEmpty());
    expect_no_password_in_messages("Pw12");
  }
}

TEST_F(Lock, CancellingTheConfirmationChangesNothing) {
  frmUnLock d(state_, host_);
  type(d.txtPassWord(), "abc");
  QTimer::singleShot(0, [] {
    auto* confirm = qobject_cast<frmConfirmPWD*>(QApplication::activeModalWidget());
    ASSERT_NE(confirm, nullptr);
    confirm->cmdCancel()->click();
  });
  d.cmdOK()->click();
  EXPECT_EQ(state_.company.AdjLocked, 0);
  EXPECT_FALSE(d.CorrectPWD);
  // Empty records mean that no menu item or switch box was touched at all, which is stronger than
  // finding them with the right values.
  EXPECT_TRUE(host_.window.menu_enabled.empty());
  EXPECT_TRUE(host_.screen.calls.empty());
}

TEST_F(Lock, UnlockComparesThePaddedPasswordCaseSensitively) {
  struct Case {
    const char* stored;  // padded, as the lock holds it
    const char* typed;
    bool opens;
  };
  // The typed text is padded with X before comparing. So "abcX" becomes "abcXXXXX" and opens,
  // while "abcdefg" becomes "abcdefgX" and does not match "abcdefgh".
  const Case cases[] = {
      {"abcXXXXX", "abc", true},   {"abcXXXXX", "Abc", false}, {"AbcXXXXX", "abc", false},
      {"abcXXXXX", "abcX", true},  {"abcXXXXX", "abcXX", true}, {"abcdefgh", "abcdefgh", true},
      {"abcdefgh", "abcdefg", false}, {"abcXXXXX", "", false},
  };
  for (const Case& c : cases) {
    AppState s;
    // ManAdj is a screen with switch boxes, so a successful unlock shows up as one Enable call.
    s.company.CurrScreenType = ScreenCode::ManAdj;
    s.company.AdjLocked = 1;
    s.company.AdjPassWord = std::string(c.stored) + "        ";
    RecordingHost host;
    ScriptedPrompter prompter;
    frmUnLock d(s, host);
    type(d.txtPassWord(), c.typed);
    d.cmdOK()->click();
    EXPECT_EQ(s.company.AdjLocked, c.opens ? 0 : 1) << c.stored << " " << c.typed;
    if (c.opens) {
      EXPECT_TRUE(prompter.messages.empty());
      EXPECT_TRUE(*host.window.enabled(MainMenu::Edit, 6));
      EXPECT_FALSE(*host.window.enabled(MainMenu::Edit, 7));
      EXPECT_EQ(host.screen.calls, Strings{"Enable"});
    } else {
      ASSERT_EQ(prompter.messages.size(), 1u);
      EXPECT_EQ(prompter.messages[0].text, "Password incorrect. Please try again.");
      EXPECT_EQ(prompter.messages[0].title, "Password error");
      EXPECT_EQ(prompter.messages[0].icon, MsgIcon::Critical);
      EXPECT_EQ(d.txtPassWord()->text().toStdString(), c.typed);  // kept for another try
      EXPECT_TRUE(host.screen.calls.empty());
    }
  }
}

}  // namespace
}  // namespace qv

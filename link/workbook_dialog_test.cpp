/*
 * Drives the workbook dialog through its widgets and public methods, then checks the key and leave
 * rules of the single input boxes on their own. The dialog tests find widgets by object name, read
 * link_fixture.xls from the shared test folder and compare what Connect leaves in WorkbookFields
 * and LinkState. The key tests call the check functions with character codes and compare the
 * action, message, beep and change flag. A ScriptedPrompter stands in for the message boxes
 * throughout and has to exist before the call that may raise one.
 */
#include "workbook_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "field_checks.h"
#include "link_test_data.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

using testing::kFolder;
using testing::ScriptedPrompter;

// Searches all levels below the widget, so boxes inside the frame are found as well. An unknown
// name gives nullptr, which the callers use without a check.
QLineEdit* box(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(name); }

TEST(WorkbookDialog, DefaultsWithoutAWorkbook) {
  LinkState link;
  WorkbookFields fields;
  WorkbookDialog d(link, fields, "help.chm");
  EXPECT_EQ(box(d, "txtRow_0")->text(), "1");
  EXPECT_EQ(box(d, "txtRow_1")->text(), "2");
  EXPECT_EQ(box(d, "txtCol_0")->text(), "B");
  EXPECT_EQ(box(d, "txtCol_1")->text(), "C");
  EXPECT_EQ(box(d, "txtSheetNum")->text(), "1");
  EXPECT_FALSE(d.findChild<QPushButton*>("cmdConnect")->isEnabled());
  ScriptedPrompter prompter;
  // Called directly, because the disabled button would ignore a click; this reaches the method's
  // own test for a missing file name.
  d.cmdConnect_Click();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Please select an Excel97 file to connect to.");
  EXPECT_FALSE(fields.GetExcelSheetSuccessful);
}

TEST(WorkbookDialog, ConnectCopiesTheChoiceToTheWizard) {
  // Declared before the dialog so that it also catches a message raised while the folder is listed
  // or the workbook read; the test expects none.
  ScriptedPrompter prompter;
  LinkState link;
  WorkbookFields fields;
  WorkbookDialog d(link, fields, "help.chm");
  d.set_folder(kFolder);
  auto* files = d.findChild<QListWidget*>("File1");
  // Stops here if the folder lists nothing, since item(0) would then be null.
  ASSERT_GE(files->count(), 1);
  EXPECT_EQ(files->item(0)->text(), "link_fixture.xls");
  d.select_file("link_fixture.xls");
  EXPECT_TRUE(d.findChild<QPushButton*>("cmdConnect")->isEnabled());
  box(d, "txtRow_0")->setText("5");
  box(d, "txtRow_1")->setText("9");
  box(d, "txtSheetNum")->setText("2");
  box(d, "txtCol_1")->setText("dz");
  // setText causes no focus change, so leaving the box is played by calling its method.
  EXPECT_TRUE(d.col_left(1));
  EXPECT_EQ(box(d, "txtCol_1")->text(), "DZ");
  d.cmdConnect_Click();
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_TRUE(fields.GetExcelSheetSuccessful);
  // kFolder is passed without a closing "/"; the dialog adds it, and DBPath keeps it.
  EXPECT_EQ(fields.DBPath, kFolder + "/");
  EXPECT_EQ(fields.DBName, "link_fixture.xls");
  EXPECT_EQ(fields.LinkedPath, kFolder + "/link_fixture.xls");
  EXPECT_EQ(fields.Row[1], "9");
  EXPECT_EQ(fields.Col[1], "DZ");
  EXPECT_EQ(fields.SheetNum, "2");
  // Rows 5 to 9, both included, make five labels.
  EXPECT_EQ(link.WorkbookRowLabels.size(), 5u);
  EXPECT_EQ(d.result(), QDialog::Accepted);

  // Opened again, the wizard's workbook is preselected.
  WorkbookDialog again(link, fields, "help.chm");
  // The second dialog gets these values from the fields that the first one filled, not from the
  // widgets of the first.
  EXPECT_EQ(again.findChild<QLabel*>("lblFileName")->text(), "link_fixture.xls");
  EXPECT_EQ(box(again, "txtSheetNum")->text(), "2");
  EXPECT_TRUE(again.findChild<QPushButton*>("cmdConnect")->isEnabled());
}

// The range sits in the frame "Worksheet Details...": its prompt, the row,
// column and sheet boxes with their captions, and the note; the buttons
// stand outside it. Typed into, its boxes keep their key rules and Enter
// steps through them; Connect hands their texts to the wizard.
TEST(WorkbookDialog, WorksheetDetailsFrameHoldsTheRange) {
  ScriptedPrompter prompter;
  LinkState link;
  WorkbookFields fields;
  // With a path set, the constructor takes the branch that preselects the workbook and enables
  // Connect, so no file has to be chosen in this test.
  fields.DBPath = kFolder + "/";
  fields.DBName = "link_fixture.xls";
  fields.SheetNum = "2";
  WorkbookDialog d(link, fields, "help.chm");
  auto* frame = d.findChild<QGroupBox*>("fraWorksheetDetails");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), "Worksheet Details...");
  // isAncestorOf holds at any depth, so the test does not depend on how the layouts inside the
  // frame are nested.
  for (const char* name : {"lblPrompt", "txtRow_0", "txtRow_1", "txtCol_0", "txtCol_1", "txtSheetNum"})
    EXPECT_TRUE(frame->isAncestorOf(d.findChild<QWidget*>(name))) << name;
  std::vector<std::string> captions;
  // Gathers every label in the frame, the prompt included, because the caption labels have no
  // object name to look them up by.
  for (const QLabel* label : frame->findChildren<QLabel*>()) captions.push_back(label->text().toStdString());
  for (const char* caption : {"Specify the data range to connect to .", "Rows :      From", "To", "Columns :  From",
                              "Work Sheet No. :",
                              "When specifying rows & columns, remember that the target region is the region with "
                              "data only, which means Titles and Headings (rows & columns) are excluded."})
    EXPECT_NE(std::find(captions.begin(), captions.end(), caption), captions.end()) << caption;
  for (const char* name : {"cmdConnect", "cmdCancel", "File1", "lblFileName"})
    EXPECT_FALSE(frame->isAncestorOf(d.findChild<QWidget*>(name))) << name;
  // Filled from the wizard's workbook.
  EXPECT_EQ(box(d, "txtSheetNum")->text(), "2");

  // sendEvent delivers at once and passes through the dialog's event filter first, so the result
  // can be read on the next line. The text argument carries the typed character.
  auto key = [](QWidget* w, int code, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
  };
  QLineEdit* first = box(d, "txtRow_0");
  first->setFocus();
  first->selectAll();  // as the box does when it gets the focus
  // Replaces the selected default "1". Without the selection the box would end up with both
  // digits.
  key(first, Qt::Key_5, "5");
  key(first, Qt::Key_X, "x");  // refused
  EXPECT_EQ(first->text(), "5");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Rows must be Numeric (0..9)");
  key(first, Qt::Key_Return, "\r");
  // The dialog is never shown, but focusWidget still names the child that was last given the
  // focus, which is enough to follow the steps of Enter.
  EXPECT_EQ(d.focusWidget(), box(d, "txtRow_1"));
  box(d, "txtRow_1")->setText("9");
  key(box(d, "txtRow_1"), Qt::Key_Return, "\r");
  QLineEdit* column = box(d, "txtCol_0");
  EXPECT_EQ(d.focusWidget(), column);
  // Emptied first, so that the typed letter is the whole text when it is compared.
  column->setText("");
  key(column, Qt::Key_A, "a");
  key(column, Qt::Key_1, "1");  // refused
  // Typing keeps the letter as entered; it turns into a capital only when the box is left, which
  // the next call plays.
  EXPECT_EQ(column->text(), "a");
  EXPECT_TRUE(d.col_left(0));
  EXPECT_EQ(column->text(), "A");

  // Goes through the button this time, which also proves that it is enabled and wired to the
  // connecting method.
  d.findChild<QPushButton*>("cmdConnect")->click();
  EXPECT_EQ(prompter.messages.size(), 2u);  // only the two refused keys
  EXPECT_TRUE(fields.GetExcelSheetSuccessful);
  EXPECT_EQ(fields.Row[0], "5");
  EXPECT_EQ(fields.Row[1], "9");
  EXPECT_EQ(fields.Col[0], "A");
  EXPECT_EQ(fields.SheetNum, "2");
  EXPECT_EQ(link.WorkbookRowLabels.size(), 5u);
}

TEST(WorkbookDialog, RowAboveTheRangeIsRefused) {
  ScriptedPrompter prompter;
  LinkState link;
  WorkbookFields fields;
  WorkbookDialog d(link, fields, "");
  d.set_folder(kFolder);
  d.select_file("link_fixture.xls");
  // Five characters fit the box, but 40000 is above 32767, so Connect passes -1 for the last row
  // and the reading refuses it with a single message.
  box(d, "txtRow_1")->setText("40000");
  d.cmdConnect_Click();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Error occurred in connecting to Excel Spreadsheet.");
  // A failed reading returns before any wizard field is written.
  EXPECT_FALSE(fields.GetExcelSheetSuccessful);
}

TEST(WorkbookDialog, LeavingBlankBoxes) {
  ScriptedPrompter prompter;
  LinkState link;
  WorkbookFields fields;
  WorkbookDialog d(link, fields, "");
  // A lone space counts as blank, because the text is trimmed before the test.
  box(d, "txtRow_0")->setText(" ");
  box(d, "txtCol_0")->setText("");
  box(d, "txtSheetNum")->setText("");
  // False tells the caller that the box still needs a value. Each refusal adds one message, and
  // the order of these calls is the order compared below.
  EXPECT_FALSE(d.row_left(0));
  EXPECT_FALSE(d.col_left(0));
  EXPECT_FALSE(d.sheet_left());
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages[0].text, "Row number is required.");
  EXPECT_EQ(prompter.messages[1].text, "Column name is required.");
  EXPECT_EQ(prompter.messages[2].text, "Work Sheet number is required.");
}

TEST(FieldChecks, Keys) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas capture nothing. They also fix the
    // help file argument, so that all checks share one signature.
    KeyAction (*check)(int16_t);
    int16_t key;
    KeyAction expected;
    const char* message;
  } cases[] = {
      {"row digit", [](int16_t k) { return GetDBase_Row_KeyPress(k, "h"); }, '7', KeyAction::Pass, nullptr},
      {"row letter", [](int16_t k) { return GetDBase_Row_KeyPress(k, "h"); }, 'x', KeyAction::Discard,
       "Rows must be Numeric (0..9)"},
      {"row enter", [](int16_t k) { return GetDBase_Row_KeyPress(k, "h"); }, kKeyEnter, KeyAction::NextControl,
       nullptr},
      {"sheet zero", [](int16_t k) { return GetDBase_Sheet_KeyPress(k, "h"); }, '0', KeyAction::Pass, nullptr},
      {"sheet letter", [](int16_t k) { return GetDBase_Sheet_KeyPress(k, "h"); }, 'a', KeyAction::Discard,
       "Sheet number must be Numeric (1..9)"},
      {"col letter", [](int16_t k) { return GetDBase_Col_KeyPress(k); }, 'd', KeyAction::Pass, nullptr},
      {"col digit", [](int16_t k) { return GetDBase_Col_KeyPress(k); }, '1', KeyAction::Discard,
       "Columns must be Alphabetic (A..Z)"},
      {"period digit", [](int16_t k) { return cboEndPeriod_KeyPress(k, "h"); }, '4', KeyAction::Pass, nullptr},
      {"period letter", [](int16_t k) { return cboEndPeriod_KeyPress(k, "h"); }, 'q', KeyAction::Discard,
       "Not a valid digit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new prompter for each case keeps messages and beeps from adding up across the table.
    ScriptedPrompter prompter;
    EXPECT_EQ(c.check(c.key), c.expected);
    // Must be an ASSERT: the next lines index messages[0], which does not exist when the count is
    // wrong.
    ASSERT_EQ(prompter.messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      // A refused key shows its message under the title "Edit Check" and beeps once. In this table
      // a 0 passes in the sheet box; the library rules tested next refuse it.
      EXPECT_EQ(prompter.messages[0].text, c.message);
      EXPECT_EQ(prompter.messages[0].title, "Edit Check");
      EXPECT_EQ(prompter.beeps, 1);
    }
  }
}

// The link library's key rules: the wizard's year and range boxes and the
// workbook dialog's row and sheet boxes.
TEST(FieldChecks, LibraryKeys) {
  // The message box a refused key is expected to raise. The sheet rule differs from the other two:
  // it has no title and offers no help button.
  struct Box {
    const char* text;
    const char* title;
    MsgButtons buttons;
  };
  const Box digit{"Not a valid digit", "Edit Check", MsgButtons::OkHelp};
  const Box rows{"Rows must be Numeric (0..9)", "Edit Check", MsgButtons::OkHelp};
  const Box sheet{"Sheet number must be Numeric (1..9)", "", MsgButtons::Ok};
  LinkState link;
  // In the year box Enter and Delete are refused like letters, while Backspace passes.
  auto year = [](int16_t k) { return txtYear_KeyPress(k, "h"); };
  // The last argument chooses the kind of box: false takes digits for a row, true takes letters
  // for a column. Both lambdas hold link by reference, so the loop can see the change flag they
  // set.
  auto range_row = [&link](int16_t k) { return txtRange_KeyPress(link, k, false); };
  auto range_col = [&link](int16_t k) { return txtRange_KeyPress(link, k, true); };
  // The third argument switches on the library rules. Enter and Backspace are then discarded with
  // a message, whereas the usual row rule answers Enter with NextControl.
  auto book_row = [](int16_t k) { return GetDBase_Row_KeyPress(k, "h", true); };
  auto book_sheet = [](int16_t k) { return GetDBase_Sheet_KeyPress(k, "h", true); };
  struct Case {
    const char* name;
    // std::function is needed here, because the two range lambdas capture link and cannot turn
    // into a function pointer.
    std::function<KeyAction(int16_t)> check;
    int16_t key;
    KeyAction expected;
    const Box* box;  // nullptr: no message
    bool changed;    // the links are marked changed
  } cases[] = {
      {"year digit", year, '7', KeyAction::Pass, nullptr, false},
      {"year backspace", year, kKeyBackspace, KeyAction::Pass, nullptr, false},
      {"year enter", year, kKeyEnter, KeyAction::Discard, &digit, false},
      {"year delete", year, kKeyDelete, KeyAction::Discard, &digit, false},
      {"year letter", year, 'y', KeyAction::Discard, &digit, false},
      {"range row digit", range_row, '4', KeyAction::Pass, nullptr, true},
      {"range row enter", range_row, kKeyEnter, KeyAction::Pass, nullptr, true},
      {"range row backspace", range_row, kKeyBackspace, KeyAction::Pass, nullptr, true},
      {"range row letter", range_row, 'b', KeyAction::Discard, nullptr, false},
      {"range row delete", range_row, kKeyDelete, KeyAction::Discard, nullptr, false},
      {"range column letter", range_col, 'b', KeyAction::Pass, nullptr, true},
      {"range column digit", range_col, '4', KeyAction::Discard, nullptr, false},
      {"book row digit", book_row, '0', KeyAction::Pass, nullptr, false},
      {"book row backspace", book_row, kKeyBackspace, KeyAction::Discard, &rows, false},
      {"book row delete", book_row, kKeyDelete, KeyAction::Discard, &rows, false},
      {"book row enter", book_row, kKeyEnter, KeyAction::Discard, &rows, false},
      {"book sheet one", book_sheet, '1', KeyAction::Pass, nullptr, false},
      {"book sheet zero", book_sheet, '0', KeyAction::Discard, &sheet, false},
      {"book sheet backspace", book_sheet, kKeyBackspace, KeyAction::Discard, &sheet, false},
      {"book sheet enter", book_sheet, kKeyEnter, KeyAction::Discard, &sheet, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPrompter prompter;
    // link is shared by all cases, so the flag is cleared first; otherwise one accepted range key
    // would leave it set for those that follow.
    link.LinksChanged = kFalse;
    EXPECT_EQ(c.check(c.key), c.expected);
    // Only accepted range keys mark the links as changed; a refused one leaves the flag alone, and
    // the year and workbook checks are not given the link at all.
    EXPECT_EQ(is_true(link.LinksChanged), c.changed);
    // Each refusal beeps once, even in the range boxes, which show no message.
    EXPECT_EQ(prompter.beeps, c.expected == KeyAction::Discard ? 1 : 0);
    ASSERT_EQ(prompter.messages.size(), c.box ? 1u : 0u);
    if (!c.box) continue;
    const MessageRequest& m = prompter.messages[0];
    EXPECT_EQ(m.text, c.box->text);
    EXPECT_EQ(m.title, c.box->title);
    EXPECT_EQ(m.buttons, c.box->buttons);
    // Topic 21 goes with the help button; a box with only OK carries topic 0.
    EXPECT_EQ(m.help_topic, c.box->buttons == MsgButtons::OkHelp ? 21 : 0);
  }
}

TEST(FieldChecks, WizardFields) {
  ScriptedPrompter prompter;
  LinkState link;
  // An accepted key also marks the links as changed, which the next line reads.
  EXPECT_EQ(txtCol_KeyPress(link, 'x', "help"), KeyAction::Pass);
  EXPECT_EQ(link.LinksChanged, kTrue);
  EXPECT_EQ(txtCol_KeyPress(link, '3', "help"), KeyAction::Discard);
  EXPECT_EQ(txtRow_KeyPress(link, '3', "help"), KeyAction::Pass);
  EXPECT_EQ(txtRow_KeyPress(link, '-', "help"), KeyAction::Discard);
  // Four keys but two messages: the letter in the column box and the digit in the row box pass
  // silently, and the other two are refused in this order.
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text, "Not a valid Column alpha.");
  EXPECT_EQ(prompter.messages[0].buttons, MsgButtons::OkHelp);
  EXPECT_EQ(prompter.messages[0].help_topic, 21);
  EXPECT_EQ(prompter.messages[0].help_file, "help");
  EXPECT_EQ(prompter.messages[1].text, "Not a valid digit");
  // A blank box falls back to a default here, "B" for the column and "1" for the row, where the
  // workbook dialog asks for a value instead. Other column text is trimmed and upper-cased.
  EXPECT_EQ(txtCol_LostFocus("  "), "B");
  EXPECT_EQ(txtCol_LostFocus(" dz "), "DZ");
  EXPECT_EQ(txtRow_LostFocus(""), "1");
  EXPECT_EQ(txtRow_LostFocus("7"), "7");
}

}  // namespace
}  // namespace qv

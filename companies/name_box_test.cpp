// The company name boxes of the New and Save As dialogs, typed into as the
// analyst types: key after key with no pause, each key where the window
// system delivers it. What was typed is what is stored; completion is only
// offered, in a list the analyst may take an entry from.

#include "name_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>

#include "analyst_input.h"
#include "company_names.h"
#include "core_test_support.h"
#include "demo_companies.h"
#include "new_company_dialog.h"
#include "quarvel_gen_func.h"
#include "recalc_fixture.h"
#include "reset_all_tables.h"
#include "save_as_dialog.h"
#include "shipped_files.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

class NameBoxTest : public testing::WorkingDbTest {
 protected:
  NameBoxTest() {
    company().CurrCountry = "AUS";
    company().DBNamesFileName = dir_.file("DBNames.mdb");
    shipped::Write_Names_Database(company().DBNamesFileName);
    // Names that share a prefix with the one typed below, one of them
    // beginning with all of it.
    for (const char* name : {"Group Co", "Group Two Holdings"})
      insert("Companies", {{"CName", Cell(std::string(name))},
                           {"Country", Cell(std::string("AUS"))},
                           {"Periods", Cell(int16_t{2})},
                           {"NumOfSub", Cell(int16_t{0})},
                           {"YearEnd", Cell(int16_t{6})}});
  }

  // Shows the dialog active, with the focus in `box`.
  static void focus(QDialog& d, QComboBox& box) {
    d.show();
    d.activateWindow();
    box.setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &box);
  }
  bool stored(const std::string& name) { return is_true(QuarvelGenFunc().IsCompanyExist(path(), name, "AUS")); }

  RecordingMainWindowView view_;
};

TEST_F(NameBoxTest, NewCompanyIsStoredUnderExactlyTheNameTyped) {
  NewCompanyDialog::Hooks hooks;
  hooks.replace_tables = test_replace(state());
  NewCompanyDialog d(state(), view_, nullptr, hooks);
  focus(d, *d.CompList());
  testing::Type_Keys("Group Two");
  EXPECT_EQ(d.CompList()->currentText().toStdString(), "Group Two");
  d.LastYear()->setText("2020");
  d.findChild<QPushButton*>("cmdOK")->click();
  EXPECT_TRUE(stored("Group Two")) << ::testing::PrintToString(prompter_.texts());
  EXPECT_EQ(company().CurrComName, "Group Two");
  EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());
}

TEST_F(NameBoxTest, SaveAsStoresExactlyTheNameTyped) {
  Initialisation(state(), test_writes(state()), view_);
  shipped::Fill_Demo_Company(state(), test_writes(state()), shipped::Demo_Company_AUS());
  shipped::Save_Demo_Company(state());
  SaveAsDialog d(state(), view_, nullptr, {}, testing::recalculate_tables);
  focus(d, *d.CompList());
  d.CompList()->lineEdit()->selectAll();  // the open company's name, typed over
  testing::Type_Keys("Group Two");
  EXPECT_EQ(d.CompList()->currentText().toStdString(), "Group Two");
  d.findChild<QPushButton*>("cmdSave")->click();
  EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());  // no overwrite question
  EXPECT_TRUE(stored("Group Two"));
  EXPECT_EQ(company().CurrComName, "Group Two");
}

// The entries that begin with the text are offered in a list under the box;
// the text changes only when the analyst takes one of them.
TEST_F(NameBoxTest, CompletionIsAListTheAnalystTakesAnEntryFrom) {
  NewCompanyDialog d(state(), view_, nullptr, {});
  focus(d, *d.CompList());
  testing::Type_Keys("group t");
  EXPECT_EQ(d.CompList()->currentText().toStdString(), "group t");
  QCompleter* completer = d.CompList()->completer();
  ASSERT_NE(completer, nullptr);
  ASSERT_TRUE(completer->popup()->isVisible());
  EXPECT_EQ(completer->completionCount(), 1);
  EXPECT_EQ(completer->currentCompletion(), "Group Two Holdings");

  QAbstractItemView* list = completer->popup();
  list->setCurrentIndex(completer->completionModel()->index(0, 0));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(testing::Key_Receiver(), &enter);
  EXPECT_EQ(d.CompList()->currentText().toStdString(), "Group Two Holdings");
  EXPECT_FALSE(list->isVisible());
}

// Every name box of the New and Save As dialogs stops at the length of a
// stored name: the key or paste past it is refused with the limit named, and
// nothing longer can reach the database.
TEST_F(NameBoxTest, EveryNameBoxStopsAtTheStoredLength) {
  Initialisation(state(), test_writes(state()), view_);
  shipped::Fill_Demo_Company(state(), test_writes(state()), shipped::Demo_Company_AUS());
  NewCompanyDialog new_dialog(state(), view_, nullptr, {});
  SaveAsDialog save_as(state(), view_, nullptr, {}, testing::recalculate_tables);
  struct Box {
    const char* name;
    QDialog* dialog;
    QWidget* focus;
    QLineEdit* edit;
  };
  const Box boxes[] = {
      {"New: company", &new_dialog, new_dialog.CompList(), new_dialog.CompList()->lineEdit()},
      {"New: subsidiary", &new_dialog, new_dialog.txtNewSub(), new_dialog.txtNewSub()},
      {"Save As: company", &save_as, save_as.CompList(), save_as.CompList()->lineEdit()},
      {"Save As: subsidiary", &save_as, save_as.SubList(), save_as.SubList()->lineEdit()},
  };
  const int most = static_cast<int>(Company_Name_Length());
  ASSERT_EQ(most, 255);
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    b.dialog->show();
    b.dialog->activateWindow();
    b.focus->setFocus();
    QApplication::processEvents();
    // Each key where the window system delivers it while the box has the focus.
    auto key = [&b](int code, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
      QApplication::sendEvent(b.focus, &press);
      QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
      QApplication::sendEvent(b.focus, &release);
    };
    EXPECT_EQ(b.edit->maxLength(), most);
    b.edit->setText(QString(most - 1, 'a'));
    prompter_.messages.clear();
    key(Qt::Key_B, "b");
    EXPECT_EQ(b.edit->text().size(), most);
    EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());
    key(Qt::Key_C, "c");
    EXPECT_EQ(b.edit->text(), QString(most - 1, 'a') + "b");
    ASSERT_EQ(prompter_.texts(), std::vector<std::string>{"A name can have at most 255 characters."});
    EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
    EXPECT_EQ(prompter_.messages[0].help_topic, 8);

    // A paste that would pass the limit, and one that fits once the
    // selection it replaces is gone.
    b.edit->setText(QString(most - 3, 'a'));
    QApplication::clipboard()->setText("Group");
    prompter_.messages.clear();
    key(Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(b.edit->text().size(), most - 3);
    EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"A name can have at most 255 characters."});
    b.edit->setSelection(0, 10);
    prompter_.messages.clear();
    key(Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(b.edit->text().size(), most - 8);
    EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());
  }
}

}  // namespace
}  // namespace qv

// The working-database dialog, headless: it opens on the working database's
// folder with its name in the box, never lists the names database, and its
// key test reports but keeps the character.

#include "database_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>

#include "core_test_support.h"
#include "shipped_files.h"

namespace qv {
namespace {

class DatabaseDialogTest : public testing::WorkingDbTest {
 protected:
  DatabaseDialogTest() {
    company().DBNamesFileName = dir_.file("DBNames.mdb");
    shipped::Write_Names_Database(company().DBNamesFileName);
  }
  int argc_ = 1;
  char name_[22] = "database_dialog_tests";
  char* argv_[2] = {name_, nullptr};
  QApplication app_{argc_, argv_};
  RecordingMainWindowView view_;
};

TEST_F(DatabaseDialogTest, OpensOnTheWorkingDatabaseWithoutTheNamesDatabase) {
  DatabaseDialog d(state(), view_, {});
  EXPECT_EQ(d.windowTitle(), "Quarvel - DATABASE");
  EXPECT_EQ(d.folder(), dir_.path().string());
  EXPECT_EQ(d.txtDBName()->text(), "work");
  ASSERT_EQ(d.FileList()->count(), 1);
  EXPECT_EQ(d.FileList()->item(0)->text(), "work.mdb");

  d.txtDBName_KeyPress('-');
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Not a valid name character.");
  EXPECT_EQ(prompter_.beeps, 1);
  d.txtDBName_KeyPress('a');
  EXPECT_EQ(prompter_.messages.size(), 1u);

  // Open of the working database closes the dialog, the company untouched.
  company().CurrComName = "Open Co";
  d.cmdOpen_Click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(company().CurrComName, "Open Co");
}

}  // namespace
}  // namespace qv

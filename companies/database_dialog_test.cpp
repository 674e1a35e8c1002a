// The working-database dialog, headless: it opens on the working database's
// folder with its name in the box, never lists the names database, and its
// key test reports but keeps the character.

#include "database_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>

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

// After Create Directory the new folder is the shown one: Create, Compress
// and Delete all act in it, and the list shows what they did there.
TEST_F(DatabaseDialogTest, CommandsActInTheFolderThatCreateDirectoryMade) {
  DatabaseDialog d(state(), view_, {});
  const std::string made = dir_.path().string() + "/NewDir";
  prompter_.inputs.push_back("NewDir");
  d.cmdMakeDir_Click();
  EXPECT_EQ(d.folder(), made);
  EXPECT_EQ(d.FileList()->count(), 0);

  d.txtDBName()->setText("fresh");
  d.cmdCreate_Click();
  EXPECT_TRUE(std::filesystem::exists(made + "/fresh.mdb"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "fresh.mdb"));
  ASSERT_EQ(d.FileList()->count(), 1);
  EXPECT_EQ(d.FileList()->item(0)->text(), "fresh.mdb");

  d.cmdCompress_Click();
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;

  prompter_.answers.push_back(MsgAnswer::Yes);
  d.cmdDelete_Click();
  EXPECT_FALSE(std::filesystem::exists(made + "/fresh.mdb"));
  EXPECT_EQ(d.FileList()->count(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "work.mdb"));
}

}  // namespace
}  // namespace qv

// The working-database dialog, headless: it opens on the working database's
// folder with its name in the box, never lists the names database, and its
// key test reports but keeps the character.

#include "database_dialog.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "company_tables.h"
#include "company_save.h"
#include "core_test_support.h"
#include "database.h"
#include "kept_connection.h"
#include "quarvel_dbase.h"
#include "recalc_fixture.h"
#include "shipped_files.h"
#include "statement_table_test_support.h"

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
  DatabaseDialog d(state(), view_, {}, test_replace(state()));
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

// The list shows chosen the database the box names, the one Open acts on,
// and none while the box names no listed database; a database chosen in the
// list by a click or the arrow keys is put into the box.
TEST_F(DatabaseDialogTest, TheListShowsChosenTheDatabaseTheBoxNames) {
  {
    DatabaseDialog made(state(), view_, {}, test_replace(state()));
    for (const char* name : {"other", "third"}) {
      made.txtDBName()->setText(name);
      made.cmdCreate_Click();
    }
  }
  DatabaseDialog d(state(), view_, {}, test_replace(state()));
  QListWidget& list = *d.FileList();
  auto chosen = [&list] {
    std::vector<std::string> names;
    for (QListWidgetItem* item : list.selectedItems()) names.push_back(item->text().toStdString());
    if (!list.currentItem()) names.push_back("(no current)");
    return names;
  };
  using Names = std::vector<std::string>;
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(chosen(), Names{"work.mdb"});  // as the dialog opens, the working database
  struct Typed {
    const char* text;
    Names shown;
  };
  for (const Typed& t : {Typed{"other", {"other.mdb"}}, Typed{"  third.bak ", {"third.mdb"}},
                         Typed{"thir", {"(no current)"}}, Typed{"", {"(no current)"}}, Typed{"other", {"other.mdb"}}}) {
    d.txtDBName()->setText(t.text);
    EXPECT_EQ(chosen(), t.shown) << t.text;
  }
  // The arrow key moves the choice and the box follows; so does a click.
  list.setFocus();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&list, &down);
  EXPECT_EQ(chosen(), Names{"third.mdb"});
  EXPECT_EQ(d.txtDBName()->text(), "third");
  d.txtDBName()->setText("nothing listed");
  list.setFocus();
  EXPECT_EQ(chosen(), Names{"(no current)"});  // the focus chooses nothing
  EXPECT_EQ(d.txtDBName()->text(), "nothing listed");
  QListWidgetItem* work = list.item(2);
  const QPoint middle = list.visualItemRect(work).center();
  QMouseEvent press(QEvent::MouseButtonPress, middle, list.viewport()->mapToGlobal(middle), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, middle, list.viewport()->mapToGlobal(middle), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(list.viewport(), &release);
  EXPECT_EQ(chosen(), Names{"work.mdb"});
  EXPECT_EQ(d.txtDBName()->text(), "work");

  // Open acts on the database shown chosen.
  list.setFocus();
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(&list, &up);
  EXPECT_EQ(chosen(), Names{"third.mdb"});
  d.cmdOpen_Click();
  EXPECT_EQ(std::filesystem::path(company().CurrDB).filename(), "third.mdb");
}

// After Create Directory the new folder is the shown one: Create, Compress
// and Delete all act in it, and the list shows what they did there.
TEST_F(DatabaseDialogTest, CommandsActInTheFolderThatCreateDirectoryMade) {
  DatabaseDialog d(state(), view_, {}, test_replace(state()));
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

// Another program holds the working database and another database locked
// (a long write, a compaction): opening the other one and saving into the
// working one each say within seconds which file is in use and what to do,
// never that it is not a database, while the windows keep drawing.
TEST_F(DatabaseDialogTest, AFileAnotherProgramHasLockedIsSaidToBeInUseWithinSeconds) {
  using std::chrono::steady_clock;
  state_ = testing::make_full_company("US", 4);
  company().CurrDB = path();
  company().DBNamesFileName = dir_.file("DBNames.mdb");
  company().CurrComName = "Locked Co";
  ASSERT_TRUE(Add_Company_Record(company(), "Locked Co", 4, 12, "US"));
  const std::string other = dir_.file("other.mdb");
  QuarvelDBase().Create_Database(other);
  ASSERT_TRUE(keep_working_connection(state().working_database, path()));

  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    ::close(ready[0]);
    ::close(release[1]);
    for (const std::string& file : {path(), other}) {
      sqlite3* db = nullptr;
      if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, "unix") != SQLITE_OK ||
          sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr) != SQLITE_OK)
        ::_exit(2);
    }
    char byte = 1;
    if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
    while (::read(release[0], &byte, 1) > 0) {
    }
    ::_exit(0);
  }
  ASSERT_GT(holder, 0);
  ::close(ready[1]);
  ::close(release[0]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);

  // The program's pump, as it runs while a file is waited for; a drawing
  // the windows asked for is done during the wait.
  const std::function<void()> previous = set_database_wait_pump([] {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
  });
  int drawn_while_waiting = 0;
  auto ask_for_drawing = [&] {
    QMetaObject::invokeMethod(
        qApp, [&] { drawn_while_waiting += database_work_under_way() ? 1 : 0; }, Qt::QueuedConnection);
  };
  const std::string in_use = " is in use by another program, which has locked it. Close it there (or wait until "
                             "that program is done with it), then try again.";

  DatabaseDialog d(state(), view_, {}, test_replace(state()));
  d.txtDBName()->setText("other");
  prompter_.messages.clear();
  ask_for_drawing();
  auto start = steady_clock::now();
  d.cmdOpen_Click();
  const auto open_took = steady_clock::now() - start;
  // The wait is about a second and a half; the bound is generous for a busy
  // machine and still far below a wait repeated at each of the file's uses.
  EXPECT_LT(open_took, std::chrono::seconds(20));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, other + in_use);
  EXPECT_EQ(company().CurrDB, path());
  EXPECT_EQ(drawn_while_waiting, 1);

  prompter_.messages.clear();
  ask_for_drawing();
  start = steady_clock::now();
  EXPECT_FALSE(Save_Current_Company(state(), view_));
  const auto save_took = steady_clock::now() - start;
  EXPECT_LT(save_took, std::chrono::seconds(20));
  std::cout << "in use said after " << std::chrono::duration_cast<std::chrono::milliseconds>(open_took).count()
            << " ms (open), " << std::chrono::duration_cast<std::chrono::milliseconds>(save_took).count()
            << " ms (save)\n";
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [64].", 0), 0u) << prompter_.messages[0].text;
  EXPECT_NE(prompter_.messages[0].text.find("\n" + path() + in_use), std::string::npos) << prompter_.messages[0].text;
  EXPECT_EQ(drawn_while_waiting, 2);
  set_database_wait_pump(previous);

  // Once the other program lets go, both go through.
  ::close(release[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  prompter_.messages.clear();
  EXPECT_TRUE(Save_Current_Company(state(), view_));
  EXPECT_TRUE(prompter_.messages.empty());
  d.cmdOpen_Click();
  EXPECT_EQ(company().CurrDB, other);
}

}  // namespace
}  // namespace qv

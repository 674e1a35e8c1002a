// The working-database commands over a test folder: the name box's text as a
// path, Open, Create, Delete, Compress and Create Directory.

#include "shared_connections.h"
#include "working_databases.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "database.h"
#include "io_fault_vfs.h"
#include "kept_connection.h"
#include "number_format.h"
#include "quarvel_dbase.h"
#include "random_kills.h"
#include "reset_all_tables.h"
#include "shipped_files.h"
#include "statement_table_test_support.h"
#include "unprivileged_child.h"
#include "whole_file_writer.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class WorkingDatabases : public testing::WorkingDbTest {
 protected:
  WorkingDatabases() {
    folder_ = dir_.path().string() + "/";
    company().CurrCountry = "AUS";
    company().DBNamesFileName = folder_ + "DBNames.mdb";
    shipped::Write_Names_Database(company().DBNamesFileName);
    Initialisation(state(), test_writes(state()), view_);
    company().CurrComName = "Open Co";
    company().NumYrs = 3;
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(folder_ + name) << text; }
  bool exists(const std::string& name) { return fs::exists(folder_ + name); }
  int name_rows() {
    Database db = Database::open(company().DBNamesFileName);
    return db.snapshot("SELECT * FROM NameTable").record_count();
  }

  std::string folder_;
  RecordingMainWindowView view_;
};

TEST_F(WorkingDatabases, NameBoxTextBecomesAFileOfTheShownFolder) {
  struct Case {
    const char* text;
    const char* name;
    bool message;
  };
  for (const Case& k : {Case{"  demo.old ", "demo", false}, Case{".x", "", true}, Case{"   ", "", false},
                        Case{"a/b", "", false}, Case{"..", "", true}, Case{"a\\b", "", false}}) {
    prompter_.messages.clear();
    const DBasePath p = Get_DBase_Path(company(), k.text, folder_);
    EXPECT_EQ(p.name, k.name) << k.text;
    EXPECT_EQ(p.folder.empty(), p.name.empty()) << k.text;
    EXPECT_EQ(prompter_.messages.size(), k.message ? 1u : 0u) << k.text;
    if (k.message) {
      EXPECT_EQ(prompter_.messages[0].text, "Error occurred in obtaining database name.");
    }
  }
  EXPECT_EQ(Get_DBase_Path(company(), "demo", folder_).file(), folder_ + "demo.mdb");
}

TEST_F(WorkingDatabases, OpenCreateAndTheList) {
  write("notes.mdb", "not a database");
  EXPECT_EQ(Open_Working_Database(state(), view_, "notes", folder_, {}, test_replace(state())), DBaseOutcome::Refused);
  EXPECT_EQ(Open_Working_Database(state(), view_, "missing", folder_, {}, test_replace(state())),
            DBaseOutcome::Refused);
  EXPECT_FALSE(exists("missing.mdb"));
  EXPECT_EQ(prompter_.messages.back().text, "This is not a Quarvex Database. Please select a Quarvex Database.");
  EXPECT_EQ(Open_Working_Database(state(), view_, "  ", folder_, {}, test_replace(state())), DBaseOutcome::NoName);

  const int before = name_rows();
  ASSERT_EQ(Create_Working_Database(state(), "Second", folder_), DBaseOutcome::Done);
  EXPECT_EQ(name_rows(), before + 1);
  EXPECT_EQ(Create_Working_Database(state(), "Second", folder_), DBaseOutcome::Refused);
  EXPECT_EQ(prompter_.messages.back().text, "Database already exist. Choose a diffrent Name/Dir/Drive and try again.");
  EXPECT_EQ(List_Databases(folder_), (std::vector<std::string>{"Second.mdb", "notes.mdb", "work.mdb"}));

  // The working database itself: nothing changes.
  EXPECT_EQ(Open_Working_Database(state(), view_, "work", folder_, {}, test_replace(state())),
            DBaseOutcome::SameDatabase);
  EXPECT_EQ(company().CurrComName, "Open Co");
  // Another one, after the question: no company open.
  EXPECT_EQ(Open_Working_Database(
                state(), view_, "Second", folder_, [] { return false; }, test_replace(state())),
            DBaseOutcome::Cancelled);
  EXPECT_EQ(company().CurrDB, path());
  ASSERT_EQ(Open_Working_Database(
                state(), view_, "Second", folder_, [] { return true; }, test_replace(state())),
            DBaseOutcome::Done);
  EXPECT_EQ(company().CurrDB, folder_ + "Second.mdb");
  EXPECT_EQ(company().CurrComName, "");
  EXPECT_EQ(company().NumYrs, 0);
  EXPECT_EQ(name_rows(), before + 1);
  Database names = Database::open(company().DBNamesFileName);
  RecordSet first = names.snapshot("SELECT dbName, dbPath FROM PathTable ORDER BY rowid");
  first.move_first();
  EXPECT_EQ(first.field("dbName").text(), "Second");
  EXPECT_EQ(first.field("dbPath").text(), folder_);
}

// Closing the open company is a change of the tables as a whole: it runs in
// the hook, once, and only when the working database changes.
// A new database that cannot be made (a full disk, a disk that fails, a
// read-only folder) is refused with the cause and the database's own name,
// and leaves nothing: no file of that name, no unfinished file beside it, no
// row in the names database.
TEST_F(WorkingDatabases, ACreateThatCannotWriteSaysWhyAndLeavesNothing) {
  using Fault = testing::IoFaultVfs::Fault;
  const std::string file = folder_ + "Second.mdb";
  struct Case {
    const char* what;
    std::function<void()> prepare;  // runs as the user who creates
    std::string says;
  };
  std::optional<testing::IoFaultVfs> disk;
  const std::vector<Case> cases = {
      {"a full disk",
       [&] {
         disk.emplace();
         disk->fail_from(1, Fault::DiskFull);
       },
       "The disk holding " + file + " is full"},
      {"a disk that fails",
       [&] {
         disk.emplace();
         disk->fail_from(8, Fault::InputOutput);
       },
       "The disk holding " + file + " failed to read or write it (an input/output error)"},
      {"a read-only folder", [&] { ::chmod(dir_.path().c_str(), 0555); }, "The folder of " + file + " is read-only"},
  };
  const int rows = name_rows();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string result = testing::run_in_unprivileged_child(dir_.path().string(), [&]() -> std::string {
      c.prepare();
      prompter_.messages.clear();
      const DBaseOutcome outcome = Create_Working_Database(state(), "Second", folder_);
      disk.reset();
      if (outcome != DBaseOutcome::Refused) return "not refused";
      if (prompter_.messages.size() != 1) return std::to_string(prompter_.messages.size()) + " messages";
      const std::string& text = prompter_.messages[0].text;
      if (text.rfind("Could not create " + file + ": " + c.says, 0) != 0) return text;
      return "";
    });
    ::chmod(dir_.path().c_str(), 0755);
    EXPECT_EQ(result, "");
    EXPECT_FALSE(exists("Second.mdb"));
    EXPECT_TRUE(whole_file_leftovers(file).empty());
    EXPECT_EQ(name_rows(), rows);
  }
}

TEST_F(WorkingDatabases, TheOpenCompanyClosesOnlyInTheReplaceHookWhenTheWorkingDatabaseChanges) {
  ASSERT_EQ(Create_Working_Database(state(), "Second", folder_), DBaseOutcome::Done);
  ASSERT_EQ(Create_Working_Database(state(), "Other", folder_), DBaseOutcome::Done);
  int runs = 0;
  std::string open_in_hook;  // the company open as the hook starts its change
  const ReplaceTables hook = [&](const std::function<void(const StatementWrites&)>& change) {
    ++runs;
    open_in_hook = company().CurrComName;
    change(test_writes(state()));
  };
  struct Case {
    const char* what;
    std::function<DBaseOutcome()> run;
    DBaseOutcome outcome;
    int runs;
  };
  const std::vector<Case> cases = {
      {"the same database", [&] { return Open_Working_Database(state(), view_, "work", folder_, {}, hook); },
       DBaseOutcome::SameDatabase, 0},
      {"another one, not left",
       [&] { return Open_Working_Database(state(), view_, "Second", folder_, [] { return false; }, hook); },
       DBaseOutcome::Cancelled, 0},
      {"another one, not the working one, deleted",
       [&] {
         prompter_.answers = {MsgAnswer::Yes};
         return Delete_Working_Database(state(), view_, "Other", folder_, hook);
       },
       DBaseOutcome::Done, 0},
      {"another one opened",
       [&] { return Open_Working_Database(state(), view_, "Second", folder_, [] { return true; }, hook); },
       DBaseOutcome::Done, 1},
      {"the working one deleted",
       [&] {
         prompter_.answers = {MsgAnswer::Yes, MsgAnswer::Ok};
         return Delete_Working_Database(state(), view_, "Second", folder_, hook);
       },
       DBaseOutcome::Done, 1},
  };
  for (const Case& k : cases) {
    company().CurrComName = "Open Co";
    runs = 0;
    open_in_hook.clear();
    EXPECT_EQ(k.run(), k.outcome) << k.what;
    EXPECT_EQ(runs, k.runs) << k.what;
    EXPECT_EQ(company().CurrComName, k.runs ? "" : "Open Co") << k.what;
    if (k.runs) {
      EXPECT_EQ(open_in_hook, "Open Co") << k.what;
    }
  }
}

TEST_F(WorkingDatabases, DeleteTakesTheSideFilesOnlyAndTheWorkingOneLeavesNoDatabase) {
  ASSERT_EQ(Create_Working_Database(state(), "Old", folder_), DBaseOutcome::Done);
  write("Old.mdb-journal", "j");
  write("Old.bak", "b");
  write("Old.CSV", "c");
  prompter_.answers.push_back(MsgAnswer::No);
  EXPECT_EQ(Delete_Working_Database(state(), view_, "Old", folder_, test_replace(state())), DBaseOutcome::Cancelled);
  EXPECT_TRUE(exists("Old.mdb"));
  prompter_.answers.push_back(MsgAnswer::Yes);
  ASSERT_EQ(Delete_Working_Database(state(), view_, "Old", folder_, test_replace(state())), DBaseOutcome::Done);
  EXPECT_FALSE(exists("Old.mdb"));
  EXPECT_FALSE(exists("Old.mdb-journal"));
  EXPECT_TRUE(exists("Old.bak"));
  EXPECT_TRUE(exists("Old.CSV"));
  prompter_.answers.push_back(MsgAnswer::Yes);
  EXPECT_EQ(Delete_Working_Database(state(), view_, "Gone", folder_, test_replace(state())), DBaseOutcome::Refused);
  EXPECT_EQ(prompter_.messages.back().text, "This DBase does not exist or cannot be found.");

  prompter_.answers = {MsgAnswer::Yes, MsgAnswer::Cancel};
  EXPECT_EQ(Delete_Working_Database(state(), view_, "work", folder_, test_replace(state())), DBaseOutcome::Cancelled);
  EXPECT_TRUE(exists("work.mdb"));
  prompter_.answers = {MsgAnswer::Yes, MsgAnswer::Ok};
  ASSERT_EQ(Delete_Working_Database(state(), view_, "work", folder_, test_replace(state())), DBaseOutcome::Done);
  EXPECT_FALSE(exists("work.mdb"));
  EXPECT_EQ(company().CurrDB, "");
  EXPECT_EQ(company().CurrComName, "");
  prompter_.messages.clear();
  EXPECT_TRUE(No_Working_Database(company()));
  EXPECT_EQ(prompter_.messages.at(0).text, "You need to nominate a working Database.");
}

TEST_F(WorkingDatabases, CompressKeepsTheRowsAndRefusesWhatIsNotListed) {
  insert("Companies", {{"CName", Cell(std::string("Kept"))}, {"Country", Cell(std::string("AUS"))}});
  ASSERT_EQ(Compress_Database(state(), " work ", folder_), DBaseOutcome::Done);
  EXPECT_FALSE(exists("work.bak"));
  Database db = Database::open(path());
  EXPECT_EQ(db.snapshot("SELECT * FROM Companies").record_count(), 1);
  EXPECT_EQ(Compress_Database(state(), "elsewhere", folder_), DBaseOutcome::Refused);
  EXPECT_FALSE(exists("elsewhere.mdb"));
}

TEST_F(WorkingDatabases, EveryOtherSpellingOfTheWorkingDatabaseIsTheWorkingDatabase) {
  fs::create_directory_symlink(dir_.path(), dir_.path() / "alias");
  const std::string relative = fs::relative(dir_.path()).string();
  for (const std::string& other : {folder_ + "alias", relative, folder_ + "."}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(Open_Working_Database(
                  state(), view_, "work", other, [] { return true; }, test_replace(state())),
              DBaseOutcome::SameDatabase);
    EXPECT_EQ(company().CurrComName, "Open Co");
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::Yes, MsgAnswer::Cancel};
    EXPECT_EQ(Delete_Working_Database(state(), view_, "work", other, test_replace(state())), DBaseOutcome::Cancelled);
    ASSERT_EQ(prompter_.messages.size(), 2u);
    EXPECT_EQ(prompter_.messages[1].text.rfind("This is the current accessing DBase", 0), 0u);
    EXPECT_TRUE(exists("work.mdb"));
  }
  prompter_.answers = {MsgAnswer::Yes, MsgAnswer::Ok};
  ASSERT_EQ(Delete_Working_Database(state(), view_, "work", folder_ + "alias", test_replace(state())),
            DBaseOutcome::Done);
  EXPECT_FALSE(exists("work.mdb"));
  EXPECT_EQ(company().CurrDB, "");
}

TEST_F(WorkingDatabases, DeleteThatFailsLeavesTheDatabaseInPlace) {
  ASSERT_EQ(Create_Working_Database(state(), "Old", folder_), DBaseOutcome::Done);
  write("Old.mdb-journal", "");  // an empty journal: nothing to roll back
  const std::string result = testing::run_in_unprivileged_child(dir_.path().string(), [&]() -> std::string {
    ::chmod(dir_.path().c_str(), 0555);
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::Yes};
    const DBaseOutcome outcome = Delete_Working_Database(state(), view_, "Old", folder_, test_replace(state()));
    ::chmod(dir_.path().c_str(), 0755);
    if (outcome != DBaseOutcome::Refused) return "not refused";
    if (!exists("Old.mdb")) return "the database is gone";
    if (prompter_.messages.size() != 2) return std::to_string(prompter_.messages.size()) + " messages";
    if (prompter_.messages[1].text.rfind("Could not delete " + folder_ + "Old.mdb-journal", 0) != 0)
      return prompter_.messages[1].text;
    return "";
  });
  EXPECT_EQ(result, "");
}

// Some hundreds of companies, a third deleted again, so that compacting has
// something to do.
void fill_for_compaction(const std::string& file) {
  Database db = Database::open(file);
  Transaction fill(db);
  for (int i = 0; i < 150; ++i)
    db.execute("INSERT INTO Companies (CName, Description, Country) VALUES (?, ?, 'AUS')",
               {Cell("Co " + std::to_string(i)), Cell(std::string(200, 'x'))});
  db.execute("DELETE FROM Companies WHERE CCode % 3 = 0");
  fill.commit();
}

int company_count(const std::string& file) {
  return Database::open(file).snapshot("SELECT * FROM Companies").record_count();
}

// "" when the file is a sound database with `companies` companies.
std::string sound_with(const std::string& file, int companies) {
  try {
    Database db = Database::open(file);
    const std::string check = cell_text(db.snapshot("PRAGMA integrity_check").field("integrity_check"));
    if (check != "ok") return "integrity check: " + check;
    const int n = db.snapshot("SELECT * FROM Companies").record_count();
    if (n != companies) return std::to_string(n) + " companies";
  } catch (const QvError& e) {
    return e.what();
  }
  return "";
}

// A save of the file killed half-way through its commit (the program's run
// killed): the journal that undoes it is left beside the file.
void kill_a_save(const std::string& file) {
  const pid_t child = ::fork();
  if (child == 0) {
    Database db = Database::open(file);
    db.execute("PRAGMA cache_size = 1");  // the changed pages reach the file before the commit
    Transaction save(db);
    db.execute("UPDATE Companies SET Description = ?", {Cell(std::string(180, 'y'))});
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_GT(fs::file_size(file + "-journal"), 512u) << "no journal left to test with";
}

// The journal of a killed save is applied only to the file it was made for,
// whatever was put in that file's place and whichever way the program opens
// it: another database, opened through a link to the file (the journal
// lies beside the file the link leads to), and a copy of the file as it
// was before that save, compacted by the program (a file of its own, with
// a save mark of its own). The journal is set aside, and the database opens
// as what was put there, whole.
TEST_F(WorkingDatabases, AJournalOfAKilledSaveReachesOnlyItsOwnFile) {
  struct Case {
    const char* what;
    const char* opened_as;              // the name the database is opened by
    std::function<int()> put_in_place;  // puts a file in Second.mdb's place; its companies
  };
  const std::string second = folder_ + "Second.mdb";
  const std::vector<Case> cases = {
      {"another database opened through a link", "Link",
       [&] {
         EXPECT_EQ(Create_Working_Database(state(), "Other", folder_), DBaseOutcome::Done);
         for (int i = 0; i < 7; ++i)
           Database::open(folder_ + "Other.mdb")
               .execute("INSERT INTO Companies (CName, Country) VALUES (?, 'AUS')",
                        {Cell("Other " + std::to_string(i))});
         fs::rename(folder_ + "Other.mdb", second);
         return 7;
       }},
      {"a copy from before the save, compacted", "Second",
       [&] {
         EXPECT_EQ(Compress_Database(state(), "Backup", folder_), DBaseOutcome::Done);
         const int companies = company_count(folder_ + "Backup.mdb");
         fs::rename(folder_ + "Backup.mdb", second);
         return companies;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& name : List_Databases(folder_))
      if (name != "work.mdb") fs::remove(folder_ + name);
    for (const std::string& name : testing::names_beginning(dir_.path(), "Second.mdb-")) fs::remove(folder_ + name);
    fs::remove(folder_ + "Link.mdb");
    ASSERT_EQ(Create_Working_Database(state(), "Second", folder_), DBaseOutcome::Done);
    fill_for_compaction(second);
    fs::copy_file(second, folder_ + "Backup.mdb");
    fs::create_symlink(second, folder_ + "Link.mdb");
    kill_a_save(second);
    const int companies = c.put_in_place();
    prompter_.messages.clear();
    ASSERT_EQ(Open_Working_Database(
                  state(), view_, c.opened_as, folder_, [] { return true; }, test_replace(state())),
              DBaseOutcome::Done);
    EXPECT_TRUE(prompter_.messages.empty());
    EXPECT_EQ(company().CurrDB, folder_ + c.opened_as + ".mdb");
    EXPECT_EQ(sound_with(company().CurrDB, companies), "");
    EXPECT_FALSE(exists("Second.mdb-journal"));
    EXPECT_EQ(testing::names_beginning(dir_.path(), "Second.mdb-journal.set-aside-").size(), 1u);
    EXPECT_TRUE(testing::names_beginning(dir_.path(), "Link.mdb-").empty());
    close_working_connection(state().working_database);
    company().CurrDB = path();
  }
}

TEST_F(WorkingDatabases, CompactionKilledAtAnyPointLeavesTheDatabaseWhole) {
  const testing::TestDir memory(testing::TestDir::memory_base());
  const std::string folder = memory.path().string() + "/";
  const std::string file = folder + "work.mdb";
  QuarvelDBase().Create_Database(file);
  fill_for_compaction(file);
  const int companies = company_count(file);
  const testing::KillRuns runs = testing::kill_at_random_points(
      [&] { Compress_Database(state(), "work", folder); },
      [&] { return sound_with(file, companies); }, 16, 54);
  EXPECT_EQ(runs.failure, "");
  EXPECT_GT(runs.killed, 0);
  // The next compaction removes the unfinished copies the kills left.
  ASSERT_EQ(Compress_Database(state(), "work", folder), DBaseOutcome::Done);
  EXPECT_EQ(List_Databases(folder), std::vector<std::string>{"work.mdb"});
  EXPECT_TRUE(whole_file_leftovers(file).empty());
  EXPECT_EQ(sound_with(file, companies), "");
}

TEST_F(WorkingDatabases, LeftoversOfAnInterruptedCompactionAreNamedAndTheBackupKept) {
  fill_for_compaction(path());
  const int companies = company_count(path());
  write("work.bak", "the companies, maybe");
  write(".work.mdb.Ab12Cd", "half a copy");
  prompter_.messages.clear();
  ASSERT_EQ(Compress_Database(state(), "work", folder_), DBaseOutcome::Done);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  const std::string& text = prompter_.messages[0].text;
  EXPECT_NE(text.find(folder_ + "work.bak"), std::string::npos) << text;
  EXPECT_NE(text.find(folder_ + ".work.mdb.Ab12Cd"), std::string::npos) << text;
  EXPECT_TRUE(exists("work.bak"));
  EXPECT_FALSE(exists(".work.mdb.Ab12Cd"));
  EXPECT_EQ(sound_with(path(), companies), "");

  // A database cut short by the old way of compacting: the backup is named
  // and nothing is touched.
  fs::resize_file(path(), 1000);
  const auto size = fs::file_size(path());
  prompter_.messages.clear();
  EXPECT_EQ(Compress_Database(state(), "work", folder_), DBaseOutcome::Refused);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_NE(prompter_.messages[0].text.find(folder_ + "work.bak"), std::string::npos) << prompter_.messages[0].text;
  EXPECT_EQ(fs::file_size(path()), size);
  EXPECT_TRUE(exists("work.bak"));
}

// Another program saving into the database in a loop, each save a
// transaction of its own; every save reported done is written to `done` as
// its number and a new line. It stops when `stop` is closed.
pid_t start_saving_program(const std::string& file, int done, int stop, std::initializer_list<int> parents_ends) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  for (int fd : parents_ends) ::close(fd);  // else the stop pipe never ends here
  ::fcntl(stop, F_SETFL, O_NONBLOCK);
  int code = 0;
  for (int k = 1;; ++k) {
    char byte;
    if (::read(stop, &byte, 1) == 0) break;  // the writer closed it: stop
    try {
      // Half of the saves run on a kept connection that stays a moment
      // after the save, as a program's does between saves, so that a
      // compaction meets it; the others on a connection of their own.
      std::optional<SharedConnection> kept;
      if (k % 2 == 0) kept.emplace(file);
      Database db = Database::open(file);
      Transaction save(db);
      db.execute("INSERT INTO Companies (CName, Country) VALUES (?, 'AUS')", {Cell("Saved " + std::to_string(k))});
      save.commit();
      const std::string line = std::to_string(k) + "\n";
      if (::write(done, line.data(), line.size()) != static_cast<ssize_t>(line.size())) code = 3;
      if (k % 2 == 0) ::usleep(2000);
    } catch (const QvError&) {
      // not saved (the database was locked too long): not reported as done
    }
    ::usleep(500);
  }
  ::_exit(code);
}

TEST_F(WorkingDatabases, CompactingWhileAnotherProgramSavesKeepsEverySave) {
  fill_for_compaction(path());
  // This program compacts a database that is not its working database.
  company().CurrDB.clear();
  close_working_connection(state().working_database);
  int done[2], stop[2];
  ASSERT_EQ(::pipe(done), 0);
  ASSERT_EQ(::pipe(stop), 0);
  const pid_t saver = start_saving_program(path(), done[1], stop[0], {done[0], stop[1]});
  ASSERT_GT(saver, 0);
  ::close(done[1]);
  ::close(stop[0]);
  // However the test ends, the saver is told to stop and waited for.
  struct StopSaver {
    pid_t saver;
    int stop;
    int status = -1;
    void now() {
      if (stop < 0) return;
      ::close(stop);
      stop = -1;
      ::waitpid(saver, &status, 0);
    }
    ~StopSaver() { now(); }
  } stop_saver{saver, stop[1]};
  ::fcntl(done[0], F_SETFL, ::fcntl(done[0], F_GETFL) | O_NONBLOCK);
  std::string reported;
  char buf[4096];
  const auto read_reported = [&] {
    for (ssize_t n; (n = ::read(done[0], buf, sizeof buf)) > 0;) reported.append(buf, static_cast<size_t>(n));
  };
  const auto saves_reported = [&] { return std::count(reported.begin(), reported.end(), '\n'); };
  // At least 100 compactions tried, and on until one has gone through and
  // the saver has reported more than 20 saves. A busy machine makes both
  // come slower, and refusals while the file is in use come quick: the wait
  // is bounded by time, not by a number of rounds.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  int compacted = 0, in_use = 0;
  for (int round = 0; round < 100 || compacted == 0 || saves_reported() <= 20; ++round) {
    if (std::chrono::steady_clock::now() > give_up) {
      ADD_FAILURE() << "after 5 minutes: " << compacted << " compactions, " << saves_reported() << " saves";
      break;
    }
    read_reported();
    prompter_.messages.clear();
    const DBaseOutcome outcome = Compress_Database(state(), "work", folder_);
    if (outcome == DBaseOutcome::Done) {
      ++compacted;
    } else {
      ASSERT_EQ(prompter_.messages.size(), 1u);
      ASSERT_NE(prompter_.messages[0].text.find("in use by another program"), std::string::npos)
          << prompter_.messages[0].text;
      ++in_use;
    }
  }
  stop_saver.now();
  ::fcntl(done[0], F_SETFL, ::fcntl(done[0], F_GETFL) & ~O_NONBLOCK);
  read_reported();
  ::close(done[0]);
  const int status = stop_saver.status;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  close_working_connection(state().working_database);
  Database db = Database::open(path());
  EXPECT_EQ(cell_text(db.snapshot("PRAGMA integrity_check").field("integrity_check")), "ok");
  std::set<std::string> stored;
  for (RecordSet rows = db.snapshot("SELECT CName FROM Companies WHERE CName LIKE 'Saved %'"); !rows.eof();
       rows.move_next())
    stored.insert(rows.field("CName").text());
  std::istringstream lines(reported);
  int saves = 0;
  for (std::string k; std::getline(lines, k); ++saves) EXPECT_TRUE(stored.count("Saved " + k)) << "save " << k;
  EXPECT_EQ(static_cast<int>(stored.size()), saves);
  EXPECT_GT(saves, 20);
  EXPECT_GT(compacted, 0);
  std::cout << compacted << " compactions, " << in_use << " refused while in use, " << saves << " saves\n";
}

TEST_F(WorkingDatabases, ADatabaseInUseByAnotherProgramIsNotCompacted) {
  fill_for_compaction(path());
  const auto size = fs::file_size(path());
  close_working_connection(state().working_database);
  // Another program with the database as its working database, in the
  // middle of a save until told to finish it.
  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    ::close(ready[0]);
    ::close(release[1]);
    {
      SharedConnection kept(path());
      Transaction save(kept.database());
      kept.database().execute("UPDATE Companies SET Description = 'y' WHERE CCode = 1");
      char byte = 1;
      if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
      while (::read(release[0], &byte, 1) > 0) {
      }
      save.commit();
    }
    ::_exit(0);
  }
  ASSERT_GT(other, 0);
  ::close(ready[1]);
  ::close(release[0]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  prompter_.messages.clear();
  EXPECT_EQ(Compress_Database(state(), "work", folder_), DBaseOutcome::Refused);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text,
            path() + " is in use by another program and was not compacted. Close it there, then try again.");
  EXPECT_GE(fs::file_size(path()), size);
  ::close(release[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Closed there, the database is compacted.
  ASSERT_EQ(Compress_Database(state(), "work", folder_), DBaseOutcome::Done);
  EXPECT_LT(fs::file_size(path()), size);
  EXPECT_FALSE(exists("work.mdb-wal"));
}

TEST_F(WorkingDatabases, CompactionKeepsTheFileItsOwnerGroupAndMode) {
  fill_for_compaction(path());
  close_working_connection(state().working_database);
  struct stat before{};
  ASSERT_EQ(::stat(path().c_str(), &before), 0);
  if (::geteuid() == 0) {
    ASSERT_TRUE(testing::share_with_group(dir_.path().string(), path()));
    // A member of the group compacts the owner's database.
    EXPECT_EQ(testing::run_as_member_of(testing::kSharingGroup, testing::kSharingMember, [&] {
                return Compress_Database(state(), "work", folder_) == DBaseOutcome::Done ? std::string() : "refused";
              }),
              "");
  } else {
    ASSERT_EQ(Compress_Database(state(), "work", folder_), DBaseOutcome::Done);
  }
  struct stat after{};
  ASSERT_EQ(::stat(path().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_LT(after.st_size, before.st_size);
  if (::geteuid() == 0) {
    EXPECT_EQ(after.st_uid, testing::kSharingOwner);
    EXPECT_EQ(after.st_gid, testing::kSharingGroup);
    EXPECT_EQ(after.st_mode & 07777, 0660u);
  } else {
    EXPECT_EQ(after.st_mode, before.st_mode);
  }
  EXPECT_EQ(sound_with(path(), company_count(path())), "");
}

TEST_F(WorkingDatabases, CompactingAReadOnlyDatabaseIsRefusedUnchanged) {
  fill_for_compaction(path());
  const auto size = fs::file_size(path());
  fs::permissions(path(), fs::perms::owner_read | fs::perms::group_read);
  prompter_.messages.clear();
  EXPECT_EQ(Compress_Database(state(), "work", folder_), DBaseOutcome::Refused);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_NE(prompter_.messages[0].text.find("read-only"), std::string::npos) << prompter_.messages[0].text;
  EXPECT_EQ(fs::file_size(path()), size);
  EXPECT_EQ(List_Databases(folder_), std::vector<std::string>{"work.mdb"});
  EXPECT_TRUE(whole_file_leftovers(path()).empty());
}

// The cache size is a setting of one connection: a connection opened afresh
// shows the default again.
void mark_connection(const std::string& file) { Database::open(file).execute("PRAGMA cache_size = 1234"); }
bool marked_connection(const std::string& file) {
  return Database::open(file).snapshot("PRAGMA cache_size").field("cache_size") == Cell(int32_t{1234});
}

// True when this process still holds a descriptor on the file that was at
// `path` before it was deleted.
bool held_after_removal(const std::string& path) {
  const std::string gone = fs::absolute(path).string() + " (deleted)";
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const fs::path link = fs::read_symlink(entry.path(), ec);
    if (!ec && link.string() == gone) return true;
  }
  return false;
}

TEST_F(WorkingDatabases, KeptConnectionFollowsTheNominatedDatabase) {
  ASSERT_TRUE(keep_working_connection(state().working_database, path()));
  mark_connection(path());
  ASSERT_EQ(Create_Working_Database(state(), "Second", folder_), DBaseOutcome::Done);
  // Naming the working database again keeps its connection.
  EXPECT_EQ(Open_Working_Database(state(), view_, "work", folder_, {}, test_replace(state())),
            DBaseOutcome::SameDatabase);
  EXPECT_TRUE(marked_connection(path()));

  ASSERT_EQ(Open_Working_Database(
                state(), view_, "Second", folder_, [] { return true; }, test_replace(state())),
            DBaseOutcome::Done);
  const std::string second = folder_ + "Second.mdb";
  EXPECT_EQ(working_connection_path(state().working_database), second);
  EXPECT_TRUE(Database::open(second).is_shared());
  EXPECT_FALSE(Database::open(path()).is_shared());  // the old one is closed

  // Back to the first: a connection opened afresh.
  ASSERT_EQ(Open_Working_Database(
                state(), view_, "work", folder_, [] { return true; }, test_replace(state())),
            DBaseOutcome::Done);
  EXPECT_TRUE(Database::open(path()).is_shared());
  EXPECT_FALSE(marked_connection(path()));
}

TEST_F(WorkingDatabases, CompactingTheWorkingDatabaseReopensItsConnectionOnTheCompactedFile) {
  {
    Database db = Database::open(path());
    Transaction fill(db);
    for (int i = 0; i < 300; ++i)
      db.execute("INSERT INTO Companies (CName, Description, Country) VALUES (?, ?, 'AUS')",
                 {Cell("Gone " + std::to_string(i)), Cell(std::string(200, 'x'))});
    db.execute("DELETE FROM Companies");
    db.execute("INSERT INTO Companies (CName, Country) VALUES ('Kept', 'AUS')");
    fill.commit();
  }
  ASSERT_TRUE(keep_working_connection(state().working_database, path()));
  mark_connection(path());
  const auto size_before = fs::file_size(path());

  ASSERT_EQ(Compress_Database(state(), "work", folder_), DBaseOutcome::Done);
  EXPECT_LT(fs::file_size(path()), size_before);
  EXPECT_FALSE(exists("work.bak"));
  ASSERT_TRUE(working_connection_open(state().working_database));
  Database db = Database::open(path());
  EXPECT_TRUE(db.is_shared());
  EXPECT_FALSE(marked_connection(path()));  // opened again on the compacted file
  EXPECT_EQ(db.snapshot("PRAGMA freelist_count").field("freelist_count"), Cell(int32_t{0}));
  RecordSet rows = db.snapshot("SELECT CName FROM Companies");
  ASSERT_EQ(rows.record_count(), 1);
  EXPECT_EQ(rows.field("CName"), Cell("Kept"));
}

TEST_F(WorkingDatabases, DeletingTheWorkingDatabaseClosesItsConnectionFirst) {
  insert("Companies", {{"CName", Cell(std::string("Old Co"))}, {"Country", Cell(std::string("AUS"))}});
  ASSERT_TRUE(keep_working_connection(state().working_database, path()));
  prompter_.answers = {MsgAnswer::Yes, MsgAnswer::Ok};
  ASSERT_EQ(Delete_Working_Database(state(), view_, "work", folder_, test_replace(state())), DBaseOutcome::Done);
  EXPECT_FALSE(exists("work.mdb"));
  EXPECT_FALSE(working_connection_open(state().working_database));
  EXPECT_FALSE(held_after_removal(path()));

  // A new database under the same name, nominated: its own rows only.
  ASSERT_EQ(Create_Working_Database(state(), "work", folder_), DBaseOutcome::Done);
  ASSERT_EQ(Open_Working_Database(state(), view_, "work", folder_, {}, test_replace(state())), DBaseOutcome::Done);
  EXPECT_TRUE(working_connection_open(state().working_database));
  EXPECT_EQ(Database::open(path()).snapshot("SELECT * FROM Companies").record_count(), 0);
}

TEST_F(WorkingDatabases, CreateDirectoryTakesOnePlainName) {
  EXPECT_EQ(Make_Sub_Folder(folder_, "NewDir"), folder_ + "NewDir");
  EXPECT_TRUE(fs::is_directory(folder_ + "NewDir"));
  EXPECT_EQ(Make_Sub_Folder(folder_, ""), "");
  EXPECT_EQ(Make_Sub_Folder(folder_, "../qv_never_made"), "");
  EXPECT_FALSE(fs::exists(dir_.path().parent_path() / "qv_never_made"));
}

}  // namespace
}  // namespace qv

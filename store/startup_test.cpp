/*
 * Runs the start-up in a temporary program folder with a small names database built for each test
 * and a scripted prompter giving the analyst's answers. The row in PathTable and the files made by
 * touch() decide which branch of the database search is taken; the queued files and answers steer
 * the dialogs. Results are read from the messages shown, the row recorded afterwards and CurrDB.
 * An end of the program is seen twice: the hook stores the status, and ProgramEnded is thrown into
 * the test.
 */
#include "startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <optional>
#include <set>

#include "database.h"
#include "file_lookup.h"
#include "number_format.h"
#include "program_end.h"
#include "scripted_prompter.h"
#include "test_dir.h"
#include "unprivileged_child.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;
using testing::TestDir;

constexpr const char* kWarning =
    "The working database location has been moved. Please locate it before you can proceed.";
constexpr const char* kTerminate = "This will close down the whole program. Do you wish to terminate the program?";

// A program folder with a names database whose PathTable holds one row, and
// the terminate hook recording the status.
class StartUpTest : public ::testing::Test {
 protected:
  // The paths must be set before the names database is made, since DBNamesFileName says where it
  // goes.
  StartUpTest() {
    previous_hook_ = set_terminate_hook([this](int status) { ended_ = status; });
    Set_Program_Paths(company_, folder());
    make_names_database(company_.DBNamesFileName);
  }
  // The hook captures this fixture, so it has to be taken out before the object is gone; a later
  // end of the program would otherwise call into a destroyed test.
  ~StartUpTest() override { set_terminate_hook(previous_hook_); }

  std::string folder() const { return dir_.path().string(); }

  static void make_names_database(const std::string& path, bool with_row = true) {
    Database db = Database::create(path);
    db.execute("CREATE TABLE PathTable (dbPath TEXT, dbName TEXT)");
    db.execute("CREATE TABLE NameTable (dbName TEXT, dbPath TEXT)");
    db.execute("CREATE TABLE TblYear (yearnum SINGLE)");
    // record() only updates, so without this row it would change nothing and the tests would
    // search with no recorded database.
    if (with_row) db.execute("INSERT INTO PathTable VALUES ('', '')");
  }

  void record(const std::string& db_path, const std::string& db_name) {
    Database db = Database::open(company_.DBNamesFileName);
    db.execute("UPDATE PathTable SET dbPath = ?, dbName = ?", {Cell(db_path), Cell(db_name)});
  }

  std::pair<std::string, std::string> recorded() {
    Database db = Database::open(company_.DBNamesFileName);
    RecordSet rs = db.snapshot("SELECT * FROM PathTable");
    // The row must be replaced, not joined by a second one. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    EXPECT_EQ(rs.record_count(), 1);
    return {cell_text(rs.field("dbPath")), cell_text(rs.field("dbName"))};
  }

  std::string touch(const std::string& name) {
    const std::string path = dir_.file(name);
    // One letter is enough, and is no valid database: the start-up checks that the file exists and
    // does not open it.
    std::ofstream(path) << "x";
    return path;
  }

  TestDir dir_;
  CompanyState company_;
  ScriptedPrompter prompter_;
  // Empty as long as the program has not been ended, which keeps "not ended" apart from an end
  // with status 0.
  std::optional<int> ended_;
  TerminateHook previous_hook_;
};

// One matching side is enough to turn resizing off, as the 640 x 1024 and 1024 x 480 cases show.
TEST(StartUpMetrics, ResizeFormsOnlyAwayFromTheSmallScreen) {
  struct Case {
    int w, h;
    bool resize;
  } cases[] = {{640, 480, false}, {640, 1024, false}, {1024, 480, false}, {800, 600, true}, {1920, 1080, true}};
  for (const Case& c : cases) {
    CompanyState company;
    Get_Screen_Metrics(company, c.w, c.h);
    EXPECT_EQ(is_true(company.ResizeForms), c.resize) << c.w << "x" << c.h;
  }
}

TEST(StartUpPaths, FilesOfTheProgramFolder) {
  CompanyState company;
  Set_Program_Paths(company, "/opt/quarvex");
  EXPECT_EQ(company.AppPath, "/opt/quarvex");
  EXPECT_EQ(company.DBNamesFileName, "/opt/quarvex/DBNames.mdb");
  EXPECT_EQ(company.HelpFileName, "/opt/quarvex/Quarvex_us.chm");
  EXPECT_EQ(company.AdjFileName, "/opt/quarvex/AdjFile.txt");
  EXPECT_EQ(company.IniFileName, "/opt/quarvex/Quarvel.ini");
  // A folder that already ends in a separator gets no second one: "/DBNames.mdb", not
  // "//DBNames.mdb".
  Set_Program_Paths(company, "/");
  EXPECT_EQ(company.DBNamesFileName, "/DBNames.mdb");
}

TEST_F(StartUpTest, RecordedDatabaseIsTakenWithoutAsking) {
  const std::string work = touch("work.mdb");
  record(folder() + "/", "work");
  EXPECT_EQ(Get_Database_Name(company_), work);
  EXPECT_EQ(company_.CurrDB, work);
  EXPECT_TRUE(prompter_.messages.empty());
}

// The file lies under a path with "/", so finding it shows that the backslashes were replaced
// before the lookup and not only when a folder is recorded.
TEST_F(StartUpTest, RecordedFolderWithBackslashesIsReadWithSlashes) {
  const std::string work = touch("work.mdb");
  std::string windows_folder = folder() + "/";
  for (char& c : windows_folder)
    if (c == '/') c = '\\';
  record(windows_folder, "work");
  EXPECT_EQ(Get_Database_Name(company_), work);
}

// No file "gone.mdb" is ever made, so the search moves on to the demo. Taking it must be silent,
// with neither message nor dialog, and must overwrite the recorded name.
TEST_F(StartUpTest, MissingRecordedDatabaseFallsBackToTheDemoAndRecordsIt) {
  const std::string demo = touch("DEMODB2.mdb");
  record(folder() + "/", "gone");
  EXPECT_EQ(Get_Database_Name(company_), demo);
  EXPECT_EQ(company_.CurrDB, demo);
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_TRUE(prompter_.file_requests.empty());
  EXPECT_EQ(recorded(), std::make_pair(folder() + "/", std::string("DEMODB2")));

  // The next start finds it as the recorded database.
  CompanyState next;
  Set_Program_Paths(next, folder());
  EXPECT_EQ(Get_Database_Name(next), demo);
  EXPECT_EQ(recorded(), std::make_pair(folder() + "/", std::string("DEMODB2")));
  EXPECT_TRUE(prompter_.messages.empty());
}

// PathTable is left as the constructor filled it, so there is no recorded folder and the demo is
// the first candidate.
TEST_F(StartUpTest, EmptyPathTableLooksForTheDemo) {
  const std::string demo = touch("DEMODB2.mdb");
  EXPECT_EQ(Get_Database_Name(company_), demo);
  EXPECT_TRUE(prompter_.messages.empty());
}

// Because the replaced lookup says yes to everything, a search for the bare "work.mdb" would
// succeed at once. The demo being returned, and the set of names asked for, show that it was never
// tried.
TEST_F(StartUpTest, RecordedNameWithoutFolderIsNotLookedUpInTheCurrentDirectory) {
  std::set<std::string> looked_up;
  auto previous = set_file_lookup([&](const std::string& path) {
    looked_up.insert(path);
    return FileLookup{0, true};  // every name "exists"
  });
  record("", "work");
  const std::string result = Get_Database_Name(company_);
  // The lookup holds a reference to the local set, so it is put back before the test can end.
  set_file_lookup(previous);
  EXPECT_EQ(result, folder() + "/DEMODB2.mdb");
  EXPECT_EQ(looked_up.count("work.mdb"), 0u);
}

TEST_F(StartUpTest, DemoInAFolderEndingInASeparatorGetsNoSecondOne) {
  std::set<std::string> looked_up;
  auto previous = set_file_lookup([&](const std::string& path) {
    looked_up.insert(path);
    return FileLookup{0, path == "/DEMODB2.mdb"};
  });
  // Only AppPath changes. DBNamesFileName still points into the temporary folder, so recording the
  // demo works there while the search runs in "/".
  company_.AppPath = "/";
  const std::string result = Get_Database_Name(company_);
  set_file_lookup(previous);
  EXPECT_EQ(result, "/DEMODB2.mdb");
  EXPECT_EQ(looked_up.count("//DEMODB2.mdb"), 0u);
  EXPECT_EQ(recorded(), std::make_pair(std::string("/"), std::string("DEMODB2")));
}

TEST_F(StartUpTest, CancelThenNoThenAFileWarnsBeforeEveryDialogAndRecordsTheFile) {
  const std::string work = touch("work.mdb");
  prompter_.files = {std::nullopt, work};
  // One answer is used up per message: Ok to the first warning, No to ending the program, Ok to
  // the second warning. The file queue runs alongside, with nullopt standing for the cancelled
  // dialog.
  prompter_.answers = {MsgAnswer::Ok, MsgAnswer::No, MsgAnswer::Ok};
  EXPECT_EQ(Get_Database_Name(company_), work);
  EXPECT_EQ(prompter_.texts(), (std::vector<std::string>{kWarning, kTerminate, kWarning}));
  EXPECT_EQ(prompter_.messages[0].title, "Database Location");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(prompter_.messages[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(prompter_.messages[1].icon, MsgIcon::None);
  EXPECT_EQ(prompter_.messages[1].title, "");
  ASSERT_EQ(prompter_.file_requests.size(), 2u);
  EXPECT_EQ(prompter_.file_requests[0].filter, "MS Access Dbase (*.mdb)|*.mdb");
  EXPECT_EQ(prompter_.file_requests[0].title, "");
  EXPECT_EQ(recorded(), std::make_pair(folder() + "/", std::string("work")));
  EXPECT_EQ(company_.CurrDB, work);
  EXPECT_FALSE(ended_);
}

// The first file is never created, so it is refused and the second dialog follows after a fresh
// warning. The question about ending the program must not appear, as no dialog was cancelled.
TEST_F(StartUpTest, MissingFileIsRefusedAndAskedAgain) {
  const std::string work = touch("work.MDB");
  prompter_.files = {dir_.file("missing.mdb"), work};
  EXPECT_EQ(Get_Database_Name(company_), work);
  EXPECT_EQ(prompter_.texts(), (std::vector<std::string>{kWarning, "This Database does not exist. Please try again.",
                                                         kWarning}));
  EXPECT_EQ(prompter_.messages[1].title, "Quarvex");
  EXPECT_EQ(prompter_.messages[1].icon, MsgIcon::Critical);
  // The extension goes whatever its letter case.
  EXPECT_EQ(recorded(), std::make_pair(folder() + "/", std::string("work")));
}

TEST_F(StartUpTest, CancelAndYesEndsTheProgram) {
  prompter_.files = {std::nullopt};
  prompter_.answers = {MsgAnswer::Ok, MsgAnswer::Yes};
  try {
    Get_Database_Name(company_);
    // Reached only if End_Program comes back after Yes, in which case the dialog loop would have
    // gone on.
    FAIL() << "the program went on";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, kExitStatusOk);
  }
  EXPECT_EQ(ended_, kExitStatusOk);
  EXPECT_EQ(prompter_.texts(), (std::vector<std::string>{kWarning, kTerminate}));
  // The row is as the constructor left it: ending the program records nothing.
  EXPECT_EQ(recorded(), std::make_pair(std::string(), std::string()));
}

TEST_F(StartUpTest, FileWithoutFolderPartGivesNoDatabaseAndTheStartUpEnds) {
  // This lookup knows the bare name alone. The recorded and demo candidates fail, the chosen file
  // passes the existence check, and the missing folder part is then what stops it.
  auto previous = set_file_lookup([](const std::string& path) { return FileLookup{0, path == "work.mdb"}; });
  prompter_.files = {std::string("work.mdb")};
  StartUpEnvironment env{1024, 768, folder()};
  try {
    Run_StartUp(company_, env);
    // Needed on this way out as well as in the handler, because FAIL returns from the test at
    // once.
    set_file_lookup(previous);
    FAIL() << "the program went on";
  } catch (const ProgramEnded& e) {
    set_file_lookup(previous);
    EXPECT_EQ(e.status, kExitStatusFailure);
  }
  // In order: the location warning, the path error from Prompt_For_DBase, and the final message of
  // Run_StartUp after it received an empty path.
  ASSERT_EQ(prompter_.messages.size(), 3u);
  EXPECT_EQ(prompter_.messages[1].text, "Error occurred in obtaining Path and Name for the current database.");
  EXPECT_EQ(prompter_.messages[1].title, "Database Error");
  EXPECT_EQ(prompter_.messages[2].text, "No Database is found. Program terminated.");
  EXPECT_EQ(prompter_.messages[2].title, "Quarvex");
  EXPECT_EQ(prompter_.messages[2].icon, MsgIcon::Critical);
  EXPECT_EQ(ended_, kExitStatusFailure);
}

TEST_F(StartUpTest, StartUpWithTheDemoSetsEverythingAndReturns) {
  const std::string demo = touch("DEMODB2.mdb");
  Run_StartUp(company_, StartUpEnvironment{800, 600, folder()});
  EXPECT_TRUE(is_true(company_.ResizeForms));
  EXPECT_EQ(company_.ErrorMessages.size(), 68);
  EXPECT_EQ(company_.CurrDB, demo);
  EXPECT_EQ(company_.AdjFileName, folder() + "/AdjFile.txt");
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_FALSE(ended_);
}

TEST_F(StartUpTest, UnreadableNamesDatabaseIsShownAndEndsTheProgram) {
  // With the file gone the first read of the recorded database fails, and that error must reach
  // Run_StartUp instead of leading on to the demo or a dialog.
  std::filesystem::remove(company_.DBNamesFileName);
  try {
    Run_StartUp(company_, StartUpEnvironment{800, 600, folder()});
    FAIL() << "the program went on";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, kExitStatusFailure);
  }
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_NE(prompter_.messages[0].text.find("DBNames.mdb"), std::string::npos);
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Critical);
}

// The demo database must be recorded, but the names database opens
// read-only: it is said to be one that cannot be written, with its path.
TEST_F(StartUpTest, ReadOnlyNamesDatabaseIsShownAsOneThatCannotBeWritten) {
  // The demo gets the search past reading and up to the point where it has to write to the names
  // database.
  touch("DEMODB2.mdb");
  // File permissions do not hold back a superuser, so the mode 0444 set inside takes effect
  // reliably only in an unprivileged process. The outcome comes back as text: "" for success,
  // otherwise a description that the comparison at the end prints.
  const std::string result = testing::run_in_unprivileged_child(folder(), [&]() -> std::string {
    ::chmod(company_.DBNamesFileName.c_str(), 0444);
    try {
      Run_StartUp(company_, StartUpEnvironment{800, 600, folder()});
      return "the program went on";
    } catch (const ProgramEnded&) {
    }
    if (prompter_.messages.size() != 1) return std::to_string(prompter_.messages.size()) + " messages";
    const std::string& text = prompter_.messages[0].text;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the cause that follows the first sentence is left open.
    if (text.rfind("The names database " + company_.DBNamesFileName + " cannot be written.", 0) != 0) return text;
    return "";
  });
  EXPECT_EQ(result, "");
}

TEST_F(StartUpTest, NewDatabaseIsAddedToAnEmptyNameTable) {
  // Set beforehand so that finding it false at the end proves a successful call clears it.
  company_.ErrorFlag = kTrue;
  Add_NameTable_Record(company_, "work", folder() + "/");
  Add_NameTable_Record(company_, "other", "/data/");
  Database db = Database::open(company_.DBNamesFileName);
  // Ordering by rowid gives the order of insertion, which shows that the second call appended a
  // row and left the first alone.
  RecordSet rs = db.snapshot("SELECT * FROM NameTable ORDER BY rowid");
  ASSERT_EQ(rs.record_count(), 2);
  EXPECT_EQ(cell_text(rs.field("dbName")), "work");
  EXPECT_EQ(cell_text(rs.field("dbPath")), folder() + "/");
  EXPECT_FALSE(is_true(company_.ErrorFlag));
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_FALSE(ended_);
}

// Unlike a failure during Run_StartUp, this one shows message 56 and returns. The caller learns of
// it through ErrorFlag, and the terminate hook must not have run.
TEST_F(StartUpTest, FailedNameTableRecordIsReportedAndTheProgramGoesOn) {
  std::filesystem::remove(company_.DBNamesFileName);
  Add_NameTable_Record(company_, "work", folder() + "/");
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [56].", 0), 0u);
  EXPECT_TRUE(is_true(company_.ErrorFlag));
  EXPECT_FALSE(ended_);
}

}  // namespace
}  // namespace qv

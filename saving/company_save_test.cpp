#include "company_save.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "busy_cursor.h"
#include "company_tables.h"
#include "core_test_support.h"
#include "io_fault_vfs.h"
#include "kept_connection.h"
#include "number_format.h"
#include "power_loss_vfs.h"
#include "projection_tables.h"
#include "quarvel_dbase.h"
#include "recalc_fixture.h"
#include "shared_connections.h"
#include "statement_table_test_support.h"
#include "statement_tables.h"
#include "test_dir.h"
#include "unprivileged_child.h"

namespace qv {
namespace {

constexpr const char* kName = "O'Brien's Holdings";

class CompanySave : public testing::WorkingDbTest {
 protected:
  CompanySave() { open_full_company("US"); }

  // A full company of the country with every figure set, open in the state
  // and recorded in the Companies table.
  void open_full_company(const std::string& country, const std::string& name = kName) {
    state_ = testing::make_full_company(country, 24);
    company().CurrDB = path();
    company().CurrComName = name;
    company().CurrYearEndMonth = 12;
    company().FileChanged = 1;
    company().DataChanged = 1;
    if (Database::open(path()).snapshot("SELECT * FROM Companies WHERE CName = ?", {Cell(name)}).record_count() == 0) {
      ASSERT_TRUE(Add_Company_Record(company(), name, 24, 6, country));
    }
    ccode_ = QuarvelGenFunc().GetComCode(path(), name, country);
  }

  // Every row of every table, as text.
  std::string dump() {
    Database db = Database::open(path());
    std::string out;
    for (const std::string& t : db.table_names()) {
      if (t.rfind("sqlite_", 0) == 0) continue;
      RecordSet rs = db.snapshot("SELECT * FROM \"" + t + "\" ORDER BY rowid");
      out += "[" + t + "]\n";
      for (; !rs.eof(); rs.move_next()) {
        for (const std::string& f : rs.field_names()) out += cell_text(rs.field(f)) + "|";
        out += "\n";
      }
    }
    return out;
  }

  int rows_of(const std::string& table, int32_t ccode, int32_t scode) {
    return rows(table, ccode, scode).record_count();
  }

  // The progress values shown, and whether the bar is shown, in call order.
  std::vector<std::string> progress() const {
    std::vector<std::string> p;
    for (const std::string& call : view_.calls)
      if (call.rfind("ProgressBar1", 0) == 0) p.push_back(call.substr(13));
    return p;
  }

  Cell projection_field(int32_t ccode, int32_t scode, const std::string& field) {
    RecordSet rs = rows("Projection_Table", ccode, scode);
    return rs.record_count() == 0 ? Cell::null() : rs.field(field);
  }

  RecordingMainWindowView view_;
  int32_t ccode_ = 0;
};

TEST_F(CompanySave, FullSaveStoresEveryTableAndClearsTheChangeFlags) {
  ASSERT_GT(ccode_, 0);
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_EQ(company().FileChanged, 0);
  EXPECT_EQ(company().DataChanged, 0);
  for (const char* table : {"StatPL", "StatBSheet", "ChangeSHEqty", "Adjustments", "CostOfEqty", "GraphData"})
    EXPECT_EQ(rows_of(table, ccode_, 0), 24) << table;
  for (const char* table : {"AccumCF_Table", "StatPLStatus", "StatBSStatus", "AdjStatus", "Projection_Table"})
    EXPECT_EQ(rows_of(table, ccode_, 0), 1) << table;
  EXPECT_GT(rows_of("WO_CapExpense", ccode_, 0), 0);
  EXPECT_GT(rows_of("WO_Capital", ccode_, 0), 0);
  EXPECT_EQ(Read_YearEnd_Month(company(), ccode_, 0), 12);
}

TEST_F(CompanySave, ProgressRunsToOneHundredInItsFixedSteps) {
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  const std::vector<std::string> expected{
      "Value = 0",  "Visible = True", "Value = 5",  "Value = 20", "Value = 35", "Value = 45", "Value = 60",
      "Value = 70", "Value = 75",     "Value = 80", "Value = 85", "Value = 95", "Visible = False"};
  EXPECT_EQ(progress(), expected);
  EXPECT_EQ(company().ProgressTotal, 100);
}

// The Australian layout has no changes in equity, yet the bar moves on by 10.
TEST_F(CompanySave, AustralianCompanySkipsTheChangesInEquityButNotItsProgress) {
  open_full_company("AUS", "Aussie Pty");
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  EXPECT_EQ(rows_of("ChangeSHEqty", ccode_, 0), 0);
  EXPECT_EQ(rows_of("StatBSheet", ccode_, 0), 24);
  const std::vector<std::string> p = progress();
  ASSERT_GE(p.size(), 6u);
  EXPECT_EQ(p[4], "Value = 35");
  EXPECT_EQ(p[5], "Value = 45");
  EXPECT_EQ(p.back(), "Visible = False");
}

TEST_F(CompanySave, WholeSaveIsCommittedOnce) {
  SharedConnection shared(path());
  // The first save also brings an older file up to date (its indexes, its
  // journal mode) in commits of their own; the save after it is counted.
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  int commits = 0;
  sqlite3_commit_hook(
      shared.database().handle(),
      [](void* n) {
        ++*static_cast<int*>(n);
        return 0;
      },
      &commits);
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  sqlite3_commit_hook(shared.database().handle(), nullptr, nullptr);
  EXPECT_EQ(commits, 1);
}

// A refused store late in the save takes back everything written before it.
TEST_F(CompanySave, FailingSwitchSaverRollsBackTheWholeSaveAndKeepsTheFlags) {
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  {
    // A stored switch that differs from the company's, so that the switch
    // saver has a row to update (unchanged rows are not written).
    Database db = Database::open(path());
    db.execute("UPDATE StatPLStatus SET CapInt = NOT CapInt");
  }
  const std::string stored = dump();

  for (int p = 1; p <= 24; ++p) writable(engine().StatPLArr)(6, p) = Cell(int32_t{777000 + p});
  writable(engine().BSArr)(4, 3) = Cell(int32_t{4242});
  company().CurrYearEndMonth = 3;
  company().FileChanged = 1;
  company().DataChanged = 1;
  refuse("StatPLStatus", "UPDATE");
  view_.calls.clear();

  EXPECT_FALSE(Save_Current_Company(state(), view_));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [48].", 0), 0u);
  EXPECT_EQ(view_.progress_value, 80);
  EXPECT_TRUE(view_.progress_bar_visible);
  EXPECT_EQ(company().FileChanged, 1);
  EXPECT_EQ(company().DataChanged, 1);
  EXPECT_EQ(dump(), stored);
}

// A library store that fails is reported by the update code of its table.
TEST_F(CompanySave, FailingLibraryStoreIsReportedByItsTableAndRolledBack) {
  struct Case {
    const char* table;
    const char* change;
    const char* code;
    int bar;
  };
  const Case cases[] = {
      {"StatPL", "INSERT", "Error [38].", 5},
      {"StatBSheet", "INSERT", "Error [40].", 20},
      {"ChangeSHEqty", "INSERT", "Error [39].", 35},
      {"Adjustments", "INSERT", "Error [41].", 45},
      {"CostOfEqty", "INSERT", "Error [43].", 60},
      {"Projection_Table", "INSERT", "Error [64].", 95},
  };
  const std::string before = dump();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    refuse(c.table, c.change);
    const std::string refused = dump();
    prompter_.messages.clear();
    view_ = RecordingMainWindowView{};
    EXPECT_FALSE(Save_Current_Company(state(), view_));
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text.rfind(c.code, 0), 0u) << prompter_.messages[0].text;
    EXPECT_EQ(view_.progress_value, c.bar);
    EXPECT_EQ(dump(), refused);
    EXPECT_EQ(company().FileChanged, 1);
    Database::open(path()).execute(std::string("DROP TRIGGER refuse_") + c.change + "_" + c.table);
  }
  EXPECT_EQ(dump(), before);
}

TEST_F(CompanySave, YearEndThatCannotBeStoredReports32) {
  refuse("Companies", "UPDATE");
  EXPECT_FALSE(Save_Current_Company(state(), view_));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [32].", 0), 0u);
  EXPECT_EQ(view_.progress_value, 0);
}

// The working database was read-only when its connection was first kept:
// the save fails while it stays so (reported once, though tried twice), and
// goes through once the file may be written again, without a restart.
TEST_F(CompanySave, ReadOnlyDatabaseMadeWritableAgainIsSavedWithoutARestart) {
  const std::string result = testing::run_in_unprivileged_child(dir_.path().string(), [&]() -> std::string {
    ::chmod(path().c_str(), 0444);
    if (!keep_working_connection(state().working_database, path())) return "not kept";
    if (Save_Current_Company(state(), view_)) return "saved into a read-only file";
    if (prompter_.messages.size() != 1) return std::to_string(prompter_.messages.size()) + " messages";
    if (prompter_.messages[0].text.rfind("Error [32].", 0) != 0) return prompter_.messages[0].text;
    ::chmod(path().c_str(), 0644);
    prompter_.messages.clear();
    if (!Save_Current_Company(state(), view_))
      return "not saved once writable: " + (prompter_.messages.empty() ? "" : prompter_.messages[0].text);
    if (!prompter_.messages.empty()) return prompter_.messages[0].text;
    if (company().FileChanged != 0) return "still marked changed";
    return "";
  });
  EXPECT_EQ(result, "");
}

TEST_F(CompanySave, CompanyNotInTheDatabaseIsRefusedUntouched) {
  company().CurrComName = "Nobody Ltd";
  const std::string before = dump();
  EXPECT_FALSE(Save_Current_Company(state(), view_));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Error. Company does not exist. Update unsucessful.");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(prompter_.messages[0].title, "");
  EXPECT_TRUE(view_.calls.empty());
  EXPECT_EQ(company().FileChanged, 1);
  EXPECT_EQ(company().DataChanged, 1);
  EXPECT_EQ(dump(), before);
}

TEST_F(CompanySave, DriverFindsTheCompanyByNameAndCountryInAnyCase) {
  company().CurrComName = "o'brien's HOLDINGS";
  company().CurrCountry = "us";
  QuarvelGenFunc lib;
  ASSERT_TRUE(Save_All_Details(state(), view_, lib));
  EXPECT_EQ(rows_of("StatPL", ccode_, 0), 24);
  EXPECT_EQ(rows_of("ChangeSHEqty", ccode_, 0), 24);
  // The driver alone leaves the screens' edit flag to its caller.
  EXPECT_EQ(company().FileChanged, 0);
  EXPECT_EQ(company().DataChanged, 1);
}

TEST_F(CompanySave, NewSubsidiaryIsAddedCountedAndSavedUnderItsOwnCode) {
  company().CurrSubName = "Brien Sub";
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  EXPECT_TRUE(prompter_.messages.empty());
  int32_t c = 0, s = 0;
  QuarvelGenFunc().GetSubCode(path(), "Brien Sub", "US", c, s);
  EXPECT_EQ(c, ccode_);
  ASSERT_GT(s, 0);
  EXPECT_EQ(Get_NumOfSub(company(), ccode_), 1);
  EXPECT_EQ(rows_of("StatPL", ccode_, s), 24);
  EXPECT_EQ(rows_of("StatPL", ccode_, 0), 0);
  EXPECT_EQ(company().FileChanged, 0);

  // Saved again, the subsidiary is found and not added twice.
  company().FileChanged = 1;
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  EXPECT_EQ(Get_NumOfSub(company(), ccode_), 1);
  EXPECT_EQ(rows_of("StatPL", ccode_, s), 24);
}

TEST_F(CompanySave, NewSubsidiaryWhoseSaveFailsLeavesNoRow) {
  refuse("GraphData", "INSERT");
  company().CurrSubName = "Brien Sub";
  const std::string before = dump();
  EXPECT_FALSE(Save_Current_Company(state(), view_));
  EXPECT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(dump(), before);  // no Subsidiaries row, NumOfSub unchanged
  EXPECT_EQ(company().FileChanged, 1);
}

TEST_F(CompanySave, NewSubsidiaryOfAMissingCompanyIsRefused) {
  company().CurrComName = "Nobody Ltd";
  company().CurrSubName = "Orphan";
  const std::string before = dump();
  EXPECT_FALSE(Save_Current_Company(state(), view_));
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"Cannot add new Subsidiary."});
  EXPECT_EQ(dump(), before);
  EXPECT_EQ(company().FileChanged, 1);
}

TEST_F(CompanySave, NewSubsidiaryWhoseCodeCannotBeFoundIsNotSaved) {
  Database::open(path()).execute(
      "CREATE TRIGGER lose_row AFTER INSERT ON Subsidiaries BEGIN DELETE FROM Subsidiaries WHERE SCode = NEW.SCode; "
      "END");
  company().CurrSubName = "Ghost";
  EXPECT_FALSE(Save_Current_Company(state(), view_));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Error occurred in saving Ghost Subsidiary.");
  EXPECT_EQ(prompter_.messages[0].title, "Save new Subsidiary");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(rows_of("StatPL", ccode_, 0), 0);
  EXPECT_TRUE(view_.calls.empty());
  EXPECT_EQ(company().FileChanged, 1);
}

TEST_F(CompanySave, NominatedWaccIsThePerpetuityWaccUnlessTheAnalystOverwroteIt) {
  engine().ProjectionSettings.NominatedWacc = 7.5f;
  company().PerpWACC = 9.25;
  engine().ProjectionSettings.OverwriteDefaultWACC = kTrue;
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  EXPECT_EQ(projection_field(ccode_, 0, "NominatedWACC"), Cell(7.5f));

  engine().ProjectionSettings.OverwriteDefaultWACC = kFalse;
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  EXPECT_EQ(projection_field(ccode_, 0, "NominatedWACC"), Cell(9.25f));
  EXPECT_EQ(rows_of("Projection_Table", ccode_, 0), 1);
}

TEST_F(CompanySave, ValuationResultsGoToTheRowOfTheCompanyOrSubsidiary) {
  company().ValResults = {12.5, 1500000.0, 37.25, std::nullopt};
  company().PerpWACC = 8.5;
  ASSERT_TRUE(Save_Current_Company(state(), view_));

  company().CurrSubName = "Brien Sub";
  company().ValResults = {3.0, 200.0, 10.0, 2000.0};
  company().PerpWACC = 11.0;
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  int32_t c = 0, s = 0;
  QuarvelGenFunc().GetSubCode(path(), "Brien Sub", "US", c, s);

  EXPECT_EQ(projection_field(ccode_, 0, "tgprice"), Cell(12.5));
  EXPECT_EQ(projection_field(ccode_, 0, "vfg"), Cell(1500000.0));
  EXPECT_EQ(projection_field(ccode_, 0, "vfgpercent"), Cell(37.25));
  EXPECT_TRUE(projection_field(ccode_, 0, "MVA").is_null());
  EXPECT_EQ(projection_field(ccode_, 0, "NominatedWACC"), Cell(8.5f));
  EXPECT_EQ(projection_field(ccode_, s, "tgprice"), Cell(3.0));
  EXPECT_EQ(projection_field(ccode_, s, "MVA"), Cell(2000.0));
  EXPECT_EQ(projection_field(ccode_, s, "NominatedWACC"), Cell(11.0f));
}

TEST_F(CompanySave, ResultStoresAddTheRowWhenMissingAndOtherwiseEditIt) {
  company().ValResults.tgprice = 4.0;
  Save_Valuation_Results(company(), 5, 2);
  company().PerpWACC = 6.5;
  Save_Nominated_WACC(company(), 5, 2);
  EXPECT_EQ(rows_of("Projection_Table", 5, 2), 1);
  EXPECT_EQ(projection_field(5, 2, "tgprice"), Cell(4.0));
  EXPECT_EQ(projection_field(5, 2, "NominatedWACC"), Cell(6.5f));
  company().PerpWACC = 1e300;  // beyond a single
  EXPECT_THROW(Save_Nominated_WACC(company(), 5, 2), QvError);
  EXPECT_EQ(projection_field(5, 2, "NominatedWACC"), Cell(6.5f));
}

// The hourglass shows for the whole save and goes whatever the outcome.
TEST_F(CompanySave, HourglassShowsWhileTheCompanySaves) {
  struct Cursor : BusyCursor {
    int depth = 0, most = 0;
    void push_hourglass() override { most = std::max(most, ++depth); }
    void pop_hourglass() override { --depth; }
  } cursor;
  BusyCursor* previous = set_busy_cursor(&cursor);
  company().CurrComName = "Nobody Ltd";
  EXPECT_FALSE(Save_Current_Company(state(), view_));
  set_busy_cursor(previous);
  EXPECT_EQ(cursor.most, 1);
  EXPECT_EQ(cursor.depth, 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(CompanySave, StoredTargetResultsReadBackAsSaved) {
  company().ValResults = {12.5, 1500000.0, 37.25, std::nullopt};
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  company().CurrSubName = "Brien Sub";
  company().ValResults = {3.0, 200.0, 10.0, 2000.0};
  ASSERT_TRUE(Save_Current_Company(state(), view_));
  int32_t c = 0, s = 0;
  QuarvelGenFunc().GetSubCode(path(), "Brien Sub", "US", c, s);

  const auto own = Load_Stored_Target_Results(path(), ccode_, 0);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->tgprice, 12.5);
  EXPECT_EQ(own->vfg, 1500000.0);
  EXPECT_EQ(own->vfgpercent, 37.25);
  EXPECT_FALSE(own->MVA.has_value());
  EXPECT_FALSE(own->NoOfPeriods.has_value());
  // What the company keeps is what a later save stores again.
  const ValuationResults kept = Saved_Valuation_Results(own);
  EXPECT_EQ(kept.tgprice, 12.5);
  EXPECT_FALSE(kept.MVA.has_value());

  const auto sub = Load_Stored_Target_Results(path(), ccode_, s);
  ASSERT_TRUE(sub.has_value());
  EXPECT_EQ(sub->tgprice, 3.0);
  EXPECT_EQ(sub->MVA, 2000.0);
  EXPECT_FALSE(Load_Stored_Target_Results(path(), ccode_ + 100, 0).has_value());
  EXPECT_FALSE(Saved_Valuation_Results(std::nullopt).tgprice.has_value());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

namespace fs = std::filesystem;

// The working database as the file it is: every save reported done is in
// the file alone, whatever happens to the program after it, and a save that
// fails says why and leaves nothing.
class SavedFile : public CompanySave {
 protected:
  // Saves the open company with the year-end month k, the number these
  // tests follow through the file.
  bool save_number(int k) {
    company().CurrYearEndMonth = static_cast<int16_t>(k);
    company().FileChanged = 1;
    return Save_Current_Company(state(), view_);
  }
  // The number the file holds as the program's next open finds it, or what
  // is wrong with it (the engine's check of the whole file included).
  std::string held(const std::string& file) {
    try {
      Database db = Database::open(file);
      const std::string check = cell_text(db.snapshot("PRAGMA integrity_check").field("integrity_check"));
      if (check != "ok") return check;
      return cell_text(db.snapshot("SELECT YearEnd FROM Companies WHERE CCode = ?", {Cell(ccode_)}).field("YearEnd"));
    } catch (const QvError& e) {
      return e.what();
    }
  }
  std::string held_alone() {
    const std::string alone = dir_.file("alone.mdb");
    fs::copy_file(path(), alone, fs::copy_options::overwrite_existing);
    return held(alone);
  }
  // The change counter of the file's header, raised by every save.
  static uint32_t change_counter(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[28] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    return (uint32_t{header[24]} << 24) | (uint32_t{header[25]} << 16) | (uint32_t{header[26]} << 8) | header[27];
  }
  size_t journals_set_aside() const {
    return testing::names_beginning(dir_.path(), "work.mdb-journal.set-aside-").size();
  }
  bool side_file_left() {
    return fs::exists(path() + "-journal") || fs::exists(path() + "-wal") || fs::exists(path() + "-shm");
  }
  // Runs `run` in another process of the program, which has the file as its
  // working database, and kills it (SIGKILL) once `run` returns: its
  // connection open, nothing closed. (`run` may kill it itself.)
  void run_and_kill(const std::function<void()>& run) {
    close_working_connection(state().working_database);
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other = ::fork();
    if (other == 0) {
      ::close(done[0]);
      keep_working_connection(state().working_database, path());
      run();
      const char byte = 1;
      if (::write(done[1], &byte, 1) != 1) ::_exit(3);
      for (;;) ::pause();
    }
    ASSERT_GT(other, 0);
    ::close(done[1]);
    char byte = 0;
    if (::read(done[0], &byte, 1) == 1) ::kill(other, SIGKILL);
    ::close(done[0]);
    int status = 0;
    ::waitpid(other, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the other run ended before it was killed";
  }

  // Another run of the program is killed while its save of the number k
  // writes the file: the journal that undoes the save is complete beside
  // it, and some of the save's pages are in the file.
  void kill_a_save_in_its_commit(int k) {
    run_and_kill([&] {
      int after_journal = 0;
      const std::string journal = path() + "-journal";
      close_working_connection(state().working_database);
      testing::PowerLossVfs disk([&] {
        std::ifstream in(journal, std::ios::binary);
        char first = 0;
        if (in.get(first) && first != 0 && ++after_journal == 4) ::kill(::getpid(), SIGKILL);
      });
      keep_working_connection(state().working_database, path());
      save_number(k);
      ::_exit(4);  // the save ended before its journal was complete: not the state to test
    });
  }
};

TEST_F(SavedFile, TheFileAloneHoldsEverySaveWhileTheProgramRunsAndAfterItIsKilled) {
  ASSERT_TRUE(keep_working_connection(state().working_database, path()));
  for (int k = 1; k <= 3; ++k) {
    ASSERT_TRUE(save_number(k));
    EXPECT_FALSE(side_file_left()) << k;
    EXPECT_EQ(held_alone(), std::to_string(k));
  }
  run_and_kill([&] {
    if (!save_number(4) || !save_number(5)) ::_exit(2);
  });
  EXPECT_FALSE(side_file_left());
  EXPECT_EQ(held_alone(), "5");
  EXPECT_EQ(held(path()), "5");
}

TEST_F(SavedFile, ABackupRestoredAfterAKillComesBackAsTheBackup) {
  ASSERT_TRUE(save_number(1));
  const std::string backup = dir_.file("backup.mdb");
  fs::copy_file(path(), backup);
  ASSERT_TRUE(save_number(2));
  kill_a_save_in_its_commit(3);
  ASSERT_TRUE(fs::exists(path() + "-journal"));
  // The file with what the kill left opens as the save before.
  const testing::TestDir other_folder;
  fs::copy_file(path(), other_folder.file("work.mdb"));
  fs::copy_file(path() + "-journal", other_folder.file("work.mdb-journal"));
  EXPECT_EQ(held(other_folder.file("work.mdb")), "2");
  // The backup put back over the file comes back as the backup, whole; the
  // journal of the other file is set aside, not applied.
  fs::copy_file(backup, path(), fs::copy_options::overwrite_existing);
  EXPECT_EQ(held(path()), "1");
  EXPECT_FALSE(fs::exists(path() + "-journal"));
  EXPECT_EQ(journals_set_aside(), 1u);
  EXPECT_EQ(held(path()), "1");
}

// Another working database the program made, put in the file's place after
// a save was killed in its commit, its change counter the one the journal
// kept or the next: the journal is set aside and the file stays that
// database, whole. With the folder read-only the journal cannot be set
// aside: the open says so, naming both files and what to do, and changes
// neither.
TEST_F(SavedFile, AnotherDatabasePutInTheFilesPlaceAfterAKillStaysThatDatabase) {
  const std::string pristine = testing::file_bytes(path());
  for (const uint32_t above : {0u, 1u}) {
    for (const bool read_only_folder : {false, true}) {
      SCOPED_TRACE(std::string(above ? "the next counter" : "the journal's counter") +
                   (read_only_folder ? ", the folder read-only" : ""));
      close_working_connection(state().working_database);
      for (const std::string& name : testing::names_beginning(dir_.path(), "work.mdb"))
        fs::remove(dir_.path() / name);
      std::ofstream(path(), std::ios::binary) << pristine;
      const testing::TestDir colleague;
      const std::string other = colleague.file("work.mdb");
      QuarvelDBase().Create_Database(other);
      company().CurrDB = other;
      ASSERT_TRUE(Add_Company_Record(company(), kName, 24, 6, "US"));
      ASSERT_TRUE(save_number(8));
      company().CurrDB = path();
      for (int k = 1; change_counter(path()) <= change_counter(other) + 1; ++k) ASSERT_TRUE(save_number(k % 2 + 1));
      const uint32_t kept = change_counter(path());  // the counter the killed save's journal keeps
      kill_a_save_in_its_commit(3);
      ASSERT_TRUE(fs::exists(path() + "-journal"));
      company().CurrDB = other;
      for (int k = 1; change_counter(other) + 1 < kept + above; ++k) ASSERT_TRUE(save_number(k % 2 + 10));
      ASSERT_TRUE(save_number(8));
      ASSERT_EQ(change_counter(other), kept + above);
      close_working_connection(state().working_database);
      company().CurrDB = path();
      fs::rename(other, path());
      if (read_only_folder) {
        const std::string file = testing::file_bytes(path());
        const std::string journal = testing::file_bytes(path() + "-journal");
        const std::string folder = dir_.path().string();
        const std::string result = testing::run_in_unprivileged_child(folder, [&]() -> std::string {
          if (::chmod(folder.c_str(), 0555) != 0) return "the folder was not made read-only";
          if (keep_working_connection(state().working_database, path())) return "opened";
          prompter_.messages.clear();
          Load_StatPL_Details(state(), test_writes(state()), ccode_, 0);
          if (prompter_.messages.size() != 1) return std::to_string(prompter_.messages.size()) + " messages";
          const std::string& text = prompter_.messages[0].text;
          for (const std::string& part : {path(), path() + "-journal", std::string("was not changed"),
                                          std::string("Move ")})
            if (text.find(part) == std::string::npos) return "no \"" + part + "\" in: " + text;
          return "";
        });
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(result, "");
        EXPECT_TRUE(testing::file_bytes(path()) == file);
        EXPECT_TRUE(testing::file_bytes(path() + "-journal") == journal);
      }
      EXPECT_EQ(held(path()), "8");
      EXPECT_FALSE(fs::exists(path() + "-journal"));
      EXPECT_EQ(journals_set_aside(), 1u);
    }
  }
}

TEST_F(SavedFile, TheFileAfterAKilledRunOpensFromAReadOnlyFolderAsAUserWhoMayNotWrite) {
  struct Case {
    const char* what;
    bool earlier_build;  // the file as an earlier build left it, marked for its log
  };
  for (const Case& c : {Case{"this build's file", false}, Case{"an earlier build's file", true}}) {
    SCOPED_TRACE(c.what);
    const testing::TestDir folder;
    const std::string file = folder.file("work.mdb");
    company().CurrDB = path();
    run_and_kill([&] {
      if (!save_number(6)) ::_exit(2);
    });
    fs::copy_file(path(), file);
    if (c.earlier_build) {
      sqlite3* raw = nullptr;
      ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, "unix"), SQLITE_OK);
      EXPECT_EQ(sqlite3_exec(raw, "PRAGMA journal_mode = WAL; UPDATE Companies SET YearEnd = 7", nullptr, nullptr,
                             nullptr),
                SQLITE_OK);
      sqlite3_close(raw);
    }
    const std::string expected = c.earlier_build ? "7" : "6";
    const std::string result = testing::run_in_unprivileged_child(folder.path().string(), [&]() -> std::string {
      if (::chmod(file.c_str(), 0444) != 0 || ::chmod(folder.path().c_str(), 0555) != 0) return "not made read-only";
      if (::access(folder.path().c_str(), W_OK) == 0) return "the folder may still be written";
      if (!is_true(QuarvelDBase().isQuarvelDBase(file))) return "not taken for a working database";
      company().CurrDB = file;
      if (!keep_working_connection(state().working_database, file)) return "no connection kept";
      if (const std::string n = held(file); n != expected) return "holds " + n;
      return "";
    });
    EXPECT_EQ(result, "");
    ::chmod(folder.path().c_str(), 0755);
  }
}

// Every file operation of a save failing from then on, as a disk that
// broke, filled up or became read-only: the save is reported failed and the
// file holds the save before it, or reported saved and the file holds it;
// never reported failed with the save in the file. A failure names its
// cause and the file, never the possible causes of a corrupt database.
TEST_F(SavedFile, AFaultFromAnyFileOperationOnIsReportedAsTheFileEndsUp) {
  ASSERT_TRUE(save_number(1));
  close_working_connection(state().working_database);
  const std::string before = dir_.file("before.mdb");
  fs::copy_file(path(), before);
  testing::IoFaultVfs disk;
  struct Outcome {
    bool reported_saved;
    std::string held;
    int operations;
    std::string message;
  };
  // A save of the number 2 with every operation from the n-th on failing.
  auto save_failing_from = [&](int n, testing::IoFaultVfs::Fault fault) {
    close_working_connection(state().working_database);
    fs::copy_file(before, path(), fs::copy_options::overwrite_existing);
    for (const char* side : {"-journal", "-journal.set-aside"}) fs::remove(path() + side);
    EXPECT_TRUE(keep_working_connection(state().working_database, path()));
    prompter_.messages.clear();
    disk.fail_from(n, fault);
    const bool saved = save_number(2);
    const int operations = disk.operations();
    disk.fail_from(0);
    close_working_connection(state().working_database);
    return Outcome{saved, held(path()), operations,
                   prompter_.messages.empty() ? std::string() : prompter_.messages[0].text};
  };
  const Outcome whole = save_failing_from(0, testing::IoFaultVfs::Fault::InputOutput);
  ASSERT_TRUE(whole.reported_saved);
  ASSERT_EQ(whole.held, "2");
  using Fault = testing::IoFaultVfs::Fault;
  struct Row {
    Fault fault;
    const char* what;
    std::string says;  // the cause the message names
    int every;         // the operations failed from: each one, or every so many
  };
  const Row rows[] = {
      {Fault::InputOutput, "an input/output error", "failed to read or write it (an input/output error)", 1},
      {Fault::DiskFull, "a full disk", "The disk holding " + path() + " is full", 1},
      {Fault::ReadOnlyMedium, "a read-only medium", path() + " is on a read-only disk or medium", 3},
  };
  int failed = 0, saved = 0;
  for (const Row& row : rows) {
    for (int n = 1; n <= whole.operations; n += row.every) {
      SCOPED_TRACE(std::string(row.what) + " from operation " + std::to_string(n) + " of " +
                   std::to_string(whole.operations));
      const Outcome o = save_failing_from(n, row.fault);
      if (o.reported_saved) {
        ++saved;
        EXPECT_EQ(o.held, "2");
      } else {
        ++failed;
        EXPECT_EQ(o.held, "1");
        EXPECT_EQ(o.message.rfind("Error [", 0), 0u) << o.message;
        EXPECT_NE(o.message.find(row.says), std::string::npos) << o.message;
        EXPECT_EQ(o.message.find("Possible causes"), std::string::npos) << o.message;
      }
    }
  }
  std::cout << whole.operations << " file operations in a save; failing from each: " << failed
            << " reported failed, " << saved << " reported saved\n";
  EXPECT_GT(failed, 0);
}

// A save that cannot write the file says why, naming the file: a full disk,
// a read-only file, a read-only folder; never that the database is corrupt.
TEST_F(SavedFile, ASaveThatCannotWriteSaysWhyWithTheFile) {
  struct Case {
    const char* what;
    std::function<void()> prepare;  // runs as the user who saves
    std::string says;
  };
  std::optional<testing::IoFaultVfs> disk;
  const std::string folder = dir_.path().string();
  const std::vector<Case> cases = {
      {"a full disk", [&] { disk.emplace(); disk->fail_from(1, testing::IoFaultVfs::Fault::DiskFull); },
       "The disk holding " + path() + " is full"},
      {"a read-only file", [&] { ::chmod(path().c_str(), 0444); }, path() + " is read-only"},
      {"a read-only folder", [&] { ::chmod(folder.c_str(), 0555); }, "The folder of " + path() + " is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    close_working_connection(state().working_database);
    const std::string result = testing::run_in_unprivileged_child(folder, [&]() -> std::string {
      c.prepare();
      prompter_.messages.clear();
      if (save_number(9)) return "saved";
      if (prompter_.messages.size() != 1) return std::to_string(prompter_.messages.size()) + " messages";
      const std::string& text = prompter_.messages[0].text;
      if (text.find(c.says) == std::string::npos || text.find("corrupted") != std::string::npos) return text;
      return "";
    });
    EXPECT_EQ(result, "");
    ::chmod(folder.c_str(), 0755);
    ::chmod(path().c_str(), 0644);
    EXPECT_NE(held(path()), "9");
  }
}

}  // namespace
}  // namespace qv

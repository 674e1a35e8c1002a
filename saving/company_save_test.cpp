#include "company_save.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "busy_cursor.h"
#include "company_records.h"
#include "core_test_support.h"
#include "kept_connection.h"
#include "number_format.h"
#include "projection_settings.h"
#include "recalc_fixture.h"
#include "stored_target_results.h"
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
  Database db = Database::open(path());
  EXPECT_EQ(Read_YearEnd_Month(company(), db, ccode_, 0), 12);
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

  for (int p = 1; p <= 24; ++p) engine().StatPLArr(6, p) = Cell(int32_t{777000 + p});
  engine().BSArr(4, 3) = Cell(int32_t{4242});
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

// Saving the open company under another name: the target cases, a new
// company, overwriting a larger company, a failed write rolled back, a
// write that meets an input/output error tried once more, and a disk that
// fails for good reported as the file ends up.

#include "save_as.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core_test_support.h"
#include "demo_companies.h"
#include "io_fault_vfs.h"
#include "kept_connection.h"
#include "number_format.h"
#include "quarvel_gen_func.h"
#include "recalc_fixture.h"
#include "reset_all_tables.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// Fixture for driving Save_Company_As against a real working database file. Each test opens a demo
// company first, scripts its answers through prompter_, then compares the result with both the
// open state and the rows stored in the file.
class SaveAsTest : public testing::WorkingDbTest {
 protected:
  // The demo company of the country saved and open.
  void open_demo(const shipped::DemoCompany& demo) {
    // The country is set before anything is stored because add_company and the name lookups read
    // it back from CurrCountry.
    company().CurrCountry = demo.country;
    Initialisation(state(), test_writes(state()), view_);
    shipped::Fill_Demo_Company(state(), test_writes(state()), demo);
    shipped::Save_Demo_Company(state());
    // Both flags are raised after the demo has been stored, so a test can tell a completed save
    // (0) from one that left the state alone (1).
    company().FileChanged = 1;
    company().DataChanged = 1;
  }
  // Only the Companies row is inserted, with no statement rows, so statement rows later counted
  // under the returned code come from the test itself or from the save. The code is found by name
  // and country, which must therefore be a unique pair.
  int32_t add_company(const std::string& name, int16_t periods) {
    insert("Companies", {{"CName", Cell(name)},
                         {"Country", Cell(company().CurrCountry)},
                         {"Periods", Cell(periods)},
                         {"NumOfSub", Cell(int16_t{0})},
                         {"YearEnd", Cell(int16_t{3})}});
    return QuarvelGenFunc().GetComCode(path(), name, company().CurrCountry);
  }
  // An scode of 0 selects the company's own rows, as opposed to those of a subsidiary.
  int count(const std::string& table, int32_t ccode, int32_t scode = 0) {
    int n = 0;
    RecordSet r = rows(table, ccode, scode);
    for (r.move_first(); !r.eof(); r.move_next()) ++n;
    return n;
  }
  // Counts over all countries, so a row added under a wrong country would show as well.
  int companies() {
    Database db = Database::open(path());
    RecordSet r = db.snapshot("SELECT CCode FROM Companies");
    int n = 0;
    for (r.move_first(); !r.eof(); r.move_next()) ++n;
    return n;
  }

  RecordingMainWindowView view_;
};

TEST_F(SaveAsTest, RefusedAndDeclinedTargetsWriteNothing) {
  open_demo(shipped::Demo_Company_AUS());
  const int32_t other = add_company("ABC", 2);
  insert("Subsidiaries", {{"CCode", Cell(other)},
                          {"SName", Cell(std::string("OSub"))},
                          {"Country", Cell(std::string("AUS"))},
                          {"Periods", Cell(int16_t{2})},
                          {"YearEnd", Cell(int16_t{6})}});
  struct Case {
    const char* com;
    const char* sub;
    const char* text;
    const char* title;
    SaveAsResult result;
  };
  // The cases also pin how names are matched: blanks around a name are ignored (" ABC " finds
  // ABC), letter case is too ("abc" clashes with "ABC"), and OSub is found as an existing
  // subsidiary although "Typed" is no company, whereas the new subsidiary under "Nobody" is
  // refused.
  const Case cases[] = {
      {"  ", "", "Company name is required.", "Quarvex", SaveAsResult::Refused},
      {"Nobody", "New", "Please select a Company from the list or create a new Company before create its Subsidiary.",
       "Create Subsidiary", SaveAsResult::Refused},
      {"ABC", "abc", "A Subsidiary cannot have the same name as its parent Company.Please choose a different name.",
       "Create Subsidiary", SaveAsResult::Refused},
      {"Typed", "OSub", "This Subsidiary already exist. Overwrite?", "Quarvex", SaveAsResult::Declined},
      {" ABC ", "", "This Company already exist. Overwrite?", "Quarvex", SaveAsResult::Declined},
  };
  const int before = companies();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    prompter_.messages.clear();
    // A No is queued for every case, though only the two overwrite questions need it; clearing the
    // queue after the call keeps an unused answer from reaching the next case.
    prompter_.answers.push_back(MsgAnswer::No);
    EXPECT_EQ(Save_Company_As(state(), view_, k.com, k.sub, testing::recalculate_tables), k.result);
    prompter_.answers.clear();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, k.text);
    EXPECT_EQ(prompter_.messages[0].title, k.title);
  }
  EXPECT_EQ(companies(), before);
  // ABC was added without statement rows, so a single row here would mean the declined overwrite
  // had written something.
  EXPECT_EQ(count("StatPL", other), 0);
  EXPECT_EQ(company().CurrComName, shipped::Demo_Company_AUS().name);
  EXPECT_EQ(company().FileChanged, 1);
}

TEST_F(SaveAsTest, NewCompanyBecomesTheOpenOne) {
  open_demo(shipped::Demo_Company_US());
  // The blanks around the name must be gone from the stored row, the open company's name and the
  // caption alike.
  ASSERT_EQ(Save_Company_As(state(), view_, " Copy Inc ", "", testing::recalculate_tables), SaveAsResult::Saved);
  const int32_t copy = QuarvelGenFunc().GetComCode(path(), "Copy Inc", "US");
  ASSERT_GT(copy, 0);
  EXPECT_EQ(company().CurrComName, "Copy Inc");
  EXPECT_EQ(company().CurrComCode, copy);
  EXPECT_EQ(company().FileChanged, 0);
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_EQ(view_.company_caption, "Copy Inc");
  EXPECT_TRUE(prompter_.messages.empty());
  for (const char* table : {"StatPL", "StatBSheet", "ChangeSHEqty", "Adjustments", "CostOfEqty", "GraphData"})
    EXPECT_EQ(count(table, copy), shipped::kDemoPeriods) << table;
}

TEST_F(SaveAsTest, OverwritingALargerCompanyLeavesExactlyTheOpenPeriods) {
  open_demo(shipped::Demo_Company_AUS());
  const int32_t big = add_company("Big", 9);
  // Nine periods are stored in each table, so a save that merely replaced matching periods would
  // leave the higher ones behind and the counts below would be too large.
  for (int16_t p = 1; p <= 9; ++p) {
    for (const char* table : {"StatPL", "GraphData", "WO_Capital"})
      insert(table, {{"CCode", Cell(big)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(p)}});
  }
  prompter_.answers.push_back(MsgAnswer::Yes);
  ASSERT_EQ(Save_Company_As(state(), view_, "Big", "", testing::recalculate_tables), SaveAsResult::Saved);
  EXPECT_EQ(count("StatPL", big), shipped::kDemoPeriods);
  EXPECT_EQ(count("GraphData", big), shipped::kDemoPeriods);
  // The save puts no rows of its own here, so 0 proves that the nine old ones were deleted and not
  // just written over.
  EXPECT_EQ(count("WO_Capital", big), 0);  // the open company capitalises nothing
  EXPECT_EQ(count("ChangeSHEqty", big), 0);
  Database db = Database::open(path());
  RecordSet r = db.snapshot("SELECT Periods, YearEnd FROM Companies WHERE CCode = ?", {Cell(big)});
  r.move_first();
  // The Companies row must follow the statements: its 9 periods and year-end month 3 are replaced
  // by the demo's values under the same company code.
  EXPECT_EQ(cell_to_int32(r.field("Periods")), shipped::kDemoPeriods);
  EXPECT_EQ(cell_to_int32(r.field("YearEnd")), shipped::Demo_Company_AUS().year_end_month);
}

TEST_F(SaveAsTest, FailedWriteRollsEverythingBack) {
  open_demo(shipped::Demo_Company_AUS());
  // Set up only after open_demo, so that the demo's own save is not exposed to the refusal.
  refuse("StatPL", "INSERT");
  const int before = companies();
  EXPECT_EQ(Save_Company_As(state(), view_, "Fresh", "", testing::recalculate_tables), SaveAsResult::Failed);
  EXPECT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(companies(), before);  // the added row is gone too
  EXPECT_EQ(company().CurrComName, shipped::Demo_Company_AUS().name);
  // The flags must survive a failed save, or the open company's changes would pass for stored
  // ones.
  EXPECT_EQ(company().FileChanged, 1);
  EXPECT_EQ(company().DataChanged, 1);
}

// The disk fails one operation of the write: the write is rolled back and
// tried once more on the file opened afresh, and the company is saved with
// no message, whether the target is new or overwritten.
TEST_F(SaveAsTest, InputOutputErrorInOneAttemptIsTriedAgainAndSaved) {
  struct Case {
    const char* target;
    bool exists;
    testing::IoFaultVfs::Op fails;
  };
  const Case cases[] = {
      {"Copy Ltd", false, testing::IoFaultVfs::Op::Sync},   // the commit's flush
      {"Older Ltd", true, testing::IoFaultVfs::Op::Write},  // the first store
  };
  open_demo(shipped::Demo_Company_AUS());
  add_company("Older Ltd", 2);
  close_working_connection(state().working_database);  // the next connection goes through the failing disk
  testing::IoFaultVfs disk;
  // Running total to match the disk's: 1 after the first case, 2 after the second. Without this
  // check a fault that never struck would let the test pass with no retry made.
  int failed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + (c.exists ? ", overwritten" : ", new"));
    prompter_.messages.clear();
    // Raised again for each case because the previous save cleared them. That save also made its
    // target the open company, so the second case saves Copy Ltd over Older Ltd.
    company().FileChanged = 1;
    company().DataChanged = 1;
    if (c.exists) prompter_.answers.push_back(MsgAnswer::Yes);
    disk.fail_next(c.fails);
    const SaveAsResult result = Save_Company_As(state(), view_, c.target, "", testing::recalculate_tables);
    EXPECT_EQ(disk.failed(), ++failed);
    ASSERT_EQ(result, SaveAsResult::Saved) << (prompter_.messages.empty() ? "" : prompter_.messages[0].text);
    EXPECT_EQ(prompter_.messages.size(), c.exists ? 1u : 0u);  // the overwrite question only
    const int32_t saved = QuarvelGenFunc().GetComCode(path(), c.target, "AUS");
    EXPECT_EQ(company().CurrComCode, saved);
    EXPECT_EQ(company().FileChanged, 0);
    for (const char* table : {"StatPL", "StatBSheet", "Adjustments", "CostOfEqty", "GraphData"})
      EXPECT_EQ(count(table, saved), shipped::kDemoPeriods) << table;
  }
  // The kept connection runs through `disk`, a local of this test, so it has to be closed before
  // `disk` is destroyed.
  close_working_connection(state().working_database);
}

// Every file operation of a Save As failing from then on, as a disk that
// broke or filled up: reported saved with the copy whole in the file, or
// reported failed with nothing of it there; never failed with it stored.
TEST_F(SaveAsTest, AFaultFromAnyFileOperationOnIsReportedAsTheFileEndsUp) {
  open_demo(shipped::Demo_Company_AUS());
  const std::string name = company().CurrComName;
  // Closed before copying, so that the copy is taken from a file no connection of the test is
  // writing to.
  close_working_connection(state().working_database);
  const std::string before = dir_.file("before.mdb");
  std::filesystem::copy_file(path(), before);
  testing::IoFaultVfs disk;
  struct Outcome {
    bool reported_saved;
    int stored_periods;  // of the copy; -1: no copy in the file
    int operations;
  };
  // Runs one Save As from the same starting file and state, with each file operation from the n-th
  // on failing; n = 0 means no fault.
  auto save_as_failing_from = [&](int n, testing::IoFaultVfs::Fault fault) {
    close_working_connection(state().working_database);
    std::filesystem::copy_file(before, path(), std::filesystem::copy_options::overwrite_existing);
    // A journal left by the previous failed run belongs to the replaced file; SQLite could roll it
    // back into the fresh copy on opening.
    std::filesystem::remove(path() + "-journal");
    // The connection is opened before the fault is armed, so a failure strikes the save and not
    // the set-up.
    EXPECT_TRUE(keep_working_connection(state().working_database, path()));
    company().CurrComName = name;
    company().FileChanged = 1;
    company().DataChanged = 1;
    prompter_.messages.clear();
    disk.fail_from(n, fault);
    const bool saved =
        Save_Company_As(state(), view_, "Copy Ltd", "", testing::recalculate_tables) == SaveAsResult::Saved;
    const int operations = disk.operations();
    // The disk works again before the result is read, and closing the connection makes the checks
    // below see what the file holds, not what the connection had in memory.
    disk.fail_from(0);
    close_working_connection(state().working_database);
    // Stays -1 when no copy exists, which keeps that apart from a Companies row stored without
    // statements (0).
    int periods = -1;
    if (is_true(QuarvelGenFunc().IsCompanyExist(path(), "Copy Ltd", "AUS")))
      periods = count("StatPL", QuarvelGenFunc().GetComCode(path(), "Copy Ltd", "AUS"));
    return Outcome{saved, periods, operations};
  };
  // The fault-free run supplies the number of operations to step through: if it took 40, the loops
  // below run n = 1 to 40 for each kind of fault.
  const Outcome whole = save_as_failing_from(0, testing::IoFaultVfs::Fault::InputOutput);
  ASSERT_TRUE(whole.reported_saved);
  ASSERT_EQ(whole.stored_periods, shipped::kDemoPeriods);
  int failed = 0;
  for (const auto fault : {testing::IoFaultVfs::Fault::InputOutput, testing::IoFaultVfs::Fault::DiskFull}) {
    for (int n = 1; n <= whole.operations; ++n) {
      SCOPED_TRACE(std::string(fault == testing::IoFaultVfs::Fault::DiskFull ? "a full disk" : "an input/output error") +
                   " from operation " + std::to_string(n) + " of " + std::to_string(whole.operations));
      const Outcome o = save_as_failing_from(n, fault);
      // Ties report to file in both directions: a reported save needs every period stored, and a
      // reported failure needs no Companies row at all, so neither 0 nor a partial count passes.
      EXPECT_EQ(o.stored_periods, o.reported_saved ? shipped::kDemoPeriods : -1);
      if (!o.reported_saved) {
        ++failed;
        EXPECT_EQ(prompter_.messages.size(), 1u);
      }
    }
  }
  // Guards against a sweep in which no fault ever led to a failed save, which would leave the
  // failure branch untested.
  EXPECT_GT(failed, 0);
}

}  // namespace
}  // namespace qv

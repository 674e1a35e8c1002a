// Creating a company or subsidiary: the refusals as one table of cases, a
// company created and saved at once, a subsidiary counted under its company,
// a refused row, and the last-year list.

#include "new_company.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core_test_support.h"
#include "number_format.h"
#include "random_kills.h"
#include "quarvel_gen_func.h"
#include "reset_all_tables.h"
#include "shipped_files.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// Each test starts from a working database with one company, ABC, which has no subsidiary, so the
// row counts below are measured against a single row in Companies.
class NewCompanyTest : public testing::WorkingDbTest {
 protected:
  NewCompanyTest() {
    company().CurrCountry = "AUS";
    company().DBNamesFileName = dir_.file("DBNames.mdb");
    shipped::Write_Names_Database(company().DBNamesFileName);
    Initialisation(state(), test_writes(state()), view_);
    insert("Companies", {{"CName", Cell(std::string("ABC"))},
                         {"Country", Cell(std::string("AUS"))},
                         {"NumOfSub", Cell(int16_t{0})},
                         {"Periods", Cell(int16_t{2})},
                         {"YearEnd", Cell(int16_t{6})}});
  }
  // Opens the file anew for each count, so the answer is what is stored there and not what the
  // tables in memory hold.
  int rows_of(const std::string& sql) {
    Database db = Database::open(path());
    return db.snapshot(sql).record_count();
  }
  RecordingMainWindowView view_;
};

TEST_F(NewCompanyTest, RefusalsWriteNothing) {
  struct Case {
    const char* last_year;
    const char* periods;
    const char* months;
    const char* year_end;
    PeriodField field;
    const char* text;
  };
  // 45 is one more than the 44 periods the message allows, and 13 one more than the months of a
  // year. The other three fields of each case are acceptable, so the returned field names the
  // wrong one.
  const Case cases[] = {
      {"1899", "6", "12", "6 - June", PeriodField::LastYear, "Incorrect Year figure."},
      {"10000", "6", "12", "6 - June", PeriodField::LastYear, "Incorrect Year figure."},
      {"2001", "45", "12", "6 - June", PeriodField::NumYears,
       "Incorrect number of years. Must be between 2 and 44 inclusively."},
      {"2001", "6", "13", "6 - June", PeriodField::NumMonths, "Incorrect Month figure."},
      {"2001", "6", "12", "13", PeriodField::YearEnd, "Incorrect Year-End Month figure."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    prompter_.messages.clear();
    PeriodDetails d;
    EXPECT_EQ(Validate_Period_Details(company(), k.last_year, k.periods, k.months, k.year_end, d), k.field);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, k.text);
  }
  // The accepted details serve the name checks below. The year-end text is a list entry of which
  // only the number counts: "12 - December" gives 12.
  PeriodDetails d;
  ASSERT_EQ(Validate_Period_Details(company(), "2001", "6", "9", "12 - December", d), PeriodField::None);
  EXPECT_EQ(d.year_end, 12);

  struct Name {
    const char* com;
    const char* sub;
    NewCompanyCheck check;
    const char* text;
  };
  insert("Subsidiaries", {{"CCode", Cell(int32_t{1})},
                          {"SName", Cell(std::string("Taken"))},
                          {"Country", Cell(std::string("AUS"))},
                          {"Periods", Cell(int16_t{2})},
                          {"YearEnd", Cell(int16_t{6})}});
  // The names differ from the stored ones in letter case (abc against ABC, taken against Taken)
  // and are still refused, so the comparison ignores case. The last case shows that a subsidiary
  // is compared with its parent's name as well.
  const Name names[] = {
      {"abc", "", NewCompanyCheck::Refused,
       "Company with this name has already existed. Choose a different name then try again."},
      {"ABC", "taken", NewCompanyCheck::SubsidiaryTaken,
       "A Subsidiary with this name already existed. Type in a different name or delete the existing one before "
       "creating."},
      {"Nobody", "New", NewCompanyCheck::Refused,
       "Please select a Company from the list or create a new Company before create its Subsidiary."},
      {"ABC", "abc", NewCompanyCheck::Refused,
       "A Subsidiary cannot have the same name as its parent Company.Please choose a different name."},
  };
  for (const Name& n : names) {
    SCOPED_TRACE(n.text);
    prompter_.messages.clear();
    EXPECT_EQ(Process_New_Company(state(), view_, n.com, n.sub, d, "AUS"), n.check);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, n.text);
  }
  EXPECT_EQ(rows_of("SELECT * FROM Companies"), 1);
  EXPECT_EQ(rows_of("SELECT * FROM Subsidiaries"), 1);
}

// The current country is AUS while the new company is US, so the test shows that the country
// passed in decides, and that it becomes the current one.
TEST_F(NewCompanyTest, CreatesAndSavesAUSCompanyInTheUSLayout) {
  company().CurrCountry = "AUS";
  const PeriodDetails d{2001, 6, 9, 6};
  // Process_New_Company checks the names and adds the company's row; Start_New_Company then fills
  // and saves the tables, so it must come second.
  ASSERT_EQ(Process_New_Company(state(), view_, "Yank", "", d, "US"), NewCompanyCheck::Created);
  int unloads = 0;
  // The years and months are written before the headings replace row 1.
  Start_New_Company(state(), test_writes(state()), view_, "Yank", "", d, "US", [&unloads] { ++unloads; });
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(company().CurrCountry, "US");
  EXPECT_TRUE((view_.menu_checked[{MainMenu::Country, 0}]));
  EXPECT_EQ(company().NumYrs, 6);
  EXPECT_EQ(company().FileChanged, 1);
  EXPECT_EQ(view_.company_caption, "Yank");
  // Row 2 holds the months: periods 1 to 5 have 12 each and the sixth has 9.
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(cell_to_int32(engine().StatPLArr(2, p)), p == 6 ? 9 : 12) << p;
  // The look-up is by name and country, so a code above 0 shows the row was stored under US. The
  // first save then leaves one StatPL row for each of the six periods.
  const int32_t code = QuarvelGenFunc().GetComCode(path(), "Yank", "US");
  ASSERT_GT(code, 0);
  EXPECT_EQ(rows_of("SELECT * FROM StatPL WHERE CCode = " + std::to_string(code)), 6);
}

TEST_F(NewCompanyTest, YearsAndMonthsOfThePeriods) {
  company().NumYrs = 6;
  company().LastPeriodYear = 2001;
  company().LastPeriodMonths = 9;
  Calc_Year_Month(state(), test_writes(state()));
  for (int p = 1; p <= 6; ++p) {
    // The years count back from the last one: with 2001 and six periods, period 1 is 1996 and
    // period 6 is 2001.
    EXPECT_EQ(cell_to_int32(engine().StatPLArr(1, p)), 1995 + p);
    EXPECT_EQ(cell_to_int32(engine().StatPLArr(2, p)), p == 6 ? 9 : 12);
  }
}

TEST_F(NewCompanyTest, RefusedRowStopsAndLastYearListIsStoredWhole) {
  // The subsidiary's own row is refused, so creation stops before its tables are saved:
  // FileChanged stays 0 and StatPL stays empty.
  refuse("Subsidiaries", "INSERT");
  const PeriodDetails d{2001, 6, 12, 6};
  EXPECT_EQ(Process_New_Company(state(), view_, "ABC", "Branch", d, "AUS"), NewCompanyCheck::RowFailed);
  EXPECT_EQ(company().FileChanged, 0);
  EXPECT_EQ(rows_of("SELECT * FROM StatPL"), 0);

  std::vector<std::string> years = Display_Year_List(company());
  ASSERT_FALSE(years.empty());
  years.push_back("2005");
  ASSERT_TRUE(Save_Year_List(company(), years));
  EXPECT_EQ(Display_Year_List(company()), years);
}

// "" when the company of that name is absent, or present with its row and
// every record of its first save (six periods).
std::string whole_or_absent(const std::string& file, const std::string& name) {
  Database db = Database::open(file);
  RecordSet row = db.snapshot("SELECT CCode FROM Companies WHERE CName = ?", {Cell(name)});
  if (row.record_count() == 0) return "";
  const Cell code = row.field("CCode");
  // Tables kept by period must hold six rows, those kept once per company a single one. The first
  // count that differs is returned with its table, so a failed run says what was left
  // half-written.
  for (const auto& [table, wanted] : std::vector<std::pair<std::string, int>>{
           {"StatPL", 6}, {"StatBSheet", 6}, {"Adjustments", 6}, {"CostOfEqty", 6}, {"StatPLStatus", 1},
           {"StatBSStatus", 1}, {"AdjStatus", 1}, {"Projection_Table", 1}}) {
    const int n = db.snapshot("SELECT * FROM " + table + " WHERE CCode = ?", {code}).record_count();
    if (n != wanted) return name + ": " + std::to_string(n) + " rows in " + table;
  }
  return "";
}

TEST_F(NewCompanyTest, NewCompanyKilledAtAnyPointIsStoredWholeOrNotAtAll) {
  const testing::TestDir memory(testing::TestDir::memory_base());
  const std::string file = memory.file("work.mdb");
  std::filesystem::copy_file(path(), file);
  company().CurrDB = file;
  const PeriodDetails d{2001, 6, 12, 6};
  // The run number is part of the company's name, so a company stored whole by one run does not
  // make the next be refused as a duplicate.
  int run = 0;
  // "" when the database is sound, ABC is kept and the new company is whole
  // or absent.
  auto check = [&]() -> std::string {
    Database db = Database::open(file);
    const std::string integrity = cell_text(db.snapshot("PRAGMA integrity_check").field("integrity_check"));
    if (integrity != "ok") return "integrity check: " + integrity;
    if (db.snapshot("SELECT * FROM Companies WHERE CName = 'ABC'").record_count() != 1) return "ABC is gone";
    return whole_or_absent(file, "New " + std::to_string(run));
  };
  const testing::KillRuns runs = testing::kill_at_random_points(
      [&] {
        Create_New_Company_Whole(state(), view_, "New " + std::to_string(run), "", d, "AUS", test_replace(state()), {});
      },
      check, 16, 5110, [&] { ++run; });
  EXPECT_EQ(runs.failure, "");
  // If no run had been killed, the check would have shown nothing about an interrupted creation.
  EXPECT_GT(runs.killed, 0);
}

TEST_F(NewCompanyTest, FailureAnywhereInTheFirstSaveStoresNothingAndIsReportedOnce) {
  const PeriodDetails d{2001, 6, 12, 6};
  for (const char* table : {"StatPL", "StatBSheet", "CostOfEqty", "WO_CapExpense", "GraphData", "AdjStatus",
                            "Projection_Table"}) {
    SCOPED_TRACE(table);
    // One table at a time refuses its rows. The trigger is dropped at the end of the pass,
    // otherwise it would stop the following passes and the final creation too.
    refuse(table, "INSERT");
    const int companies = rows_of("SELECT * FROM Companies");
    prompter_.messages.clear();
    // The same name is used in every pass: a company row left by one failure would make the next
    // attempt be refused as a duplicate instead of failing in the save.
    EXPECT_EQ(Create_New_Company_Whole(state(), view_, "Fails", "", d, "AUS", test_replace(state()), {}),
              NewCompanyCheck::SaveFailed);
    EXPECT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(rows_of("SELECT * FROM Companies"), companies);
    EXPECT_EQ(rows_of("SELECT * FROM StatPL"), 0);
    EXPECT_EQ(company().CurrComName, "");  // no company open
    EXPECT_TRUE(view_.main_menu_shown);
    Database::open(path()).execute(std::string("DROP TRIGGER refuse_INSERT_") + table);
  }
  // Then it goes through, whole.
  prompter_.messages.clear();
  // With no trigger left, the name that failed seven times is free and the creation succeeds
  // without a message.
  ASSERT_EQ(Create_New_Company_Whole(state(), view_, "Fails", "", d, "AUS", test_replace(state()), {}),
            NewCompanyCheck::Created);
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_EQ(whole_or_absent(path(), "Fails"), "");
  EXPECT_EQ(rows_of("SELECT * FROM Companies WHERE CName = 'Fails'"), 1);
  EXPECT_EQ(company().CurrComName, "Fails");
}

}  // namespace
}  // namespace qv

// The consolidation driver: completed runs, the checks that stop a run and
// the state a stopped run leaves.

#include <gtest/gtest.h>

#include <filesystem>

#include "consolidation_test_support.h"
#include "statement_table_test_support.h"

namespace qv::testing {
namespace {

using consolidation::Outcome;

// Adds two checks to the shared consolidation fixture: that exactly one message was shown, and
// that the tables are back in their reset state.
class ConsolidationDriverTest : public ConsolidationTest {
 protected:
  const MessageRequest& only_message() {
    EXPECT_EQ(prompter_.messages.size(), 1u);
    // The expectation above does not end the test when it fails, so an empty message stands in for
    // the missing one; front() on an empty list would be undefined.
    static const MessageRequest none;
    return prompter_.messages.empty() ? none : prompter_.messages.front();
  }
  // The state every stopped run ends in: tables reset, bar hidden.
  void expect_reset_tables() {
    // The base is loaded right-aligned, so amounts left over from a stopped run would show in a
    // last column such as 44.
    EXPECT_EQ(engine().StatPLArr(1, 44), Cell(int16_t{0}));
    EXPECT_EQ(engine().StatPLArr(3, 44), Cell(int16_t{0}));
    EXPECT_FALSE(view_.progress_bar_visible);
  }
};

TEST_F(ConsolidationDriverTest, CompletedAustralianRunMovesTheResultToTheFirstColumns) {
  use_country("AUS");
  add_company("Alpha", {.periods = 5, .seed = 1});
  add_company("Beta", {.periods = 5, .seed = 2}, 6);
  company().CurrComName = "Before";
  company().FileChanged = 0;
  // Set to something other than the 6 expected below, so that the check proves the run replaced
  // it.
  company().CurrYearEndMonth = 3;

  // The spaces around Beta must be trimmed away, or the name would not be found.
  EXPECT_EQ(consolidate({"Alpha", " Beta "}), Outcome::Completed);

  EXPECT_TRUE(prompter_.messages.empty());
  const EngineState& e = engine();
  for (int k = 1; k <= 5; ++k) {
    // The two seeds give the companies different amounts, so a company that is skipped or added
    // twice shows up in the sum.
    EXPECT_EQ(e.StatPLArr(3, k), Cell(fixture_amount(1, 3, k) + fixture_amount(2, 3, k)));
    EXPECT_EQ(e.BSArr(27, k), Cell(fixture_amount(1, 27, k) + fixture_amount(2, 27, k)));
    EXPECT_EQ(e.StatPLArr(1, k), Cell(fixture_heading(2001, k)));
    for (int a = 1; a <= 5; ++a) EXPECT_EQ(e.Asset_Recs[a].Stat_Years_To_Dep[k], -1);
  }
  // Five periods fill columns 1 to 5 after the move; the rest up to 44, where the periods were
  // first loaded, must be cleared again.
  for (int col = 6; col <= 44; ++col) {
    for (int row : {79, 92}) EXPECT_EQ(e.StatPLArr(row, col), Cell(int16_t{0})) << row << "," << col;
    for (int row : {150, 151, 155}) EXPECT_EQ(e.BSArr(row, col), Cell(int16_t{0})) << row << "," << col;
    EXPECT_EQ(e.StatPLArr(3, col), Cell(int16_t{0}));
  }
  EXPECT_EQ(company().NumYrs, 5);
  EXPECT_EQ(company().LastPeriodYear, 2005);
  EXPECT_EQ(company().LastPeriodMonths, 12);
  EXPECT_EQ(company().CurrYearEndMonth, 6);
  EXPECT_EQ(company().NumConSolRecs[1], 5);
  EXPECT_EQ(company().NumConSolRecs[2], 5);
  EXPECT_EQ(company().FileChanged, 0);
  // The run gives the result no name: the previous company's name stays until something else
  // replaces it.
  EXPECT_EQ(company().CurrComName, "Before");
  EXPECT_EQ(e.Switches.FEGains, 1) << "P&L adjustments switched on";
  EXPECT_FALSE(view_.progress_bar_visible);
  // ASSERT ends the test on a null pointer, before the next line reads through it.
  ASSERT_NE(view_.enabled(MainMenu::File, 2), nullptr);
  EXPECT_FALSE(*view_.enabled(MainMenu::File, 2)) << "commands of an open company off";

  for (const CapExp_Record* item : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
    EXPECT_EQ(item->TOS, 1) << "one summary history entry";
    EXPECT_EQ(item->History[1].Years_Left, -1);
  }
}

TEST_F(ConsolidationDriverTest, CompletedUsRunOfSubsidiaryAndCompany) {
  use_country("US");
  const int32_t parent = add_company("Parent", {.periods = 24, .seed = 1});
  add_subsidiary(parent, "Parent", {.periods = 24, .seed = 2});  // same name: base company, further subsidiary
  // The apostrophe would end a quoted text early if a lookup pasted the name into its SQL.
  add_company("O'Neil", {.periods = 24, .seed = 3});

  EXPECT_EQ(consolidate({"Parent", "Parent", "O'Neil"}), Outcome::Completed);
  // A completed run shows no message; if one appears, its text is printed as the failure.
  for (const auto& m : prompter_.messages) ADD_FAILURE() << m.text;
  const EngineState& e = engine();
  // The first and last of the 24 periods are enough to catch a shift by a column at either end.
  for (int k : {1, 24}) {
    const int32_t expected = fixture_amount(1, 207, k) + fixture_amount(2, 207, k) + fixture_amount(3, 207, k);
    EXPECT_EQ(e.StatPLArr(207, k), Cell(expected));
    EXPECT_EQ(e.ChangeEqtyArr(15, k), Cell(expected));
  }
  EXPECT_EQ(company().NumYrs, 24);
  EXPECT_EQ(company().LastPeriodYear, 2024);
}

TEST_F(ConsolidationDriverTest, ChecksStopTheRun) {
  struct Case {
    const char* name;
    FixtureStatements further;
    int16_t further_year_end;
    const char* text;
    MsgIcon icon;
    MsgButtons buttons;
    int16_t further_count;  // NumConSolRecs(2) afterwards, -1 not checked
  };
  const char* kYearEnd = "Error. Year-End-Months are not consistent.";
  const char* kHeadings =
      "Year and/or month for Company1 is inconsistent with Year and/or month for Company 2. Unable to Consolidate.";
  // The base has three periods, 2001 to 2003, and year-end month 6, and each case departs from it.
  // Two cases change the period count yet still end in 2003: four periods from 2000, and two from
  // 2002. The latter's headings therefore agree with the base's last two, and only the count is
  // left to stop it.
  const Case cases[] = {
      {"year-end differs", {.periods = 3, .seed = 2}, 12, kYearEnd, MsgIcon::Exclamation, MsgButtons::OkHelp, -1},
      {"no P&L rows", {.periods = 0, .seed = 2}, 6, "Error. Statutory P&L records not found.", MsgIcon::Critical,
       MsgButtons::Ok, -1},
      {"more periods", {.periods = 4, .seed = 2, .first_year = 2000}, 6, kHeadings, MsgIcon::Exclamation,
       MsgButtons::OkHelp, -1},
      {"heading differs", {.periods = 3, .seed = 2, .first_year = 2002}, 6, kHeadings, MsgIcon::Exclamation,
       MsgButtons::OkHelp, -1},
      {"month differs", {.periods = 3, .seed = 2, .months = 6}, 6, kHeadings, MsgIcon::Exclamation,
       MsgButtons::OkHelp, -1},
      {"fewer periods", {.periods = 2, .seed = 2, .first_year = 2002}, 6, kYearEnd, MsgIcon::Exclamation,
       MsgButtons::OkHelp, 2},
      {"no balance sheet", {.periods = 3, .seed = 2, .balance_sheet = false}, 6,
       "Error. Statutory B/Sheet records not found.", MsgIcon::Critical, MsgButtons::Ok, 3},
  };
  use_country("AUS");
  add_company("Base", {.periods = 3, .seed = 1});
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Companies of earlier cases remain in the database, so each case needs a new name.
    const std::string further = "Further" + std::to_string(++i);
    add_company(further, c.further, c.further_year_end);
    prompter_.messages.clear();
    // Clears the count left by the case before, so that it cannot satisfy this case's check.
    company().NumConSolRecs[2] = -1;

    EXPECT_EQ(consolidate({"Base", further}), Outcome::Stopped);
    const MessageRequest& m = only_message();
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.title, "Consolidation Error");
    EXPECT_EQ(m.icon, c.icon);
    EXPECT_EQ(m.buttons, c.buttons);
    if (c.buttons == MsgButtons::OkHelp) {
      EXPECT_EQ(m.help_topic, 20);
    }
    // The count shows how far the run came: in the last two cases the further company's periods
    // had been counted before the run stopped.
    if (c.further_count >= 0) {
      EXPECT_EQ(company().NumConSolRecs[2], c.further_count);
    }
    expect_reset_tables();
    // The reset leaves this month alone, and in the first case it must not be the further
    // company's 12.
    EXPECT_EQ(company().CurrYearEndMonth, 6) << "the base's";
  }
}

TEST_F(ConsolidationDriverTest, HeadingsDifferingOnlyInCasePass) {
  use_country("AUS");
  add_company("Base", {.periods = 2, .seed = 1});
  const int32_t further = add_company("Upper", {.periods = 2, .seed = 2});
  // Changes the further company's headings only, so upper-case ones meet the base's as the fixture
  // wrote them.
  Database::open(path()).execute("UPDATE StatPL SET YearNum = upper(YearNum) WHERE CCode = ?", {Cell(further)});
  EXPECT_EQ(consolidate({"Base", "Upper"}), Outcome::Completed);
  EXPECT_EQ(engine().StatPLArr(1, 1), Cell(std::string("JUN - 2001"))) << "the last further company's heading";
}

TEST_F(ConsolidationDriverTest, NamesThatCannotBeConsolidated) {
  use_country("AUS");
  add_company("Base", {.periods = 2, .seed = 1});
  add_company("NoPL", {.periods = 0, .seed = 1});

  struct Case {
    const char* name;
    std::vector<std::string> names;
    Outcome outcome;
    const char* text;
    const char* title;
    // True where the selection is refused before the run resets the tables.
    bool tables_kept;
  };
  const Case cases[] = {
      {"same company twice", {"Base", "Base"}, Outcome::Refused, "Cannot Consolidate this Company by itself.",
       "Consolidation Error", true},
      {"base is the file name", {"work.mdb", "Base"}, Outcome::BaseNotFound,
       "Company cannot be found. Consolidation terminated.", "Consolidation", false},
      {"further not found", {"Base", "Nobody"}, Outcome::Stopped,
       "Company cannot be found. Consolidation terminated.", "Consolidation", false},
      {"base without P&L", {"NoPL", "Base"}, Outcome::Stopped, "Error. Statutory P&L records not found.",
       "Consolidation Error", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter_.messages.clear();
    // A text no fixture amount can equal, placed where a reset would wipe it: whether it survives
    // tells if the tables were touched.
    writable(engine().StatPLArr)(3, 44) = Cell("marker");
    EXPECT_EQ(consolidate(c.names), c.outcome);
    const MessageRequest& m = only_message();
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(engine().StatPLArr(3, 44) == Cell("marker"), c.tables_kept);
    EXPECT_FALSE(view_.progress_bar_visible);
  }
}

TEST_F(ConsolidationDriverTest, RunTimeErrorIsReportedOnceAndReleasesTheDatabase) {
  use_country("AUS");
  add_company("Base", {.periods = 2, .seed = 1});
  add_company("Big", {.periods = 2, .seed = 2});
  // Each amount fits in 32 bits, so both companies can be read, but their sum of 4,000,000,000
  // exceeds 2,147,483,647 and raises error 6 during the addition.
  Database::open(path()).execute("UPDATE StatBSheet SET Cash = 2000000000");

  EXPECT_EQ(consolidate({"Base", "Big"}), Outcome::Stopped);
  const MessageRequest& m = only_message();
  EXPECT_EQ(m.title, "Consolidation Error");
  EXPECT_NE(m.text.find("Error [6]"), std::string::npos) << m.text;
  expect_reset_tables();
  Database db = Database::open(path());
  // An exclusive transaction cannot start while another connection holds a lock, so a session left
  // open in the middle of a read or write by the failed run would make this fail.
  db.execute("BEGIN EXCLUSIVE");
  db.execute("COMMIT");
  EXPECT_TRUE(std::filesystem::remove(path()));
}

}  // namespace
}  // namespace qv::testing

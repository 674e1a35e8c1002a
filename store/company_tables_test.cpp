/*
 * Checks the company and subsidiary functions against a working database and the messages they
 * show. CompanyRecords adds its rows through the functions under test and then reads the tables
 * back, so add_company has to work for the other tests to mean anything. CompanyList inserts rows
 * directly, with codes of its own choosing, to check order and country filters. Messages collect
 * in prompter_, so a test that counts them after several calls clears the list first.
 */
#include "company_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_test_support.h"
#include "number_format.h"
#include "qv_error.h"

namespace qv {
namespace {

// Fixture for the record tests. NumYrs 7 and CurrYearEndMonth 3 differ on purpose from the 5
// periods and year-end 9 of add_company, so a subsidiary's values show whether they came from the
// state or from the parent row.
class CompanyRecords : public testing::WorkingDbTest {
 protected:
  CompanyRecords() {
    company().CurrCountry = "AUS";
    company().NumYrs = 7;
    company().CurrYearEndMonth = 3;
  }

  int count(const std::string& table) {
    // Opens its own connection for the count, so it sees what the tested call really left in the
    // database.
    Database db = Database::open(path());
    return db.snapshot("SELECT * FROM " + table).record_count();
  }

  // The first Companies row of that name.
  RecordSet company_row(const std::string& name) {
    Database db = Database::open(path());
    // The Database ends with this function while the rows are still read by the tests, which
    // relies on a snapshot keeping its rows after the close.
    return db.snapshot("SELECT * FROM Companies WHERE CName = ?", {Cell(name)});
  }

  int32_t add_company(const std::string& name, const std::string& country = "AUS") {
    // An ASSERT cannot be used in a function that returns a value, so a failed add is recorded and
    // the helper goes on to read the code.
    EXPECT_TRUE(Add_Company_Record(company(), name, 5, 9, country));
    return cell_to_int32(company_row(name).field("CCode"));
  }

  int16_t num_of_sub(const std::string& name) { return cell_to_int16(company_row(name).field("NumOfSub")); }
};

TEST_F(CompanyRecords, NewCompanyRowHoldsItsFieldsABlankDescriptionAndNoSubsidiaries) {
  const int32_t ccode = add_company("O'Neill & Sons");
  EXPECT_GT(ccode, 0);
  RecordSet row = company_row("O'Neill & Sons");
  ASSERT_EQ(row.record_count(), 1);
  EXPECT_EQ(row.field("Description"), Cell(" "));
  EXPECT_EQ(row.field("NumOfSub"), Cell(int32_t{0}));
  EXPECT_EQ(row.field("Periods"), Cell(int32_t{5}));
  EXPECT_EQ(row.field("YearEnd"), Cell(int32_t{9}));
  EXPECT_EQ(row.field("Country"), Cell("AUS"));
  EXPECT_TRUE(prompter_.messages.empty());
  // Codes are given out in sequence, so the second company gets the next one.
  EXPECT_EQ(add_company("Second"), ccode + 1);
}

TEST_F(CompanyRecords, CompanyRowThatCannotBeAddedReports30) {
  // Makes the insert fail in the database itself, which sends Add_Company_Record through its catch
  // block.
  refuse("Companies", "INSERT");
  EXPECT_FALSE(Add_Company_Record(company(), "Acme", 5, 6, "AUS"));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // beginning of the text; the rest of the message is left open.
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [30].", 0), 0u);
  EXPECT_TRUE(is_true(company().ErrorFlag));
  EXPECT_EQ(count("Companies"), 0);
}

TEST_F(CompanyRecords, SubsidiaryRowIsAddedAndCountedInItsCompany) {
  const int32_t ccode = add_company("Parent");
  // The parent is stored under "AUS" and found with "aus". The new row keeps the spelling it was
  // given, as the Country check below shows.
  ASSERT_TRUE(Add_Subsidiary_Record(company(), ccode, "Child", "aus"));
  Database db = Database::open(path());
  RecordSet sub = db.snapshot("SELECT * FROM Subsidiaries");
  ASSERT_EQ(sub.record_count(), 1);
  EXPECT_EQ(sub.field("CCode"), Cell(ccode));
  EXPECT_GT(cell_to_int32(sub.field("SCode")), 0);
  EXPECT_EQ(sub.field("SName"), Cell("Child"));
  EXPECT_EQ(sub.field("Description"), Cell(" "));
  // 7 and, below, 3 are the values of the state; the parent row holds 5 and 9.
  EXPECT_EQ(sub.field("Periods"), Cell(int32_t{7}));
  EXPECT_EQ(sub.field("YearEnd"), Cell(int32_t{3}));
  EXPECT_EQ(sub.field("Country"), Cell("aus"));
  EXPECT_EQ(num_of_sub("Parent"), 1);
  EXPECT_TRUE(prompter_.messages.empty());
}

// The parent must be a company of the subsidiary's country; otherwise nothing
// is written at all.
// A name as long as the stored field is kept whole; one character more is
// the name's fault and said so with the limit, never as a database error.
TEST_F(CompanyRecords, NamesLongerThanTheFieldAreRefusedWithTheLimit) {
  // 255 characters is the longest name accepted. The calls further down use 256, once for each
  // kind of row.
  const std::string longest(255, 'C');
  const int32_t ccode = add_company(longest);
  EXPECT_GT(ccode, 0);
  EXPECT_TRUE(Add_Subsidiary_Record(company(), ccode, std::string(255, 'S'), "AUS"));
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_FALSE(Add_Company_Record(company(), longest + "C", 5, 6, "AUS"));
  EXPECT_FALSE(Add_Subsidiary_Record(company(), ccode, std::string(256, 'S'), "AUS"));
  ASSERT_EQ(prompter_.texts(), (std::vector<std::string>{"A name can have at most 255 characters.",
                                                         "A name can have at most 255 characters."}));
  EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
  // The refusal comes before the database is opened and does not go through the error report, so
  // the flag stays clear, unlike after message 30.
  EXPECT_FALSE(is_true(company().ErrorFlag));
  // Just the two names of 255 characters were stored, and the refused subsidiary did not raise the
  // count either.
  EXPECT_EQ(count("Companies"), 1);
  EXPECT_EQ(count("Subsidiaries"), 1);
  EXPECT_EQ(num_of_sub(longest), 1);
}

TEST_F(CompanyRecords, SubsidiaryWithoutItsCompanyIsRefusedBeforeAnythingIsWritten) {
  const int32_t ccode = add_company("Parent");
  // Neither code exists: 0 is below the first code given out, and ccode + 5 lies beyond the one
  // company added.
  for (int32_t code : {int32_t{0}, ccode + 5}) {
    SCOPED_TRACE(code);
    prompter_.messages.clear();
    EXPECT_FALSE(Add_Subsidiary_Record(company(), code, "Child", "AUS"));
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, "Cannot add new Subsidiary.");
    EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  }
  // Here the code is right but the country is not, which must be refused just the same.
  EXPECT_FALSE(Add_Subsidiary_Record(company(), ccode, "Child", "US"));
  EXPECT_EQ(count("Subsidiaries"), 0);
  EXPECT_EQ(num_of_sub("Parent"), 0);
}

// The row and the count are kept together or not at all.
TEST_F(CompanyRecords, SubsidiaryThatCannotBeStoredReports34AndIsNotCounted) {
  const int32_t ccode = add_company("Parent");
  // The two writes of the transaction are the insert into Subsidiaries and the update of NumOfSub
  // in Companies. Whichever is refused, both tables must look untouched afterwards.
  for (const char* refused : {"INSERT", "UPDATE"}) {
    SCOPED_TRACE(refused);
    // The std::string makes this a comparison of text; two plain character pointers would be
    // compared by address.
    refuse(refused == std::string("INSERT") ? "Subsidiaries" : "Companies", refused);
    prompter_.messages.clear();
    EXPECT_FALSE(Add_Subsidiary_Record(company(), ccode, "Child", "AUS"));
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text.rfind("Error [34].", 0), 0u);
    EXPECT_EQ(count("Subsidiaries"), 0);
    EXPECT_EQ(num_of_sub("Parent"), 0);
  }
}

TEST_F(CompanyRecords, IncrementCountsUpAndSaysSoWhenTheCompanyIsMissing) {
  const int32_t ccode = add_company("Parent");
  EXPECT_TRUE(Increment_NumOfSub(company(), ccode, "AUS"));
  // Another letter case of the country reaches the same row, so the count goes from 0 over 1 to 2.
  EXPECT_TRUE(Increment_NumOfSub(company(), ccode, "aus"));
  EXPECT_EQ(num_of_sub("Parent"), 2);
  EXPECT_FALSE(Increment_NumOfSub(company(), ccode, "US"));
  ASSERT_EQ(prompter_.texts(), std::vector<std::string>{"Cannot add new Subsidiary."});
  // The failed call for "US" must not have touched the row that carries the same code.
  EXPECT_EQ(num_of_sub("Parent"), 2);
}

TEST_F(CompanyRecords, CountOfSubsidiariesIsReadForTheCurrentCountryOnly) {
  const int32_t ccode = add_company("Parent");
  ASSERT_TRUE(Add_Subsidiary_Record(company(), ccode, "Child", "AUS"));
  EXPECT_EQ(Get_NumOfSub(company(), ccode), 1);
  EXPECT_TRUE(prompter_.messages.empty());

  // Only the state changes, not the stored row: Get_NumOfSub takes its country from CurrCountry,
  // so the same code is now not found and gives -1.
  company().CurrCountry = "US";
  EXPECT_EQ(Get_NumOfSub(company(), ccode), -1);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Company not found.");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
}

TEST_F(CompanyRecords, YearEndMonthOfTheCompanyOrSubsidiaryElseSix) {
  const int32_t ccode = add_company("Parent");  // year-end 9
  // The subsidiary takes its month from here. With 9 for the company, 11 for the subsidiary and 6
  // as the default, each result tells which path was taken.
  company().CurrYearEndMonth = 11;
  ASSERT_TRUE(Add_Subsidiary_Record(company(), ccode, "Child", "AUS"));
  Database db = Database::open(path());
  // There is one subsidiary at this point, so its code can be read without a condition.
  const int32_t scode = cell_to_int32(db.snapshot("SELECT SCode FROM Subsidiaries").field("SCode"));
  StoreSession session(path(), StoreSession::Mode::Connection);

  struct Case {
    const char* country;
    int32_t ccode;
    int32_t scode;
    int16_t month;
  };
  // 9 and 11 come from the rows themselves, also when the country is written "aus". The other four
  // have a wrong country or an unknown code and fall back to 6.
  const Case cases[] = {
      {"AUS", ccode, 0, 9},       {"AUS", ccode, scode, 11}, {"aus", ccode, scode, 11},
      {"US", ccode, 0, 6},        {"US", ccode, scode, 6},   {"AUS", ccode + 1, 0, 6},
      {"AUS", ccode, scode + 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.ccode) + "/" + std::to_string(c.scode));
    company().CurrCountry = c.country;
    // Both overloads run on each case, since they have to agree whether the connection is the
    // session's or one opened for the call.
    EXPECT_EQ(Read_YearEnd_Month(company(), session, c.ccode, c.scode), c.month);
    EXPECT_EQ(Read_YearEnd_Month(company(), c.ccode, c.scode), c.month);
  }
  // The session's connection stays open.
  EXPECT_EQ(session.database().snapshot("SELECT * FROM Companies").record_count(), 1);
}

TEST_F(CompanyRecords, NumbersAndExistenceOfTheCompanyOrSubsidiaryByCodes) {
  const int32_t ccode = add_company("Parent");  // 5 periods, year-end 9
  company().NumYrs = 7;
  company().CurrYearEndMonth = 11;
  ASSERT_TRUE(Add_Subsidiary_Record(company(), ccode, "Child", "AUS"));
  int32_t scode = 0;
  {
    Database db = Database::open(path());
    scode = cell_to_int32(db.snapshot("SELECT SCode FROM Subsidiaries").field("SCode"));
  }
  const int32_t empty = add_company("Empty");
  // Add_Company_Record writes numbers into both fields, so the NULLs are put in by a direct
  // statement. The temporary Database closes at its end.
  Database::open(path()).execute("UPDATE Companies SET Periods = NULL, YearEnd = NULL WHERE CCode = ?", {Cell(empty)});

  struct Case {
    int32_t ccode;
    int32_t scode;
    std::optional<int32_t> periods;
    std::optional<int32_t> year_end;
    bool of_aus;  // exists as a company or subsidiary of "AUS"
  };
  // The company "empty" gives no numbers and yet exists, while the last two cases give no numbers
  // because there is no row. The of_aus column is what separates them.
  const Case cases[] = {
      {ccode, 0, 5, 9, true},   {ccode, scode, 7, 11, true},           {empty, 0, std::nullopt, std::nullopt, true},
      {ccode + 9, 0, std::nullopt, std::nullopt, false}, {ccode, scode + 1, std::nullopt, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ccode) + "/" + std::to_string(c.scode));
    EXPECT_EQ(Read_Company_Number(path(), c.ccode, c.scode, CompanyNumber::Periods), c.periods);
    EXPECT_EQ(Read_Company_Number(path(), c.ccode, c.scode, CompanyNumber::YearEnd), c.year_end);
    EXPECT_EQ(Company_Of_Country_Exists(path(), c.ccode, c.scode, "AUS"), c.of_aus);
    // Holds for all cases, since no row here belongs to "US"; matching codes alone are not enough.
    EXPECT_FALSE(Company_Of_Country_Exists(path(), c.ccode, c.scode, "US"));
  }
}

// Fixture for the lists. Names run against the order of the codes (Zeta is 1, Alpha is 2; Zeta
// West is 1, Zeta East is 2), so a list in code order would fail. Zeta East lies in "US" under a
// company of "AUS" to show the country filter on subsidiaries.
class CompanyList : public testing::WorkingDbTest {
 protected:
  CompanyList() {
    add_company(1, "Zeta", "AUS");
    add_company(2, "Alpha", "AUS");
    add_company(3, "Yankee", "US");
    add_subsidiary(1, 1, "Zeta West", "AUS");
    add_subsidiary(1, 2, "Zeta East", "US");
    add_subsidiary(2, 3, "Alpha One", "AUS");
  }
  void add_company(int32_t ccode, const std::string& name, const std::string& country) {
    insert("Companies", {{"CCode", Cell(ccode)}, {"CName", Cell(name)}, {"Country", Cell(country)}});
  }
  void add_subsidiary(int32_t ccode, int32_t scode, const std::string& name, const std::string& country) {
    insert("Subsidiaries",
           {{"CCode", Cell(ccode)}, {"SCode", Cell(scode)}, {"SName", Cell(name)}, {"Country", Cell(country)}});
  }
};

// Flattens a tree into lines so that whole trees compare at once: "2 Alpha" for a company, an
// indented "  3 Alpha One" for its subsidiary, and " (unread)" where subsidiaries_read is false.
std::vector<std::string> described(const std::vector<CompanyTreeCompany>& tree) {
  std::vector<std::string> out;
  for (const CompanyTreeCompany& c : tree) {
    out.push_back(std::to_string(c.CCode) + " " + c.CName + (c.subsidiaries_read ? "" : " (unread)"));
    for (const CompanyTreeSubsidiary& s : c.subsidiaries) out.push_back("  " + std::to_string(s.SCode) + " " + s.SName);
  }
  return out;
}

TEST_F(CompanyList, TheTreeShowsAllSubsidiariesOrThoseOfTheCountry) {
  struct Case {
    TreeSubsidiaries which;
    std::vector<std::string> tree;
  };
  // With All, Zeta East stands before Zeta West by name, although its code is higher. OfCountry
  // drops it because its own country is "US". Yankee is missing from both trees, being a company
  // of "US".
  for (const Case& c : {Case{TreeSubsidiaries::All, {"2 Alpha", "  3 Alpha One", "1 Zeta", "  2 Zeta East", "  1 Zeta West"}},
                        Case{TreeSubsidiaries::OfCountry, {"2 Alpha", "  3 Alpha One", "1 Zeta", "  1 Zeta West"}}}) {
    // A new tree for each case, because Read_Company_Tree appends to what it is given.
    std::vector<CompanyTreeCompany> tree;
    Read_Company_Tree(path(), "AUS", c.which, tree);
    EXPECT_EQ(described(tree), c.tree);
  }
}

TEST_F(CompanyList, AFailureLeavesWhatWasReadAndMarksTheCompaniesWhoseSubsidiariesFailed) {
  // With this table gone the companies can still be read and the failure comes with the
  // subsidiaries.
  Database::open(path()).execute("DROP TABLE Subsidiaries");
  std::vector<CompanyTreeCompany> tree;
  EXPECT_THROW(Read_Company_Tree(path(), "AUS", TreeSubsidiaries::All, tree), QvError);
  // The tree is filled through the reference, so the companies are there despite the exception,
  // both marked as unread.
  EXPECT_EQ(described(tree), (std::vector<std::string>{"2 Alpha (unread)", "1 Zeta (unread)"}));
}

TEST_F(CompanyList, TheNameListsAreInNameOrder) {
  EXPECT_EQ(Read_Company_Names(path(), "AUS"), (std::vector<std::string>{"Alpha", "Zeta"}));
  EXPECT_EQ(Read_Company_Names(path(), "US"), std::vector<std::string>{"Yankee"});
  // Includes Zeta East of "US": this list goes by the company code and asks for no country.
  EXPECT_EQ(Read_Subsidiary_Names(path(), 1), (std::vector<std::string>{"Zeta East", "Zeta West"}));
  // An unknown company code gives an empty list, not an error.
  EXPECT_TRUE(Read_Subsidiary_Names(path(), 9).empty());
}

}  // namespace
}  // namespace qv

/*
 * Runs the company search against a working database file and checks three things: which companies
 * come out and in what order, which messages are shown, and what is left in the company state and
 * in the file. Tests add or alter rows, call one of the search functions with the shared list of
 * items to read, and then look at CompareArr, NumCompared and the recorded messages. Company state
 * and messages last for a whole test, so a test that searches several times clears what would
 * carry over. The later group works on single figures of a compared company instead of on names.
 */
#include "company_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compare_items.h"
#include "number_format.h"
#include "power_loss_vfs.h"
#include "search_fixture.h"
#include "test_dir.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;
using namespace testing;  // the fixture's company codes

// Adds nothing to the fixture; it gives these tests their suite name and CompanyFigures a base to
// extend.
class CompanySearch : public testing::SearchFixture {};

// The items a comparison reads, as the comparison window hands them down;
// the field search keeps the market price as text.
const CompareRead kSearchTestReads[] = {
    {compare_item::kName, CompareSource::Company, "CName", ""},
    {compare_item::kMarketPrice, CompareSource::Projection, "tgprice", kPicRate},
    {compare_item::kCapital, CompareSource::Specific, "VBAActualCapital", ""},
    {compare_item::kExistingMVA, CompareSource::Projection, "exmva", ""},
    {compare_item::kRequiredMVA, CompareSource::Projection, "MVA", ""},
    {compare_item::kVFG, CompareSource::Projection, "vfg", ""},
    {compare_item::kMVAGrowthPremium, CompareSource::Projection, "vfgpercent", ""},
    {compare_item::kNopatIndicator, CompareSource::Projection, "nopatinc", ""},
    {compare_item::kGrowthRate, CompareSource::Projection, "GrowthRate", ""},
    {compare_item::kProjectedPeriods, CompareSource::Projection, "NumProjYears", ""},
    {compare_item::kMonths, CompareSource::CostOfCapital, "Month", ""},
    {compare_item::kLastNopat, CompareSource::Projection, "actualvbanopat", ""},
    {compare_item::kLastEcRoce, CompareSource::Projection, "openenroce", ""},
    {compare_item::kWACC, CompareSource::Specific, "WACC", ""},
    {compare_item::kEcnSpread, CompareSource::Projection, "opencapspread", ""},
    {compare_item::kEcnVA, CompareSource::Projection, "ecnva", ""},
    {compare_item::kMarketValue, CompareSource::Projection, "MarketValue", ""},
    {compare_item::kCapGrowthPremium, CompareSource::Projection, "capgrprempercent", ""},
};

// One row of the table below. Names stay empty for outcomes that compare no company, and where two
// companies share a name, it is listed twice.
struct FieldCase {
  const char* what;
  SearchFields fields;
  SearchOutcome outcome;
  Names names;  // compared, in order
};

// Expected names follow the company codes, not the alphabet, which is why both Deltas come after
// O'Neil Ltd when months is 12.
TEST_F(CompanySearch, FieldSearchFindsTheCompaniesMeetingEveryCriterionTyped) {
  // Year with months needs a single period to satisfy both: its heading must equal the
  // projection's StartYear and its Month must match. Months " 6 " passes because blanks are
  // trimmed before parsing. The quoted country is bound as a parameter, so it is compared as plain
  // text and matches no row instead of widening the query.
  const FieldCase cases[] = {
      {"industry, any case", {.industry = "mining"}, SearchOutcome::Compared, {"Alpha Mining", "Bravo Mining"}},
      {"country and industry", {.country = "australia", .industry = "MINING"}, SearchOutcome::Compared,
       {"Alpha Mining"}},
      {"months in several periods: one row each",
       {.months = "12"},
       SearchOutcome::Compared,
       {"Alpha Mining", "Bravo Mining", "Charlie Retail", "Dingo Group", "O'Neil Ltd", "Delta", "Delta"}},
      {"year and months", {.months = "6", .last_year = "2004"}, SearchOutcome::Compared, {"Bravo Mining"}},
      {"year and months, no period of that heading", {.months = "3", .last_year = "2004"}, SearchOutcome::NoMatches,
       {}},
      {"year alone", {.last_year = "2003"}, SearchOutcome::Compared, {"Charlie Retail", "Dingo Group"}},
      {"projected periods", {.periods = "5"}, SearchOutcome::Compared,
       {"Alpha Mining", "Bravo Mining", "Dingo Group"}},
      {"all three groups", {.country = "Australia", .months = "12", .periods = "5"}, SearchOutcome::Compared,
       {"Alpha Mining", "Dingo Group"}},
      {"months and periods", {.months = " 6 ", .periods = "5"}, SearchOutcome::Compared,
       {"Bravo Mining", "Dingo Group"}},
      {"empty intersection", {.industry = "Retail", .periods = "5"}, SearchOutcome::NoMatches, {}},
      {"only a subsidiary has these months", {.months = "3"}, SearchOutcome::NoMatches, {}},
      {"only a subsidiary has these periods", {.periods = "7"}, SearchOutcome::NoMatches, {}},
      {"a quote in the industry", {.industry = "farmers' supplies"}, SearchOutcome::Compared, {"O'Neil Ltd"}},
      {"a quote that would end the text", {.country = "x' OR ''='"}, SearchOutcome::NoMatches, {}},
      {"no criterion", {}, SearchOutcome::NoCriteria, {}},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages pile up across cases, so each case starts with an empty list for the exact
    // comparison below.
    prompter_.messages.clear();
    // A search that ends in NoMatches or NoCriteria leaves NumCompared and CompareArr alone.
    // Without this reset, such a case would still see the companies of the case before it.
    company().NumCompared = 0;
    const SearchResult r = Search_By_Fields(company(), c.fields, kSearchTestReads);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(compared(), c.names);
    const Names messages = prompter_.texts();
    // An empty form is silent: NoCriteria shows no message, unlike NoMatches.
    EXPECT_EQ(messages, c.outcome == SearchOutcome::NoMatches ? Names{"No matches"} : Names{});
    if (c.outcome == SearchOutcome::NoMatches) {
      EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
    }
    // The flag is set once the numeric checks pass and before the database is opened, so it holds
    // for NoMatches and NoCriteria too.
    EXPECT_EQ(company().SearchByFields, kTrue);
    EXPECT_EQ(scratch_rows(), 0);
  }
}

// A stray row that names no company qualifies none (its null code would
// otherwise take a new number in a scratch table).
TEST_F(CompanySearch, RowsWithoutACompanyCodeQualifyNoCompany) {
  // No CCode is given. The row otherwise fits the searches below: StartYear ends in 1999, which is
  // what the year query compares, and NoOfPeriods is 4.
  insert("Projection_Table", {{"SCode", Cell(int32_t{0})}, {"StartYear", Cell("Jun - 1999")},
                              {"NoOfPeriods", Cell(int16_t{4})}});
  // The heading equals the StartYear above, so year 1999 with 9 months would match if the codes
  // did. In SQL a null code equals nothing, not even another null, so the EXISTS test fails.
  insert("CostOfEqty", {{"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(int16_t{1})},
                        {"YearNum", Cell("Jun - 1999")}, {"Month", Cell(int16_t{9})}});
  // The periods query returns the stray row along with both Deltas. codes_of drops the null code
  // because it is not a number and keeps the other two.
  EXPECT_EQ(Search_By_Fields(company(), {.periods = "4"}, kSearchTestReads).outcome, SearchOutcome::Compared);
  EXPECT_EQ(compared(), (Names{"Delta", "Delta"}));
  // Here the stray rows are the only candidates, so the list of codes ends up empty and the
  // outcome must be NoMatches, not Compared with zero companies.
  for (const SearchFields& f : {SearchFields{.last_year = "1999"}, SearchFields{.months = "9"},
                                SearchFields{.months = "9", .last_year = "1999"}})
    EXPECT_EQ(Search_By_Fields(company(), f, kSearchTestReads).outcome, SearchOutcome::NoMatches);
}

// Integer parsing must use up the whole text: "2.5" stops at the point and "1e3" at the letter, so
// both are refused although they begin with a valid number. For the year, "01" fails on length and
// "20x4" on its third character.
TEST_F(CompanySearch, NumbersThatCannotBeSearchedForAreRefusedBeforeAnythingRuns) {
  struct Case {
    SearchFields fields;
    SearchField box;
    const char* message;
  } cases[] = {
      {{.months = "abc"}, SearchField::Months, "No of Months must be a whole number."},
      {{.months = "12", .periods = "2.5"}, SearchField::Periods, "No of Periods (Projected) must be a whole number."},
      {{.last_year = "01"}, SearchField::LastYear, "Last Historical Year must be four digits."},
      {{.months = "1e3"}, SearchField::Months, "No of Months must be a whole number."},
      {{.last_year = "20x4"}, SearchField::LastYear, "Last Historical Year must be four digits."},
  };
  // A marker value: had a refused search got as far as clearing the criteria, this text would be
  // gone.
  company().SelIndustry = "kept";
  for (const Case& c : cases) {
    prompter_.messages.clear();
    const SearchResult r = Search_By_Fields(company(), c.fields, kSearchTestReads);
    EXPECT_EQ(r.outcome, SearchOutcome::Refused);
    // The second case has valid months and bad periods, so the box reported must be the one that
    // failed, not the first one filled in.
    EXPECT_EQ(r.refused, c.box);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, c.message);
    EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
    EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Information);
    // Refusal returns before SearchByFields is set, so the flag keeps its starting value through
    // all the cases.
    EXPECT_EQ(company().SearchByFields, kFalse);
    EXPECT_EQ(company().SelIndustry, "kept");
  }
}

TEST_F(CompanySearch, EveryFieldSearchKeepsOnlyItsOwnTypedCriteria) {
  company().SelMonths = "from an earlier search";
  // The typed criteria are stored before the query runs, so they remain even though no company is
  // found.
  Search_By_Fields(company(), {.country = "x", .periods = "5"}, kSearchTestReads);  // no matches
  EXPECT_EQ(company().SelCountry, "x");
  EXPECT_EQ(company().SelProjPeriods, "5");
  EXPECT_EQ(company().SelMonths, "");
  // Country and periods were typed last time but not now; both must come back empty instead of
  // narrowing or labelling this search.
  Search_By_Fields(company(), {.industry = "Mining", .last_year = "2004"}, kSearchTestReads);
  EXPECT_EQ(company().SelCountry, "");
  EXPECT_EQ(company().SelIndustry, "Mining");
  EXPECT_EQ(company().SelLastYear, "2004");
  EXPECT_EQ(company().SelProjPeriods, "");

  // Selecting by name has no criteria of its own, so what the last field search stored must go.
  Select_By_Codes(company(), {kAlpha}, kSearchTestReads);
  EXPECT_EQ(company().SearchByFields, kFalse);
  EXPECT_EQ(company().SelIndustry, "");
  EXPECT_EQ(company().SelLastYear, "");
}

// With months alone, a company with several periods of those months is
// compared once, in the order of the codes.
TEST_F(CompanySearch, MonthsAloneCompareEachCompanyOnce) {
  // Four own periods of 12 months make the months query return Echo's code four times; the set in
  // codes_of reduces them to one. The headings differ in form, which does not matter because
  // months alone ignores them.
  add_period(kEcho, 0, 1, "Jun - 2005", 12);
  add_period(kEcho, 0, 2, "Mar - 2005", 12);
  add_period(kEcho, 0, 3, "june-2005", 12);
  add_period(kEcho, 0, 4, "Unknown", 12);
  add_period(kEcho, 2, 5, "Jun - 2006", 12);  // a subsidiary's period as well
  // Echo comes last because its code is the highest of those found; by name it would stand before
  // O'Neil Ltd.
  ASSERT_EQ(Search_By_Fields(company(), {.months = "12"}, kSearchTestReads).outcome, SearchOutcome::Compared);
  EXPECT_EQ(compared(), (Names{"Alpha Mining", "Bravo Mining", "Charlie Retail", "Dingo Group", "O'Neil Ltd",
                               "Delta", "Delta", "Echo Co"}));
}

TEST_F(CompanySearch, ADatabaseErrorIsReportedAndLeavesTheScratchTablesEmpty) {
  {
    // The inner block ends this connection before the search opens its own on the same file.
    Database db = Database::open(path());
    db.execute("ALTER TABLE Companies RENAME COLUMN Industry TO Sector");
  }
  // The renamed column makes preparing the Companies query fail, so the error arises while the
  // codes are still being looked up.
  EXPECT_EQ(Search_By_Fields(company(), {.industry = "Mining"}, kSearchTestReads).outcome, SearchOutcome::Failed);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  // The engine's text names the missing column, which shows that the cause reaches the user.
  EXPECT_NE(prompter_.messages[0].text.find("Industry"), std::string::npos);
  EXPECT_EQ(company().NumCompared, 0);

  // Failing after the codes were found.
  prompter_.messages.clear();
  {
    Database db = Database::open(path());
    // The periods query needs just Projection_Table, so codes are found. Loading then fails at its
    // third source, after projection and company rows were read into a local table that is thrown
    // away.
    db.execute("DROP TABLE Specific_Projection_Table");
  }
  EXPECT_EQ(Search_By_Fields(company(), {.periods = "5"}, kSearchTestReads).outcome, SearchOutcome::Failed);
  EXPECT_EQ(prompter_.texts().size(), 1u);
  EXPECT_EQ(scratch_rows(), 0);
  // The selection by name loads through the same function, so it fails on the same missing table.
  EXPECT_EQ(Select_By_Codes(company(), {kAlpha}, kSearchTestReads), SearchOutcome::Failed);
  // NumCompared is assigned after the read has committed, so neither failure changes it.
  EXPECT_EQ(company().NumCompared, 0);
}

// Every kind of search, finding companies or none, and the closing of the
// search window only read the file: no write, no journal, no flush.
TEST_F(CompanySearch, ASearchWritesNothingToTheWorkingDatabase) {
  // This connection stays open for the whole test because data_version values can be compared only
  // when read on the same connection.
  Database other = Database::open(path());  // a connection of its own, as another program's
  auto version = [&] { return other.snapshot("PRAGMA data_version").field("data_version"); };
  const Cell before = version();
  const std::string bytes = file_bytes(path());
  int operations = 0, flushes = 0;
  {
    testing::PowerLossVfs disk([&] { ++operations; });  // every write, flush or deletion of a file the engine keeps
    // These searches cover a match, no match, combined criteria and a year. Ruling out Failed
    // matters: a search that broke off early would also write nothing.
    for (const SearchFields& f : {SearchFields{.industry = "Mining"}, SearchFields{.industry = "Nothing Like It"},
                                  SearchFields{.months = "12", .periods = "5"}, SearchFields{.last_year = "2004"}})
      EXPECT_NE(Search_By_Fields(company(), f, kSearchTestReads).outcome, SearchOutcome::Failed);
    EXPECT_EQ(Select_By_Codes(company(), {kAlpha, kEcho}, kSearchTestReads), SearchOutcome::Compared);
    // With the scratch tables empty, the row count is zero and the function returns before it
    // begins a write transaction.
    Clear_Compare_Tables(company());
    // Copied out here because the disk object ends with this block, while the checks come after
    // it.
    flushes = disk.flushes();
  }
  EXPECT_EQ(operations, 0);
  EXPECT_EQ(flushes, 0);
  EXPECT_FALSE(std::filesystem::exists(path() + "-journal"));
  EXPECT_TRUE(file_bytes(path()) == bytes);
  EXPECT_EQ(version(), before);  // no commit by any other connection
  EXPECT_EQ(scratch_rows(), 0);
}

// Rows an earlier build's search left in the scratch tables change no
// search, and go when the search window closes.
TEST_F(CompanySearch, LeftOverScratchRowsChangeNoSearchAndGoWhenTheWindowCloses) {
  {
    Database db = Database::open(path());
    // The two rows are chosen to show up if they were read: Echo does not meet the periods search
    // below, and Alpha does not meet the Energy search.
    db.execute("INSERT INTO Compare3 (ccode) VALUES (?)", {Cell(kEcho)});
    db.execute("INSERT INTO Compare2 (ccode, Compare) VALUES (?, ?)", {Cell(kAlpha), Cell("x")});
  }
  EXPECT_EQ(Search_By_Fields(company(), {.industry = "Energy"}, kSearchTestReads).outcome, SearchOutcome::Compared);
  EXPECT_EQ(compared(), Names{"Echo Co"});
  EXPECT_EQ(Search_By_Fields(company(), {.periods = "5"}, kSearchTestReads).outcome, SearchOutcome::Compared);
  EXPECT_EQ(compared(), (Names{"Alpha Mining", "Bravo Mining", "Dingo Group"}));
  // Both rows are still there, so the searches neither used nor cleared them.
  EXPECT_EQ(scratch_rows(), 2);
  // Now the count is 2, so the deleting branch runs and empties the three tables in one
  // transaction.
  Clear_Compare_Tables(company());
  EXPECT_EQ(scratch_rows(), 0);
}

// Gives one company a full set of stored results, so single items can be checked by value.
class CompanyFigures : public CompanySearch {
 protected:
  CompanyFigures() { set_stored_results(kDingo); }
  // The company number is the position in the comparison, counted from 1, not the company's code.
  const Cell& item(int i, int company_number = 1) { return company().CompareArr(i, company_number); }
};

// The company's own rows fill its figures, never a subsidiary's: its one
// projection row, its first specific projection period (by number) and the
// months of its last cost-of-capital period.
TEST_F(CompanyFigures, ACompanyShowsItsOwnStoredResults) {
  add_specific(kDingo, 1, "1", 1, 1.0f);
  add_specific(kDingo, 0, "10", 10, 10.0f);
  // This is the row that must win. The period number is stored as text but ordered as an integer,
  // so 2 comes before 10, whereas text order or insertion order would pick "10". Period "1" is
  // lower still but belongs to a subsidiary.
  add_specific(kDingo, 0, "2", 1234567, 9.5f);
  add_specific(kDingo, 0, "3", 30, 3.0f);
  ASSERT_EQ(Select_By_Codes(company(), {kDingo}, kSearchTestReads), SearchOutcome::Compared);
  ASSERT_EQ(company().NumCompared, 1);
  using namespace compare_item;
  // Values are expected with their stored types: the market price is the number 40.0, not text,
  // because the selection by name applies no picture. Months is 6, from the period with the
  // highest PeriodNum, though Dingo has a 12-month period too.
  const std::vector<std::pair<int, Cell>> expected = {
      {kName, Cell("Dingo Group")}, {kMarketPrice, Cell(40.0)},     {kCapital, Cell(1234567.0)},
      {kExistingMVA, Cell(100.0)},  {kRequiredMVA, Cell(200.0)},    {kVFG, Cell(300.0)},
      {kMVAGrowthPremium, Cell(12.5)}, {kNopatIndicator, Cell(3.14159)}, {kGrowthRate, Cell(2.5f)},
      {kProjectedPeriods, Cell(int32_t{8})}, {kMonths, Cell(int32_t{6})}, {kLastNopat, Cell(400.0)},
      {kLastEcRoce, Cell(7.25)},    {kWACC, Cell(9.5f)},            {kEcnSpread, Cell(1.5)},
      {kEcnVA, Cell(500.0)},        {kMarketValue, Cell(600.0)},    {kCapGrowthPremium, Cell(4.75)}};
  for (const auto& [i, value] : expected) EXPECT_EQ(item(i), value) << "item " << i;
}

TEST_F(CompanyFigures, MissingOrEmptyValuesLeaveTheirItemsEmpty) {
  {
    Database db = Database::open(path());
    db.execute("UPDATE Projection_Table SET tgprice = NULL, openenroce = NULL WHERE CCode = ?", {Cell(kAlpha)});
    db.execute("UPDATE Companies SET CName = '' WHERE CCode = ?", {Cell(kBravo)});
  }
  // Three kinds of gap side by side: Alpha has null values in an existing row, Echo lacks the rows
  // themselves, and Bravo has an empty text.
  ASSERT_EQ(Select_By_Codes(company(), {kAlpha, kEcho, kBravo}, kSearchTestReads), SearchOutcome::Compared);
  EXPECT_TRUE(item(compare_item::kMarketPrice, 1).is_empty());
  EXPECT_TRUE(item(compare_item::kLastEcRoce, 1).is_empty());
  // A null skips just its own item; Alpha's other figures are still filled.
  EXPECT_EQ(item(compare_item::kMonths, 1), Cell(int32_t{12}));
  EXPECT_EQ(item(compare_item::kName, 2), Cell("Echo Co"));
  // Echo has a Companies row and nothing in the other sources, so every item after the name stays
  // empty.
  for (int i = 2; i <= compare_item::kCount; ++i) EXPECT_TRUE(item(i, 2).is_empty()) << "item " << i;
  // Bravo keeps its place as the third company even without a name.
  EXPECT_TRUE(item(compare_item::kName, 3).is_empty());
}

TEST_F(CompanyFigures, TheFieldSearchKeepsTheMarketPriceAsFormattedText) {
  ASSERT_EQ(Search_By_Fields(company(), {.industry = "Mining"}, kSearchTestReads).outcome, SearchOutcome::Compared);
  // The picture turns the stored 1234.5 into text with a thousands separator and two decimals, so
  // the item no longer compares equal to the number.
  EXPECT_EQ(item(compare_item::kMarketPrice, 1), Cell("1,234.50"));
  EXPECT_EQ(item(compare_item::kMarketPrice, 2), Cell("20.00"));
  // The repeated code is read from the database once and its values are copied to companies 1 and
  // 2. The price is back to a plain number.
  ASSERT_EQ(Select_By_Codes(company(), {kAlpha, kAlpha}, kSearchTestReads), SearchOutcome::Compared);
  EXPECT_EQ(company().NumCompared, 2);
  EXPECT_EQ(item(compare_item::kMarketPrice, 2), Cell(1234.5));
  // An empty selection is a valid comparison of zero companies: the outcome is Compared, no
  // message is due, and the count drops from 2 to 0.
  ASSERT_EQ(Select_By_Codes(company(), {}, kSearchTestReads), SearchOutcome::Compared);
  EXPECT_EQ(company().NumCompared, 0);
}

TEST_F(CompanySearch, TheCompanyListHoldsEveryNamedCompanyByName) {
  // An empty name keeps this company out of the list, although its other fields are filled.
  add_company(9, "", "Australia", "Mining");
  const std::vector<CompanyEntry> list = Load_Company_List(company());
  // CompanyEntry defines no equality, so the entries are copied into pairs that can be compared as
  // a whole.
  std::vector<std::pair<int32_t, std::string>> entries;
  for (const CompanyEntry& e : list) entries.emplace_back(e.ccode, e.name);
  // Equal names are ordered by code, which fixes the order of the two Deltas.
  const std::vector<std::pair<int32_t, std::string>> expected = {
      {kAlpha, "Alpha Mining"}, {kBravo, "Bravo Mining"}, {kCharlie, "Charlie Retail"}, {kDeltaAus, "Delta"},
      {kDeltaUs, "Delta"},      {kDingo, "Dingo Group"},  {kEcho, "Echo Co"},           {kONeil, "O'Neil Ltd"}};
  EXPECT_EQ(entries, expected);
}

}  // namespace
}  // namespace qv

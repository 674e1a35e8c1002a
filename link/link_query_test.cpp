/*
 * Checks the database retrieval at three levels: condition texts turned into parameters, the query
 * built from them, and the complete run that fills the linked tables. The parameter and query
 * tests need no database, since FakeConnection supplies the catalogue, while most run tests go
 * through ODBC to a data source named QvLinkFixture, which has to be reachable under that name.
 * Messages are collected by a ScriptedPrompter, so a test creates one before the call whose
 * messages it examines, and a second one in the same scope receives those that follow. The query
 * and run tests both start from the link state that mapped() builds.
 */
#include "link_query.h"

#include <gtest/gtest.h>

#include "link_items.h"
#include "link_placing.h"
#include "number_format.h"
#include "odbc_connection.h"
#include "quarvel_gen_func.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;

// A source of one table Results with the fixture's columns that records the
// queries it is given and answers from a queue.
class FakeConnection : public SourceConnection {
 public:
  std::vector<std::string> tables() override { return {"Results"}; }
  std::vector<std::string> columns(const std::string& table) override {
    if (table != "Results") return {};
    // The quote inside the last name lets a test see it doubled when the name is quoted.
    return {"CompanyID", "Division", "PeriodNum", "Sales", "OtherSales", "Odd\"Name"};
  }
  std::string identifier_quote() override { return "\""; }
  // The query is recorded before the failure check, so a rejected statement is in the list too.
  // The answer is not used up: each call that succeeds gets the same rows, whatever it asks.
  SourceRows query(const std::string& sql, const std::vector<Cell>& params, int) override {
    queries.push_back({sql, params});
    // Two diagnostics, so that a test can tell one message per diagnostic from a single joined
    // one.
    if (fail) throw SourceError({{"no such column", 1}, {"statement aborted", 2}});
    return answer;
  }
  std::vector<std::pair<std::string, std::vector<Cell>>> queries;
  SourceRows answer;
  bool fail = false;
};

TEST(QueryParams, Conditions) {
  ScriptedPrompter prompter;
  QueryParams p = ObtainQueryParam({"CompanyID=10", "Division=North", "Region=East", "TotalPeriod=1to6"});
  ASSERT_TRUE(p.ready());
  EXPECT_EQ(p.C1->Field, "CompanyID");
  // Numeric text is held as a double and other text as it stands, so the value's type shows which
  // way the condition was read.
  EXPECT_EQ(p.C1->Value, Cell(10.0));
  EXPECT_EQ(p.C2->Value, Cell("North"));
  EXPECT_EQ(p.C3->Field, "Region");
  EXPECT_EQ(p.PeriodField, "TotalPeriod");
  EXPECT_EQ(p.S, 1);
  EXPECT_EQ(p.E, 6);

  // The separator is also accepted in capitals with spaces around it: "12 TO 24" gives 12 and 24.
  p = ObtainQueryParam({"CompanyID=10", "None", "Region=East", "PeriodNum=12 TO 24"});
  EXPECT_FALSE(p.C2.has_value());
  EXPECT_FALSE(p.C3.has_value());  // condition 3 without 2 is left out
  EXPECT_EQ(p.S, 12);
  EXPECT_EQ(p.E, 24);
  EXPECT_TRUE(prompter.messages.empty());

  // The cases differ in what makes them unusable. With a separator present, bad figures are
  // reported: an end not above the start (3to3), a start of 0, a start that is no number, or
  // nothing at all (=to). Without "to", as in 1-3, no period counts as chosen, which is another
  // message. A missing first condition is not replaced by the second, and a field without a value
  // counts as missing.
  struct Case {
    std::array<std::string, 4> conditions;
    const char* text;
    const char* title;
  } cases[] = {
      {{"CompanyID=10", "None", "None", "PeriodNum=3to3"}, "Invalid Period figures.", "Quarvex - DATABASE LINKING"},
      {{"CompanyID=10", "None", "None", "PeriodNum=0to3"}, "Invalid Period figures.", "Quarvex - DATABASE LINKING"},
      {{"CompanyID=10", "None", "None", "PeriodNum=ato3"}, "Invalid Period figures.", "Quarvex - DATABASE LINKING"},
      {{"CompanyID=10", "None", "None", "=to"}, "Invalid Period figures.", "Quarvex - DATABASE LINKING"},
      {{"CompanyID=10", "None", "None", "PeriodNum=1-3"}, "Please select a Period ID/Code.",
       "Quarvex - DATABASE LINKING"},
      {{"None", "Division=North", "None", "PeriodNum=1to3"},
       "Please specify at least one condition (SetUp screen) in order to query the database.",
       "Quarvex - DATABSE LINKING"},
      {{"CompanyID=", "None", "None", "PeriodNum=1to3"},
       "Please specify at least one condition (SetUp screen) in order to query the database.",
       "Quarvex - DATABSE LINKING"},
  };
  {
    ScriptedPrompter box;  // in years
    // The lower limit is exclusive, so 1900 itself is refused, as is a range that starts and ends
    // in 2001. The range 2001-2003 has no "to" and is therefore reported as no year chosen.
    EXPECT_FALSE(ObtainQueryParam({"CompanyID=10", "None", "None", "Yr=2001to2001"}, 0, 0, true).ready());
    EXPECT_FALSE(ObtainQueryParam({"CompanyID=10", "None", "None", "Yr=1900to2003"}, 0, 0, true).ready());
    EXPECT_FALSE(ObtainQueryParam({"CompanyID=10", "None", "None", "Yr=2001-2003"}, 0, 0, true).ready());
    ASSERT_EQ(box.messages.size(), 3u);
    EXPECT_EQ(box.messages[0].text, "Invalid year figures.");
    EXPECT_EQ(box.messages[2].text, "Please select a Year ID/Code.");
    EXPECT_TRUE(ObtainQueryParam({"CompanyID=10", "None", "None", "Yr=2001to2003"}, 0, 0, true).ready());
  }
  for (const Case& c : cases) {
    // A new prompter for each case, so that the count of one covers that case alone.
    ScriptedPrompter box;
    EXPECT_FALSE(ObtainQueryParam(c.conditions).ready()) << c.conditions[3];
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].text, c.text);
    EXPECT_EQ(box.messages[0].title, c.title);
    EXPECT_EQ(box.messages[0].icon, MsgIcon::Critical);
  }
}

// Gives a link state in which the listed P&L items have source fields and Results is the P&L
// table; items left out stay unmapped.
LinkState mapped(const std::string& country, std::initializer_list<std::pair<int16_t, std::vector<std::string>>> pl) {
  LinkState link;
  Dimension_Link_Tables(link, country);
  Load_All_Item_Lists(link, country);
  size_t widest = 1;
  for (const auto& [item, fields] : pl) widest = std::max(widest, fields.size());
  // Fields are entered from column 2 on, so the table must first be wide enough for the longest
  // list: two fields need columns up to 3.
  link.LinkPLItems.resize_columns(static_cast<int>(widest) + 1);
  for (const auto& [item, fields] : pl)
    for (size_t i = 0; i < fields.size(); ++i) link.LinkPLItems.at(item, static_cast<int>(i) + 2).Name = fields[i];
  link.LinkSources[kLinkPL].TableName = "Results";
  return link;
}

TEST(ConstructQuery, QuotedNamesAndBoundValues) {
  ScriptedPrompter prompter;
  FakeConnection source;
  SourceCatalogue catalogue(source);
  const QueryParams p = ObtainQueryParam({"CompanyID=10", "Division=North", "None", "PeriodNum=1to6"});
  // Item 3 has two good fields, item 4 a column the fake table lacks, and item 5 the name with a
  // quote in it.
  LinkState link = mapped("AUS", {{3, {"Sales", "OtherSales"}}, {4, {"Gone"}}, {5, {"Odd\"Name"}}});
  const BuiltQuery q = ConstructQry(p, link, 3, kLinkPL, "AUS", catalogue);
  ASSERT_EQ(q.Status, QueryStatus::Built);
  EXPECT_EQ(q.Sql,
            "SELECT \"Sales\", \"OtherSales\" FROM \"Results\" WHERE \"CompanyID\" = ? And \"Division\" = ? And "
            "\"PeriodNum\" >= ? AND \"PeriodNum\" <= ? ORDER BY \"PeriodNum\"");
  // The values must stand in the order of the question marks: conditions first, then the two
  // period bounds. The bounds are whole numbers, while the company is the double its text was
  // converted to.
  EXPECT_EQ(q.Params, (std::vector<Cell>{Cell(10.0), Cell("North"), Cell(int32_t{1}), Cell(int32_t{6})}));
  EXPECT_EQ(ConstructQry(p, link, 4, kLinkPL, "AUS", catalogue).Status, QueryStatus::Refused);
  EXPECT_NE(ConstructQry(p, link, 5, kLinkPL, "AUS", catalogue).Sql.find("\"Odd\"\"Name\""), std::string::npos);
  EXPECT_EQ(ConstructQry(p, link, 6, kLinkPL, "AUS", catalogue).Status, QueryStatus::Skipped);  // not mapped
  EXPECT_EQ(ConstructQry(p, link, 3, kLinkSHEqty, "AUS", catalogue).Status, QueryStatus::Skipped);
  // Company is not a column of Results: the field name of a condition is looked up in the
  // catalogue just as a mapped field is.
  const QueryParams bad_key = ObtainQueryParam({"Company=10", "None", "None", "PeriodNum=1to6"});
  EXPECT_EQ(ConstructQry(bad_key, link, 3, kLinkPL, "AUS", catalogue).Status, QueryStatus::Refused);
  // The whole text is looked up as one table name, and the catalogue has no such table.
  link.LinkSources[kLinkPL].TableName = "Results; DROP TABLE Results";
  EXPECT_EQ(ConstructQry(p, link, 3, kLinkPL, "AUS", catalogue).Status, QueryStatus::Refused);
}

// Holds what a run against the fixture needs. The constructor sizes the linked tables from the
// settings, so a test that changes NumCol afterwards has to call Dimension_Linked_Tables again.
struct DbRun {
  LinkState link;
  LinkSettings settings;
  QuarvelGenFunc lib;
  std::unique_ptr<OdbcConnection> source = OdbcConnection::connect("QvLinkFixture", "", "");

  explicit DbRun(LinkState l) : link(std::move(l)) {
    settings.Country = "AUS";
    Dimension_Linked_Tables(link, settings);
  }
  bool run(const std::array<std::string, 4>& conditions, bool years = false) {
    return Process_TableLikeDBase_Details(link, *source, conditions, settings, lib, years);
  }
  // Reads the cell as a double, so a comparison does not depend on the type the cell holds.
  double pl(int row, int p) const { return cell_to_double(link.LinkedPLArr(row, p)); }
};

TEST(DatabaseRun, FixtureCompany) {
  ScriptedPrompter prompter;
  DbRun r(mapped("AUS", {{1, {"Yr"}}, {2, {"Mths"}}, {3, {"Sales"}}, {4, {"OthInc"}}}));
  ASSERT_TRUE(r.run({"CompanyID=10", "Division=North", "None", "PeriodNum=1to3"}));
  EXPECT_TRUE(prompter.messages.empty());
  // The year is expected as text because item 1 is placed as it comes, whereas the sales below are
  // placed as whole numbers.
  EXPECT_EQ(r.link.LinkedPLArr(1, 1), Cell("2001"));
  EXPECT_EQ(r.link.LinkedPLArr(1, 3), Cell("2003"));
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(r.pl(2, p), 12);
    EXPECT_EQ(r.link.LinkedPLArr(3, p), Cell(int32_t{900 + 100 * p})) << p;
    // Item 4 is placed in row 5, not in row 4; its values are 10, 20 and 30.
    EXPECT_EQ(r.pl(5, p), 10 * p);
  }
  EXPECT_EQ(r.link.NumLinkedPeriods, 3);
  EXPECT_EQ(r.link.LinkLastYear, 2003);
  EXPECT_EQ(r.link.LinkLastMonths, 12);
  EXPECT_EQ(r.link.LinkYearEndMonth, 6);
}

TEST(DatabaseRun, YearFromTheLastOfTwoFieldsAndSums) {
  ScriptedPrompter prompter;
  DbRun r(mapped("AUS", {{1, {"Yr", "PeriodNum"}}, {3, {"Sales", "OthInc"}}}));
  ASSERT_TRUE(r.run({"CompanyID=10", "Division=North", "None", "PeriodNum=1to3"}));
  EXPECT_EQ(r.pl(1, 2), 2);  // the second field's value, unsummed
  // Period 2 has sales of 1100 and other income of 20, which add up to 1120.
  EXPECT_EQ(r.link.LinkedPLArr(3, 2), Cell(int32_t{1120}));
}

TEST(DatabaseRun, PeriodLimitsAndRowCounts) {
  ScriptedPrompter prompter;
  DbRun r(mapped("AUS", {{1, {"Yr"}}, {3, {"Sales"}}}));
  // Exactly at the limit: 44 - 1 + 1 = 44 periods.
  ASSERT_TRUE(r.run({"CompanyID=20", "None", "None", "PeriodNum=1to44"}));
  EXPECT_EQ(r.link.NumLinkedPeriods, 44);
  EXPECT_EQ(r.link.LinkedPLArr(3, 44), Cell(int32_t{4400}));

  // Both ends count, so this range is 2040 - 1990 + 1 = 51 periods. The single message shows that
  // the run stops there, without the general retrieval error.
  EXPECT_FALSE(r.run({"CompanyID=20", "None", "None", "PeriodNum=1990to2040"}));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Too many periods to be linked to. Only the maximum of 44 periods is allowed.");

  // Company 10 has three periods: asking for four fails the data type.
  ScriptedPrompter second;
  EXPECT_FALSE(r.run({"CompanyID=10", "Division=North", "None", "PeriodNum=1to4"}));
  ASSERT_EQ(second.messages.size(), 1u);
  EXPECT_EQ(second.messages[0].text, kRetrieveError);
}

// The link library's runs: years kept as text in the source are matched
// by whole-number bounds, and the period limit is the host's columns.
TEST(DatabaseRun, YearRangesInTheLibrary) {
  // The limit follows NumCol: 1951 to 1974 is 24 years and just fills 24 columns, while 1951 to
  // 1980 is 30 and is refused with 24 named in the message.
  struct Case {
    int16_t NumCol;
    std::array<std::string, 4> conditions;
    int16_t periods;  // 0: refused
    int16_t last_year;
    const char* message;
  } cases[] = {
      {44, {"CompanyID=10", "Division=North", "None", "Yr=2001to2003"}, 3, 2003, nullptr},
      {24, {"CompanyID=20", "None", "None", "Yr=1951to1974"}, 24, 1974, nullptr},
      {24, {"CompanyID=20", "None", "None", "Yr=1951to1980"}, 0, 0,
       "Too many periods to be linked to. Only the maximum of 24 periods is allowed."},
      {44, {"CompanyID=10", "Division=North", "None", "Yr=2001to2001"}, 0, 0, "Invalid year figures."},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    DbRun r(mapped("AUS", {{1, {"Yr"}}, {2, {"Mths"}}, {3, {"Sales"}}}));
    r.settings.NumCol = c.NumCol;
    r.settings.WholeNumberValues = true;
    // The constructor sized the tables before the case's NumCol was set, so they are dimensioned
    // again.
    Dimension_Linked_Tables(r.link, r.settings);
    const std::string& range = c.conditions[3];
    EXPECT_EQ(r.run(c.conditions, true), c.periods > 0) << range;
    EXPECT_EQ(r.link.LinkedPLArr.cols(), c.NumCol) << range;
    if (c.message) {
      ASSERT_EQ(prompter.messages.size(), 1u) << range;
      EXPECT_EQ(prompter.messages[0].text, c.message);
      continue;
    }
    EXPECT_TRUE(prompter.messages.empty()) << range;
    EXPECT_EQ(r.link.NumLinkedPeriods, c.periods) << range;
    EXPECT_EQ(r.link.LinkLastYear, c.last_year) << range;
    EXPECT_EQ(r.link.LinkLastMonths, 12) << range;
    // The first year follows from the last and the count: 2003 - 3 + 1 = 2001. Here it is a whole
    // number, where FixtureCompany expects text.
    EXPECT_EQ(r.link.LinkedPLArr(1, 1), Cell(int32_t{c.last_year - c.periods + 1})) << range;
  }
}

TEST(DatabaseRun, InjectionBindsAsTextAndMatchesNothing) {
  ScriptedPrompter prompter;
  DbRun r(mapped("AUS", {{3, {"Sales"}}}));
  // The quotes travel inside a bound value and cannot end a string in the statement, so no row
  // comes back where three are expected.
  EXPECT_FALSE(r.run({"CompanyID=10", "Division=North' OR '1'='1", "None", "PeriodNum=1to3"}));
  EXPECT_EQ(prompter.messages.back().text, kRetrieveError);  // no rows for that division
}

TEST(DatabaseRun, DroppedColumnAndRejectedQuery) {
  ScriptedPrompter prompter;
  DbRun r(mapped("AUS", {{3, {"Sales"}}, {4, {"Dropped"}}}));
  EXPECT_FALSE(r.run({"CompanyID=10", "Division=North", "None", "PeriodNum=1to3"}));
  // One message only: a field name the source lacks fails without any driver diagnostics.
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, kRetrieveError);

  ScriptedPrompter second;
  FakeConnection fake;
  fake.fail = true;
  LinkState link = mapped("AUS", {{3, {"Sales"}}});
  LinkSettings s;
  Dimension_Linked_Tables(link, s);
  QuarvelGenFunc lib;
  EXPECT_FALSE(Process_TableLikeDBase_Details(link, fake, {"CompanyID=10", "None", "None", "PeriodNum=1to3"}, s, lib));
  // One message per diagnostic, in the driver's order, and the general error after them.
  ASSERT_EQ(second.messages.size(), 3u);
  EXPECT_EQ(second.messages[0].text, "no such column\n1");
  EXPECT_EQ(second.messages[1].text, "statement aborted\n2");
  EXPECT_EQ(second.messages[2].text, kRetrieveError);
  EXPECT_EQ(link.NumLinkedPeriods, 0);
}

TEST(DatabaseRun, ValuesThatDoNotConvertFailTheDataType) {
  ScriptedPrompter prompter;
  FakeConnection fake;
  // Two rows for two periods, so the row count is right and only a value can fail: 3e10 is beyond
  // 2147483647, the largest int32_t.
  fake.answer.Rows = {{Cell(1.0)}, {Cell(3e10)}};
  LinkState link = mapped("AUS", {{3, {"Sales"}}});
  LinkSettings s;
  Dimension_Linked_Tables(link, s);
  QuarvelGenFunc lib;
  EXPECT_FALSE(Process_TableLikeDBase_Details(link, fake, {"CompanyID=10", "None", "None", "PeriodNum=1to2"}, s, lib));
  EXPECT_EQ(prompter.messages.back().text, kRetrieveError);
}

}  // namespace
}  // namespace qv

/*
 * Checks the rules behind the link wizard without opening a window or a real database. Tests that
 * need item tables start from a LinkState that listed_link fills for one country, call the
 * functions on it and read the result back from the same state. Where a rule asks or warns, a
 * ScriptedPrompter declared in scope supplies the answer and keeps the messages, so wording is
 * compared exactly. Query building runs against a small catalogue class whose query returns
 * nothing, so only the SQL text and its parameters are judged.
 */
#include "wizard_links.h"

#include <gtest/gtest.h>

#include "link_items.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;

// The tables are dimensioned before the item lists are loaded, with the same country for both.
// Tests index rows and captions of the result straight away, so both steps must have run.
LinkState listed_link(const std::string& country) {
  LinkState link;
  Dimension_Link_Tables(link, country);
  Load_All_Item_Lists(link, country);
  return link;
}

TEST(WizardLinks, DataTypes) {
  EXPECT_EQ(Get_DataType_Number("statutory balance sheet"), 2);
  // A result of 0 stands for a name that is not known, the empty one included.
  EXPECT_EQ(Get_DataType_Number(""), 0);
  EXPECT_EQ(Get_DataType_Number("Balance Sheet"), 0);
  std::vector<int16_t> list;
  Add_Data_Type(list, 2, "AUS");
  // Type 4 is not taken for AUS, so the list stays {2}; the same call with US further down does
  // add it.
  Add_Data_Type(list, 4, "AUS");
  EXPECT_EQ(list, (std::vector<int16_t>{2}));
  // The list stays ascending and free of duplicates whatever the order of calls: 1 goes in front
  // of 2, and the second 2 adds nothing.
  Add_Data_Type(list, 1, "AUS");
  Add_Data_Type(list, 2, "AUS");
  EXPECT_EQ(list, (std::vector<int16_t>{1, 2}));
  Add_Data_Type(list, 4, "US");
  EXPECT_EQ(list, (std::vector<int16_t>{1, 2, 4}));
}

TEST(WizardLinks, EntriesAreStoredRemovedAndReset) {
  LinkState link = listed_link("AUS");
  // Entries go into the item's row from column 2 on, so three of them for item 3 fill columns 2 to
  // 4 and widen the table to a last column of 4.
  Update_Item_Links(link, kLinkPL, {{"Sales", 3}, {"OthInc", 4}, {"Extra", 5}}, 3);
  EXPECT_TRUE(is_true(link.LinksChanged));
  EXPECT_EQ(link.LinkPLItems.last_col(), 4);
  EXPECT_EQ(link.LinkPLItems.at(3, 3), (LinkEntry{"OthInc", 4}));
  Update_Item_Links(link, kLinkPL, {{"Sales", 3}}, 5);
  // A name that two items use: the lower item loses it.
  EXPECT_EQ(Remove_Source_Entry(link.LinkPLItems, "Sales"), 3);
  // Removal closes the gap: OthInc moves from column 3 to 2, Extra from 4 to 3, and column 4
  // becomes a default entry. Item 5 keeps its own Sales, because one call clears one item, the
  // lowest, and returns its number.
  EXPECT_EQ(link.LinkPLItems.at(3, 2), (LinkEntry{"OthInc", 4}));
  EXPECT_EQ(link.LinkPLItems.at(3, 3), (LinkEntry{"Extra", 5}));
  EXPECT_EQ(link.LinkPLItems.at(3, 4), LinkEntry());
  EXPECT_EQ(link.LinkPLItems.at(5, 2).Name, "Sales");
  // 0 means that no item held the name.
  EXPECT_EQ(Remove_Source_Entry(link.LinkPLItems, "Nowhere"), 0);
  EXPECT_EQ(Linked_Items(link.LinkPLItems), (std::vector<int16_t>{3, 5}));
  // Fewer entries empty the columns after them; a row of 0 keeps the cell.
  Update_Item_Links(link, kLinkPL, {{"A", 1}, {"B", 0}}, 3);
  // Before this update item 3 held OthInc and Extra in columns 2 and 3. A replaces OthInc, while B
  // with row 0 writes nothing, so Extra stays.
  EXPECT_EQ(link.LinkPLItems.at(3, 2), (LinkEntry{"A", 1}));
  EXPECT_EQ(link.LinkPLItems.at(3, 3), (LinkEntry{"Extra", 5}));
  EXPECT_EQ(link.LinkPLItems.at(3, 4), LinkEntry());
  Reset_Item_Links(link, "AUS");
  // The reset drops the added columns and every link, yet the item captions are there afterwards,
  // so the table can be linked again at once.
  EXPECT_EQ(link.LinkPLItems.last_col(), 2);
  EXPECT_TRUE(Linked_Items(link.LinkPLItems).empty());
  EXPECT_EQ(link.LinkPLItems.caption(3), "Statutory Sales");
}

TEST(WizardLinks, NominatedTables) {
  struct Case {
    std::string country;
    std::vector<int16_t> with_table;
    // The lowest data type that still lacks a table, or 0 when none does. AUS needs types 1 to 3
    // and US also 4, so US with {3, 4} gives 1 and AUS with {1, 3} gives 2.
    int16_t asked;
  } cases[] = {{"AUS", {1, 2, 3}, 0}, {"US", {1, 2, 3, 4}, 0}, {"US", {3, 4}, 1}, {"AUS", {1, 3}, 2}};
  for (const Case& c : cases) {
    LinkState link = listed_link(c.country);
    for (int16_t d : c.with_table) link.LinkSources[d].TableName = "T";
    EXPECT_EQ(First_Unnominated_Data_Type(link, c.country), c.asked);
  }
  LinkState link = listed_link("US");
  ScriptedPrompter box;
  // One answer is scripted, for the first call. Yes makes the check return true and moves
  // CurrDataType to the type that was asked about, so the wizard can go there.
  box.answers = {MsgAnswer::Yes};
  link.LinkSources[kLinkAdj].TableName = "T";
  EXPECT_TRUE(Check_Nominated_Tables(link, "US"));
  ASSERT_EQ(box.messages.size(), 1u);
  EXPECT_EQ(box.messages[0].text,
            "Statutory Profit & Loss currently has not been nominated a table. Would you like to nominate a table for "
            "it?");
  EXPECT_EQ(link.CurrDataType, kLinkPL);
  EXPECT_FALSE(Check_Nominated_Tables(link, "US"));  // No: the run goes on
}

TEST(WizardLinks, CheckItemLinkFollowsMovedRows) {
  ScriptedPrompter box;
  LinkState link = listed_link("AUS");
  link.LinkPLItems.resize_columns(4);
  link.LinkPLItems.at(3, 2) = {"Sales", 2};   // first row 2: grid row 0
  link.LinkPLItems.at(3, 3) = {"OthInc", 3};  // moved to grid row 2
  // Stored for sheet row 4, which is grid row 2 and holds OthInc; no other grid row is called
  // Gone, so this entry is the one that raises the message.
  link.LinkPLItems.at(3, 4) = {"Gone", 4};
  std::vector<LinkGridRow> grid{{"Sales", ""}, {"Cost", ""}, {"OthInc", ""}, {"", ""}};
  for (int16_t col = 2; col <= 4; ++col) Check_Item_Link(link.LinkPLItems, 3, col, grid, 2);
  EXPECT_EQ(grid[0].Linked, "Statutory Sales");
  EXPECT_EQ(grid[2].Linked, "Statutory Sales");
  // The stored row follows the name: grid row 2 plus the first row 2 gives 4.
  EXPECT_EQ(link.LinkPLItems.at(3, 3).Row, 4);
  ASSERT_EQ(box.messages.size(), 1u);
  EXPECT_EQ(box.messages[0].text,
            "The link associated with \"Gone\" has been modified. Please check to ensure all links are correct.");
}

TEST(WizardLinks, Conditions) {
  struct Case {
    LinkConditionScreen screen;
    // One text for each condition line: three of key and value, then the period key with its
    // range.
    std::array<std::string, 4> texts;
  } cases[] = {
      {{{"CompanyID", "", "", "PeriodNum"}, {"10", "", ""}, "1", "12"}, {"CompanyID=10", "None", "None", "PeriodNum=1to12"}},
      {{{"CompanyID", "", "", ""}, {"", "7", ""}, "", ""}, {"CompanyID=", "=7", "None", "=to"}},
  };
  // None appears only where key and value are both blank. A key alone gives "CompanyID=", a value
  // alone gives "=7", and a blank period line still gives "=to".
  for (const Case& c : cases) {
    EXPECT_EQ(Build_Link_Conditions(c.screen), c.texts);
  }
  // Reading the texts back does not restore every screen: the 7 of "=7" is lost because its key is
  // empty.
  const LinkConditionScreen back = Display_Link_Conditions({"CompanyID=10", "None", "=7", "=to"});
  EXPECT_EQ(back.KeyCode[0], "CompanyID");
  EXPECT_EQ(back.MatchCase[0], "10");
  EXPECT_EQ(back.KeyCode[1], "");
  EXPECT_EQ(back.MatchCase[2], "");  // "=" at the first position does not split
  // The blank bounds of "=to" come back as "0", not as empty text.
  EXPECT_EQ(back.StartYr, "0");
  EXPECT_EQ(back.EndPeriod, "0");
  const LinkConditionScreen period = Display_Link_Conditions({"None", "None", "None", "PeriodNum=1to12"});
  EXPECT_EQ(period.KeyCode[3], "PeriodNum");
  EXPECT_EQ(period.StartYr, "1");
  EXPECT_EQ(period.EndPeriod, "12");

  struct Check {
    LinkConditionScreen screen;
    std::string file_type;
    // 0 lets the conditions pass, 1 refuses a key and value line, 2 refuses the period line.
    int16_t result;
    const char* text;
  } checks[] = {
      {{{"", "", "", "P"}, {"", "", ""}, "1", "2"}, "*.xls", 0, nullptr},
      {{{"CompanyID", "", "", "P"}, {"", "", ""}, "1", "2"}, "*.mdb", 1, "Invalid code conditions"},
      {{{"CompanyID", "", "", ""}, {"10", "", ""}, "1", "2"}, "*.mdb", 2, "Invalid Year conditions"},
      {{{"CompanyID", "", "", "P"}, {"10", "", ""}, "5", "2"}, "*.mdb", 2, "Invalid Year conditions"},
      {{{"CompanyID", "", "", "P"}, {"10", "", ""}, "", ""}, "*.mdb", 0, nullptr},
  };
  // The first case passes with no code condition because of its *.xls type. For *.mdb a key
  // without a value gives 1; a range without a period key, or one running from 5 to 2, gives 2; a
  // period key with both bounds blank passes.
  for (const Check& c : checks) {
    ScriptedPrompter box;
    EXPECT_EQ(Check_Link_Conditions(c.screen, c.file_type), c.result);
    ASSERT_EQ(box.messages.size(), c.text ? 1u : 0u);
    if (c.text) {
      EXPECT_EQ(box.messages[0].text, c.text);
    }
  }
  // In years a start before 1900 is refused.
  const Check years[] = {
      {{{"CompanyID", "", "", "Yr"}, {"10", "", ""}, "1899", "2003"}, "*.mdb", 2, "Invalid Year conditions"},
      {{{"CompanyID", "", "", "Yr"}, {"10", "", ""}, "2001", "2003"}, "*.mdb", 0, nullptr},
  };
  for (const Check& c : years) {
    ScriptedPrompter box;
    EXPECT_EQ(Check_Link_Conditions(c.screen, c.file_type, true), c.result);
    ASSERT_EQ(box.messages.size(), c.text ? 1u : 0u);
    if (c.text) {
      EXPECT_EQ(box.messages[0].text, c.text);
    }
  }
}

// Supplies table and column names for checking identifiers. It returns the same columns for any
// table name, so a wrong table can only be caught through tables().
class CatalogueOnly : public SourceConnection {
 public:
  std::vector<std::string> tables() override { return {"Results"}; }
  std::vector<std::string> columns(const std::string&) override {
    return {"CompanyID", "Division", "PeriodNum", "Period"};
  }
  std::string identifier_quote() override { return "\""; }
  SourceRows query(const std::string&, const std::vector<Cell>&, int) override { return {}; }
};

TEST(WizardLinks, KeyFieldQueries) {
  CatalogueOnly source;
  SourceCatalogue catalogue(source);
  LinkState link = listed_link("AUS");
  LinkConditionScreen s{{"Division", "CompanyID", "", ""}, {"North", "10", ""}, "", ""};
  // With no table nominated there is nothing to query yet, which counts as skipped; an unknown
  // field or table is refused instead.
  EXPECT_EQ(Key_Field_Query(0, "Division", s, link, catalogue).Status, QueryStatus::Skipped);  // no table
  link.LinkSources[kLinkBS].TableName = "Results";
  struct Case {
    int row;
    std::string field;
    // A row is narrowed by the conditions above it: row 0 by none, row 1 by Division, PeriodNum in
    // row 3 by both. Period in that same row is listed without conditions or ordering.
    std::string sql;
    // Values are bound in the order of the question marks. "North" stays text, while "10" is bound
    // as the number 10.
    std::vector<Cell> params;
  } cases[] = {
      {0, "Division", "SELECT DISTINCT \"Division\" FROM \"Results\"", {}},
      {1, "CompanyID", "SELECT DISTINCT \"CompanyID\" FROM \"Results\" WHERE \"Division\" = ?", {Cell("North")}},
      {3, "PeriodNum",
       "SELECT \"PeriodNum\" FROM \"Results\" WHERE \"Division\" = ? And \"CompanyID\" = ? ORDER BY \"PeriodNum\"",
       {Cell("North"), Cell(10.0)}},
      {3, "Period", "SELECT DISTINCT \"Period\" FROM \"Results\"", {}},
  };
  for (const Case& c : cases) {
    const BuiltQuery q = Key_Field_Query(c.row, c.field, s, link, catalogue);
    EXPECT_EQ(q.Status, QueryStatus::Built);
    EXPECT_EQ(q.Sql, c.sql);
    EXPECT_EQ(q.Params, c.params);
  }
  s.MatchCase[1] = "";  // an empty condition 2 is left out
  EXPECT_EQ(Key_Field_Query(3, "PeriodNum", s, link, catalogue).Sql,
            "SELECT \"PeriodNum\" FROM \"Results\" WHERE \"Division\" = ? ORDER BY \"PeriodNum\"");
  EXPECT_EQ(Key_Field_Query(0, "Nope", s, link, catalogue).Status, QueryStatus::Refused);
  // The link library's wizard queries the table its table box shows.
  EXPECT_EQ(Key_Field_Query(0, "Division", s, listed_link("AUS"), catalogue, "Results").Sql,
            "SELECT DISTINCT \"Division\" FROM \"Results\"");
  EXPECT_EQ(Key_Field_Query(0, "Division", s, link, catalogue, "Elsewhere").Status, QueryStatus::Refused);
}

TEST(WizardLinks, WriteOptions) {
  const std::string too_many =
      "Error. Total number of years exceeds the maximum allowable of 44 years. Reduce number of years to add then "
      "try again.";
  struct Case {
    // N is set against L, the linked periods. Append needs N + L within num_col: 40 + 5 = 45 is
    // over 44, 5 + 3 = 8 fits. Overwriting the last period reuses one column, so 40 + 5 - 1 = 44
    // still fits. Overwriting all needs N and L equal.
    int16_t N, L, mode;
    bool accepted;
    // A refused choice leaves count at 0 and the mode at kLinkOverwriteAll, whatever was asked
    // for.
    int16_t count, mode_after;
    std::string text;
    int16_t num_col = 44;
  } cases[] = {
      {40, 5, kLinkAppend, false, 0, kLinkOverwriteAll, too_many},
      {40, 5, kLinkOverwriteLast, true, 44, kLinkOverwriteLast, ""},
      {3, 0, kLinkAppend, false, 0, kLinkOverwriteAll, too_many},
      {3, 0, kLinkOverwriteLast, false, 0, kLinkOverwriteAll, too_many},
      {5, 3, kLinkAppend, true, 8, kLinkAppend, ""},
      {5, 3, kLinkOverwriteAll, false, 0, kLinkOverwriteAll,
       "The current linked data set has different number of periods to that of the data set opened in Quarvex. "
       "This only option is only possible of you have identical sets of data."},
      {3, 3, kLinkOverwriteAll, true, 3, kLinkOverwriteAll, ""},
      // A host of 24 columns.
      {22, 3, kLinkAppend, false, 0, kLinkOverwriteAll,
       "Error. Total number of years exceeds the maximum allowable of 24 years. Reduce number of years to add then "
       "try again.",
       24},
      {22, 3, kLinkOverwriteLast, true, 24, kLinkOverwriteLast, "", 24},
  };
  for (const Case& c : cases) {
    ScriptedPrompter box;
    // Each case gets a fresh state, since the call writes LinkWriteMode into it.
    LinkState link;
    link.NumLinkedPeriods = c.L;
    int16_t count = 0;
    EXPECT_EQ(Choose_Write_Mode(link, c.mode, c.N, c.num_col, count), c.accepted)
        << c.N << " " << c.L << " " << c.mode;
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(link.LinkWriteMode, c.mode_after);
    ASSERT_EQ(box.messages.size(), c.text.empty() ? 0u : 1u);
    if (!c.text.empty()) {
      EXPECT_EQ(box.messages[0].text, c.text);
    }
  }
}

}  // namespace
}  // namespace qv

/*
 * Checks that links survive a round trip through a real working database: a template is added,
 * saved, read back into a fresh link state and compared. It is then saved again with fewer
 * entries, to show that stale rows disappear, and finally deleted. The steps share one database
 * and one template, so each relies on the rows left by the one before.
 */
#include "link_templates.h"

#include <gtest/gtest.h>

#include "data_sources.h"
#include "database_schema.h"
#include "database.h"
#include "link_items.h"
#include "test_dir.h"
#include "wizard_links.h"
#include "working_db_schema.h"

namespace qv {
namespace {

// The member order matters: path is built from dir, and the constructor then creates the database
// at that path.
struct TemplateDb {
  testing::TestDir dir;
  std::string path = dir.file("work.mdb");
  TemplateDb() { create_working_database(path, working_db::tables()); }
  Database open() { return Database::open(path); }
};

// Builds two balance sheet items, item 1 with three entries and item 2 with one entry and a sign
// flag. The tables must be dimensioned and the item lists loaded before links are added.
LinkState linked(const std::string& country) {
  LinkState link;
  Dimension_Link_Tables(link, country);
  Load_All_Item_Lists(link, country);
  link.LinkSources[kLinkBS].TableName = "Balances";
  Update_Item_Links(link, kLinkBS, {{"Cash", 1}, {"Bank", 2}, {"Petty", 3}}, 1);
  Update_Item_Links(link, kLinkBS, {{"O'Neil", 4}}, 2);
  Set_Item_Sign(link, kLinkBS, 2, 1);
  Update_Item_Links(link, kLinkPL, {{"Sales", 1}}, 3);  // no P&L table: not stored
  return link;
}

// Leaves the user ID, start column and sheet number unset, so the test can check the values stored
// in their place.
TemplateSource source() {
  TemplateSource s;
  s.Path = "/data/source.db";
  s.FileType = "*.mdb";
  s.DSN = "QvLinkFixture";
  s.Conditions = {"CompanyID=10", "None", "None", "PeriodNum=1to3"};
  return s;
}

TEST(LinkTemplates, SaveLoadAndRewrite) {
  TemplateDb w;
  StoreSession session(w.path, StoreSession::Mode::Connection);
  Database db = w.open();
  const int32_t id = Add_New_Template(session, "O'Neil's", "AUS");
  ASSERT_GT(id, 0);
  LinkState link = linked("AUS");
  // The name is given in another case than when it was added, and its apostrophes would break a
  // query that did not quote them.
  ASSERT_TRUE(Save_Template(session, "o'neil's", "AUS", source(), link));
  EXPECT_FALSE(Save_Template(session, "O'Neil's", "US", source(), link));  // other country: no row

  RecordSet row = db.snapshot("SELECT * FROM LinkedTableName");
  EXPECT_EQ(row.field("FileType"), Cell("*.mdb"));
  EXPECT_EQ(row.field("UID"), Cell("None"));
  EXPECT_EQ(row.field("PWD"), Cell("None"));
  EXPECT_EQ(row.field("Cond1"), Cell("CompanyID=10"));
  EXPECT_EQ(row.field("Cond4"), Cell("PeriodNum=1to3"));
  EXPECT_EQ(row.field("StartCol"), Cell("B"));
  EXPECT_EQ(row.field("SheetNum").number(), 1);
  // Two items have entries under a named table, giving two LinkedData rows; their 3 + 1 entries
  // give four LinkedItem rows.
  EXPECT_EQ(db.snapshot("SELECT * FROM LinkedData").record_count(), 2);
  EXPECT_EQ(db.snapshot("SELECT * FROM LinkedItem").record_count(), 4);

  // Reopened: equal links and flags.
  LinkState back;
  Dimension_Link_Tables(back, "AUS");
  Load_All_Item_Lists(back, "AUS");
  const auto t = Read_Template(session, "O'NEIL'S", "AUS");
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->Source.Conditions, source().Conditions);
  EXPECT_EQ(Load_Linked_Table_Names(session, t->TemplateID, back, "AUS"), (std::vector<int16_t>{kLinkBS}));
  Load_Linked_Details(session, t->TemplateID, back, "AUS");
  // Item 1's three entries occupy columns 2 to 4, so this covers their order as well as their
  // content.
  for (int c = 2; c <= 4; ++c) EXPECT_EQ(back.LinkBSItems.at(1, c), link.LinkBSItems.at(1, c));
  EXPECT_EQ(back.LinkBSItems.at(2, 2), (LinkEntry{"O'Neil", 4}));
  EXPECT_EQ(back.SignBSArr[2], 1);
  EXPECT_EQ(back.SignBSArr[1], 0);

  // Fewer entries and a removed link leave no surplus rows.
  Remove_Source_Entry(link.LinkBSItems, "Bank");
  Remove_Source_Entry(link.LinkBSItems, "O'Neil");
  ASSERT_TRUE(Save_Template(session, "O'Neil's", "AUS", source(), link));
  // Item 2 lost its only entry and so its row; item 1 keeps Cash and Petty, which leaves one item
  // row and two entry rows.
  EXPECT_EQ(db.snapshot("SELECT * FROM LinkedData").record_count(), 1);
  EXPECT_EQ(db.snapshot("SELECT * FROM LinkedItem").record_count(), 2);

  EXPECT_TRUE(Template_Names(session, "US").empty());
  EXPECT_EQ(Template_Names(session, "AUS"), (std::vector<std::string>{"O'Neil's"}));
  Delete_Template_Details(session, id);
  for (const char* table : {"LinkedTableName", "LinkedData", "LinkedItem"})
    EXPECT_EQ(db.snapshot(std::string("SELECT * FROM ") + table).record_count(), 0) << table;
}

}  // namespace
}  // namespace qv

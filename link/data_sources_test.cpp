/*
 * Checks the wizard's source list, driver look-ups, file masks, step captions and template
 * look-up, and the ODBC connection beneath them. The list test passes no driver manager of its
 * own, so it and the connection tests need the QvLinkFixture sources registered with the ODBC
 * driver manager of the machine. The template test instead builds its own working database in a
 * test directory. Each test makes its own state, so they can run in any order.
 */
#include "data_sources.h"

#include <gtest/gtest.h>

#include "database_schema.h"
#include "link_template_rows.h"
#include "database.h"
#include "odbc_connection.h"
#include "test_dir.h"
#include "working_db_schema.h"

namespace qv {
namespace {

// The whole list is compared in order, so an extra data source registered on the machine makes
// this fail as surely as a missing one.
TEST(DataSources, FixtureListInDriverManagerOrder) {
  LinkState link;
  List_Data_Sources(link);
  const std::vector<DataSourceEntry> expected = {
      {"QvLinkFixture", "SQLite3"},
      {"QvLinkFixtureWithAVeryLongNameOfFortyChr", "SQLite3"},
      {"QvLinkSecond", "SQLite3"},
      {kWorkbookSourceName, kWorkbookDriver},
  };
  EXPECT_EQ(link.DataSourceList, expected);
  EXPECT_EQ(link.NumDataSources, 4);
  // Two expected entries precede QvLinkSecond with the same driver; the first is the answer, and
  // the lower case shows that case is ignored.
  EXPECT_EQ(Get_DSN_Of_Driver(link, "sqlite3"), "QvLinkFixture");
  EXPECT_EQ(Get_Driver_Of_DSN(link, "QVLINKSECOND"), "SQLite3");
  EXPECT_EQ(Get_Driver_Of_DSN(link, "Nothing"), "");
  EXPECT_EQ(Get_DSN_Of_Driver(link, "Other"), "");
}

TEST(DataSources, FileTypeOfDriver) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "*.*"},
      {"sql server", "*.*"},
      {"microsoft dbase driver (*.dbf)", "*.dbf"},
      {"microsoft excel driver (*.xls)", "*.xls"},
      {"microsof foxpro driver (*.dbf)", "*.dbf"},
      {"microsoft access driver (*.mdb)", "*.mdb"},
      {"microsoft paradox driver (*.db)", "*.db"},
      {"microsoft odbc for oracle", "*.*"},
      {"SQLite3", "*.mdb"},
      {"sqlite3", "*.mdb"},
      {"SQLite", "*.mdb"},
      {"/x/libsqlite3odbc.so", "*.mdb"},
      {"/x/libsqliteodbc-0.99.so", "*.mdb"},
      {kWorkbookDriver, "*.xls"},
      {"Other", ""},
  };
  // The driver is streamed into the message because the loop would otherwise not tell which row
  // failed.
  for (auto [driver, mask] : cases) EXPECT_EQ(Get_File_Type_Of_Driver(driver), mask) << driver;
}

// Two rows share a name and differ only in country, so the look-up has to use both. The expected
// IDs follow the order of insertion: 1 for Plain, then 2 and 3.
TEST(DataSources, TemplateIdByNameAndCountry) {
  testing::TestDir dir;
  const std::string path = dir.file("work.db");
  create_working_database(path, working_db::tables());
  StoreSession session(path, StoreSession::Mode::Connection);
  Database db = Database::open(path);
  db.execute("INSERT INTO LinkedTableName (TemplateName, Country) VALUES (?, ?)", {"Plain", "AUS"});
  db.execute("INSERT INTO LinkedTableName (TemplateName, Country) VALUES (?, ?)", {"O'Neil's", "AUS"});
  db.execute("INSERT INTO LinkedTableName (TemplateName, Country) VALUES (?, ?)", {"O'Neil's", "US"});
  EXPECT_EQ(Get_Template_ID(session, "O'Neil's", "AUS"), 2);
  EXPECT_EQ(Get_Template_ID(session, "O'Neil's", "US"), 3);
  // Plain exists for AUS only; 0 stands for no match.
  EXPECT_EQ(Get_Template_ID(session, "Plain", "US"), 0);
  // The quotes in this name must be compared as plain text. No row bears the name, so the result
  // is 0.
  EXPECT_EQ(Get_Template_ID(session, "x' OR ''='", "AUS"), 0);
}

TEST(DataSources, WizardSteps) {
  LinkState link;
  EXPECT_EQ(Set_Wizard_Step(link, 1)->Caption, "Co&nnect");
  EXPECT_EQ(Set_Wizard_Step(link, 2)->Tooltip, "Link to the external data source");
  EXPECT_EQ(Set_Wizard_Step(link, 3)->Caption, "&Finish");
  EXPECT_EQ(link.ConnectStage, 3);
  // Step 7 has no caption but is still recorded, as the next check shows.
  EXPECT_FALSE(Set_Wizard_Step(link, 7).has_value());
  EXPECT_EQ(link.ConnectStage, 7);
}

TEST(OdbcConnection, CatalogueOfTheFixture) {
  auto c = OdbcConnection::connect("QvLinkFixture", "", "");
  auto tables = c->tables();
  // Sorted so that the order in which the driver reports tables does not matter. The columns below
  // are not sorted, so their order is checked too.
  std::sort(tables.begin(), tables.end());
  EXPECT_EQ(tables, (std::vector<std::string>{"Balances", "Results"}));
  EXPECT_EQ(c->columns("Results"),
            (std::vector<std::string>{"CompanyID", "Division", "PeriodNum", "Yr", "Mths", "Sales", "OthInc"}));
  EXPECT_EQ(c->identifier_quote(), "\"");
  // The two values fill the question marks in order, and the literal NULL column is there to show
  // that a null arrives as an empty cell.
  const SourceRows rows = c->query("SELECT \"Yr\", \"Sales\", NULL FROM \"Results\" WHERE \"CompanyID\" = ? And "
                                   "\"Division\" = ? ORDER BY \"PeriodNum\"",
                                   {Cell(10.0), Cell("North")}, 10);
  // ASSERT rather than EXPECT, because the lines below index the first row.
  ASSERT_EQ(rows.Rows.size(), 3u);
  // Yr comes back as text and Sales as a number, so the cell keeps the kind of value the source
  // delivers.
  EXPECT_EQ(rows.Rows[0][0], Cell("2001"));
  EXPECT_EQ(rows.Rows[0][1], Cell(1000.4));
  EXPECT_TRUE(rows.Rows[0][2].is_empty());
}

TEST(OdbcConnection, FailuresCarryDiagnostics) {
  auto c = OdbcConnection::connect("QvLinkFixture", "", "");
  // A try block instead of EXPECT_THROW, since the diagnostics inside the error are examined.
  try {
    c->query("SELECT Nothing FROM Nowhere", {}, 10);
    // Reached only when the query does not throw; without it the test would then pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const SourceError& e) {
    ASSERT_FALSE(e.diagnostics().empty());
    EXPECT_FALSE(e.diagnostics()[0].Text.empty());
  }
  // An unknown source is reported by an exception, not by a null connection.
  EXPECT_THROW(OdbcConnection::connect("NoSuchSource", "", ""), SourceError);
}

}  // namespace
}  // namespace qv

/*
 * Runs the last-used record and the list of known databases against a real file created for each
 * test. The fixture's helpers and the calls under test take the path and open the file themselves,
 * so one step sees another's work only through what was stored. Rows go in by direct SQL where a
 * test needs a particular state, such as a second PathTable row.
 */
#include <gtest/gtest.h>

#include "database.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "recording_notifier.h"
#include "test_dir.h"

namespace {

using qv::Cell;
using qv::Database;

// A names database as shipped: PathTable and NameTable with plain text
// columns, compared exactly unless a statement says otherwise.
class NamesDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Database db = Database::create(path_);
    db.execute("CREATE TABLE PathTable (dbPath TEXT, dbName TEXT)");
    db.execute("CREATE TABLE NameTable (DBName TEXT, DBPath TEXT)");
    db.execute("CREATE TABLE TblYear (Yr TEXT)");
  }

  void add_name(const std::string& name, const std::string& folder) {
    Database::open(path_).execute("INSERT INTO NameTable (DBName, DBPath) VALUES (?, ?)", {Cell(name), Cell(folder)});
  }
  // Every NameTable row as "name|folder", in stored order.
  std::vector<std::string> names() {
    std::vector<std::string> rows;
    Database db = Database::open(path_);
    // The rowid goes in front, as in "2:BETA|/DATA/", so that rows with equal name and folder can
    // be told apart.
    for (auto rs = db.snapshot("SELECT rowid, * FROM NameTable ORDER BY rowid"); !rs.eof(); rs.move_next())
      rows.push_back(std::to_string(static_cast<int>(rs.field("rowid").number())) + ":" + rs.field("DBName").text() +
                     "|" + rs.field("DBPath").text());
    return rows;
  }
  std::pair<std::string, std::string> last_used() {
    // Starting from "unset" shows that both texts are written even when the result is empty.
    std::string p = "unset", n = "unset";
    qv::QuarvelGenFunc().Get_Default_DBase_Path(path_, p, n);
    return {p, n};
  }

  qv::testing::TestDir dir_;
  // Built from dir_, so it must stay declared after it.
  std::string path_ = dir_.file("DBNames.mdb");
  qv::testing::RecordingNotifier boxes_;
  qv::QuarvelDBase dbase_;
};

TEST_F(NamesDatabaseTest, LastDatabaseUsedIsKeptInTheFirstPathTableRow) {
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(last_used(), Pair("", ""));  // empty table

  dbase_.Update_Last_DBase_Details(path_, "/data/", "demo");  // adds the missing row
  EXPECT_EQ(last_used(), Pair("/data/", "demo"));

  // This row gets rowid 2, so the demo row still comes first in rowid order.
  Database::open(path_).execute("INSERT INTO PathTable VALUES ('/other/', 'second')");
  dbase_.Update_Last_DBase_Details(path_, "/home/o'neil/", "O'Neil's");  // the first row only
  EXPECT_EQ(last_used(), Pair("/home/o'neil/", "O'Neil's"));
  {
    Database db = Database::open(path_);
    EXPECT_EQ(db.snapshot("SELECT * FROM PathTable").record_count(), 2);
    EXPECT_EQ(db.snapshot("SELECT * FROM PathTable WHERE dbName = 'second'").record_count(), 1);
    db.execute("UPDATE PathTable SET dbPath = NULL WHERE rowid = 1");
  }
  EXPECT_EQ(last_used(), Pair("", "O'Neil's"));  // a null reads as the empty text

  // Opening an absent file must fail, not create it.
  std::string p, n;
  EXPECT_THROW(qv::QuarvelGenFunc().Get_Default_DBase_Path(dir_.file("missing.mdb"), p, n), qv::QvError);
}

TEST_F(NamesDatabaseTest, KnownDatabasesAreFoundWithoutRegardToCase) {
  add_name("DEMODB2", "/HOME/ANALYST/");
  add_name("O'NEIL", "/HOME/O'NEIL/");
  struct Case {
    std::string name, folder;
    qv::VbBool found;
  };
  // Stored names are in capitals, so the small-letter hits prove that case is ignored. The last
  // text, pasted between quotes, would read 'x' OR ''='' and match every row; as a bound value it
  // matches none.
  const std::vector<Case> cases = {
      {"demodb2", "/home/analyst/", qv::kTrue}, {"DemoDB2", "/HOME/ANALYST/", qv::kTrue},
      {"demodb2", "/home/other/", qv::kFalse},  // the folder counts too
      {"demodb", "/home/analyst/", qv::kFalse}, {"o'neil", "/home/o'neil/", qv::kTrue},
      {"x' OR ''='", "x' OR ''='", qv::kFalse},
  };
  for (const Case& c : cases) EXPECT_EQ(dbase_.DBaseExist(path_, c.name, c.folder), c.found) << c.name;
}

TEST_F(NamesDatabaseTest, DeletionRemovesTheFirstMatchingRowOnly) {
  add_name("ALPHA", "/DATA/");
  add_name("BETA", "/DATA/");
  add_name("ALPHA", "/DATA/");
  const auto all = names();

  // DBaseExist answers false, so the deletion returns before reaching its message box.
  dbase_.Delete_DBase_From_NameTable(path_, "gamma", "/data/");  // unknown: nothing shown, nothing changed
  dbase_.Delete_DBase_From_NameTable(path_, "x' OR ''='", "x' OR ''='");
  EXPECT_EQ(names(), all);

  dbase_.Delete_DBase_From_NameTable(path_, "alpha", "/data/");
  // Row 1 is gone, while its equal, row 3, stays.
  EXPECT_EQ(names(), (std::vector<std::string>{"2:BETA|/DATA/", "3:ALPHA|/DATA/"}));
  EXPECT_TRUE(boxes_.shown.empty());
}

}  // namespace

#include "database.h"

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <gtest/gtest.h>

#include "qv_error.h"
#include "test_dir.h"

namespace {

using qv::Cell;
using qv::Database;

// True when this process holds a descriptor on the file.
bool held_open(const std::string& path) {
  const auto target = std::filesystem::canonical(path);
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    auto link = std::filesystem::read_symlink(entry.path(), ec);
    if (!ec && link == target) return true;
  }
  return false;
}

int engine_error(const std::function<void()>& f) {
  try {
    f();
  } catch (const qv::QvError& e) {
    return e.number();
  }
  return 0;
}

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.file("work.mdb");
    Database db = Database::create(path_);
    db.execute("CREATE TABLE Company (CCode INTEGER PRIMARY KEY AUTOINCREMENT, ComName TEXT(50), Country TEXT(10), "
               "NumYrs SHORT, Amount LONG, Rate SINGLE, Flag BIT)");
  }
  qv::testing::TestDir dir_;
  std::string path_;
};

TEST_F(DatabaseTest, OpenFailsForMissingAndNonDatabaseFiles) {
  EXPECT_EQ(engine_error([&] { Database::open(dir_.file("missing.mdb")); }), qv::kEngine);
  EXPECT_FALSE(std::filesystem::exists(dir_.file("missing.mdb")));  // never created
  std::ofstream(dir_.file("notes.txt")) << "this is a plain text file, not a database\n";
  EXPECT_EQ(engine_error([&] { Database::open(dir_.file("notes.txt")); }), qv::kEngine);
  std::ofstream(dir_.file("empty.mdb")).close();
  EXPECT_EQ(engine_error([&] { Database::open(dir_.file("empty.mdb")); }), qv::kEngine);
}

TEST_F(DatabaseTest, CreateFailsOverAnExistingFile) {
  EXPECT_EQ(engine_error([&] { Database::create(path_); }), qv::kEngine);
  Database db = Database::open(path_);  // still intact
  EXPECT_EQ(db.snapshot("SELECT * FROM Company").record_count(), 0);
}

TEST_F(DatabaseTest, UpdatableRowSetRoundTrip) {
  {
    Database db = Database::open(path_);
    auto rs = db.dynaset("Company", "ORDER BY CCode");
    EXPECT_EQ(rs.record_count(), 0);
    EXPECT_TRUE(rs.eof());
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
      rs.add_new();
      rs.set_field("ComName", Cell(name));
      rs.set_field("amount", Cell(1234.5));  // field names ignore case; converted to the field's type
      rs.set_field("NumYrs", Cell("3"));
      rs.set_field("Flag", Cell(int16_t{-1}));
      rs.update();
    }
  }
  {
    Database db = Database::open(path_);
    auto rs = db.dynaset("Company", "WHERE Amount = ? ORDER BY ComName DESC", {Cell(int32_t{1234})});
    ASSERT_EQ(rs.record_count(), 3);
    EXPECT_EQ(rs.field("ComName").text(), "Gamma");
    EXPECT_EQ(rs.field("NumYrs"), Cell(int16_t{3}));
    EXPECT_EQ(rs.field("Flag"), Cell(true));
    EXPECT_TRUE(rs.field("Rate").is_null());  // never written
    rs.edit();
    rs.set_field("ComName", Cell("Gamma Two"));
    rs.update();
    rs.move_next();
    rs.delete_current();  // Beta
    rs.move_next();
    EXPECT_EQ(rs.field("ComName").text(), "Alpha");
    rs.move_next();
    EXPECT_TRUE(rs.eof());
  }
  Database db = Database::open(path_);
  auto rs = db.snapshot("SELECT ComName FROM Company ORDER BY CCode");
  ASSERT_EQ(rs.record_count(), 2);
  EXPECT_EQ(rs.field("ComName").text(), "Alpha");
  rs.move_next();
  EXPECT_EQ(rs.field("ComName").text(), "Gamma Two");
  EXPECT_EQ(engine_error([&] { rs.edit(); }), qv::kEngine);  // snapshots are read-only
}

TEST_F(DatabaseTest, FailedWriteInsideTransactionLeavesFileUnchanged) {
  {
    Database db = Database::open(path_);
    db.execute("INSERT INTO Company (ComName, Amount) VALUES (?, ?)", {Cell("Alpha"), Cell(int32_t{10})});
  }
  {
    Database db = Database::open(path_);
    EXPECT_THROW(
        {
          qv::Transaction tx(db);
          auto rs = db.dynaset("Company");
          rs.edit();
          rs.set_field("Amount", Cell(int32_t{99}));
          rs.update();
          rs.add_new();
          rs.set_field("Amount", Cell("not a number"));  // fails the store
          rs.update();
          tx.commit();
        },
        qv::QvError);
  }
  Database db = Database::open(path_);
  auto rs = db.snapshot("SELECT * FROM Company");
  ASSERT_EQ(rs.record_count(), 1);
  EXPECT_EQ(rs.field("Amount"), Cell(int32_t{10}));
}

TEST_F(DatabaseTest, NothingHoldsTheFileAfterACall) {
  {
    Database db = Database::open(path_);
    auto rs = db.snapshot("SELECT * FROM Company");
    EXPECT_TRUE(held_open(path_));
  }
  EXPECT_FALSE(held_open(path_));
  EXPECT_EQ(engine_error([&] { Database::open(path_).execute("SELECT nonsense FROM Nowhere"); }), qv::kEngine);
  EXPECT_FALSE(held_open(path_));
  std::filesystem::remove(path_);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(DatabaseTest, ApostropheIsStoredAndFoundCaseInsensitively) {
  {
    Database db = Database::open(path_);
    db.execute("INSERT INTO Company (ComName, Country) VALUES (?, ?)", {Cell("O'Brien's Holdings"), Cell("AUS")});
  }
  Database db = Database::open(path_);
  auto rs = db.snapshot("SELECT CCode FROM Company WHERE ComName = ? COLLATE NOCASE AND Country = ?",
                        {Cell("o'brien's holdings"), Cell("AUS")});
  ASSERT_EQ(rs.record_count(), 1);
  EXPECT_EQ(rs.field("CCode"), Cell(int32_t{1}));
}

TEST_F(DatabaseTest, TableNamesIncludeSystemTables) {
  Database db = Database::open(path_);
  auto names = db.table_names();
  EXPECT_NE(std::find(names.begin(), names.end(), "Company"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "sqlite_master"), names.end());
}

}  // namespace

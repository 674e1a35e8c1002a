#include "database.h"

#include <dirent.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fstream>
#include <gtest/gtest.h>

#include "qv_error.h"
#include "shared_connections.h"
#include "test_dir.h"

namespace {

using qv::Cell;
using qv::Database;
using qv::testing::file_bytes;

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

std::string engine_text(const std::function<void()>& f) {
  try {
    f();
  } catch (const qv::QvError& e) {
    return e.what();
  }
  return "";
}

TEST_F(DatabaseTest, RandomBytesAndEmptyFilesAreUnrecognised) {
  std::mt19937 gen(7);
  std::string noise(8192, '\0');
  for (char& c : noise) c = static_cast<char>(gen());
  std::ofstream(dir_.file("noise.mdb"), std::ios::binary) << noise;
  std::ofstream(dir_.file("empty.mdb")).close();
  for (const char* name : {"noise.mdb", "empty.mdb"}) {
    const std::string path = dir_.file(name);
    EXPECT_EQ(engine_text([&] { Database::open(path); }), "Unrecognized database format '" + path + "'.") << name;
  }
}

// A save killed in the middle of its commit leaves a journal that the next
// open must roll back. Without write access that cannot be done: the file is
// sound, so the analyst is told why it cannot be opened, not that it is
// unrecognised, and nothing is touched until access is back.
TEST_F(DatabaseTest, JournalThatCannotBeRolledBackIsReportedAndKept) {
  {
    Database db = Database::open(path_);
    db.execute("CREATE TABLE Big (Id INTEGER PRIMARY KEY, Amount LONG, Pad TEXT)");
    qv::Transaction t(db);
    for (int i = 1; i <= 3000; ++i)
      db.execute("INSERT INTO Big (Id, Amount, Pad) VALUES (?, ?, ?)", {Cell(int32_t{i}), Cell(int32_t{1}),
                                                                         Cell(std::string(200, 'x'))});
    t.commit();
  }
  // The interrupted save: changed pages spilled into the file, no commit.
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA cache_size = 4; BEGIN; UPDATE Big SET Amount = 2, Pad = Pad || 'y';", nullptr, nullptr,
                 nullptr);
    _exit(0);
  }
  int status = 0;
  waitpid(writer, &status, 0);
  const std::string journal = path_ + "-journal";
  ASSERT_TRUE(std::filesystem::exists(journal));
  const std::string file_before = file_bytes(path_);
  const std::string journal_before = file_bytes(journal);

  std::string message;
  if (geteuid() == 0) {
    // Permissions do not bind the superuser: open as an unprivileged user,
    // for whom the folder, the file and the journal are read-only.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
      close(fds[0]);
      std::string text = "setuid failed";
      if (setgid(65534) == 0 && setuid(65534) == 0) text = engine_text([&] { Database::open(path_); });
      if (write(fds[1], text.data(), text.size()) < 0) _exit(2);
      _exit(0);
    }
    close(fds[1]);
    char buffer[1024];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) message.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    waitpid(reader, &status, 0);
  } else {
    chmod(path_.c_str(), 0444);
    chmod(journal.c_str(), 0444);
    chmod(dir_.path().c_str(), 0555);
    message = engine_text([&] { Database::open(path_); });
    chmod(dir_.path().c_str(), 0755);
    chmod(path_.c_str(), 0644);
    chmod(journal.c_str(), 0644);
  }
  EXPECT_NE(message.find("'" + path_ + "'"), std::string::npos) << message;
  EXPECT_NE(message.find("readonly"), std::string::npos) << message;
  EXPECT_NE(message.find("not changed"), std::string::npos) << message;
  EXPECT_EQ(message.find("Unrecognized database format"), std::string::npos) << message;
  EXPECT_TRUE(file_bytes(path_) == file_before);
  EXPECT_TRUE(file_bytes(journal) == journal_before);

  // With write access the open rolls the interrupted save back.
  Database db = Database::open(path_);
  EXPECT_EQ(db.snapshot("SELECT Id FROM Big WHERE Amount = 1 AND length(Pad) = 200").record_count(), 3000);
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

// A field asked for by name, in any order and letter case, whether it is
// there or not: has_field says so, and field() reads the value.
TEST_F(DatabaseTest, AFieldIsFoundByNameInAnyOrderOrIsMissing) {
  {
    Database db = Database::open(path_);
    auto rs = db.dynaset("Company");
    rs.add_new();
    rs.set_field("ComName", Cell("Alpha"));
    rs.set_field("NumYrs", Cell(int16_t{3}));
    rs.update();
  }
  Database db = Database::open(path_);
  auto rs = db.snapshot("SELECT ComName, NumYrs, Rate FROM Company");
  struct Case {
    const char* name;
    std::optional<Cell> value;
  };
  for (const Case& c : {Case{"NumYrs", Cell(int16_t{3})}, Case{"comname", Cell("Alpha")}, Case{"Missing", {}},
                        Case{"Rate", Cell::null()}, Case{"NUMYRS", Cell(int16_t{3})}, Case{"NumYrs", Cell(int16_t{3})},
                        Case{"Rate", Cell::null()}, Case{"Missing", {}}}) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(rs.has_field(c.name), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(rs.field(c.name), *c.value);
    }
  }
  EXPECT_EQ(engine_error([&] { rs.field("Missing"); }), qv::kEngine);
}

// A reader that takes the fields of every row in one order of its own,
// neither the set's nor the same letter case throughout, reads each row's
// own values; a set wider than a few dozen fields as well.
TEST_F(DatabaseTest, EveryRowGivesItsOwnFieldsInTheReadersOrder) {
  Database db = Database::open(path_);
  // Three rows of `fields` fields named as `name` says, field i of row r
  // holding 100 * r + i.
  auto rows = [](int fields, const std::function<std::string(int)>& name) {
    std::string sql;
    for (int r = 0; r < 3; ++r) {
      sql += r == 0 ? "SELECT " : " UNION ALL SELECT ";
      for (int i = 0; i < fields; ++i) sql += (i ? ", " : "") + std::to_string(100 * r + i) + " AS " + name(i);
    }
    return sql;
  };
  struct Case {
    std::string sql;
    std::vector<std::pair<const char*, int>> reads;  // field and its number i
  };
  const Case cases[] = {
      {rows(4, [](int i) { return std::string(1, static_cast<char>('a' + i)); }),
       {{"c", 2}, {"a", 0}, {"D", 3}, {"b", 1}, {"c", 2}}},
      {rows(60, [](int i) { return "f" + std::to_string(i); }),
       {{"f59", 59}, {"F1", 1}, {"f30", 30}, {"f31", 31}, {"f0", 0}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.sql.substr(0, 40));
    auto rs = db.snapshot(k.sql);
    ASSERT_EQ(rs.record_count(), 3);
    for (int r = 0; r < 3; ++r, rs.move_next())
      for (const auto& [name, i] : k.reads) EXPECT_EQ(rs.field(name).number(), 100 * r + i) << r << " " << name;
  }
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

TEST_F(DatabaseTest, ARowSetRunsItsChangesAgainWithNewValues) {
  Database db = Database::open(path_);
  qv::Transaction tx(db);
  auto rs = db.dynaset("Company", "ORDER BY CCode");
  for (int32_t k = 1; k <= 5; ++k) {
    rs.add_new();
    rs.set_field("ComName", Cell("Row " + std::to_string(k)));
    rs.set_field("Amount", Cell(k * 10));
    rs.update();
  }
  // A change the file refuses leaves the set able to go on.
  rs.add_new();
  rs.set_field("ComName", Cell("Refused"));
  rs.set_field("Amount", Cell(int32_t{1}));
  rs.set_field("CCode", Cell(int32_t{1}));  // taken
  EXPECT_EQ(engine_error([&] { rs.update(); }), qv::kEngine);
  rs.cancel_update();
  rs.add_new();  // the same change with a free number
  rs.set_field("ComName", Cell("Row 6"));
  rs.set_field("Amount", Cell(int32_t{60}));
  rs.set_field("CCode", Cell(int32_t{6}));
  rs.update();
  rs.move_first();
  for (int32_t k = 1; k <= 5; ++k) {
    EXPECT_EQ(rs.field("CCode"), Cell(k));  // each added row read back by its own number
    rs.edit();
    if (k % 2) rs.set_field("Amount", Cell(k * 100));
    else rs.set_field("ComName", Cell("Even " + std::to_string(k)));
    rs.update();
    rs.move_next();
  }
  tx.commit();
  auto back = db.snapshot("SELECT ComName, Amount FROM Company ORDER BY CCode");
  const std::vector<std::pair<std::string, int32_t>> want = {
      {"Row 1", 100}, {"Even 2", 20}, {"Row 3", 300}, {"Even 4", 40}, {"Row 5", 500}, {"Row 6", 60}};
  ASSERT_EQ(back.record_count(), 6);
  for (const auto& [name, amount] : want) {
    EXPECT_EQ(back.field("ComName").text(), name);
    EXPECT_EQ(back.field("Amount"), Cell(amount));
    back.move_next();
  }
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

// Counts the rows of Company through a connection of its own, which sees only
// what has been committed.
int committed_rows(const std::string& path) {
  sqlite3* raw = nullptr;
  sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(raw, "SELECT count(*) FROM Company", -1, &st, nullptr);
  int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
  sqlite3_finalize(st);
  sqlite3_close(raw);
  return n;
}

void add_company(const std::string& path, const char* name) {
  Database::open(path).execute("INSERT INTO Company (ComName) VALUES (?)", {Cell(name)});
}

TEST_F(DatabaseTest, NestedTransactionsAreSavepointsOfTheOuterOne) {
  Database db = Database::open(path_);
  {
    qv::Transaction outer(db);
    EXPECT_FALSE(outer.nested());
    db.execute("INSERT INTO Company (ComName) VALUES ('kept')");
    {
      qv::Transaction inner(db);
      EXPECT_TRUE(inner.nested());
      db.execute("INSERT INTO Company (ComName) VALUES ('undone')");
    }  // rolled back to its savepoint only
    {
      qv::Transaction inner(db);
      db.execute("INSERT INTO Company (ComName) VALUES ('inner kept')");
      inner.commit();
    }
    EXPECT_TRUE(db.in_transaction());
    EXPECT_EQ(committed_rows(path_), 0);  // nothing visible before the outer commit
    outer.commit();
  }
  EXPECT_FALSE(db.in_transaction());
  auto rs = db.snapshot("SELECT ComName FROM Company ORDER BY CCode");
  ASSERT_EQ(rs.record_count(), 2);
  EXPECT_EQ(rs.field("ComName"), Cell("kept"));
  rs.move_next();
  EXPECT_EQ(rs.field("ComName"), Cell("inner kept"));
}

TEST_F(DatabaseTest, SharedConnectionServesEveryOpenOfTheSameFileUntilItEnds) {
  {
    qv::SharedConnection shared(path_);
    EXPECT_TRUE(shared.database().is_shared());
    qv::Transaction save(shared.database());
    add_company(path_, "one");  // opens, writes and closes its Database as a member does
    {
      // The same file by another spelling of its path uses the same connection.
      Database again = Database::open(dir_.path().string() + "/./work.mdb");
      EXPECT_TRUE(again.is_shared());
      EXPECT_TRUE(again.in_transaction());
      qv::Transaction store(again);
      EXPECT_TRUE(store.nested());
      again.execute("INSERT INTO Company (ComName) VALUES ('two')");
      store.commit();
      again.close();  // leaves the shared connection open
    }
    EXPECT_TRUE(held_open(path_));
    EXPECT_EQ(committed_rows(path_), 0);
    {
      qv::SharedConnection nested(path_);  // uses the outer one's connection
      EXPECT_TRUE(nested.database().in_transaction());
    }
    EXPECT_EQ(Database::open(path_).snapshot("SELECT * FROM Company").record_count(), 2);
    save.commit();
    EXPECT_EQ(committed_rows(path_), 2);
  }
  EXPECT_FALSE(held_open(path_));
  // Afterwards every open is on its own connection again.
  Database db = Database::open(path_);
  EXPECT_FALSE(db.is_shared());
  EXPECT_FALSE(db.in_transaction());
}

TEST_F(DatabaseTest, UncommittedSharedSaveKeepsNothingAndOtherFilesAreNotShared) {
  const std::string other = dir_.file("other.mdb");
  Database::create(other).execute("CREATE TABLE Company (CCode INTEGER PRIMARY KEY, ComName TEXT(50))");
  {
    qv::SharedConnection shared(path_);
    qv::Transaction save(shared.database());
    add_company(path_, "lost");
    EXPECT_FALSE(Database::open(other).is_shared());
    add_company(other, "kept");  // its own transaction, committed at once
  }
  EXPECT_EQ(committed_rows(path_), 0);
  EXPECT_EQ(committed_rows(other), 1);
  EXPECT_EQ(engine_error([&] { qv::SharedConnection missing(dir_.file("missing.mdb")); }), qv::kEngine);
}

// True when this process holds a descriptor on the file at `path` after it
// was deleted or replaced.
bool held_after_removal(const std::string& path) {
  const std::string gone = std::filesystem::absolute(path).string() + " (deleted)";
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    auto link = std::filesystem::read_symlink(entry.path(), ec);
    if (!ec && link.string() == gone) return true;
  }
  return false;
}

TEST_F(DatabaseTest, KeptConnectionFollowsTheCurrentFileAndLetsTheOldOneGo) {
  const std::string other = dir_.file("other.mdb");
  Database::create(other).execute("CREATE TABLE Company (CCode INTEGER PRIMARY KEY, ComName TEXT(50))");
  qv::KeptConnection kept;
  EXPECT_FALSE(kept.keep(dir_.file("missing.mdb")));  // nothing kept, nothing raised
  EXPECT_FALSE(kept.is_open());
  EXPECT_FALSE(std::filesystem::exists(dir_.file("missing.mdb")));

  ASSERT_TRUE(kept.keep(path_));
  EXPECT_TRUE(held_open(path_));
  sqlite3* handle = Database::open(path_).handle();
  EXPECT_TRUE(Database::open(path_).is_shared());
  EXPECT_FALSE(Database::open(other).is_shared());
  // The same file by another spelling of its path: the same connection.
  ASSERT_TRUE(kept.keep(dir_.path().string() + "/./work.mdb"));
  EXPECT_EQ(Database::open(path_).handle(), handle);

  // Another file becomes the current one: the first is closed.
  ASSERT_TRUE(kept.keep(other));
  EXPECT_EQ(kept.path(), other);
  EXPECT_FALSE(held_open(path_));
  EXPECT_TRUE(held_open(other));
  EXPECT_FALSE(Database::open(path_).is_shared());
  EXPECT_TRUE(Database::open(other).is_shared());

  EXPECT_FALSE(kept.keep(""));  // no current file: nothing held
  EXPECT_FALSE(held_open(other));
  EXPECT_EQ(kept.path(), "");
}

TEST_F(DatabaseTest, KeptConnectionNeverServesAFileThatTookItsPlaceOrWasDeleted) {
  qv::KeptConnection kept;
  ASSERT_TRUE(kept.keep(path_));
  add_company(path_, "old");
  // Another database is moved over the path while the connection is kept.
  const std::string fresh = dir_.file("fresh.mdb");
  {
    Database db = Database::create(fresh);
    db.execute("CREATE TABLE Company (CCode INTEGER PRIMARY KEY, ComName TEXT(50))");
    db.execute("INSERT INTO Company (ComName) VALUES ('new one'), ('new two')");
  }
  std::filesystem::rename(fresh, path_);
  {
    Database db = Database::open(path_);
    EXPECT_FALSE(db.is_shared());  // a connection of its own, on the new file
    EXPECT_EQ(db.snapshot("SELECT * FROM Company").record_count(), 2);
  }
  // Kept again, it follows the new file and lets the replaced one go.
  ASSERT_TRUE(kept.keep(path_));
  EXPECT_FALSE(held_after_removal(path_));
  Database db = Database::open(path_);
  EXPECT_TRUE(db.is_shared());
  EXPECT_EQ(db.snapshot("SELECT * FROM Company").record_count(), 2);
  db.close();

  // Deleted: no open of the path reaches the kept connection, and keeping
  // the path again lets it go.
  std::filesystem::remove(path_);
  EXPECT_EQ(engine_error([&] { Database::open(path_); }), qv::kEngine);
  EXPECT_FALSE(kept.keep(path_));
  EXPECT_FALSE(kept.is_open());
  EXPECT_FALSE(held_after_removal(path_));
}

TEST_F(DatabaseTest, FailedSaveOnTheKeptConnectionLeavesTheFileAsItWas) {
  qv::KeptConnection kept;
  ASSERT_TRUE(kept.keep(path_));
  add_company(path_, "kept");
  try {
    Database db = Database::open(path_);
    qv::Transaction save(db);
    add_company(path_, "lost");
    throw std::runtime_error("a store failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(committed_rows(path_), 1);  // read by a connection of its own
  EXPECT_FALSE(Database::open(path_).in_transaction());
  add_company(path_, "after");  // commits at once again
  EXPECT_EQ(committed_rows(path_), 2);
}

// Statements are prepared once per connection and handed out again for the
// same text; each use starts afresh.
TEST_F(DatabaseTest, StatementRunAgainStartsWithNothingBoundAndHoldsNoLock) {
  Database db = Database::open(path_);
  const std::string insert_sql = "INSERT INTO Company (ComName, Amount) VALUES (?, ?)";
  {
    qv::PreparedStatement insert = db.prepare(insert_sql);
    insert.bind(1, Cell("first"));
    insert.bind(2, Cell(int32_t{5}));
    EXPECT_FALSE(insert.step());
  }
  {
    qv::PreparedStatement insert = db.prepare(insert_sql);
    qv::PreparedStatement twin = db.prepare(insert_sql);  // the same text in use twice at once
    insert.bind(1, Cell("second"));                       // the amount left unbound
    EXPECT_FALSE(insert.step());
    twin.bind(1, Cell("third"));
    twin.bind(2, Cell(int32_t{7}));
    EXPECT_FALSE(twin.step());
  }
  const std::string query_sql = "SELECT ComName, Amount FROM Company ORDER BY CCode";
  {
    qv::PreparedStatement query = db.prepare(query_sql);
    ASSERT_TRUE(query.step());  // left on its first row
  }
  // A statement left in mid-run holds no read lock: another connection
  // can write at once.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(raw, "INSERT INTO Company (ComName) VALUES ('fourth')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);

  qv::PreparedStatement query = db.prepare(query_sql);
  std::vector<Cell> amounts;
  while (query.step()) amounts.push_back(query.column(1));
  EXPECT_EQ(amounts, (std::vector<Cell>{Cell(int32_t{5}), Cell::null(), Cell(int32_t{7}), Cell::null()}));

  // More texts than the connection keeps prepared: the oldest are let go.
  for (int i = 0; i < 600; ++i)
    EXPECT_EQ(db.snapshot("SELECT ? + " + std::to_string(i) + " AS n", {Cell(int32_t{1})}).field("n"),
              Cell(int32_t{i + 1}));
  EXPECT_EQ(db.snapshot(query_sql).record_count(), 4);
}

TEST_F(DatabaseTest, PreparedStatementRunsManyTimesWithNewParameters) {
  Database db = Database::open(path_);
  qv::PreparedStatement insert = db.prepare("INSERT INTO Company (ComName, Amount, NumYrs) VALUES (?, ?, ?)");
  EXPECT_EQ(insert.parameter_count(), 3);
  for (int i = 1; i <= 3; ++i) {
    insert.bind(1, Cell("C" + std::to_string(i)));
    insert.bind(2, Cell(int32_t{i * 10}));
    insert.bind(3, Cell());  // empty binds the null value
    EXPECT_FALSE(insert.step());
    insert.reset();
  }
  qv::PreparedStatement query = db.prepare("SELECT ComName, Amount, NumYrs FROM Company WHERE Amount > ? ORDER BY CCode");
  query.bind(1, Cell(int32_t{10}));
  ASSERT_EQ(query.column_count(), 3);
  EXPECT_EQ(query.column_name(1), "Amount");
  std::vector<Cell> amounts;
  while (query.step()) {
    amounts.push_back(query.column(1));
    EXPECT_TRUE(query.column_is_null(2));
    EXPECT_TRUE(query.column(2).is_null());
  }
  EXPECT_EQ(amounts, (std::vector<Cell>{Cell(int32_t{20}), Cell(int32_t{30})}));
  EXPECT_EQ(engine_error([&] { query.column(3); }), qv::kEngine);
  EXPECT_EQ(engine_error([&] { db.prepare("SELECT nonsense FROM Nowhere"); }), qv::kEngine);
  // A failed run can be reset and run again.
  qv::PreparedStatement bad = db.prepare("INSERT INTO Company (CCode, ComName) VALUES (?, 'x')");
  bad.bind(1, Cell(int32_t{1}));
  EXPECT_EQ(engine_error([&] { bad.step(); }), qv::kEngine);  // CCode 1 exists
  bad.bind(1, Cell(int32_t{99}));
  EXPECT_FALSE(bad.step());
}

}  // namespace

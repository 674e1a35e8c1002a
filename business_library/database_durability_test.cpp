// What a power loss leaves of a database the program writes: the file layer
// of power_loss_vfs.h keeps, after every file operation, what the disk would
// hold, and each such state is opened as the next run of the program would.
// And what a killed run leaves beside a database: only the file's own side
// files reach it.

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

#include "database.h"
#include "database_side_files.h"
#include "io_fault_vfs.h"
#include "number_format.h"
#include "power_loss_vfs.h"
#include "random_kills.h"
#include "shared_connections.h"
#include "test_dir.h"
#include "unprivileged_child.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The number a database state holds, opened as the program's next run
// opens it (rolling back the journal it finds, unless that is set aside as
// another file's); -1 when it cannot be read or fails the engine's check.
int saved_number(const std::string& file) {
  try {
    Database db = Database::open(file);
    if (cell_text(db.snapshot("PRAGMA quick_check").field("quick_check")) != "ok") return -1;
    return cell_to_int32(db.snapshot("SELECT N FROM Saves").field("N"));
  } catch (const QvError&) {
    return -1;
  }
}

class PowerLoss : public ::testing::Test {
 protected:
  PowerLoss() {
    Database db = Database::create(path_);
    db.execute("CREATE TABLE Saves (Id INTEGER PRIMARY KEY, N LONG, Filler TEXT)");
    db.execute("INSERT INTO Saves VALUES (1, 0, ?)", {Cell(std::string(3000, 'x'))});
  }

  // Runs `saves` saves through `save(k)` (which stores k and returns when
  // the save is reported done) and then `close`, and looks, after every
  // file operation, at what a power loss would leave. Returns the first
  // state older than the last save reported (or unreadable), "" if none.
  std::string run(const std::function<void(int)>& save, const std::function<void()>& close, int saves = 6) {
    int reported = 0;
    std::string failure;
    testing::PowerLossVfs* layer = nullptr;
    testing::PowerLossVfs vfs([&] {
      layer->pause(true);
      layer->write_disk_image(folder_, image_);
      const int n = saved_number(image_ + "/work.mdb");
      ++states_;
      if (failure.empty() && (n < reported || n > reported + 1))
        failure = "after save " + std::to_string(reported) + " reported, a power loss leaves " +
                  (n < 0 ? std::string("an unreadable database") : "save " + std::to_string(n));
      layer->pause(false);
    });
    layer = &vfs;
    for (int k = 1; k <= saves; ++k) {
      save(k);
      reported = k;
      flushes_per_save_.push_back(vfs.flushes(folder_));
    }
    close();
    return failure;
  }

  testing::TestDir dir_{testing::TestDir::memory_base()};
  testing::TestDir images_{testing::TestDir::memory_base()};
  std::string folder_ = dir_.path().string();
  std::string path_ = dir_.file("work.mdb");
  std::string image_ = images_.file("image");
  int states_ = 0;
  std::vector<int> flushes_per_save_;  // the flushes of the folder's files counted after each save
};

TEST_F(PowerLoss, NoPowerLossUndoesASaveReportedDone) {
  // The working database's kept connection: every save on it. After each
  // save, while the connection stays open, the file alone holds it.
  std::optional<SharedConnection> kept;
  std::vector<int> alone;  // the save a copy of the file alone holds, after each
  const std::string failure = run(
      [&](int k) {
        if (!kept) kept.emplace(path_);
        Database db = Database::open(path_);
        ASSERT_TRUE(db.is_shared());
        Transaction save(db);
        db.execute("UPDATE Saves SET N = ?", {Cell(int32_t{k})});
        save.commit();
        fs::copy_file(path_, image_ + "-alone", fs::copy_options::overwrite_existing);
        alone.push_back(saved_number(image_ + "-alone"));
      },
      [&] { kept.reset(); });
  EXPECT_EQ(failure, "");
  EXPECT_GT(states_, 20);
  EXPECT_EQ(alone, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Each save flushes its journal twice (its pages, then its header) and
  // the file once; the folder is flushed as the journal goes.
  for (size_t k = 1; k < flushes_per_save_.size(); ++k)
    EXPECT_EQ(flushes_per_save_[k] - flushes_per_save_[k - 1], 3) << "save " << k + 1;
  for (const char* side : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(fs::exists(path_ + side)) << side;
  // The file is marked for the rollback journal: it opens where no side
  // file can be made beside it (a read-only folder or medium).
  std::ifstream in(path_, std::ios::binary);
  char header[20] = {};
  in.read(header, sizeof header);
  EXPECT_EQ(header[18], 1);
  EXPECT_EQ(header[19], 1);
}

TEST_F(PowerLoss, EveryKindOfConnectionKeepsASaveReportedDone) {
  // A command's connection of its own, and a run's connection opened and
  // closed for each save.
  for (const bool run_connection : {false, true}) {
    SCOPED_TRACE(run_connection ? "a run's connection" : "a command's connection");
    const std::string failure = run(
        [&](int k) {
          std::optional<SharedConnection> shared;
          if (run_connection) shared.emplace(path_);
          Database db = Database::open(path_);
          Transaction save(db);
          db.execute("UPDATE Saves SET N = ?", {Cell(int32_t{k})});
          save.commit();
        },
        [] {}, 3);
    EXPECT_EQ(failure, "");
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, "unix"), SQLITE_OK);
    sqlite3_exec(raw, "UPDATE Saves SET N = 0", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
  }
}

TEST_F(PowerLoss, TheModelFindsTheLossOfTheRollbackJournalWithoutAFolderFlush) {
  // The setting the program used before: the journal's deletion is the
  // commit and is not flushed to the folder, so a power loss brings the
  // journal back and the next open rolls a reported save back.
  sqlite3* raw = nullptr;
  const std::string failure = run(
      [&](int k) {
        if (!raw) {
          ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
          sqlite3_exec(raw, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        }
        const std::string sql = "BEGIN IMMEDIATE; UPDATE Saves SET N = " + std::to_string(k) + "; COMMIT";
        ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
      },
      [&] { sqlite3_close(raw); });
  EXPECT_NE(failure, "");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// What an earlier run left beside a database file, and what the next open
// makes of it: the file's own journal or log reaches it, one left by a run
// on another file that has since been put in its place never does.
class SideFiles : public ::testing::Test {
 protected:
  // A file of `rows` rows of the numbers 0, in the rollback journal's way.
  void make(const std::string& file, int rows = 40) {
    Database db = Database::create(file);
    db.execute("CREATE TABLE Saves (Id INTEGER PRIMARY KEY, N LONG, Filler TEXT)");
    Transaction fill(db);
    for (int i = 1; i <= rows; ++i)
      db.execute("INSERT INTO Saves VALUES (?, 0, ?)", {Cell(int32_t{i}), Cell(std::string(900, 'x'))});
    fill.commit();
  }
  // Runs the statements on the file in a process that then dies without
  // committing or closing (a kill): `statements` begin with how the
  // connection is set up.
  // (`close`: the process closes the file before it ends.)
  static void die_after(const std::string& file, const std::string& statements, bool close = false) {
    const pid_t child = ::fork();
    if (child == 0) {
      sqlite3* db = nullptr;
      if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, "unix") != SQLITE_OK) ::_exit(2);
      if (sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ::_exit(3);
      if (close && sqlite3_close(db) != SQLITE_OK) ::_exit(4);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << statements;
  }
  // The program killed half-way through a transaction: with a cache of a
  // page the changed pages go to the file as it runs, the journal that
  // undoes them flushed first.
  void kill_in_a_transaction(const std::string& file, int n) {
    const pid_t child = ::fork();
    if (child == 0) {
      Database db = Database::open(file);
      db.execute("PRAGMA cache_size = 1");
      Transaction save(db);
      db.execute("UPDATE Saves SET N = ?", {Cell(int32_t{n})});
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(hot_journal(file)) << "no journal left to test with";
  }
  // An earlier build's run killed with its saves in the write-ahead log.
  void kill_with_a_log(const std::string& file, int n) {
    die_after(file, "PRAGMA journal_mode = WAL; UPDATE Saves SET N = " + std::to_string(n) + ";");
    ASSERT_TRUE(fs::exists(file + "-wal"));
  }
  static bool hot_journal(const std::string& file) {
    std::ifstream in(file + "-journal", std::ios::binary);
    char first = 0;
    return in.get(first) && first != 0;
  }
  static void commit(const std::string& file, int n) {
    Database db = Database::open(file);
    db.execute("UPDATE Saves SET N = ?", {Cell(int32_t{n})});
  }
  // Every row's number as the program's next open finds it ("7" when they
  // all hold 7), with the engine's check of the whole file.
  static std::string opened(const std::string& file) {
    try {
      Database db = Database::open(file);
      const std::string check = cell_text(db.snapshot("PRAGMA integrity_check").field("integrity_check"));
      RecordSet numbers = db.snapshot("SELECT DISTINCT N FROM Saves");
      std::string out;
      for (; !numbers.eof(); numbers.move_next()) out += (out.empty() ? "" : ",") + cell_text(numbers.field("N"));
      return check == "ok" ? out : out + " (" + check + ")";
    } catch (const QvError& e) {
      return e.what();
    }
  }
  // The change counter of the file's header.
  static uint32_t change_counter(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[28] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    return (uint32_t{header[24]} << 24) | (uint32_t{header[25]} << 16) | (uint32_t{header[26]} << 8) | header[27];
  }
  // Commits until the file's change counter is `counter` (it is no more
  // than that), the last commit storing `n`.
  static void commit_until(const std::string& file, uint32_t counter, int n) {
    while (change_counter(file) + 1 < counter) commit(file, 1000 + static_cast<int>(change_counter(file)));
    commit(file, n);
  }
  // The side files set aside beside the file.
  std::vector<std::string> set_aside(const std::string& side) const {
    return testing::names_beginning(dir_.path(), "work.mdb" + side + ".set-aside-");
  }
  void start_afresh() {
    for (const auto& e : fs::directory_iterator(dir_.path())) fs::remove_all(e.path());
  }
  static int journal_mark(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char header[20] = {};
    in.read(header, sizeof header);
    return header[18] == header[19] ? header[18] : -1;
  }

  testing::TestDir dir_{testing::TestDir::memory_base()};
  std::string path_ = dir_.file("work.mdb");
  std::string backup_ = dir_.file("backup.mdb");
};

TEST_F(SideFiles, OnlyTheFilesOwnJournalOrLogReachesIt) {
  struct Case {
    const char* what;
    std::function<void()> leave;  // what is left at path_
    const char* opens_as;
    std::vector<const char*> set_aside;  // side files found set aside after
  };
  const std::vector<Case> cases = {
      {"its own journal, of a transaction killed half-way", [this] { kill_in_a_transaction(path_, 9); }, "2", {}},
      {"a backup restored over the file after the kill",
       [this] {
         kill_in_a_transaction(path_, 9);
         fs::copy_file(backup_, path_, fs::copy_options::overwrite_existing);
       },
       "1", {"work.mdb-journal.set-aside"}},
      {"another database renamed into the file's place after the kill",
       [this] {
         kill_in_a_transaction(path_, 9);
         make(dir_.file("new.mdb"), 60);
         fs::rename(dir_.file("new.mdb"), path_);
       },
       "0", {"work.mdb-journal.set-aside"}},
      {"an earlier build's log, of a run killed after its save", [this] { kill_with_a_log(path_, 9); }, "9", {}},
      {"a backup restored beside an earlier build's log",
       [this] {
         kill_with_a_log(path_, 9);
         fs::copy_file(backup_, path_, fs::copy_options::overwrite_existing);
       },
       "1", {"work.mdb-wal.set-aside"}},
      {"an earlier build's file marked for its log, its log copied in",
       [this] { die_after(path_, "PRAGMA journal_mode = WAL; UPDATE Saves SET N = 9;", true); }, "9", {}},
      {"a folder where a log's index would go", [this] { fs::create_directory(path_ + "-shm"); }, "2", {}},
      {"an earlier build's log, with a folder where the log's index would go",
       [this] {
         kill_with_a_log(path_, 8);
         fs::remove(path_ + "-shm");
         fs::create_directory(path_ + "-shm");
       },
       "8", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : fs::directory_iterator(dir_.path())) fs::remove_all(e.path());
    make(path_);
    commit(path_, 1);
    fs::copy_file(path_, backup_);
    commit(path_, 2);
    c.leave();
    EXPECT_EQ(opened(path_), c.opens_as);
    // At rest, the file is marked for the rollback journal and alone.
    EXPECT_EQ(journal_mark(path_), 1);
    for (const char* side : {"-journal", "-wal"}) EXPECT_FALSE(fs::exists(path_ + side)) << side;
    EXPECT_FALSE(fs::is_regular_file(path_ + "-shm"));
    for (const char* name : c.set_aside)
      EXPECT_EQ(testing::names_beginning(dir_.path(), std::string(name) + "-").size(), 1u) << name;
    // The next save is in the file alone.
    commit(path_, 5);
    EXPECT_EQ(journal_mark(path_), 1);
    fs::copy_file(path_, dir_.file("alone.mdb"), fs::copy_options::overwrite_existing);
    EXPECT_EQ(opened(dir_.file("alone.mdb")), "5");
  }
}

// Another database the program made, put in the place of a file whose save
// was killed half-way: whether its change counter is the one the journal
// kept or the next, the journal is set aside under a dated name and the
// file stays the other database, whole. Renamed or copied into place alike.
TEST_F(SideFiles, AJournalIsAppliedOnlyToTheFileItWasMadeFor) {
  for (const uint32_t above : {0u, 1u}) {
    for (const bool renamed : {true, false}) {
      SCOPED_TRACE(std::string(above ? "the counter one above the journal's" : "the journal's counter") +
                   (renamed ? ", renamed into place" : ", copied into place"));
      start_afresh();
      const std::string other = dir_.file("other.mdb");
      make(other, 60);
      commit(other, 7);
      make(path_);
      commit_until(path_, change_counter(other) + 2, 2);
      const uint32_t kept = change_counter(path_);  // the counter the journal keeps
      kill_in_a_transaction(path_, 9);
      commit_until(other, kept + above, 7);
      ASSERT_EQ(change_counter(other), kept + above);
      if (renamed)
        fs::rename(other, path_);
      else
        fs::copy_file(other, path_, fs::copy_options::overwrite_existing);
      EXPECT_EQ(opened(path_), "7");
      EXPECT_EQ(Database::open(path_).snapshot("SELECT * FROM Saves").record_count(), 60);
      EXPECT_FALSE(fs::exists(path_ + "-journal"));
      EXPECT_EQ(set_aside("-journal").size(), 1u);
    }
  }
}

// A file made empty, its first transaction (its first table, which also
// sets the file's text encoding in its header) killed at every file
// operation: the journal left is the file's own, and the next open finds
// the file empty or with the table, never sets the journal aside.
TEST_F(SideFiles, TheJournalOfAFilesFirstTableIsItsOwn) {
  const testing::KillRuns runs = testing::kill_at_every_file_operation(
      [&] {
        Database db = Database::open(path_);
        Transaction first(db);
        db.execute("CREATE TABLE Saves (Id INTEGER PRIMARY KEY, N LONG, Filler TEXT)");
        for (int i = 1; i <= 4; ++i)
          db.execute("INSERT INTO Saves VALUES (?, 9, ?)", {Cell(int32_t{i}), Cell(std::string(900, 'x'))});
        first.commit();
      },
      [&]() -> std::string {
        if (!set_aside("-journal").empty()) return "its own journal was set aside";
        try {
          Database db = Database::open(path_);
          const std::string check = cell_text(db.snapshot("PRAGMA integrity_check").field("integrity_check"));
          if (check != "ok") return check;
          const int tables = db.snapshot("SELECT * FROM sqlite_master").record_count();
          if (tables != 0 && db.snapshot("SELECT * FROM Saves").record_count() != 4) return "a part of the rows";
        } catch (const QvError& e) {
          return e.what();
        }
        return "";
      },
      [&] {
        start_afresh();
        Database::create(path_).close();
      });
  EXPECT_EQ(runs.failure, "");
  EXPECT_GT(runs.killed, 10);
}

// The engine opens the file a link leads to (or a ".." past a linked
// folder), and keeps and plays back its journal beside that file: the
// journal there is judged as the file's own or another's, set aside beside
// it, whichever path the file was opened by. Here a save of the file was
// killed, and another database was put in its place before it is opened
// through the link: the journal is set aside, the file stays the other
// database, whole.
TEST_F(SideFiles, TheJournalBesideTheFileALinkLeadsToIsJudged) {
  const std::string folder = dir_.file("folder");
  const std::string real = folder + "/real.mdb";
  const std::string linked_folder = dir_.file("linked");  // a link to folder/inner
  struct Case {
    const char* what;
    std::string opened_as;
  };
  const std::vector<Case> cases = {
      {"a link to the file", dir_.file("link.mdb")},
      {"a link to a folder beside it, and \"..\"", linked_folder + "/../real.mdb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_afresh();
    fs::create_directories(folder + "/inner");
    fs::create_symlink(real, dir_.file("link.mdb"));
    fs::create_symlink(folder + "/inner", linked_folder);
    make(real);
    commit(real, 2);
    kill_in_a_transaction(real, 9);
    const std::string other = folder + "/other.mdb";
    make(other, 60);
    commit(other, 7);
    fs::rename(other, real);
    EXPECT_EQ(opened(c.opened_as), "7");
    EXPECT_EQ(Database::open(c.opened_as).snapshot("SELECT * FROM Saves").record_count(), 60);
    EXPECT_FALSE(fs::exists(real + "-journal"));
    EXPECT_EQ(testing::names_beginning(folder, "real.mdb-journal.set-aside-").size(), 1u);
    EXPECT_TRUE(testing::names_beginning(dir_.path(), "link.mdb-journal").empty());
    // The file's own journal, left beside it, is still applied through the link.
    kill_in_a_transaction(real, 9);
    EXPECT_EQ(opened(c.opened_as), "7");
    EXPECT_EQ(testing::names_beginning(folder, "real.mdb-journal.set-aside-").size(), 1u);
  }
}

// A kill at any file operation of a save leaves a journal, if any, that is
// the file's own: the next open applies it, whichever pages it had written.
TEST_F(SideFiles, EveryKillOfASaveLeavesTheFileWithItsOwnJournal) {
  make(path_);
  commit(path_, 2);
  const std::string pristine = testing::file_bytes(path_);
  int journals = 0;
  const testing::KillRuns runs = testing::kill_at_every_file_operation(
      [&] {
        Database db = Database::open(path_);
        db.execute("PRAGMA cache_size = 1");  // the changed pages reach the file before the commit
        Transaction t(db);
        db.execute("UPDATE Saves SET N = 9");
        t.commit();
      },
      [&]() -> std::string {
        if (hot_journal(path_)) ++journals;
        const std::string found = opened(path_);
        if (found != "2" && found != "9") return found;
        if (!set_aside("-journal").empty()) return "its own journal was set aside";
        return "";
      },
      [&] {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << pristine;
        fs::remove(path_ + "-journal");
      });
  EXPECT_EQ(runs.failure, "");
  EXPECT_GT(runs.killed, 20);
  EXPECT_GT(journals, 5);
}

// With the folder read-only the journal of another file cannot be set
// aside: the open is refused, saying which files and what to do, and
// neither file is changed. Once the folder may be written, it is set aside.
TEST_F(SideFiles, AJournalOfAnotherFileThatCannotBeSetAsideKeepsTheFileUnopened) {
  const std::string other = dir_.file("other.mdb");
  make(other, 60);
  commit(other, 7);
  make(path_);
  commit_until(path_, change_counter(other) + 2, 2);
  const uint32_t kept = change_counter(path_);
  kill_in_a_transaction(path_, 9);
  commit_until(other, kept, 7);
  ASSERT_EQ(change_counter(other), kept);
  fs::rename(other, path_);
  const std::string file_before = testing::file_bytes(path_);
  const std::string journal_before = testing::file_bytes(path_ + "-journal");
  const std::string folder = dir_.path().string();
  const std::string result = testing::run_in_unprivileged_child(folder, [&]() -> std::string {
    if (::chmod(folder.c_str(), 0555) != 0) return "the folder was not made read-only";
    try {
      Database::open(path_);
      return "opened";
    } catch (const QvError& e) {
      const std::string text = e.what();
      if (e.fault() != FileFault::ForeignSideFile || e.file() != path_) return "another fault: " + text;
      for (const std::string& part : {path_, path_ + "-journal", std::string("not changed"),
                                      std::string("folder is read-only"), std::string("Move ")})
        if (text.find(part) == std::string::npos) return "no \"" + part + "\" in: " + text;
    }
    return "";
  });
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(result, "");
  EXPECT_TRUE(testing::file_bytes(path_) == file_before);
  EXPECT_TRUE(testing::file_bytes(path_ + "-journal") == journal_before);
  EXPECT_EQ(opened(path_), "7");
  EXPECT_EQ(set_aside("-journal").size(), 1u);
}

// Names already given to side files set aside are never taken over; when
// every name the journal could be given is taken, the open is refused.
TEST_F(SideFiles, ASideFileSetAsideNeverReplacesAnother) {
  for (const bool every_name_taken : {false, true}) {
    SCOPED_TRACE(every_name_taken ? "every name taken" : "the first name taken");
    start_afresh();
    make(path_);
    commit(path_, 1);
    fs::copy_file(path_, backup_);
    commit(path_, 2);
    kill_in_a_transaction(path_, 9);
    fs::copy_file(backup_, path_, fs::copy_options::overwrite_existing);
    // The names of this second and the next few, as the set-aside names them.
    std::vector<std::string> taken;
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now; t <= now + 3; ++t) {
      std::tm local{};
      localtime_r(&t, &local);
      char stamp[32];
      std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
      const std::string dated = path_ + "-journal.set-aside-" + stamp;
      taken.push_back(dated);
      if (every_name_taken)
        for (int n = 2; n <= 101; ++n) taken.push_back(dated + "-" + std::to_string(n));
    }
    for (const std::string& name : taken) std::ofstream(name) << "kept";
    const std::string journal = testing::file_bytes(path_ + "-journal");
    if (every_name_taken) {
      EXPECT_NE(opened(path_).find("could not be renamed"), std::string::npos);
      EXPECT_TRUE(testing::file_bytes(path_ + "-journal") == journal);
    } else {
      EXPECT_EQ(opened(path_), "1");
      EXPECT_EQ(set_aside("-journal").size(), taken.size() + 1);
    }
    for (const std::string& name : taken) EXPECT_EQ(testing::file_bytes(name), "kept") << name;
  }
}

// A journal the engine would never play back (emptied, or cut before its
// header was whole) goes at the next open.
TEST_F(SideFiles, AnEmptiedJournalGoesAtTheNextOpen) {
  for (const size_t zeros : {size_t{0}, size_t{512}}) {
    start_afresh();
    make(path_);
    commit(path_, 3);
    std::ofstream(path_ + "-journal", std::ios::binary) << std::string(zeros, '\0');
    EXPECT_EQ(opened(path_), "3");
    EXPECT_FALSE(fs::exists(path_ + "-journal")) << zeros << " bytes";
    EXPECT_TRUE(set_aside("-journal").empty());
  }
}

// A backup an earlier build made while the file was marked for its log,
// restored beside the log that build left after more saves, is not the
// file the log's saves continue: the log is set aside and the backup opens
// as it was. The file's own log is still applied.
TEST_F(SideFiles, AnEarlierBuildsLogReachesOnlyItsOwnFile) {
  for (const bool backup_restored : {true, false}) {
    SCOPED_TRACE(backup_restored ? "the backup restored" : "the file as the run left it");
    start_afresh();
    make(path_);
    commit(path_, 1);
    // The earlier build: the file marked for its log, then backed up.
    die_after(path_, "PRAGMA journal_mode = WAL; UPDATE Saves SET N = 3;", true);
    ASSERT_EQ(journal_mark(path_), kMarkedForLog);
    fs::copy_file(path_, backup_);
    // More saves, the log put into the file, and a last save left in the log.
    die_after(path_,
              "PRAGMA journal_mode = WAL; INSERT INTO Saves (N, Filler) SELECT 4, Filler FROM Saves; "
              "PRAGMA wal_checkpoint(TRUNCATE); UPDATE Saves SET N = 8;");
    ASSERT_TRUE(fs::exists(path_ + "-wal"));
    if (backup_restored) fs::copy_file(backup_, path_, fs::copy_options::overwrite_existing);
    EXPECT_EQ(opened(path_), backup_restored ? "3" : "8");
    EXPECT_EQ(Database::open(path_).snapshot("SELECT * FROM Saves").record_count(), backup_restored ? 40 : 80);
    EXPECT_EQ(set_aside("-wal").size(), backup_restored ? 1u : 0u);
    EXPECT_EQ(journal_mark(path_), kMarkedForJournal);
  }
}

// The way from an earlier build's log back to the journal, killed at every
// file operation: the next run's open takes the file back to the journal
// again, and every save it reports is in the file alone.
TEST_F(SideFiles, AKillAnywhereInTheWayBackFromTheLogLeavesAFileThatHoldsEverySave) {
  make(path_);
  commit(path_, 1);
  kill_with_a_log(path_, 5);
  const std::map<std::string, std::string> left = {
      {path_, testing::file_bytes(path_)}, {path_ + "-wal", testing::file_bytes(path_ + "-wal")}, {path_ + "-shm", testing::file_bytes(path_ + "-shm")}};
  auto put_back = [&] {
    for (const auto& e : fs::directory_iterator(dir_.path())) fs::remove_all(e.path());
    for (const auto& [file, bytes] : left) std::ofstream(file, std::ios::binary) << bytes;
  };
  int operations = 0;
  put_back();
  {
    testing::IoFaultVfs disk;
    disk.fail_from(0);
    Database::open(path_);
    operations = disk.operations();
  }
  ASSERT_EQ(opened(path_), "5");
  for (int n = 1; n <= operations + 1; ++n) {
    SCOPED_TRACE("killed at file operation " + std::to_string(n) + " of " + std::to_string(operations));
    put_back();
    const pid_t child = ::fork();
    if (child == 0) {
      testing::IoFaultVfs disk;
      disk.kill_at(n);
      try {
        Database::open(path_);
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The next run: its working connection kept, three saves.
    {
      SharedConnection kept(path_);
      for (int k = 6; k <= 8; ++k) {
        Database db = Database::open(path_);
        Transaction save(db);
        db.execute("UPDATE Saves SET N = ?", {Cell(int32_t{k})});
        save.commit();
      }
      fs::copy_file(path_, dir_.file("alone.mdb"), fs::copy_options::overwrite_existing);
      EXPECT_EQ(journal_mark(path_), kMarkedForJournal);
    }
    EXPECT_EQ(opened(dir_.file("alone.mdb")), "8");
    EXPECT_TRUE(set_aside("-wal").empty());
    EXPECT_TRUE(set_aside("-journal").empty());
  }
}

}  // namespace
}  // namespace qv

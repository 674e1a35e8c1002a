// What a power loss leaves of a database the program writes: the file layer
// of power_loss_vfs.h keeps, after every file operation, what the disk would
// hold, and each such state is opened as the next run of the program would.

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <gtest/gtest.h>

#include "database.h"
#include "power_loss_vfs.h"
#include "test_dir.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The number a database state holds, opened through the system's own file
// layer (rolling back or replaying what the engine finds); -1 when it
// cannot be read.
int saved_number(const std::string& file) {
  sqlite3* db = nullptr;
  int n = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, "unix") == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT N FROM Saves", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return n;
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
      flushes_per_save_.push_back(vfs.flushes());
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
  std::vector<int> flushes_per_save_;  // the flushes counted after each save
};

TEST_F(PowerLoss, NoPowerLossUndoesASaveReportedDone) {
  // The working database's kept connection: every save on it.
  std::optional<SharedConnection> kept;
  const std::string failure = run(
      [&](int k) {
        if (!kept) kept.emplace(path_);
        Database db = Database::open(path_);
        ASSERT_TRUE(db.is_shared());
        Transaction save(db);
        db.execute("UPDATE Saves SET N = ?", {Cell(int32_t{k})});
        save.commit();
      },
      [&] { kept.reset(); });
  EXPECT_EQ(failure, "");
  EXPECT_GT(states_, 20);
  // One flush of the log per save once the log is under way.
  for (size_t k = 2; k < flushes_per_save_.size(); ++k)
    EXPECT_EQ(flushes_per_save_[k] - flushes_per_save_[k - 1], 1) << "save " << k + 1;
  // Closed, the file is whole on its own and back to the rollback journal,
  // so that it opens where no log can be made beside it.
  EXPECT_FALSE(fs::exists(path_ + "-wal"));
  EXPECT_FALSE(fs::exists(path_ + "-shm"));
  std::ifstream in(path_, std::ios::binary);
  char header[20] = {};
  in.read(header, sizeof header);
  EXPECT_EQ(header[18], 1);
  EXPECT_EQ(header[19], 1);
  fs::copy_file(path_, image_ + "-alone");
  EXPECT_EQ(saved_number(image_ + "-alone"), 6);
}

TEST_F(PowerLoss, EveryKindOfConnectionKeepsASaveReportedDone) {
  // A command's connection of its own (the rollback journal, the folder
  // flushed), and a run's connection opened and closed for each save (the
  // switch to the log and back every time).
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

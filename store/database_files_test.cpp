// Work on database files as a whole: the names database made whole before
// it takes its name.

#include "database_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "new_database_checks.h"
#include "power_loss_vfs.h"
#include "random_kills.h"
#include "test_dir.h"
#include "whole_file_writer.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstYear = 1995;
constexpr int kLastYear = 2030;

// The making of the names database, killed at every file operation of the
// engine or cut by a power loss after any of them: no file of its name, or
// the whole one with its three tables, its PathTable row and every year; no
// journal of it is ever set aside.
TEST(NamesDatabase, AKillOrAPowerLossAtAnyPointLeavesNoFileOrTheWholeOne) {
  testing::TestDir dir(testing::TestDir::memory_base());
  testing::TestDir images(testing::TestDir::memory_base());
  const std::string path = dir.file("DBNames.mdb");
  const std::string count =
      "SELECT (SELECT count(*) FROM sqlite_master) * 1000 + (SELECT count(*) FROM PathTable) * 100 + "
      "(SELECT count(*) FROM TblYear) AS n";
  const int whole = 3 * 1000 + 100 + (kLastYear - kFirstYear + 1);
  auto make = [&] { Create_Names_Database(path, kFirstYear, kLastYear); };
  const testing::KillRuns runs = testing::kill_at_every_file_operation(
      make, [&] { return testing::nothing_or_whole_database(path, count, whole); }, [&] { fs::remove(path); });
  EXPECT_EQ(runs.failure, "");
  EXPECT_GT(runs.killed, 5);
  EXPECT_TRUE(whole_file_leftovers(path).empty());

  fs::remove(path);
  const std::string image = images.file("image");
  int states = 0;
  const std::string failure = testing::check_every_power_loss_state(
      dir.path().string(), image, make,
      [&]() -> std::string {
        if (fs::exists(path)) return "the file has its name before it is whole";
        return testing::nothing_or_whole_database(image + "/DBNames.mdb", count, whole);
      },
      states);
  EXPECT_EQ(failure, "");
  EXPECT_GE(states, 3);  // its pages written
  EXPECT_EQ(testing::nothing_or_whole_database(path, count, whole), "");
  EXPECT_TRUE(fs::exists(path));
}

// A names database is made only where nothing has its name: an existing
// file (the analyst's) stays as it was.
TEST(NamesDatabase, IsNeverMadeOverAnExistingFile) {
  testing::TestDir dir;
  const std::string path = dir.file("DBNames.mdb");
  Create_Names_Database(path, kFirstYear, kLastYear);
  const std::string before = testing::file_bytes(path);
  EXPECT_THROW(Create_Names_Database(path, kFirstYear, kLastYear), QvError);
  EXPECT_EQ(testing::file_bytes(path), before);
  fs::create_symlink(dir.file("elsewhere.mdb"), dir.file("link.mdb"));
  EXPECT_THROW(Create_Names_Database(dir.file("link.mdb"), kFirstYear, kLastYear), QvError);
  EXPECT_FALSE(fs::exists(dir.file("elsewhere.mdb")));
}

}  // namespace
}  // namespace qv

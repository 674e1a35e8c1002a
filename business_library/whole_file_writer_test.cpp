// The whole-file writer over the targets it meets: new, existing, read-only
// file or folder, links, a folder in the file's place, leftovers of an
// interrupted write; and a write that never commits.

#include "whole_file_writer.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "test_dir.h"
#include "unprivileged_child.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A missing file reads as "", the same as an empty one, so the tests compare against text that
// isn't empty.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary, destroyed at the end of the statement, so the text is flushed and the
// file closed before the next line runs. An existing file is truncated first.
void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

mode_t mode_of(const std::string& path) {
  // Zeroed first, so a path that cannot be examined gives mode 0 rather than a stray value.
  struct stat st{};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// The names in the folder, hidden ones included.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // Directory order is unspecified, so the names are sorted by byte value. Expected lists must
  // follow the same order: ".T.CSV.keep" before "T.CSV", and "T.CSV" before "real", since capitals
  // precede small letters.
  std::sort(names.begin(), names.end());
  return names;
}

// What writing "new" to the target did: "" when it was written, else the
// error's reason; `text` receives the whole message.
std::string write_new(const std::string& path, std::string* text = nullptr) {
  // Only FileWriteError becomes a result; an exception of another type leaves the function and
  // fails the test.
  try {
    write_whole_file(path, "new");
  } catch (const FileWriteError& e) {
    if (text) *text = e.what();
    return e.reason();
  }
  return "";
}

TEST(WholeFileWriter, TargetCases) {
  struct Case {
    const char* what;
    std::function<void(const testing::TestDir&)> make;  // lays out the folder; the target is "T.CSV"
    std::string refusal;                                  // "" when the write goes through
    std::vector<std::string> names_after;                 // the folder afterwards
    std::function<void(const testing::TestDir&)> more;    // further checks
  };
  // The mask can only be read by setting it, so it is put back at once. With a mask of 022 a new
  // file must have mode 0644, not the 0600 that mkostemp gives the temporary file.
  const mode_t mask = [] {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  const std::vector<Case> cases = {
      {"new file", [](const testing::TestDir&) {}, "", {"T.CSV"},
       [&](const testing::TestDir& d) { EXPECT_EQ(mode_of(d.file("T.CSV")), 0666 & ~mask); }},
      {"existing file", [](const testing::TestDir& d) {
         // Longer than "new" on purpose: overwriting in place without truncating would leave "new
         // and longer", which the content check would catch.
         put(d.file("T.CSV"), "old and longer");
         ::chmod(d.file("T.CSV").c_str(), 0640);
       },
       "", {"T.CSV"}, [](const testing::TestDir& d) { EXPECT_EQ(mode_of(d.file("T.CSV")), 0640u); }},
      {"read-only file", [](const testing::TestDir& d) {
         // Mode 0444 has no write bit for anyone, so read_only refuses it for the superuser too
         // and this case needs no unprivileged child.
         put(d.file("T.CSV"), "old");
         ::chmod(d.file("T.CSV").c_str(), 0444);
       },
       "the file is read-only", {"T.CSV"},
       [](const testing::TestDir& d) { EXPECT_EQ(read(d.file("T.CSV")), "old"); }},
      {"link to a file", [](const testing::TestDir& d) {
         fs::create_directory(d.file("real"));
         put(d.file("real/R.CSV"), "old");
         // A relative link is resolved from the link's own folder, not the working directory. The
         // temporary file is then made in "real", which is why that folder's names are checked as
         // well.
         fs::create_symlink("real/R.CSV", d.file("T.CSV"));
       },
       "", {"T.CSV", "real"},
       [](const testing::TestDir& d) {
         EXPECT_TRUE(fs::is_symlink(d.file("T.CSV")));
         EXPECT_EQ(read(d.file("real/R.CSV")), "new");
         EXPECT_EQ(names_in(d.file("real")), std::vector<std::string>{"R.CSV"});
       }},
      {"dangling link", [](const testing::TestDir& d) { fs::create_symlink(d.file("made.CSV"), d.file("T.CSV")); },
       "", {"T.CSV", "made.CSV"},
       [](const testing::TestDir& d) {
         // Nothing exists at the link's destination, so follow_links returns that path and the
         // write makes a new file there, with the link left in place.
         EXPECT_TRUE(fs::is_symlink(d.file("T.CSV")));
         EXPECT_EQ(read(d.file("made.CSV")), "new");
       }},
      {"folder in the file's place", [](const testing::TestDir& d) { fs::create_directory(d.file("T.CSV")); },
       "it is a folder", {"T.CSV"}, [](const testing::TestDir& d) { EXPECT_TRUE(fs::is_directory(d.file("T.CSV"))); }},
      {"leftover of an earlier write", [](const testing::TestDir& d) {
         put(d.file("T.CSV"), "old");
         // The prefix ".T.CSV." has 7 characters and the random part 6, so this 13-character name
         // counts as a leftover. ".T.CSV.keep" has only 11 and stays; ".U.CSV.a1b2c3" has the
         // length but another prefix.
         put(d.file(".T.CSV.a1b2c3"), "half");
         put(d.file(".T.CSV.keep"), "not ours: the name is not of the form");
         put(d.file(".U.CSV.a1b2c3"), "another file's");
       },
       "", {".T.CSV.keep", ".U.CSV.a1b2c3", "T.CSV"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, so the names listed afterwards come from this case alone.
    testing::TestDir dir;
    c.make(dir);
    const std::string target = dir.file("T.CSV");
    std::string text;
    EXPECT_EQ(write_new(target, &text), c.refusal);
    if (c.refusal.empty()) {
      EXPECT_EQ(read(target), "new");
    } else {
      EXPECT_NE(text.find(target), std::string::npos) << text;  // the message names the file
    }
    // Checked for refusals too: a refused write must leave no temporary file behind.
    EXPECT_EQ(names_in(dir.path()), c.names_after);
    if (c.more) c.more(dir);
  }
}

TEST(WholeFileWriter, ReadOnlyFolderIsRefusedBeforeAnythingIsWritten) {
  testing::TestDir dir;
  fs::create_directory(dir.file("ro"));
  const std::string target = dir.file("ro/T.CSV");
  // Written before the child starts, so that handing over the folder includes this file and the
  // child may change the modes.
  put(target, "old");
  const std::string result = testing::run_in_unprivileged_child(dir.path().string(), [&]() -> std::string {
    ::chmod(dir.file("ro").c_str(), 0555);
    std::string text;
    // The target itself is writable, so the refusal comes from creating the temporary file in the
    // folder. Write permission is restored before the checks, so an early return does not leave
    // the folder read-only.
    const std::string reason = write_new(target, &text);
    ::chmod(dir.file("ro").c_str(), 0755);
    // Findings go back as text because a failed expectation inside a child process would not be
    // recorded in the parent's test.
    if (reason.empty()) return "written";
    if (text.find(target) == std::string::npos) return "the message does not name the file: " + text;
    if (read(target) != "old") return "the file was changed";
    if (names_in(dir.file("ro")) != std::vector<std::string>{"T.CSV"}) return "a file was left behind";
    return "";
  });
  EXPECT_EQ(result, "");
}

TEST(WholeFileWriter, AFileAGroupSharesKeepsItsGroupAndModeWhoeverReplacesIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to make the group's users";
  testing::TestDir dir;
  const std::string target = dir.file("T.CSV");
  put(target, "old");
  ASSERT_TRUE(testing::share_with_group(dir.path().string(), target));
  const std::string result = testing::run_as_member_of(testing::kSharingGroup, testing::kSharingMember, [&] {
    // A user who may not give the file away fails the first fchown, and the second, which passes
    // -1 for the owner, sets the group alone.
    write_whole_file(target, "new");
    return std::string();
  });
  EXPECT_EQ(result, "");
  struct stat st{};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(read(target), "new");
  EXPECT_EQ(st.st_gid, testing::kSharingGroup);
  // The temporary file starts as 0600; the group can write the result only because the old file's
  // mode is copied onto it.
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  // The owner, a member of the group, still reads and writes it.
  EXPECT_EQ(testing::run_as_member_of(testing::kSharingGroup, testing::kSharingOwner, [&] {
              write_whole_file(target, "again");
              return std::string();
            }),
            "");
  EXPECT_EQ(read(target), "again");
}

TEST(WholeFileWriter, LeftoversOfInterruptedWritesAndTheirEngineJournalsGo) {
  testing::TestDir dir;
  const std::string target = dir.file("work.mdb");
  put(target, "old");
  // The last name is a journal whose temporary file is already gone; it still matches, since each
  // name is judged by itself.
  for (const char* name : {".work.mdb.Ab12Cd", ".work.mdb.Ab12Cd-journal", ".work.mdb.Zz99Yy-journal"})
    put(dir.file(name), "left");
  // Prefix and random part fit, but "-other" is not one of the engine's suffixes, so the file is
  // kept.
  put(dir.file(".work.mdb.Ab12Cd-other"), "not ours");
  // Listing removes nothing, so the removal that follows must find the same three.
  EXPECT_EQ(whole_file_leftovers(target).size(), 3u);
  EXPECT_EQ(remove_whole_file_leftovers(target).size(), 3u);
  EXPECT_EQ(names_in(dir.path().string()), (std::vector<std::string>{".work.mdb.Ab12Cd-other", "work.mdb"}));
}

TEST(WholeFileWriter, UncommittedOrFailedWritesLeaveTheOldFileAndNoTemporaryFile) {
  testing::TestDir dir;
  const std::string target = dir.file("T.CSV");
  put(target, "old");
  {
    WholeFileWriter file(target);
    file.write("new, never committed");
    // Shows that there was a temporary file for the destructor to remove when the block ends.
    EXPECT_TRUE(fs::exists(file.temp_path()));
  }
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"T.CSV"});

  // A write of another process in progress is no leftover: its file stays.
  WholeFileWriter running(target);
  running.write("the other write");
  // flock locks belong to the open file, not the process, so the lock held by `running` turns away
  // this write's cleanup even though both are in one process.
  write_whole_file(target, "new");
  EXPECT_TRUE(fs::exists(running.temp_path()));
  running.commit();
  // The last rename wins: "new" was in place until `running` committed.
  EXPECT_EQ(read(target), "the other write");
  // put_in_place tests committed_ before the descriptor; in the other order, the closed file would
  // raise EBADF here.
  running.commit();  // a second commit does nothing
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"T.CSV"});

  try {
    // A missing folder passes the target check as a new file, since stat gives ENOENT, and has no
    // leftovers to list; creating the temporary file is what fails.
    write_whole_file(dir.file("missing/T.CSV"), "x");
    ADD_FAILURE() << "written into a missing folder";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(e.number(), kPathFileAccess);
    EXPECT_EQ(e.errno_value(), ENOENT);
  }
}

TEST(WholeFileWriter, FileErrorNumbers) {
  EXPECT_EQ(file_error_number(ENOMEDIUM), kDiskNotReady);
  EXPECT_EQ(file_error_number(ENXIO), kDiskNotReady);
  EXPECT_EQ(file_error_number(ENODEV), kDiskNotReady);
  EXPECT_EQ(file_error_number(ENOSPC), kDiskFull);
  EXPECT_EQ(file_error_number(EIO), kDeviceIO);
  // EACCES has no case of its own and stands for every errno value that falls to the default.
  EXPECT_EQ(file_error_number(EACCES), kPathFileAccess);
}

}  // namespace
}  // namespace qv

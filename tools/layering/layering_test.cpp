/*
 * Runs Check_Layering over the project's own source tree and over small trees written to a
 * temporary folder, and compares the lines it returns. The first fixture writes a tree that
 * passes; the two built on it add units on top, and since a base class is constructed first, their
 * files land in a fresh tree. A test then overwrites or adds files through the shared write helper
 * and checks again, sometimes several times on the same tree, so each check sees what the earlier
 * steps left. ElementsAre compares the whole list in order, so one extra, absent or misplaced
 * problem fails a test.
 */
#include "layering_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace qv {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(Layering, EveryProductionIncludeOfTheProjectPointsDown) {
  const std::vector<std::string> problems = Check_Layering(QV_SOURCE_DIR);
  // The problems are joined one to a line because this text is what a failing run prints; it stays
  // empty when the tree passes.
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  EXPECT_THAT(problems, IsEmpty()) << all;
}

// A small tree: base/ below top/, each with a header.
class LayeringFixture : public ::testing::Test {
 protected:
  // The folder is named after the running test, which keeps tests of different names apart when
  // they run at once. The suite's name is not part of it, so test names should stay unique across
  // the fixtures here.
  LayeringFixture() {
    root_ = fs::temp_directory_path() /
            ("qv_layering_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed never reached the destructor, and files it left would be checked as
    // part of this tree.
    fs::remove_all(root_);
    // The root's own CMakeLists.txt has no "May use:" line, and the passing tests rely on that not
    // being reported.
    write("CMakeLists.txt", "add_subdirectory(base)\n");
    write("base/CMakeLists.txt", "# Target: base.\n# May use: nothing.\n");
    write("base/base.h", "#pragma once\n");
    // The last two includes match no file of the tree, so this file also shows that such includes
    // raise no problem.
    write("base/base.cpp", "#include \"base.h\"\n#include <vector>\n#include \"generated_elsewhere.h\"\n");
    // The rule runs over two comment lines up to the full stop. The word "nothing" in its tail
    // must not cancel base/, or the include in top.h would be reported.
    write("top/CMakeLists.txt", "# Target: top.\n# May use: base/,\n#   and nothing else.\n");
    // There is no base.h beside top.h, so this one is found by its path's ending, as base/base.h.
    write("top/top.h", "#pragma once\n#include \"base.h\"\n");
    // A build tree inside the source tree is passed over.
    write("build/CMakeCache.txt", "");
    // An empty CMakeLists.txt would be reported for its absent rule if the build folder were
    // walked, so the passing tests would fail.
    write("build/base/CMakeLists.txt", "");
    write("build/base/moc_top.cpp", "#include \"../../top/top.h\"\n");
  }
  ~LayeringFixture() override { fs::remove_all(root_); }

  // Replaces the whole file if it is already there, which is how tests change a unit's rule or
  // drop an include. Folders on the way are created, so a path in a new folder starts a new unit
  // or subfolder.
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the next check reads it.
    std::ofstream(root_ / rel) << text;
  }

  fs::path root_;
};

TEST_F(LayeringFixture, ATreeWhoseIncludesPointDownPasses) { EXPECT_THAT(Check_Layering(root_), IsEmpty()); }

TEST_F(LayeringFixture, AnUpwardIncludeIsNamedWithItsFileAndLine) {
  write("base/bad.cpp", "#include \"base.h\"\n\n#include \"top.h\"\n");
  // Tests and their helpers may reach up.
  write("base/bad_test.cpp", "#include \"top.h\"\n");
  write("base/base_test_support.h", "#include \"top/top.h\"\n");
  EXPECT_THAT(Check_Layering(root_),
              ElementsAre("base/bad.cpp:3: #include \"top.h\" points to top/, which base/CMakeLists.txt does not allow"));
}

TEST_F(LayeringFixture, AnIncludeByPathOrBesideTheFileIsFound) {
  // base/sub has no CMakeLists.txt, so its files belong to base/ and follow its rule. From there
  // "../../top/top.h" leads to top/top.h, found relative to the including file.
  write("base/sub/deep.h", "#include \"../../top/top.h\"\n");
  // Beside this file the path would be base/top/top.h, which does not exist, so the lookup falls
  // back to the path's ending.
  write("base/other.h", "#include \"top/top.h\"\n");
  // Problems come in path order, not the order of writing: base/other.h precedes base/sub/deep.h.
  EXPECT_THAT(Check_Layering(root_), ElementsAre(HasSubstr("base/other.h:1: #include \"top/top.h\" points to top/"),
                                                 HasSubstr("base/sub/deep.h:1: #include \"../../top/top.h\"")));
}

TEST_F(LayeringFixture, FoldersThatAllowEachOtherAreNamed) {
  // top/ already allows base/, so this one line closes the pair. No file includes top.h from
  // base/: the rules alone are enough to be reported.
  write("base/CMakeLists.txt", "# May use: top/.\n");
  EXPECT_THAT(Check_Layering(root_), ElementsAre("base/ and top/ allow each other"));
  write("mid/CMakeLists.txt", "# May use: top/.\n");
  // The pair becomes a ring of three, base/ to mid/ to top/ and back, since top/ still allows
  // base/ from the fixture.
  write("base/CMakeLists.txt", "# May use: mid/.\n");
  EXPECT_THAT(Check_Layering(root_), ElementsAre(HasSubstr("round a ring: base/ -> mid/ -> top/ -> base/")));
}

TEST_F(LayeringFixture, AFolderWithoutARuleOrWithAnUnknownFolderIsNamed) {
  write("lost/CMakeLists.txt", "# Target: lost.\n");
  write("top/CMakeLists.txt", "# May use: base/, nowhere/.\n");
  EXPECT_THAT(Check_Layering(root_),
              ElementsAre("lost/CMakeLists.txt has no \"May use:\" line",
                          "top/CMakeLists.txt allows nowhere/, which is no folder with a CMakeLists.txt"));
}

TEST_F(LayeringFixture, AFolderNestedInAUnitIsAPartOfIt) {
  // A part built on its unit, used by nobody outside it, passes.
  write("top/part/CMakeLists.txt", "# May use: base/, top/.\n");
  EXPECT_THAT(Check_Layering(root_), IsEmpty());
  // A nested folder the unit around it builds on, and one used from outside.
  write("top/part/CMakeLists.txt", "# May use: base/.\n");
  // top/ allowing its own part is not reported itself; the problems are that the part does not
  // allow top/ in return, and that other/, outside top/, allows the part.
  write("top/CMakeLists.txt", "# May use: base/, top/part/.\n");
  write("other/CMakeLists.txt", "# May use: top/part/.\n");
  EXPECT_THAT(Check_Layering(root_), ElementsAre("top/part/ is nested inside top/ but does not build on it",
                                                 "other/ allows top/part/, a folder nested inside top/"));
}

TEST_F(LayeringFixture, FilesThatIncludeEachOtherRoundALoopAreNamed) {
  // A header and its source file are one: b.cpp reaching back to a.h makes a
  // loop of two even though no header includes itself.
  write("base/a.h", "#pragma once\n#include \"b.h\"\n");
  write("base/b.h", "#pragma once\n");
  // With a.h and a.cpp counted as "base/a", a.h gives a to b and this file gives b back to a.
  write("base/b.cpp", "#include \"b.h\"\n#include \"a.h\"\n");
  // A longer ring, and a test that includes everything, which is no part of one.
  write("base/c.h", "#pragma once\n#include \"d.h\"\n");
  write("base/d.h", "#pragma once\n");
  // The ring runs c.h to d.h, then from d.cpp to e.h, and e.h back to c.h, so it too needs a
  // source file counted with its header.
  write("base/d.cpp", "#include \"e.h\"\n");
  write("base/e.h", "#pragma once\n#include \"c.h\"\n");
  write("base/c_test.cpp", "#include \"a.h\"\n#include \"c.h\"\n");
  write("base/c_test_support.h", "#include \"c.h\"\n");
  // The helper includes c.h in turn, which would tie it into a loop with base/c if tests and
  // helpers were counted; the expected list has no such loop.
  write("base/c.cpp", "#include \"c_test_support.h\"\n");
  EXPECT_THAT(Check_Layering(root_),
              ElementsAre("these files include each other round a loop: base/a, base/b",
                          "these files include each other round a loop: base/c, base/d, base/e"));
  // Through an interface the owner implements, the part no longer reaches it.
  write("base/b.cpp", "#include \"b.h\"\n");
  // Dropping the step from d to e is enough: c to d and e to c remain, but no longer meet.
  write("base/d.cpp", "#include \"d.h\"\n");
  EXPECT_THAT(Check_Layering(root_), IsEmpty());
}

// A database layer at the bottom whose header only a store above it may
// include; a screen above both asks the store.
class ReservedHeaderFixture : public LayeringFixture {
 protected:
  ReservedHeaderFixture() {
    write("base/database.h", "#pragma once\n");
    // Naming the header here is what reserves it, and the rule again continues on a second line.
    // Another unit's line that names it too is an error, so tests that move the reservation must
    // rewrite this one.
    write("store/CMakeLists.txt", "# Target: store.\n# May use: base/,\n#   base/database.h.\n");
    write("store/reader.h", "#pragma once\n#include \"base.h\"\n");
    // The reserved header is included from the source file, not from reader.h, because a header
    // outside base/ that included it would hand it on.
    write("store/reader.cpp", "#include \"reader.h\"\n#include \"database.h\"\n");
    write("screen/CMakeLists.txt", "# Target: screen.\n# May use: base/, store/.\n");
    write("screen/screen.cpp", "#include \"reader.h\"\n#include \"base.h\"\n");
  }
};

TEST_F(ReservedHeaderFixture, TheStoreAloneIncludesTheDatabaseHeader) {
  // The layer's own files, and a screen's tests, include it too.
  write("base/database.cpp", "#include \"database.h\"\n");
  write("screen/screen_test.cpp", "#include \"database.h\"\n");
  EXPECT_THAT(Check_Layering(root_), IsEmpty());
}

TEST_F(ReservedHeaderFixture, AScreenThatIncludesTheDatabaseHeaderFails) {
  // The screen's line allows base/ as a whole, so this is reported for the reservation alone, not
  // for the folder it points to.
  write("screen/dialog.cpp", "#include \"reader.h\"\n#include \"base/database.h\"\n");
  EXPECT_THAT(Check_Layering(root_),
              ElementsAre("screen/dialog.cpp:2: #include \"base/database.h\" is base/database.h, which only store/ "
                          "may include"));
}

TEST_F(ReservedHeaderFixture, AFileStillListedMayIncludeItUntilItMoves) {
  write("screen/CMakeLists.txt",
        "# May use: base/, store/.\n# Still includes base/database.h: dialog.cpp,\n#   old.cpp.\n");
  write("screen/dialog.cpp", "#include \"database.h\"\n");
  write("screen/old.cpp", "#include \"database.h\"\n");
  EXPECT_THAT(Check_Layering(root_), IsEmpty());
  // Once a listed file asks the store instead, the list must lose it.
  write("screen/old.cpp", "#include \"reader.h\"\n");
  // dialog.cpp still includes the header and stays rightly listed, so only old.cpp is named.
  EXPECT_THAT(Check_Layering(root_),
              ElementsAre("screen/CMakeLists.txt lists old.cpp as still including base/database.h, which it does not"));
}

TEST_F(ReservedHeaderFixture, OneLineAloneNamesAReservedHeaderAndItMustExist) {
  write("screen/CMakeLists.txt", "# May use: base/, store/, base/database.h.\n");
  // base/ is a unit top/ may use, but that does not excuse a header that is not in it.
  write("top/CMakeLists.txt", "# May use: base/, base/missing.h.\n");
  EXPECT_THAT(Check_Layering(root_),
              ElementsAre("base/database.h is named by more than one \"May use:\" line: screen/, store/",
                          "top/CMakeLists.txt allows base/missing.h, which is no header of the tree"));
}

TEST_F(ReservedHeaderFixture, AHeaderThatHandsTheDatabaseHeaderOnFails) {
  // The layer's own headers may include it; a store header may not, not
  // even through a header of the layer that does.
  write("base/rows.h", "#pragma once\n#include \"database.h\"\n");
  // rows.h lies in the reserved header's own folder, so it may include it and the tree still
  // passes.
  write("base/rows.cpp", "#include \"rows.h\"\n");
  EXPECT_THAT(Check_Layering(root_), IsEmpty());
  write("store/reader.h", "#pragma once\n#include \"base.h\"\n#include \"database.h\"\n");
  // This header reaches database.h two ways, through reader.h and through rows.h, yet gets one
  // problem line, showing the chain through reader.h, its first include.
  write("store/session.h", "#pragma once\n#include \"reader.h\"\n#include \"rows.h\"\n");
  EXPECT_THAT(Check_Layering(root_),
              ElementsAre("store/reader.h includes base/database.h, and so hands it to every file that includes "
                          "store/reader.h",
                          "store/session.h includes base/database.h (store/session.h -> store/reader.h -> "
                          "base/database.h), and so hands it to every file that includes store/session.h"));
}

TEST_F(ReservedHeaderFixture, AHeaderOnTheLineAllowsNotItsWholeFolder) {
  write("other/CMakeLists.txt", "# May use: store/, base/database.h.\n");
  write("store/CMakeLists.txt", "# May use: base/.\n");
  write("store/reader.cpp", "#include \"reader.h\"\n");
  write("other/other.cpp", "#include \"database.h\"\n#include \"base.h\"\n");
  EXPECT_THAT(Check_Layering(root_), ElementsAre(HasSubstr("other/other.cpp:2: #include \"base.h\" points to base/")));
}

// A screen whose tabs reach it through a shell: inside its folder only the
// screen's own source includes the screen's header, and the header that
// reaches the tabs' widgets is for tests and benchmarks alone.
class KeptHeaderFixture : public LayeringFixture {
 protected:
  KeptHeaderFixture() {
    // File names in these two rules are given relative to the unit's own folder, without
    // "screen/".
    write("screen/CMakeLists.txt",
          "# May use: base/.\n# Inside this folder only these include screen.h: screen.cpp.\n"
          "# Only tests and benchmarks include tab_controls.h.\n");
    write("screen/shell.h", "#pragma once\n");
    write("screen/tab.h", "#pragma once\n#include \"shell.h\"\n");
    write("screen/tab.cpp", "#include \"tab.h\"\n");
    write("screen/screen.h", "#pragma once\n#include \"tab.h\"\n");
    write("screen/screen.cpp", "#include \"screen.h\"\n");
    write("screen/tab_controls.h", "#pragma once\n#include \"tab.h\"\n");
    write("screen/screen_test.cpp", "#include \"screen.h\"\n#include \"tab_controls.h\"\n");
    write("bench/CMakeLists.txt", "# May use: every folder.\n");
    write("bench/screen_bench.cpp", "#include \"screen.h\"\n#include \"tab_controls.h\"\n");
    write("window/CMakeLists.txt", "# May use: base/, screen/.\n");
    // The list inside screen/ does not bind other units: window/ may include screen.h because its
    // own line allows screen/.
    write("window/window.cpp", "#include \"screen.h\"\n");
  }
};

TEST_F(KeptHeaderFixture, TheScreenItsTestsAndBenchmarksAndOtherFoldersPass) {
  EXPECT_THAT(Check_Layering(root_), IsEmpty());
}

TEST_F(KeptHeaderFixture, ATabThatIncludesTheScreenOrItsControlsIsNamed) {
  // screen.h includes tab.h, so this include breaks the list and also closes a loop between
  // screen/screen and screen/tab; both are reported, the loop last.
  write("screen/tab.cpp", "#include \"tab.h\"\n#include \"screen.h\"\n");
  write("screen/other_tab.cpp", "#include \"tab_controls.h\"\n");
  // screen.h stays allowed here, but a header kept to tests and benchmarks is barred to production
  // files of other units too, even ones allowed its folder.
  write("window/window.cpp", "#include \"screen.h\"\n#include \"screen/tab_controls.h\"\n");
  EXPECT_THAT(Check_Layering(root_),
              ElementsAre("screen/other_tab.cpp:1: #include \"tab_controls.h\" is screen/tab_controls.h, which only "
                          "tests and benchmarks may include",
                          "screen/tab.cpp:2: #include \"screen.h\" is screen/screen.h, which inside screen/ only "
                          "screen.cpp may include",
                          "window/window.cpp:2: #include \"screen/tab_controls.h\" is screen/tab_controls.h, which "
                          "only tests and benchmarks may include",
                          "these files include each other round a loop: screen/screen, screen/tab"));
}

TEST_F(KeptHeaderFixture, ARuleNamingNoHeaderOrNoFileIsNamed) {
  // The rules name, in turn, an absent header, an absent file and another absent header. A rule
  // with an absent file still holds: screen.cpp is no longer on the list for screen.h, so its
  // include is reported as well.
  write("screen/CMakeLists.txt",
        "# May use: base/.\n# Inside this folder only these include gone.h: screen.cpp.\n"
        "# Inside this folder only these include screen.h: missing.cpp.\n"
        "# Only tests and benchmarks include lost.h.\n");
  EXPECT_THAT(Check_Layering(root_),
              ElementsAre("screen/CMakeLists.txt keeps gone.h to some of its files, but it has no such header",
                          "screen/CMakeLists.txt lets missing.cpp include screen.h, but it has no such file",
                          "screen/CMakeLists.txt keeps lost.h to tests and benchmarks, but it has no such header",
                          "screen/screen.cpp:1: #include \"screen.h\" is screen/screen.h, which inside screen/ only "
                          "missing.cpp may include"));
}

}  // namespace
}  // namespace qv

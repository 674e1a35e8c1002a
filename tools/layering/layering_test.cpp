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
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  EXPECT_THAT(problems, IsEmpty()) << all;
}

// A small tree: base/ below top/, each with a header.
class LayeringFixture : public ::testing::Test {
 protected:
  LayeringFixture() {
    root_ = fs::temp_directory_path() /
            ("qv_layering_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    write("CMakeLists.txt", "add_subdirectory(base)\n");
    write("base/CMakeLists.txt", "# Target: base.\n# May use: nothing.\n");
    write("base/base.h", "#pragma once\n");
    write("base/base.cpp", "#include \"base.h\"\n#include <vector>\n#include \"generated_elsewhere.h\"\n");
    write("top/CMakeLists.txt", "# Target: top.\n# May use: base/,\n#   and nothing else.\n");
    write("top/top.h", "#pragma once\n#include \"base.h\"\n");
    // A build tree inside the source tree is passed over.
    write("build/CMakeCache.txt", "");
    write("build/base/CMakeLists.txt", "");
    write("build/base/moc_top.cpp", "#include \"../../top/top.h\"\n");
  }
  ~LayeringFixture() override { fs::remove_all(root_); }

  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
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
  write("base/sub/deep.h", "#include \"../../top/top.h\"\n");
  write("base/other.h", "#include \"top/top.h\"\n");
  EXPECT_THAT(Check_Layering(root_), ElementsAre(HasSubstr("base/other.h:1: #include \"top/top.h\" points to top/"),
                                                 HasSubstr("base/sub/deep.h:1: #include \"../../top/top.h\"")));
}

TEST_F(LayeringFixture, FoldersThatAllowEachOtherAreNamed) {
  write("base/CMakeLists.txt", "# May use: top/.\n");
  EXPECT_THAT(Check_Layering(root_), ElementsAre("base/ and top/ allow each other"));
  write("mid/CMakeLists.txt", "# May use: top/.\n");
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

}  // namespace
}  // namespace qv

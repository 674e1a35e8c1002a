#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "row_number_check.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(RowNumbers, NoProductionCodeOfTheProjectWritesABareStatementRow) {
  const std::vector<std::string> problems = Check_Row_Numbers(QV_SOURCE_DIR, row_number_exceptions());
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  EXPECT_THAT(problems, IsEmpty()) << all;
}

// A small tree with rows named by the catalogue.
class RowNumberFixture : public ::testing::Test {
 protected:
  RowNumberFixture() {
    root_ = fs::temp_directory_path() /
            ("qv_row_numbers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    write("statement_rows/aus_rows.h", "inline constexpr int16_t Net_Prof = 78;\n");
    write("entry/screen.cpp",
          "void f() { e.BSArr(aus::bs::TSE, p) = e.StatPLArr(aus::pl::Net_Prof, p); }\n"
          "// StatPLArr(78, p) in a comment is no code\n"
          "GridRow r{.aus_row = aus::bs::TCA};\n");
    // Tests may write numbers.
    write("entry/screen_test.cpp", "EXPECT_EQ(StatPLArr(78, 1), 5);\n");
  }
  ~RowNumberFixture() override { fs::remove_all(root_); }

  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << text;
  }

  fs::path root_;
};

TEST_F(RowNumberFixture, ATreeThatNamesItsRowsPasses) { EXPECT_THAT(Check_Row_Numbers(root_, {}), IsEmpty()); }

TEST_F(RowNumberFixture, EachFormOfABareRowNumberIsNamedWithItsFileAndLine) {
  write("entry/bad.cpp",
        "x = StatPLArr(78, j);\n"
        "GridRow r{.name = \"TCA\", .us_row = 31};\n"
        "constexpr int kPLNetProf = 78, kBSDiff = 157;\n"
        "constexpr int kBS_Rows[] = {150, 152};\n"
        "BS_Labels(2) = \"x\";\n");
  EXPECT_THAT(Check_Row_Numbers(root_, {}),
              ElementsAre("entry/bad.cpp:1: x = StatPLArr(78, j);", HasSubstr("entry/bad.cpp:2: "),
                          HasSubstr("entry/bad.cpp:3: "), HasSubstr("entry/bad.cpp:4: "),
                          HasSubstr("entry/bad.cpp:5: ")));
}

TEST_F(RowNumberFixture, AnExceptionAllowsItsCountAndNoMore) {
  write("entry/bad.cpp", "x = StatPLArr(78, j) + BSArr(157, j);\n");
  const RowNumberException exact[] = {{"entry/bad.cpp", 2, "waits"}};
  EXPECT_THAT(Check_Row_Numbers(root_, exact), IsEmpty());
  const RowNumberException fewer[] = {{"entry/bad.cpp", 1, "waits"}};
  EXPECT_THAT(Check_Row_Numbers(root_, fewer),
              ElementsAre("entry/bad.cpp holds 2 bare statement row numbers, 1 allowed:",
                          "entry/bad.cpp:1: x = StatPLArr(78, j) + BSArr(157, j);"));
  const RowNumberException more[] = {{"entry/bad.cpp", 3, "waits"}};
  EXPECT_THAT(Check_Row_Numbers(root_, more), ElementsAre(HasSubstr("fewer than the 3 its exception allows")));
}

}  // namespace
}  // namespace qv

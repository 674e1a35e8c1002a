/*
 * Checks QuarvelGenFunc through tables of inputs with expected results, and Get_Heading_Year at
 * the end. The validator tests run in a fixture: a refused figure shows a message box, the
 * notifier records it and asks for its help topic, and the handler set in SetUp stores that
 * request in help_. Some file tests replace the file lookup with a stub to stage device errors,
 * and the teardown takes it out again. The SmallMembers tests need no fixture and read raised
 * errors through error_of.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <vector>

#include "file_lookup.h"
#include "heading_year.h"
#include "notifier.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "recording_notifier.h"
#include "test_errors.h"
#include "test_dir.h"

namespace {

using qv::testing::error_of;
using qv::Cell;
using qv::kFalse;
using qv::kTrue;
using qv::MessageRequest;
using qv::MsgAnswer;
using qv::Table;

// Presses Help on every box that has it, then answers as recorded.
class HelpPressingNotifier : public qv::testing::RecordingNotifier {
 public:
  MsgAnswer show(const MessageRequest& r) override {
    // Only boxes with a Help button ask for help, so a RetryCancel box leaves the recorded help
    // requests untouched.
    if (r.buttons == qv::MsgButtons::OkHelp) qv::show_help(r.help_file, r.help_topic);
    return RecordingNotifier::show(r);
  }
};

class Validators : public ::testing::Test {
 protected:
  void SetUp() override {
    qv::set_help_handler([this](const std::string& file, int topic) { help_.push_back({file, topic}); });
  }
  // The handler captured this fixture, so it must go before help_ is destroyed; a later show_help
  // would otherwise write into a dead vector.
  void TearDown() override { qv::set_help_handler(nullptr); }

  qv::QuarvelGenFunc gen;
  HelpPressingNotifier notifier_;
  std::vector<std::pair<std::string, int>> help_;
};

TEST_F(Validators, FiguresAcceptedAndRejected) {
  using Member = qv::VbBool (qv::QuarvelGenFunc::*)(const std::string&, const std::string&);
  struct Case {
    Member member;
    const char* figure;
    bool valid;
  };
  // Member pointers let one table drive three validators that share a signature. Their ranges
  // differ: 0 is refused as a month but accepted as a year-end month.
  const Member month = &qv::QuarvelGenFunc::IsValidMonth;
  const Member year = &qv::QuarvelGenFunc::IsValidYear;
  const Member year_end = &qv::QuarvelGenFunc::IsValidYearEndMonth;
  // Month "12.5" passes and "0.5" fails; rounding halves up would give 13 and 1 and turn both
  // results round. "40000" does not fit 16 bits, yet it must give kFalse and a box like any other
  // bad figure, not an overflow error.
  const Case cases[] = {
      {month, "12", true},      {month, "12.4", true},     {month, "12.5", true},     {month, "1", true},
      {month, "0", false},      {month, "0.5", false},     {month, "13", false},      {month, "", false},
      {month, "abc", false},    {month, "40000", false},   {month, "1e6", false},     {month, "-3", false},
      {year, "1900", true},     {year, "9999", true},      {year, "1899", false},     {year, "10000", false},
      {year, "99999", false},   {year_end, "0", true},     {year_end, "12", true},    {year_end, "13", false},
      {year_end, "-1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figure);
    // The notifier keeps its boxes from one call to the next, so the count below is per case only
    // after this clearing.
    notifier_.shown.clear();
    EXPECT_EQ((gen.*c.member)(c.figure, "help.chm"), c.valid ? kTrue : kFalse);
    EXPECT_EQ(notifier_.shown.size(), c.valid ? 0u : 1u);
  }
}

TEST_F(Validators, BoxesCarryTheirTextTitleAndHelpTopic) {
  struct Case {
    std::function<qv::VbBool()> call;
    const char* text;
    const char* title;
    int topic;
  };
  // The title of the year box has a capital C in "Check" and the other two do not; the comparison
  // is exact, so the difference is part of what is checked.
  const Case cases[] = {
      {[&] { return gen.IsValidMonth("13", "Quarvex_Aus.chm"); }, "Incorrect Month figure.", "Edit check", 76},
      {[&] { return gen.IsValidYear("1", "Quarvex_Aus.chm"); }, "Incorrect Year figure.", "Edit Check", 74},
      {[&] { return gen.IsValidYearEndMonth("x", "Quarvex_Aus.chm"); }, "Incorrect Year-End Month figure.",
       "Edit check", 108},
  };
  for (const Case& c : cases) {
    notifier_.shown.clear();
    help_.clear();
    c.call();
    // Stops the test here when no box was shown, since front() on an empty vector is undefined.
    ASSERT_EQ(notifier_.shown.size(), 1u);
    const MessageRequest& box = notifier_.shown.front();
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.icon, qv::MsgIcon::Critical);
    EXPECT_EQ(box.buttons, qv::MsgButtons::OkHelp);
    EXPECT_EQ(box.help_file, "Quarvex_Aus.chm");
    EXPECT_EQ(box.help_topic, c.topic);
    // The request arrives by way of the box: the notifier presses Help with the file and topic the
    // box carries, and the fixture's handler records them.
    ASSERT_EQ(help_.size(), 1u);
    EXPECT_EQ(help_.front(), (std::pair<std::string, int>{"Quarvex_Aus.chm", c.topic}));
  }
}

class FileExistTest : public Validators {
 protected:
  // Removes the stub first, so that it cannot serve the next test. The stub that counts its calls
  // also refers to a local variable of a test body that has already ended.
  void TearDown() override {
    qv::set_file_lookup(nullptr);
    Validators::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before FileExist looks for it.
  void touch(const std::string& name) { std::ofstream(dir_.file(name)) << "x"; }
  qv::testing::TestDir dir_;
};

TEST_F(FileExistTest, OrdinaryFilesOnly) {
  touch("demo.mdb");
  touch(".hidden.mdb");
  std::filesystem::create_directory(dir_.file("folder.mdb"));
  struct Case {
    // A std::string rather than a char pointer, because one name below has a zero character inside
    // it. Cut off at that character, it would name demo.mdb, which exists, and the expected kFalse
    // would be wrong.
    std::string name;
    bool exists;
  };
  const Case cases[] = {
      {dir_.file("demo.mdb"), true},      {dir_.file("folder.mdb"), false}, {dir_.file(".hidden.mdb"), false},
      {dir_.file("missing.mdb"), false},  {dir_.file("*.mdb"), false},      {dir_.file("dem?.mdb"), false},
      {"", false},                        {dir_.file("demo.mdb/x"), false},
      {dir_.file("demo.mdb") + std::string(1, '\0') + "x", false},
  };
  // Has to run before a file called "*.mdb" is made, as the table expects that name to be missing
  // although demo.mdb would match it as a pattern.
  for (const Case& c : cases) EXPECT_EQ(gen.FileExist(c.name), c.exists ? kTrue : kFalse) << c.name;
  // A wildcard character is an ordinary character of a name.
  touch("*.mdb");
  EXPECT_EQ(gen.FileExist(dir_.file("*.mdb")), kTrue);
  EXPECT_TRUE(notifier_.shown.empty());
}

// Both error numbers count as a disk that is not ready. Two Retry answers and a Cancel make three
// boxes, and Cancel ends the search with kFalse.
TEST_F(FileExistTest, DiskNotReadyAsksUntilCancelled) {
  for (int error : {ENOMEDIUM, EIO}) {
    notifier_.shown.clear();
    notifier_.answers = {MsgAnswer::Retry, MsgAnswer::Retry, MsgAnswer::Cancel};
    qv::set_file_lookup([error](const std::string&) { return qv::FileLookup{error, false}; });
    EXPECT_EQ(gen.FileExist("/media/a.mdb"), kFalse);
    ASSERT_EQ(notifier_.shown.size(), 3u);
    const MessageRequest& box = notifier_.shown.front();
    EXPECT_EQ(box.text, "Disk not ready");
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.icon, qv::MsgIcon::Critical);
    EXPECT_EQ(box.buttons, qv::MsgButtons::RetryCancel);
  }
}

TEST_F(FileExistTest, MediumBecomingReadyGivesTheSearchResult) {
  int calls = 0;
  qv::set_file_lookup([&](const std::string&) {
    // Calls 1 and 2 report no medium, and each is answered with Retry; call 3 finds the file. That
    // makes two boxes and a result of kTrue.
    return ++calls < 3 ? qv::FileLookup{ENOMEDIUM, false} : qv::FileLookup{0, true};
  });
  notifier_.answers = {MsgAnswer::Retry, MsgAnswer::Retry};
  EXPECT_EQ(gen.FileExist("/media/a.mdb"), kTrue);
  EXPECT_EQ(notifier_.shown.size(), 2u);
}

// A refused permission is not a matter of waiting for a disk, so the user is not asked and the
// file counts as absent.
TEST_F(FileExistTest, OtherErrorsGiveFalseWithoutABox) {
  qv::set_file_lookup([](const std::string&) { return qv::FileLookup{EACCES, false}; });
  EXPECT_EQ(gen.FileExist("/secret/a.mdb"), kFalse);
  EXPECT_TRUE(notifier_.shown.empty());
}

TEST(SmallMembers, KeyTests) {
  qv::QuarvelGenFunc gen;
  // Runs past both ends of 37 to 40 and beyond 255, so a code cut down to one byte would show up:
  // 293 would become 37.
  for (int key = -1; key <= 300; ++key) {
    const bool arrow = key >= 37 && key <= 40;
    EXPECT_EQ(gen.isArrow(static_cast<int16_t>(key)), arrow ? kTrue : kFalse) << key;
  }
  struct Case {
    int16_t code;
    bool valid;
  };
  // Tests the edges of each accepted range with their neighbours: 48 to 57, 65 to 90 and 97 to
  // 122, besides the single codes 8, 13, 32 and 95. Code 233 shows that letters outside ASCII are
  // refused.
  const Case cases[] = {{8, true},   {13, true},  {32, true},  {48, true},   {57, true},  {65, true},
                        {90, true},  {95, true},  {97, true},  {122, true},  {45, false}, {46, false},
                        {47, false}, {58, false}, {64, false}, {91, false},  {96, false}, {123, false},
                        {233, false}, {0, false}, {9, false},  {-1, false}};
  for (const Case& c : cases) EXPECT_EQ(gen.isValidFileName(c.code), c.valid ? kTrue : kFalse) << c.code;
}

TEST(SmallMembers, GetCharPos) {
  qv::QuarvelGenFunc gen;
  struct Case {
    const char* input;
    const char* search;
    int16_t direction;
    int16_t start;
    int16_t pos;
  };
  // Positions count from 1, and 0 means not found. Direction 0 searches forwards and 1 backwards:
  // from position 14 of "/data/demo.mdb" the first slash met is the one at 6. A start past the
  // end, as 4 in "abc", gives 0.
  const Case cases[] = {
      {"abcabc", "bc", 0, 1, 5},  // steps by the search text's length: 1, 3, 5
      {"abcabc", "bc", 0, 2, 2},
      {"xabc", "ab", 0, 1, 0},    // position 2 is never examined
      {"/data/demo.mdb", "/", 1, 14, 6},
      {"demo.mdb", "/", 1, 8, 0},
      {"demo.mdb", ".", 1, 8, 5},
      {"aXa", "x", 0, 1, 0},      // letter case counts
      {"abc", "", 0, 2, 2},       // an empty search text matches at once
      {"abc", "a", 2, 3, 0},      // no such direction
      {"abc", "a", 0, 4, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gen.GetCharPos(c.input, c.search, c.direction, c.start), c.pos) << c.input << " " << c.search;
  EXPECT_EQ(error_of([&] { gen.GetCharPos("abc", "a", 0, 0); }), qv::kInvalidCall);
  // The text matches at position 1, where the search starts, yet the call must raise overflow
  // because its length of 40000 does not fit 16 bits.
  EXPECT_EQ(error_of([&] { gen.GetCharPos(std::string(40000, 'a'), "a", 1, 1); }), qv::kOverflow);
}

// With 1 the result is the text after the last separator, or empty when there is none. With 0 a
// separator at the end is taken off, and text without one there gives an empty result. Another
// number gives an empty result too, while empty input with 0 raises kInvalidCall.
TEST(SmallMembers, StringExtract) {
  qv::QuarvelGenFunc gen;
  EXPECT_EQ(gen.StringExtract("/data/work/demo.mdb", "/", 1), "demo.mdb");
  EXPECT_EQ(gen.StringExtract("demo.mdb", "/", 1), "");
  EXPECT_EQ(gen.StringExtract("/data/", "/", 0), "/data");
  EXPECT_EQ(gen.StringExtract("/data/x", "/", 0), "");
  EXPECT_EQ(gen.StringExtract("/data/x", "/", 5), "");
  EXPECT_EQ(error_of([&] { gen.StringExtract("", "/", 0); }), qv::kInvalidCall);
}

TEST(SmallMembers, GetPathName) {
  qv::QuarvelGenFunc gen;
  struct Case {
    const char* input;
    const char* path;
    const char* name;
  };
  // The last separator of either kind divides the text, so mixed paths split correctly. Without a
  // separator both results are empty, even the name.
  const Case cases[] = {
      {"/data/demo.mdb", "/data/", "demo.mdb"},
      {"demo.mdb", "", ""},
      {"/data/", "/data/", ""},
      {"", "", ""},
      {"C:\\data\\demo.mdb", "C:\\data\\", "demo.mdb"},
      {"/data\\sub/demo.mdb", "/data\\sub/", "demo.mdb"},
      {"/data/sub\\demo.mdb", "/data/sub\\", "demo.mdb"},
  };
  for (const Case& c : cases) {
    // The old values prove that both results are overwritten, also when the expected result is
    // empty.
    std::string path = "old", name = "old";
    gen.Get_Path_Name(c.input, path, name);
    EXPECT_EQ(path, c.path) << c.input;
    EXPECT_EQ(name, c.name) << c.input;
  }
  std::string same = "/data/demo.mdb", name;
  // Input and path are the same string here. If the path were stored before the name was taken,
  // the input would already read "/data/" and the name would come out empty.
  gen.Get_Path_Name(same, same, name);
  EXPECT_EQ(same, "/data/");
  EXPECT_EQ(name, "demo.mdb");
}

TEST(SmallMembers, GetNewDimension) {
  qv::QuarvelGenFunc gen;
  struct Case {
    int32_t w, h;
    float pw, ph, gap;
  };
  // Width is measured against 9600: 12000 gives 2400 / 9600 = 0.25, and the gap grows by a
  // twentieth of that share, 75 * 1.0125 = 75.9375. Height is measured against 7095 with the
  // difference divided by the smaller height, so 5000 gives a positive 2095 / 5000. Heights of 0
  // or less give 0, and height never moves the gap in these rows.
  const Case cases[] = {
      {9600, 7095, 0.0f, 0.0f, 75.0f},
      {12000, 7095, 0.25f, 0.0f, 75.9375f},
      {4800, 7095, -0.5f, 0.0f, 73.125f},
      {9600, 5000, 0.0f, 2095.0f / 5000.0f, 75.0f},
      {9600, 14190, 0.0f, 1.0f, 75.0f},
      {9600, 0, 0.0f, 0.0f, 75.0f},
      {9600, -5, 0.0f, 0.0f, 75.0f},
  };
  for (const Case& c : cases) {
    // No row expects -9, so a result that was left unwritten fails.
    float pw = -9, ph = -9, gap = -9;
    gen.Get_New_Dimension(c.w, c.h, 75.0f, pw, ph, gap);
    EXPECT_FLOAT_EQ(pw, c.pw) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(ph, c.ph) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(gap, c.gap) << c.w << "x" << c.h;
  }
}

TEST(SmallMembers, SwapColumn) {
  qv::QuarvelGenFunc gen;
  Table t(3, 4);
  t(1, 1) = Cell(int32_t{1});
  t(2, 1) = Cell("a");
  t(3, 1) = Cell::null();
  t(1, 3) = Cell(2.5);
  Table before = t;
  gen.SwapColumn(t, 1, 3);
  EXPECT_EQ(t(1, 1), Cell(2.5));
  // Cell (2, 3) was never filled, so an empty cell has to travel to column 1 just as values and
  // nulls do.
  EXPECT_EQ(t(2, 1), Cell());
  EXPECT_EQ(t(1, 3), Cell(int32_t{1}));
  EXPECT_EQ(t(2, 3), Cell("a"));
  EXPECT_EQ(t(3, 3), Cell::null());
  // Swapping back with the columns named in reverse, then a column with itself, must restore the
  // whole table.
  gen.SwapColumn(t, 3, 1);
  gen.SwapColumn(t, 2, 2);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(t(r, c), before(r, c));
  EXPECT_EQ(error_of([&] { gen.SwapColumn(t, 1, 5); }), qv::kSubscript);
  // The failed call must not have changed the valid column before it raised.
  EXPECT_EQ(t(1, 1), before(1, 1));
}

TEST(SmallMembers, IsBlankLine) {
  qv::QuarvelGenFunc gen;
  Table t(4, 5);
  t(1, 2) = Cell("(500)");
  t(1, 3) = Cell::null();
  t(2, 4) = Cell("12,000");
  t(3, 5) = Cell(int32_t{7});
  t(4, 1) = Cell("abc");
  struct Case {
    int16_t years, row;
    bool blank;
  };
  // The first number limits the columns looked at: row 2 has its figure in column 4, so it is
  // blank for 3 years and not for 5. Text such as "(500)" or "abc" leaves a row blank. With 0
  // years no cell is read, so even row 99 raises nothing.
  const Case cases[] = {{5, 1, true}, {5, 2, false}, {3, 2, true}, {4, 3, true}, {5, 3, false},
                        {5, 4, true}, {0, 2, true},  {0, 99, true}};
  for (const Case& c : cases)
    EXPECT_EQ(gen.isBlankLine(t, c.years, c.row), c.blank ? kTrue : kFalse) << c.years << "," << c.row;
  EXPECT_EQ(error_of([&] { gen.isBlankLine(t, 6, 1); }), qv::kSubscript);
  EXPECT_EQ(error_of([&] { gen.isBlankLine(t, 1, 5); }), qv::kSubscript);
}

TEST(SmallMembers, HeadingYear) {
  struct Case {
    Cell heading;
    int16_t year;
  };
  // A heading without a year gives 0, but a broken year after the dash raises a type mismatch. The
  // value 2003.5 is rounded to 2004, not cut to 2003.
  const Case cases[] = {{Cell("Jun - 2004"), 2004}, {Cell(int16_t{2003}), 2003}, {Cell("2003"), 2003},
                        {Cell(), 0},                  {Cell::null(), 0},          {Cell("June"), 0},
                        {Cell(2003.5), 2004}};
  for (const Case& c : cases) EXPECT_EQ(qv::Get_Heading_Year(c.heading), c.year);
  EXPECT_EQ(error_of([] { qv::Get_Heading_Year(Cell("Jun - 20x4")); }), qv::kTypeMismatch);
}

}  // namespace

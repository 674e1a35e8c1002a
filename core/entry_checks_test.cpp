/*
 * Checks the entry tests at the edges of their ranges, mostly from tables of cases, so a new case
 * is usually one more row. The percentage test is the one that can show a message, so it runs
 * under a scripted prompter that records it.
 */
#include "entry_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "number_format.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

struct HeadingCase {
  const char* heading;
  const char* month;
  const char* year;
};

class HeadingParts : public ::testing::TestWithParam<HeadingCase> {};

// Parts 0 and 3 lie just outside the valid 1 and 2 and must give empty text for each heading.
TEST_P(HeadingParts, MonthAndYear) {
  const HeadingCase& c = GetParam();
  EXPECT_EQ(Get_Heading_Part(c.heading, 1), c.month);
  EXPECT_EQ(Get_Heading_Part(c.heading, 2), c.year);
  EXPECT_EQ(Get_Heading_Part(c.heading, 3), "");
  EXPECT_EQ(Get_Heading_Part(c.heading, 0), "");
}

// " 2001" keeps its blank because a heading without a dash is returned untouched. "-5" is numeric
// but has a dash at 0, so it is split: nothing stands before the dash, and the year would start at
// 2, the text's length.
INSTANTIATE_TEST_SUITE_P(Headings, HeadingParts,
                         ::testing::Values(HeadingCase{"Jun - 2001", "Jun", "2001"}, HeadingCase{"2001", "", "2001"},
                                           HeadingCase{" 2001", "", " 2001"}, HeadingCase{"Jun-2001", "Jun", "001"},
                                           HeadingCase{"-5", "", ""}, HeadingCase{"June", "", ""},
                                           HeadingCase{"", "", ""},
                                           // a dash as the last character leaves no year
                                           HeadingCase{"Jun -", "Jun", ""}, HeadingCase{"Jun-", "Jun", ""}));

// A year held as a number is read as text, has no dash and so counts as all year. A null cell
// gives an empty year instead of an error.
TEST(HeadingParts, CellHoldingAYearNumber) {
  EXPECT_EQ(Get_Heading_Part(Cell(int16_t{2001}), 2), "2001");
  EXPECT_EQ(Get_Heading_Part(Cell::null(), 2), "");
}

TEST(KeyTests, CodesAtTheEdges) {
  struct KeyCase {
    VbBool (*test)(int16_t);
    int16_t code;
    bool expected;
  };
  // Most codes are the last one inside a range or the first one outside it: '/' and ':' enclose
  // the digits, '@' and '[' the capitals, '`' and '{' the small letters. 44 and 47 enclose '-'
  // (45) and '.' (46).
  const KeyCase cases[] = {
      {isArrowKey, 36, false}, {isArrowKey, 37, true},  {isArrowKey, 40, true},  {isArrowKey, 41, false},
      {isNumberKey, 44, false}, {isNumberKey, 47, false}, {isNumberKey, '-', true}, {isNumberKey, '.', true},
      {isNumberKey, 13, true},  {isNumberKey, 8, true},   {isDigitKey, '-', false}, {isDigitKey, '.', false},
      {isDigitKey, 13, true},   {isDigitKey, 8, true},    {isDigitKey, '9', true},  {isDigit, 13, false},
      {isDigit, 8, false},      {isDigit, '0', true},     {isDigit, '9', true},     {isDigit, '/', false},
      {isDigit, ':', false},    {isLetterKey, 'A', true}, {isLetterKey, 'z', true}, {isLetterKey, '@', false},
      {isLetterKey, '[', false}, {isLetterKey, '`', false}, {isLetterKey, '{', false},
  };
  // The expected value goes through to_vb because true is -1 here, not 1.
  for (const KeyCase& c : cases) EXPECT_EQ(c.test(c.code), to_vb(c.expected)) << "code " << c.code;
}

TEST(BlankText, BlanksEmptyAndOtherValues) {
  EXPECT_EQ(isBlankText(Cell()), kTrue);
  EXPECT_EQ(isBlankText(Cell("")), kTrue);
  EXPECT_EQ(isBlankText(Cell("   ")), kTrue);
  EXPECT_EQ(isBlankText(Cell(" 0 ")), kFalse);
  // A number is never blank, even zero, and neither is the null value; only an empty cell or text
  // of blanks is.
  EXPECT_EQ(isBlankText(Cell(int32_t{0})), kFalse);
  EXPECT_EQ(isBlankText(Cell::null()), kFalse);
}

TEST(ValidPercent, InsideTheRangeOrTheMessage) {
  struct PercentCase {
    Cell value;
    bool valid;
  };
  // An empty cell counts as 0 and is valid, but empty text is not a number and is refused. 100.01
  // and -0.01 show that both limits are inclusive and exact.
  const PercentCase cases[] = {
      {Cell(0.0), true},     {Cell(100.0), true},    {Cell("55.5"), true},  {Cell(), true},
      {Cell(100.01), false}, {Cell(-0.01), false},   {Cell("1-2"), false},  {Cell("-"), false},
      {Cell(""), false},     {Cell::null(), false},  {Cell("abc"), false},
  };
  for (const PercentCase& c : cases) {
    // A new prompter for each case starts the message count at zero, so a message from an earlier
    // case cannot be counted again.
    testing::ScriptedPrompter prompter;
    EXPECT_EQ(isValidPercent(c.value), to_vb(c.valid)) << cell_text(c.value);
    if (c.valid) {
      EXPECT_TRUE(prompter.messages.empty());
    } else {
      ASSERT_EQ(prompter.messages.size(), 1u);
      EXPECT_EQ(prompter.messages[0].text, "The percentage need to be between 0 and 100 inclusive. Please correct.");
      EXPECT_EQ(prompter.messages[0].title, "Edit Check");
      EXPECT_EQ(prompter.messages[0].icon, MsgIcon::Information);
    }
  }
}

TEST(HelpFile, BySelection) {
  CompanyState company;
  company.HelpFileName = "/opt/quarvex/Quarvex_us.chm";
  EXPECT_EQ(HHSetHelpFile(company, 1), "/opt/quarvex/Quarvex_us.chm");
  EXPECT_EQ(HHSetHelpFile(company, 2), "QVTopicID.txt");
  // 0 and 3 lie on either side of the known selections and give no file.
  EXPECT_EQ(HHSetHelpFile(company, 0), "");
  EXPECT_EQ(HHSetHelpFile(company, 3), "");
}

}  // namespace
}  // namespace qv

/*
 * Checks the line cutter, the label drop and the line source on input built in memory, so no file
 * is needed. The first two tests run through tables of cases and print the input of a case that
 * fails.
 */
#include "import_fields.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "import_line_source.h"
#include "qv_error.h"

namespace qv {
namespace {

// A field as the test writes it: a text, or "#0" for the number 0 of an
// empty field.
std::vector<std::string> shown(const ImportFields& fields) {
  std::vector<std::string> out;
  for (int k = 1; k <= fields.count(); ++k) {
    const Cell& f = fields(k);
    out.push_back(f.is_text() ? f.text() : "#" + std::to_string(static_cast<int>(f.number())));
  }
  return out;
}

TEST(ImportFields, SplittingALine) {
  struct Case {
    std::string text;
    bool ok;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"100,200", true, {"100", "200"}},
      {"5,,6", true, {"5", "#0", "6"}},
      {"5,6,", true, {"5", "6"}},
      {" 5 ,6", true, {" 5 ", "6"}},
      {"\"1,234.56\",7", true, {"1235", "7"}},
      {"1,234.56", true, {"1", "234.56"}},
      {",5,6", true, {"#0", "5", "6"}},
      {",", true, {"#0"}},
      {"\"Net, sales\"x12", true, {"Net, sales", "12"}},  // the character after the quote is skipped
      {"\"\",1", true, {"", "1"}},
      {"\"(500)\"", true, {"-500"}},
      {"\"2.5\",\"3.5\"", true, {"3", "4"}},  // halves away from zero, as the picture shows them
      {"\"abc", false, {}},
      {"1,\"abc", false, {}},
      {"", false, {}},
      {"\"1e999\"", false, {}},
  };
  for (const Case& c : cases) {
    ImportFields fields;
    std::string fault;
    EXPECT_EQ(Split_Import_Line(fields, c.text, &fault), c.ok) << c.text;
    // The fields are compared only after success, because a failed cut can leave those found
    // before the fault: `1,"abc` keeps "1".
    if (c.ok) {
      EXPECT_EQ(shown(fields), c.fields) << c.text;
    } else {
      EXPECT_FALSE(fault.empty()) << c.text;
    }
  }
  ImportFields fields;
  ASSERT_TRUE(Split_Import_Line(fields, "a,b"));
  // Two fields were cut, so 3 is just past the last and 0 just before the first.
  EXPECT_THROW(fields(3), QvError);
  EXPECT_THROW(fields(0), QvError);
}

TEST(ImportFields, TemplateLabelsAreDropped) {
  struct Case {
    std::string line;
    std::string rest;  // "" when the line counts as empty
  };
  // `"N"` is long enough and `S` is not: the closing quote is character 3 and the comma character
  // 2, and the position must be above 2.
  const Case cases[] = {
      {"Sales,100,200", "100,200"}, {"Ab,100", "100"},   {"\"Net, sales\",100", "100"},
      {"\"N\",100", "100"},          {"S,100,200", ""},   {",100", ""},
      {"\"\",100", ""},              {"Sales", ""},       {"\"Sales", ""},
      {"Sales,", ""},                {"\"Sales\"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Drop_Template_Label(c.line), c.rest) << c.line;
}

TEST(ImportFields, LinesOfAnyEndingAndEncoding) {
  // The lone \xE9 is not valid UTF-8 and becomes \xC3\xA9, the same text as the line before it.
  // The second CR LF in a row gives the empty line, and "last" is returned without a line end.
  std::istringstream in(std::string("\xEF\xBB\xBFreference,a\r\nx\rcaf\xC3\xA9\ncaf\xE9\r\n\r\nlast"));
  ImportLineSource source(in);
  std::vector<std::string> lines;
  std::string line;
  while (source.next(line)) lines.push_back(line);
  const std::vector<std::string> expected = {"reference,a", "x", "caf\xC3\xA9", "caf\xC3\xA9", "", "last"};
  EXPECT_EQ(lines, expected);

  // The two matching bytes are already consumed when `x` breaks the match, so this fails unless
  // they are put back.
  std::istringstream partial_mark(std::string("\xEF\xBBx\n"));
  ImportLineSource partial(partial_mark);
  ASSERT_TRUE(partial.next(line));
  EXPECT_EQ(line, "\xC3\xAF\xC2\xBBx");  // not a mark: the bytes read as Latin-1

  std::istringstream empty;
  ImportLineSource none(empty);
  EXPECT_FALSE(none.next(line));
}

}  // namespace
}  // namespace qv

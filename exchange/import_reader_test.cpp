/*
 * Feeds whole import files, held as strings, through the reader and checks what it leaves behind:
 * the messages shown, the new company's context, the import table and the list of what was left
 * out. Own exports are built by own_file and templates by TemplateFile, then altered at the line
 * under test. Each goes through read(), which scripts the analyst's answers and returns whether
 * the import may go on. The dispatch test reads no file; it holds the expected line ranges against
 * the export's line table.
 */
#include "import_reader.h"

#include <gtest/gtest.h>

#include <set>

#include "exchange_lines.h"
#include "import_test_support.h"

namespace qv {
namespace {

using testing::TemplateFile;

constexpr const char* kOwnQuestion =
    "You are about to import a .CSV file that has been exported from Quarvel. Do you want to continue?";
constexpr const char* kTemplateQuestion =
    "You are about to import a .CSV file that has been exported from Excel Template. Do you want to continue?";

// Every read() call builds a new context from open_ and new steps, and clears the recorded
// messages, so one test can read several files in turn. Take context() and pl() again after each
// read, because the earlier context is gone.
class ImportReaderTest : public testing::ImportReading {};

// A template's header whose lines follow the generator's.
std::string template_with_header(const std::string& header, const std::string& country = "AUS") {
  const std::string body = TemplateFile(country, 3).text();
  // The tail starts at the first line break and includes it, so `header` must be passed without
  // one of its own.
  return header + body.substr(body.find("\r\n"));
}

TEST_F(ImportReaderTest, HeadersThatAreAccepted) {
  struct Case {
    std::string text;
    bool own;
    std::string country;
    int16_t lines;
    int16_t periods;
    int16_t year_end;
    bool detail;
    int16_t pl_rows;
  };
  // A template header carries no line count, so 329 and 493 follow from the country alone. For own
  // exports the cases sit on either side of the detail limit: 324 lines in the US layout give no
  // detail and 325 do. "UK" keeps its name but takes the US layout's 208 rows, and a year-end
  // month of 0 is stored as 6.
  const Case cases[] = {
      {template_with_header("reference,,,2,,aus"), false, "AUS", 329, 2, 6, false, 96},
      {template_with_header("ReFeReNcE,x,y,3,z,US", "US"), false, "US", 493, 3, 6, false, 208},
      {"\xEF\xBB\xBF" + template_with_header("reference,,,2,,AUS"), false, "AUS", 329, 2, 6, false, 96},
      {own_file("aus", 5, 344), true, "AUS", 344, 5, 6, true, 96},
      {own_file("UK", 5, 324), true, "UK", 324, 5, 6, false, 208},
      {own_file("US", 2, 325, {}, 0), true, "US", 325, 2, 6, true, 208},
      {own_file("AUS", 44, 189, {}, 12), true, "AUS", 189, 44, 12, false, 96},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(read(c.text)) << c.text.substr(0, 40) << " " << ::testing::PrintToString(texts());
    EXPECT_EQ(texts().front(), c.own ? kOwnQuestion : kTemplateQuestion);
    EXPECT_EQ(prompter_.messages.front().buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompter_.messages.front().icon, MsgIcon::Question);
    EXPECT_EQ(prompter_.messages.front().title, "Quarvex");
    EXPECT_EQ(steps_.FromOwnExport != 0, c.own);
    EXPECT_EQ(context().company.CurrCountry, c.country);
    EXPECT_EQ(steps_.LinesInFile, c.lines);
    EXPECT_EQ(context().company.NumYrs, c.periods);
    EXPECT_EQ(context().company.CurrYearEndMonth, c.year_end);
    EXPECT_EQ(is_true(has_detail_), c.detail);
    EXPECT_EQ(context().engine.NumStatPLRows, c.pl_rows);
    EXPECT_EQ(steps_.ImportArr.cols(), c.periods);
    // The table ends at the last line that can hold one value per period, not at the file's last
    // line: an Australian own export of 344 lines still gets 198 rows.
    EXPECT_EQ(steps_.ImportArr.rows(), c.own ? (c.pl_rows == 96 ? 198 : 333) : (c.pl_rows == 96 ? 276 : 441));
    // The groups are switched on for a file without switch lines.
    EXPECT_NE(context().engine.Switches.OthIncAdj, 0);
    EXPECT_NE(context().engine.Switches.Prov_DDebts, 0);
  }
}

TEST_F(ImportReaderTest, HeadersThatAreRefused) {
  const std::string read_error = "Error occurred while importing data.";
  struct Case {
    std::string text;
    // Left empty for files whose first line cannot be read, as no question is expected there.
    std::deque<MsgAnswer> answers;
    std::string message;  // the start of the last message; "" for none after the question
    std::string title;
  };
  // The replace(9, 5, ...) case overwrites "189,2" in "ACME,AUS,189,2,6" with "189,0", making the
  // period count 0. The last case gives its length of 4 because the text holds a zero byte, which
  // would otherwise end it. Its first field is not "reference", so it is asked about as an own
  // export and then refused for having 1 field.
  const Case cases[] = {
      {own_file("AUS", 2, 189), {MsgAnswer::No}, "", ""},
      {template_with_header("reference,,,2,,aus"), {MsgAnswer::No}, "", ""},
      {template_with_header("reference,,,2,,UK"), {MsgAnswer::Yes},
       "Current Country version is missing. Import terminated.\nLine 1, field 6: \"UK\" is not a template's "
       "country (AUS or US).",
       "Missing Data"},
      {template_with_header("reference,,,2,,"), {MsgAnswer::Yes},
       "Error in importing file. Template's version required.\nLine 1, field 6 holds no country; a template's "
       "country is AUS or US.",
       "Missing Data"},
      {template_with_header("reference,,,2,,\"\""), {MsgAnswer::Yes},
       "Error in importing file. Template's version required.", "Missing Data"},
      {template_with_header("reference,,,45,,AUS"), {MsgAnswer::Yes}, read_error + "\nLine 1: the number of periods",
       "Quarvex"},
      {"ACME,AUS,189,2\r\n", {MsgAnswer::Yes}, read_error + "\nLine 1 has 4 fields", "Quarvex"},
      {own_file("AUS", 2, 189).replace(9, 5, "189,0"), {MsgAnswer::Yes},
       read_error + "\nLine 1: the number of periods", "Quarvex"},
      {"ACME,AUS,189,45,6\r\n", {MsgAnswer::Yes}, read_error + "\nLine 1: the number of periods", "Quarvex"},
      {"ACME,AUS,189,2,13\r\n", {MsgAnswer::Yes}, read_error + "\nLine 1: the year-end month", "Quarvex"},
      {"ACME,AUS,1,2,6\r\n", {MsgAnswer::Yes}, read_error + "\nLine 1: the number of lines", "Quarvex"},
      {"ACME,AUS,abc,2,6\r\n", {MsgAnswer::Yes}, read_error + "\nLine 1: the number of lines", "Quarvex"},
      {"ACME,AUS,99999,2,6\r\n", {MsgAnswer::Yes}, read_error + "\nLine 1: the number of lines", "Quarvex"},
      {"", {}, read_error + "\nThe file is empty.", "Quarvex"},
      {"\r\nACME,AUS,189,2,6\r\n", {}, read_error + "\nLine 1: the line is empty.", "Quarvex"},
      {"\"\x01\xff\xfe,", {}, read_error + "\nLine 1, field 1: a double quote is not closed.", "Quarvex"},
      {std::string("\x01\x00\x02\xff", 4), {MsgAnswer::Yes}, read_error + "\nLine 1 has 1 field;", "Quarvex"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(read(c.text, c.answers)) << c.text.substr(0, 40);
    const auto shown = texts();
    if (c.message.empty()) {
      // The single message is the question itself: answering No ends the import without an error.
      EXPECT_EQ(shown.size(), 1u) << c.text.substr(0, 40);
    } else {
      ASSERT_FALSE(shown.empty()) << c.text.substr(0, 40);
      EXPECT_EQ(shown.back().substr(0, c.message.size()), c.message) << shown.back();
      EXPECT_EQ(prompter_.messages.back().title, c.title);
      EXPECT_EQ(prompter_.messages.back().icon, c.title == "Missing Data" ? MsgIcon::Critical : MsgIcon::None);
    }
    // Nothing was reset: the context keeps the open company's country and no tables.
    EXPECT_EQ(context().company.CurrCountry, open_.company.CurrCountry);
    // An accepted header would have made this 96 or 208.
    EXPECT_EQ(context().engine.NumStatPLRows, 0);
    EXPECT_FALSE(view_.progress_bar_visible);
  }
}

TEST_F(ImportReaderTest, ATemplatesYearEndMonthComesFromLine5) {
  TemplateFile t("AUS", 2);
  t.set(5, {"0"});
  ASSERT_TRUE(read(t.text()));
  EXPECT_EQ(context().company.CurrYearEndMonth, 6);
  t.set(5, {"9"});
  ASSERT_TRUE(read(t.text()));
  EXPECT_EQ(context().company.CurrYearEndMonth, 9);
  EXPECT_EQ(pl()(1, 1), Cell("Sep - 2000"));
  EXPECT_EQ(pl()(1, 2), Cell("Sep - 2001"));

  // The three texts are a month out of range, one that is not a number, and a label with no field
  // after it. raw() replaces the whole line, label included, where set() gives only the values.
  for (const std::string line5 : {"L5,13", "L5,abc", "x"}) {
    t.raw(5, line5);
    EXPECT_FALSE(read(t.text())) << line5;
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[1].substr(0, 44), "Error occurred while importing data.\nLine 5:") << texts()[1];
  }
}

TEST_F(ImportReaderTest, ValuesPerPeriodMoreOrFewerThanThePeriods) {
  TemplateFile t("AUS", 2);
  t.set(9, {"1000", "1200", "1400"}).set(11, {"50"});
  ASSERT_TRUE(read(t.text()));
  EXPECT_EQ(steps_.ImportArr(9, 1), Cell("1000"));
  EXPECT_EQ(steps_.ImportArr(9, 2), Cell("1200"));
  EXPECT_EQ(steps_.ImportArr(11, 1), Cell("50"));
  EXPECT_TRUE(steps_.ImportArr(11, 2).is_empty());
  EXPECT_EQ(pl()(5, 2), Cell(0.0));  // an empty cell reads 0
  // A label line too short and the "x" lines were passed over without a word.
  t.raw(12, "S,100,200");
  ASSERT_TRUE(read(t.text()));
  EXPECT_TRUE(steps_.ImportArr(12, 1).is_empty());
  EXPECT_TRUE(steps_.Abandoned.empty()) << ::testing::PrintToString(steps_.Abandoned);
}

TEST_F(ImportReaderTest, HeadingsAndPeriodGlobals) {
  TemplateFile t("US", 3);
  t.set(2, {"1999", "x", "junk"}).set(3, {"12", "6", "12"}).set(5, {"12"});
  ASSERT_TRUE(read(t.text()));
  EXPECT_EQ(pl()(1, 1), Cell("Dec - 1999"));
  EXPECT_EQ(pl()(1, 2), Cell("Jun - 2000"));
  EXPECT_EQ(pl()(1, 3), Cell("Jun - 2001"));
  EXPECT_EQ(context().company.LastPeriodYear, 2001);
  EXPECT_EQ(context().company.LastPeriodMonths, 12);
  EXPECT_EQ(context().company.CurrStartYear, Cell("Dec - 1999"));
  EXPECT_EQ(context().company.CurrEndYear, Cell("Jun - 2001"));
}

TEST_F(ImportReaderTest, WhatIsLeftOutIsListed) {
  // An unclosed quote, a short file.
  std::string file = own_file("AUS", 2, 189, {{20, "\"5,6"}});
  file = file.substr(0, file.find("\r\n", file.find("\"5,6")) + 2);  // ends after line 20
  ASSERT_TRUE(read(file));
  // The whole list is compared, so order matters and an extra entry fails the test. The read
  // itself still succeeds.
  const std::vector<std::string> expected = {"Line 20, field 1: a double quote is not closed",
                                             "The file ends at line 20, its header names 189 lines."};
  EXPECT_EQ(steps_.Abandoned, expected);
}

// The program's own lines go where the export's writers took them from.
TEST(ImportDispatch, OwnFileLinesByRange) {
  struct Range {
    int first, last;
    std::set<exchange::Writer> writers;  // empty: copied into the import table
  };
  using W = exchange::Writer;
  for (auto layout : {exchange::Layout::Aus, exchange::Layout::Us}) {
    const bool aus = layout == exchange::Layout::Aus;
    const Range ranges[] = {{2, aus ? 198 : 333, {}},
                            {aus ? 199 : 334, aus ? 243 : 378, {W::Capital}},
                            {aus ? 244 : 379, aus ? 323 : 458, {W::CapWO}},
                            {aus ? 324 : 459, aus ? 327 : 462, {W::Switches}},
                            {aus ? 328 : 463, aus ? 328 : 463, {W::AccumCF}},
                            {aus ? 329 : 464, aus ? 342 : 477, {W::GraphData}},
                            {aus ? 343 : 478, aus ? 344 : 483, {W::Labels}}};
    const auto lines = exchange::exchange_lines(layout);
    ASSERT_EQ(lines.size(), aus ? 344u : 483u);
    // The loop below finds a line by its position, line - 1, which holds only while the table is
    // sorted and has no gaps.
    for (size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i].line, static_cast<int>(i + 1));
    const std::set<W> detail = {W::Capital, W::CapWO, W::Switches, W::AccumCF, W::GraphData, W::Labels};
    for (const Range& r : ranges) {
      for (int line = r.first; line <= r.last; ++line) {
        const W w = lines[static_cast<size_t>(line - 1)].writer;
        if (r.writers.empty()) {
          EXPECT_EQ(detail.count(w), 0u) << line;
        } else {
          EXPECT_EQ(r.writers.count(w), 1u) << line;
        }
      }
    }
  }
}

TEST_F(ImportReaderTest, CostOfCapitalLinesOnlyBeyondTheStatutoryLines) {
  // own_file stops at its line count, so the 189-line file never contains this entry. Row 190
  // exists in the table all the same, since it has 198 rows, and must be empty.
  std::map<int, std::string> given{{190, "5.5,6.5"}};
  ASSERT_TRUE(read(own_file("AUS", 2, 189, given)));
  EXPECT_TRUE(steps_.ImportArr(190, 1).is_empty());
  ASSERT_TRUE(read(own_file("AUS", 2, 190, given)));
  EXPECT_EQ(steps_.ImportArr(190, 1), Cell("5.5"));
  // One line beyond 189 is enough to set the detail flag.
  EXPECT_TRUE(is_true(has_detail_));
}

}  // namespace
}  // namespace qv

/*
 * Checks the report printing functions in two ways: plain tests call the paging, title, cell and
 * date helpers directly, and fixture tests print whole pages into a recording printer and read
 * back the texts, rules and fonts it kept. A fixture test first adjusts labels, cells or company
 * state, then prints through Print_Report_Table and looks at printer_.sent for finished pages and
 * at prompter_ for message boxes. Failures come from printer_.fault, a function given an
 * operation's name and argument that returns 0 to let it through or the error code to fail with.
 * Sent pages and messages accumulate, so they must be cleared before a test expects exactly one
 * again.
 */
#include "report_printing.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "recording_page_target.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using testing::PrintedPage;
using testing::PrintedText;
using testing::RecordingPageTarget;

// Row position n is expected at n * kPitch, so the first report row, at position 10, is at 2640.
constexpr double kPitch = 264;    // 15840 / 60
constexpr double kColumn = 1280;  // 11520 / 9
constexpr int kRows = 30;

// Goes through Report_Date_Text so that the expected date has the header's own format. The tm
// fields count years from 1900 and months from 0, hence the two corrections.
std::string today_text() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return Report_Date_Text(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

// Supplies a company of nine periods and a table in which each cell names its own place, so a
// value printed in the wrong row or column shows up in the text itself.
class ReportPrinting : public ::testing::Test {
 protected:
  ReportPrinting() {
    CompanyState& c = state_->company;
    c.CurrComName = "Acme Ltd";
    c.NumYrs = 9;
    c.ProgressTotal = 1000;
    EngineState& e = state_->engine;
    // Row 1 of StatPLArr holds the period headings and row 2 the months; both have to be filled
    // because each page header reads them.
    writable(e.StatPLArr).dimension(2, kPeriodCols);
    for (int p = 1; p <= kPeriodCols; ++p) {
      writable(e.StatPLArr)(1, p) = Cell("Jun - " + std::to_string(2000 + p));
      writable(e.StatPLArr)(2, p) = Cell(int16_t{12});
    }
    data_.dimension(kRows, kPeriodCols);
    labels_.dimension(kRows);
    for (int r = 1; r <= kRows; ++r) {
      labels_(r) = "Item " + std::to_string(r);
      // Row 2, period 8 becomes 2008 and prints as "2,008": the thousands give the row, the
      // remainder the period.
      for (int p = 1; p <= kPeriodCols; ++p) data_(r, p) = Cell(int32_t{r * 1000 + p});
    }
  }

  // The result of Print_Report_Table is dropped; tests judge a page by what reached printer_.sent.
  // The defaults print page 1 of 2 with periods 1 to 6, and zero rows included.
  void print_page(int first_row, int last_row, int start = 1, int end = 6, bool print_zero = true,
                  const std::string& title = "Value Based P&L", int page = 1, int pages = 2) {
    Print_Report_Table(*state_, view_, data_, labels_, static_cast<int16_t>(first_row), static_cast<int16_t>(last_row),
                       title, static_cast<int16_t>(page), static_cast<int16_t>(pages), static_cast<int16_t>(start),
                       static_cast<int16_t>(end), print_zero);
  }

  // The count check records a failure without stopping the test, so an empty page stands in when
  // nothing was sent and the caller still has something to read. The result otherwise refers into
  // printer_.sent and must not be used after sent is cleared.
  const PrintedPage& only_page() {
    EXPECT_EQ(printer_.sent.size(), 1u);
    static const PrintedPage none;
    return printer_.sent.empty() ? none : printer_.sent.front();
  }

  // The texts of a page printed at height y, in order.
  static std::vector<std::string> texts_at(const PrintedPage& page, double y) {
    std::vector<std::string> out;
    // Heights are compared exactly, so a text drawn even slightly off the row's height is missing
    // from the result and fails the comparison.
    for (const PrintedText& t : page.texts)
      if (t.y == y) out.push_back(t.text);
    return out;
  }

  std::unique_ptr<AppState> state_ = std::make_unique<AppState>();
  RecordingMainWindowView view_;
  Table data_;
  TextTable labels_;
  RecordingPageTarget printer_;
  testing::ScriptedPrompter prompter_;
};

// Six periods fill a page, so 36 need six pages and 37 a seventh. The last three cases cover the
// limits: 99 periods are held to eight pages, a range starting at 7 is counted from there (7 to 12
// is one page), and an empty range still gives one page.
TEST(ReportPaging, PagesOfSixPeriodsAtMostEight) {
  struct Case {
    int first, last, pages;
  };
  const Case cases[] = {{1, 1, 1},  {1, 6, 1},  {1, 7, 2},  {1, 12, 2}, {1, 13, 3}, {1, 18, 3}, {1, 24, 4},
                        {1, 25, 5}, {1, 30, 5}, {1, 36, 6}, {1, 37, 7}, {1, 42, 7}, {1, 43, 8}, {1, 45, 8},
                        {1, 99, 8}, {7, 12, 1}, {1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
    EXPECT_EQ(Get_Num_Pages(static_cast<int16_t>(c.first), static_cast<int16_t>(c.last)), c.pages);
  }
}

// Pages as the print dialog walks them, keeping the last position.
std::vector<std::pair<int, int>> walk_pages(int16_t periods) {
  const int16_t pages = Get_Num_Pages(1, periods);
  std::vector<std::pair<int, int>> out;
  // Both variables must outlive the loop, because a middle page's last position is worked out from
  // the value the previous page left behind. With 24 periods, last goes 6, 12, 18 and then 24,
  // while first on page 4 is 6 * 4 - 5 = 19.
  int16_t first = 0, last = 0;
  for (int16_t page = 1; page <= pages; ++page) {
    Get_Page_Periods(pages, page, first, last, 1, periods);
    out.emplace_back(first, last);
  }
  return out;
}

// The nine-period case shows a short last page, ending at 9 and not at 6 + 6 = 12. The 24 and 45
// cases have middle pages, which depend on the carried position.
TEST(ReportPaging, PagePeriodsFollowTheLastPositionPassedBack) {
  using Pages = std::vector<std::pair<int, int>>;
  EXPECT_EQ(walk_pages(1), (Pages{{1, 1}}));
  EXPECT_EQ(walk_pages(6), (Pages{{1, 6}}));
  EXPECT_EQ(walk_pages(9), (Pages{{1, 6}, {7, 9}}));
  EXPECT_EQ(walk_pages(24), (Pages{{1, 6}, {7, 12}, {13, 18}, {19, 24}}));
  EXPECT_EQ(walk_pages(45), (Pages{{1, 6}, {7, 12}, {13, 18}, {19, 24}, {25, 30}, {31, 36}, {37, 42}, {43, 45}}));
}

// Halves go to the even column: 21 characters give 64.5 and 23 give 63.5, and both become 64,
// while 22 give 64 exactly. At 149 the half is 0.5, which becomes 0, and 200 would give -25 but is
// held at 0.
TEST(ReportTitle, StartColumnCentresOnOneHundredAndFiftyColumns) {
  EXPECT_EQ(Title_Start_Column(std::string(21, 'T')), 64);
  EXPECT_EQ(Title_Start_Column(std::string(23, 'T')), 64);
  EXPECT_EQ(Title_Start_Column(std::string(22, 'T')), 64);
  EXPECT_EQ(Title_Start_Column(""), 75);
  EXPECT_EQ(Title_Start_Column(std::string(149, 'T')), 0);
  EXPECT_EQ(Title_Start_Column(std::string(150, 'T')), 0);
  EXPECT_EQ(Title_Start_Column(std::string(200, 'T')), 0);
}

// The decimal format depends on the number's text holding a point: 1234567.0 prints without
// decimals, while 1234.567 is rounded to two. A "________" cell has no text of its own here, since
// the row printing draws it as a rule.
TEST(ReportCells, NumbersAreFormattedAndOtherTextPrintsNothing) {
  struct Case {
    Cell cell;
    const char* printed;
  };
  const Case cases[] = {
      {Cell(1234.5), "1,234.5"},       {Cell(int32_t{1234}), "1,234"}, {Cell(int32_t{0}), "0"},
      {Cell(1234.567), "1,234.57"},    {Cell(-5.25), "-5.25"},         {Cell(1234567.0), "1,234,567"},
      {Cell("1234.5"), "1,234.5"},     {Cell("987"), "987"},           {Cell("n/a"), ""},
      {Cell(), ""},                    {Cell(" "), ""},                {Cell("________"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    EXPECT_EQ(Report_Cell_Text(c.cell), c.printed);
  }
}

TEST(ReportDate, EnglishMonthsAndTwoDigitDays) {
  EXPECT_EQ(Report_Date_Text(2024, 3, 5), "05-Mar-2024");
  EXPECT_EQ(Report_Date_Text(1999, 12, 31), "31-Dec-1999");
  EXPECT_EQ(Report_Date_Text(2001, 1, 10), "10-Jan-2001");
}

TEST_F(ReportPrinting, HeaderShowsCompanyPageDateTitleAndHeadings) {
  print_page(1, 3, 1, 6, true, std::string(21, 'T'), 1, 2);
  const PrintedPage& page = only_page();
  ASSERT_FALSE(page.texts.empty());

  const PrintedText* company = page.find("Company : Acme Ltd");
  ASSERT_NE(company, nullptr);
  const PrintedText* number = page.find("Page  1  of  2 ");
  ASSERT_NE(number, nullptr);
  // 1100 from the right edge, or further left so that it ends inside the
  // page: the recording printer's 15 characters take 1500.
  EXPECT_EQ(number->x, 11520 - 15 * testing::RecordingPageTarget::kCharWidth);
  EXPECT_EQ(number->y, company->y);
  EXPECT_EQ(company->font, "Arial");
  EXPECT_EQ(company->size, 8);

  const PrintedText* date = page.find("Date       : " + today_text());
  ASSERT_NE(date, nullptr);
  EXPECT_GT(date->y, company->y);

  const PrintedText* title = page.find(std::string(21, 'T'));
  ASSERT_NE(title, nullptr);
  // A title of 21 characters starts at column 64, and the recording printer turns columns into
  // units by its fixed character width.
  EXPECT_EQ(title->x, 64 * RecordingPageTarget::kCharWidth);
  EXPECT_TRUE(title->underline);
  EXPECT_GT(title->y, date->y);

  const PrintedText* year = page.find("YEAR");
  ASSERT_NE(year, nullptr);
  EXPECT_EQ(texts_at(page, year->y), (std::vector<std::string>{"YEAR", "Jun - 2001", "Jun - 2002", "Jun - 2003",
                                                                "Jun - 2004", "Jun - 2005", "Jun - 2006"}));
  // Headings end at 3.5 + k ninths of the width.
  const PrintedText* third = page.find("Jun - 2003");
  // The heading's ten characters take 1000 units, so x + 1000 is its right edge. Period 3 is k = 2
  // on this page, which ends at 5.5 ninths, or 7040.
  EXPECT_DOUBLE_EQ(third->x + 1000, 5.5 * kColumn);
  const PrintedText* months = page.find("No. of Months");
  ASSERT_NE(months, nullptr);
  EXPECT_GT(months->y, year->y);
  // Seven texts are the "No. of Months" label and one figure for each of the six periods.
  EXPECT_EQ(texts_at(page, months->y).size(), 7u);
  for (const PrintedText& t : page.texts) EXPECT_FALSE(t.bold) << t.text;

  ASSERT_FALSE(page.lines.empty());
  // The heading rule is drawn before the rows, so it comes first in the page's lines; the rule
  // tests below count from index 1 for this reason.
  const auto& rule = page.lines.front();
  EXPECT_EQ(rule.width, 4);
  EXPECT_EQ(rule.x1, 0);
  EXPECT_EQ(rule.x2, 11520);
  EXPECT_EQ(rule.y1, 8 * kPitch);
  EXPECT_EQ(rule.y2, 8 * kPitch);
}

// CurrSubName takes the place of CurrComName in the company line when it is set; the fixture still
// holds "Acme Ltd" here.
TEST_F(ReportPrinting, SubsidiaryNameHeadsItsPages) {
  state_->company.CurrSubName = "Acme Sub";
  print_page(1, 1);
  EXPECT_NE(only_page().find("Company : Acme Sub"), nullptr);
}

TEST_F(ReportPrinting, LongTitleStartsAtTheLeftMargin) {
  const std::string title(150, 'L');
  print_page(1, 1, 1, 6, true, title);
  const PrintedText* t = only_page().find(title);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 0);
}

// The table has values beyond period 1, so the single column comes from the page range that
// Get_Page_Periods returned, not from a lack of data.
TEST_F(ReportPrinting, OnePeriodCompanyPrintsOnePageOfOneColumn) {
  state_->company.NumYrs = 1;
  const int16_t pages = Get_Num_Pages(1, 1);
  int16_t first = 0, last = 0;
  Get_Page_Periods(pages, 1, first, last, 1, 1);
  print_page(1, 2, first, last, true, "Audit Trail", 1, pages);
  const PrintedPage& page = only_page();
  EXPECT_NE(page.find("Page  1  of  1 "), nullptr);
  EXPECT_EQ(texts_at(page, page.find("YEAR")->y), (std::vector<std::string>{"YEAR", "Jun - 2001"}));
  EXPECT_EQ(texts_at(page, 10 * kPitch), (std::vector<std::string>{"Item 1", "1,001"}));
}

TEST_F(ReportPrinting, RowsStartAtPositionTenWithValuesRightAlignedInTheirColumns) {
  data_(2, 8) = Cell(1234.5);
  print_page(1, 2, 7, 9);
  const PrintedPage& page = only_page();
  EXPECT_EQ(texts_at(page, 10 * kPitch), (std::vector<std::string>{"Item 1", "1,007", "1,008", "1,009"}));
  EXPECT_EQ(texts_at(page, 11 * kPitch), (std::vector<std::string>{"Item 2", "2,007", "1,234.5", "2,009"}));
  const PrintedText* label = page.find("Item 1");
  EXPECT_EQ(label->x, 5);
  const PrintedText* value = page.find("1,234.5");
  // Columns are counted from the page's first period, so period 8 on a page starting at 7 is k = 1
  // and ends at 4.5 ninths, or 5760. The seven characters take 700 units, which puts x at 5060.
  EXPECT_DOUBLE_EQ(value->x + 700, 4.5 * kColumn);
}

TEST_F(ReportPrinting, RuleCellDrawsRulesUnderEveryPeriodOfThePage) {
  for (int p = 1; p <= kPeriodCols; ++p) data_(3, p) = Cell("========");
  // A rule cell in period 1 settles the whole row: the 55 beside it is not printed, and all six
  // periods get a rule.
  data_(4, 1) = Cell("________");
  data_(4, 2) = Cell(int32_t{55});
  print_page(3, 4, 1, 6);
  const PrintedPage& page = only_page();
  // Positions follow the rows printed on the page, not their numbers in the table: row 3 is the
  // first one here and takes position 10.
  EXPECT_EQ(texts_at(page, 10 * kPitch), std::vector<std::string>{"Item 3"});
  EXPECT_EQ(texts_at(page, 11 * kPitch), std::vector<std::string>{"Item 4"});
  // Row 3 holds a rule cell in each period but must draw the page's rules once, giving 6 lines and
  // not 36.
  ASSERT_EQ(page.lines.size(), 1u + 6u + 6u);  // the heading rule, then the rules of each row
  for (int k = 0; k < 6; ++k) {
    const auto& rule = page.lines[static_cast<size_t>(1 + k)];
    EXPECT_EQ(rule.x1, (3 + k) * kColumn);
    // The rule is as wide as the eight characters of "________", 800 units.
    EXPECT_EQ(rule.x2, (3 + k) * kColumn + 800);
    EXPECT_EQ(rule.y1, 10 * kPitch);
    EXPECT_EQ(rule.width, 4);
  }
  EXPECT_EQ(page.lines[7].y1, 11 * kPitch);
}

TEST_F(ReportPrinting, StarredLabelPrintsBoldWithoutTheStar) {
  labels_(1) = "*Total";
  print_page(1, 2);
  const PrintedPage& page = only_page();
  const PrintedText* total = page.find("Total");
  ASSERT_NE(total, nullptr);
  EXPECT_TRUE(total->bold);
  EXPECT_EQ(page.find("*Total"), nullptr);
  // Bold must end with the label: neither the values on the same row nor the next row's label may
  // inherit it.
  EXPECT_FALSE(page.find("1,001")->bold);
  EXPECT_FALSE(page.find("Item 2")->bold);
}

// The emptiness test looks at periods 1 and 2 of the table, not at the first two columns of the
// page, so a row blank there loses its values on later pages too.
TEST_F(ReportPrinting, RowEmptyInPeriodsOneAndTwoPrintsItsLabelOnly) {
  data_(1, 1) = Cell();
  data_(1, 2) = Cell();
  data_(2, 1) = Cell();
  print_page(1, 2, 1, 6);
  const PrintedPage& page = only_page();
  EXPECT_EQ(texts_at(page, 10 * kPitch), std::vector<std::string>{"Item 1"});
  EXPECT_EQ(texts_at(page, 11 * kPitch).size(), 6u);  // only period 1 empty: the other five print
  // The same on a later page of periods, whose own cells hold values.
  printer_.sent.clear();
  print_page(1, 1, 7, 9);
  EXPECT_EQ(texts_at(only_page(), 10 * kPitch), std::vector<std::string>{"Item 1"});
}

// Rows 2, 4 and 5 are skipped, so rows 1, 3 and 6 take positions 10, 11 and 12. Row 3 stays
// although it shows only zeros, because the test for zero covers periods 1 to NumYrs and period 8
// holds 3008. All twelve rows still count: 10 after the tenth and 2 at the end.
TEST_F(ReportPrinting, ZeroRowsAreSkippedWithoutPrintZeroAndStillCountForProgress) {
  state_->company.ProgressTotal = 12;  // NumYrs 9
  for (int p = 1; p <= kPeriodCols; ++p) data_(2, p) = Cell(int32_t{0});
  for (int p = 1; p <= 6; ++p) data_(3, p) = Cell(int32_t{0});  // 0 on the page, a value in period 8
  for (int p = 1; p <= 9; ++p) data_(4, p) = Cell(int32_t{0});  // 0 in every period of the company
  data_(5, 1) = Cell("0");
  for (int p = 2; p <= 9; ++p) data_(5, p) = Cell();  // text 0 and empty cells count as 0
  print_page(1, 12, 1, 6, false);
  const PrintedPage& page = only_page();
  EXPECT_EQ(page.find("Item 2"), nullptr);
  EXPECT_EQ(page.find("Item 4"), nullptr);
  EXPECT_EQ(page.find("Item 5"), nullptr);
  EXPECT_EQ(texts_at(page, 10 * kPitch).front(), "Item 1");
  EXPECT_EQ(texts_at(page, 11 * kPitch), (std::vector<std::string>{"Item 3", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(texts_at(page, 12 * kPitch).front(), "Item 6");
  EXPECT_FLOAT_EQ(state_->company.ProgressValue, 12);
  EXPECT_FALSE(view_.progress_bar_visible);

  // With PrintZero every row takes its position.
  printer_.sent.clear();
  print_page(1, 3, 1, 6, true);
  EXPECT_EQ(texts_at(only_page(), 11 * kPitch).front(), "Item 2");
}

// Twenty-five rows give two steps of ten and a final step of five. The total of 100 keeps the bar
// from reaching its end during the page.
TEST_F(ReportPrinting, ProgressAdvancesByTenAndTheRestWhenThePageEnds) {
  state_->company.ProgressTotal = 100;
  print_page(1, 25);
  std::vector<std::string> values;
  // rfind with position 0 is a starts-with test; it leaves out the other calls the view recorded.
  for (const std::string& call : view_.calls)
    if (call.rfind("ProgressBar1.Value", 0) == 0) values.push_back(call);
  EXPECT_EQ(values, (std::vector<std::string>{"ProgressBar1.Value = 10", "ProgressBar1.Value = 20",
                                              "ProgressBar1.Value = 25"}));
}

TEST_F(ReportPrinting, EveryPageIsAJobOfItsOwn) {
  print_page(1, 5, 1, 6, true, "P&L", 1, 2);
  print_page(1, 5, 7, 9, true, "P&L", 2, 2);
  ASSERT_EQ(printer_.sent.size(), 2u);
  EXPECT_EQ(printer_.begun, 2);
  EXPECT_NE(printer_.sent[1].find("Page  2  of  2 "), nullptr);
  EXPECT_NE(printer_.sent[1].find("Jun - 2009"), nullptr);
  // Period 6 belongs to the first page, so its heading must not carry over into the second job.
  EXPECT_EQ(printer_.sent[1].find("Jun - 2006"), nullptr);
}

// One failure of the font size step, the answer given to its message box, the box expected, and
// whether the page is printed in the end.
struct SetupCase {
  int error;
  MsgAnswer answer;
  const char* text;
  MsgButtons buttons;
  bool printed;
};

TEST_F(ReportPrinting, SetupErrorsAreOfferedARetryOrCancelThePage) {
  const SetupCase cases[] = {
      {kPrinterError, MsgAnswer::Retry, "Printing Error.", MsgButtons::RetryCancel, true},
      {kPrinterError, MsgAnswer::Cancel, "Printing Error.", MsgButtons::RetryCancel, false},
      {kPrinterDriverUnavailable, MsgAnswer::Ok, "Printer driver unavailable.", MsgButtons::Ok, false},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(c.text);
    printer_.sent.clear();
    prompter_.messages.clear();
    prompter_.answers = {c.answer};
    int failures = 1;
    printer_.fault = [&](const std::string& op, const std::string& arg) {
      // The counter is reached only when the operation and size match, so the first setting of
      // size 8 fails and a retry goes through. The lambda refers to locals of this loop pass, and
      // the next pass replaces it before printing again.
      return op == "set_font_size" && arg.rfind("8", 0) == 0 && failures-- > 0 ? c.error : 0;
    };
    // Reset so that the 3 checked below comes from this case alone.
    state_->company.ProgressValue = 0;
    print_page(1, 3);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, c.text);
    EXPECT_EQ(prompter_.messages[0].title, "PRINTER ERROR");
    EXPECT_EQ(prompter_.messages[0].buttons, c.buttons);
    EXPECT_EQ(printer_.sent.size(), c.printed ? 1u : 0u);
    EXPECT_FALSE(printer_.job_open());
    EXPECT_FLOAT_EQ(state_->company.ProgressValue, 3);  // the rows count either way
    if (c.printed) {
      // Size 8 on the printed row shows that Retry ran the failed step again and did not step over
      // it.
      EXPECT_EQ(printer_.sent[0].find("Item 1")->size, 8);
    }
  }
}

// Error 5 has no message box in the setup: the remaining steps are left out but the job stays open
// and the page is sent. The size is set before the font name, so a failing size leaves "Arial"
// unselected.
TEST_F(ReportPrinting, OtherSetupErrorEndsTheSetupAndThePageGoesOn) {
  printer_.fault = [](const std::string& op, const std::string&) { return op == "set_font_size" ? 5 : 0; };
  print_page(1, 2);
  EXPECT_TRUE(prompter_.messages.empty());
  const PrintedPage& page = only_page();
  EXPECT_NE(page.find("Item 1"), nullptr);
  EXPECT_NE(page.find("Item 1")->font, "Arial");  // the steps after the failed one did not run
}

TEST_F(ReportPrinting, NoPrinterSaysTheDriverIsUnavailable) {
  RecordingPageTarget* installed = &printer_;
  set_printer(nullptr);
  print_page(1, 2);
  // The recording printer goes back as soon as the page has been tried, so the null printer
  // applies to this one call.
  set_printer(installed);
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"Printer driver unavailable.\n\nNo printer is installed."});
}

TEST_F(ReportPrinting, HeaderErrorsAreSaidAndCancelThePage) {
  struct Case {
    int error;
    const char* text;
    MsgButtons buttons;
  };
  const Case cases[] = {
      {kPrinterPropertyInPage, "Property cannot be set within a page.", MsgButtons::Ok},
      {kPrinterError, "Printer Error.", MsgButtons::Ok},
      {kPrinterPropertyNotSupported, "Printer does not support the property.", MsgButtons::Ok},
      {kPrinterDriverUnavailable, "Printer driver not available.", MsgButtons::RetryCancel},
      {7, "Printer Error.", MsgButtons::Ok},
  };
  // In the page-number line, the title and the headings.
  for (const char* where : {"Page ", "Report", "YEAR"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(where) + " " + c.text);
      prompter_.messages.clear();
      printer_.discarded = 0;
      printer_.fault = [&](const std::string& op, const std::string& arg) {
        // The fault has no counter and fails on every try, so a Retry answer would meet it again.
        // With no answer scripted, the missing-driver box must lead to cancelling, which the count
        // of one message confirms.
        return op == "draw_text" && arg.rfind(where, 0) == 0 ? c.error : 0;
      };
      print_page(1, 3, 1, 6, true, "Report");
      ASSERT_EQ(prompter_.messages.size(), 1u);
      EXPECT_EQ(prompter_.messages[0].text, c.text);
      EXPECT_EQ(prompter_.messages[0].title, "Printer Error");
      EXPECT_EQ(prompter_.messages[0].buttons, c.buttons);
      EXPECT_TRUE(printer_.sent.empty());
      EXPECT_EQ(printer_.discarded, 1);
      EXPECT_FALSE(printer_.job_open());
      // The title block turns underlining on before it draws, so a failure there must still turn
      // it off, or later texts would be underlined.
      EXPECT_FALSE(printer_.underline());
    }
  }
}

// The retry has to return to the height where the block began. Two line heights below the date and
// three from title to headings are the normal distances, so any space left by the failed try would
// show here.
TEST_F(ReportPrinting, RetryAfterAMissingDriverPrintsTheBlockAgain) {
  prompter_.answers = {MsgAnswer::Retry};
  int failures = 1;
  printer_.fault = [&](const std::string& op, const std::string& arg) {
    return op == "draw_text" && arg == "Report" && failures-- > 0 ? kPrinterDriverUnavailable : 0;
  };
  print_page(1, 2, 1, 6, true, "Report");
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"Printer driver not available."});
  const PrintedPage& page = only_page();
  const PrintedText* title = page.find("Report");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->underline);
  // The retried title sits where the failed one would have.
  EXPECT_EQ(title->y, page.find("Date       : " + today_text())->y + 2 * RecordingPageTarget::kLineHeight);
  EXPECT_EQ(page.find("YEAR")->y, title->y + 3 * RecordingPageTarget::kLineHeight);
}

// The fourth row fails, yet progress reaches 12: the page's remaining rows are counted when it
// ends, so the caller's total still adds up. The second page shows that the discarded job does not
// block a new one.
TEST_F(ReportPrinting, ErrorWhileRowsPrintDiscardsThePageAndTheNextPageGoesOn) {
  state_->company.ProgressTotal = 100;
  printer_.fault = [](const std::string& op, const std::string& arg) {
    return op == "draw_text" && arg == "Item 4" ? kPrinterError : 0;
  };
  print_page(1, 12);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Printer Error.");
  EXPECT_EQ(prompter_.messages[0].title, "Printer Error");
  EXPECT_TRUE(printer_.sent.empty());
  EXPECT_EQ(printer_.discarded, 1);
  EXPECT_FLOAT_EQ(state_->company.ProgressValue, 12);

  printer_.fault = nullptr;
  print_page(13, 14);
  EXPECT_EQ(printer_.sent.size(), 1u);
}

// The company line is drawn before the part of the header that has its own error messages. The
// same code that gives "Property cannot be set within a page." further down therefore reaches the
// page's general handler and reads "Printer Error."
TEST_F(ReportPrinting, ErrorInTheCompanyLineIsAPrinterErrorOfThePage) {
  printer_.fault = [](const std::string& op, const std::string& arg) {
    return op == "draw_text" && arg.rfind("Company", 0) == 0 ? kPrinterPropertyInPage : 0;
  };
  print_page(1, 2);
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"Printer Error."});
  EXPECT_TRUE(printer_.sent.empty());
}

TEST_F(ReportPrinting, UnderlineDrawsRulesOfTheGivenWidth) {
  // Print_Underline draws into a job that is already open, so the test begins one itself and reads
  // the unsent page from printer_.current.
  printer_.begin_job();
  Print_Underline(3, 5, 4000, 8);
  ASSERT_EQ(printer_.current.lines.size(), 3u);
  // Periods 3 to 5 fill the first three columns, as columns count from StartPeriod. The third
  // rule, k = 2, starts at five ninths, or 6400.
  EXPECT_EQ(printer_.current.lines[2].x1, 5 * kColumn);
  EXPECT_EQ(printer_.current.lines[2].x2, 5 * kColumn + 800);
  EXPECT_EQ(printer_.current.lines[2].y1, 4000);
  EXPECT_EQ(printer_.current.lines[2].width, 8);
}

}  // namespace
}  // namespace qv

/*
 * Prints a table of periods as report pages, each page a print job of its own. Get_Num_Pages and
 * Get_Page_Periods split the periods over the pages, and Print_Report_Table prints one page: it
 * sets up the printer, prints the header and the rows, and sends the job. Set-up and header blocks
 * show their own failures, discard the job and return false; errors in the rows are caught by
 * Print_Report_Table itself. The helpers share the target that printer() returns and move its
 * CurrentX and CurrentY, so the order of the calls decides where text lands.
 */
#include "report_printing.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <functional>

#include "number_format.h"
#include "page_target.h"
#include "progress_bar.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {
namespace {

constexpr int kPeriodsPerPage = 6;
constexpr int kMaxPages = 8;
// Vertical layout is counted in sixtieths of the printable height: the heading rule lies at 8 and
// the first row starts at 10.
constexpr int kRowPositions = 60;
constexpr int kFirstRowPosition = 10;
constexpr int kHeadingRulePosition = 8;
constexpr int kTitleColumns = 150;
constexpr double kPageNumberFromRight = 1100;
constexpr double kLabelX = 5;
constexpr int kRuleWidth = 4;
constexpr int kProgressStep = 10;
constexpr double kFontSize = 8;
const std::string kFontName = "Arial";
const std::string kRuleText = "________";
const std::string kDoubleRuleText = "========";

const std::string kSetupTitle = "PRINTER ERROR";
const std::string kPageTitle = "Printer Error";

// The row pitch: a sixtieth of the printable height, whole.
double row_pitch(const PageTarget& pr) { return round_half_even(pr.scale_height() / kRowPositions); }

// A whole number as the printer prints one: a blank (or the minus) before
// it, a blank after it.
std::string printed_number(int n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " "; }

bool is_rule(const Cell& c) { return c.is_text() && (c.text() == kRuleText || c.text() == kDoubleRuleText); }

bool is_printer_error(int number) {
  return number == kPrinterPropertyInPage || number == kPrinterError || number == kPrinterPropertyNotSupported ||
         number == kPrinterDriverUnavailable;
}

// Does nothing without an open job, so it may run again after the set-up or the header has already
// discarded it.
void discard_job(PageTarget& pr) {
  if (pr.job_open()) pr.abort_job();
}

// Bold and underline off after a page, whatever stopped it.
void plain_font(PageTarget& pr) {
  try {
    pr.set_bold(false);
    pr.set_underline(false);
  } catch (const QvError&) {
    // The next page's own output reports a printer that still fails.
  }
}

std::string header_error_text(int number) {
  switch (number) {
    case kPrinterPropertyInPage: return "Property cannot be set within a page.";
    case kPrinterPropertyNotSupported: return "Printer does not support the property.";
    default: return "Printer Error.";
  }
}

// Runs one block of the header. A missing driver offers Retry, which puts
// the print position back and runs the block again; any other error, or
// Cancel, discards the job. False when the job was cancelled.
bool header_block(PageTarget& pr, const std::function<void()>& block) {
  for (;;) {
    const double x = pr.CurrentX;
    const double y = pr.CurrentY;
    try {
      block();
      return true;
    } catch (const QvError& e) {
      if (e.number() == kPrinterDriverUnavailable) {
        if (message_box(With_Printer_Reason("Printer driver not available.", e), MsgButtons::RetryCancel,
                        MsgIcon::Critical, kPageTitle) == MsgAnswer::Retry) {
          pr.CurrentX = x;
          pr.CurrentY = y;
          continue;
        }
      } else {
        message_box(With_Printer_Reason(header_error_text(e.number()), e), MsgButtons::Ok, MsgIcon::Critical,
                    kPageTitle);
      }
      discard_job(pr);
      return false;
    }
  }
}

// Prints a text right-aligned so that it ends at x, staying on the line.
void print_right_aligned(PageTarget& pr, double x, double y, const std::string& text) {
  pr.CurrentX = x - pr.text_width(text);
  pr.CurrentY = y;
  pr.print(text, false);
}

// One heading line: the caption, then row `row` of StatPLArr for each period
// of the page, right-aligned in its column.
void print_heading_line(PageTarget& pr, const Table& StatPLArr, const std::string& caption, int row,
                        int16_t StartPeriod, int16_t EndPeriod) {
  // Columns are ninths of the width. The first period ends at 3.5 columns and a sixth one at 8.5;
  // on a width of 10800 twips that is 4200 and 10200, which leaves the left part to the caption.
  const double column = pr.scale_width() / 9;
  pr.CurrentX = 0;
  pr.print(caption, false);
  const double y = pr.CurrentY;
  for (int p = StartPeriod, k = 0; p <= EndPeriod; ++p, ++k)
    print_right_aligned(pr, (3.5 + k) * column, y, cell_text(StatPLArr(row, p)));
  pr.print("");
}

}  // namespace

// Rounds up to whole pages of six: periods 1 to 9 give (9 + 5) / 6 = 2. An empty range still gets
// one page, and more than 48 periods stay at eight.
int16_t Get_Num_Pages(int16_t FirstPeriod, int16_t LastPeriod) {
  const int n = LastPeriod - FirstPeriod + 1;
  const int pages = (n + kPeriodsPerPage - 1) / kPeriodsPerPage;
  return static_cast<int16_t>(std::clamp(pages, 1, kMaxPages));
}

// PageLast is read as well as written: a middle page adds six to the value left by the page
// before, so pages must be asked for in order with the same variable. For 15 periods on three
// pages the results are 1 to 6, 7 to 12 and 13 to 15. They count from 1 within the range, whatever
// FirstPeriod is.
void Get_Page_Periods(int16_t NumPages, int16_t PageNum, int16_t& PageFirst, int16_t& PageLast, int16_t FirstPeriod,
                      int16_t LastPeriod) {
  PageFirst = static_cast<int16_t>(kPeriodsPerPage * PageNum - (kPeriodsPerPage - 1));
  if (PageNum >= NumPages)
    PageLast = static_cast<int16_t>(LastPeriod - FirstPeriod + 1);
  else if (PageNum == 1)
    PageLast = kPeriodsPerPage;
  else
    PageLast = static_cast<int16_t>(PageLast + kPeriodsPerPage);
}

bool Setup_Printer() {
  PageTarget& pr = printer();
  std::string name;
  const std::array<std::function<void()>, 4> steps{
      [&] { pr.print(""); },
      [&] {
        name = pr.font_name();
        pr.set_font_name("");
        pr.set_font_name(name);
      },
      [&] { pr.set_font_size(kFontSize); },
      [&] { pr.set_font_name(kFontName); },
  };
  // The index moves on only after a step succeeds, so Retry repeats the failed step and not the
  // ones before it. Retry is offered for kPrinterError alone; a missing driver ends the set-up at
  // once.
  for (size_t i = 0; i < steps.size();) {
    try {
      steps[i]();
      ++i;
    } catch (const QvError& e) {
      if (e.number() == kPrinterError) {
        if (message_box(With_Printer_Reason("Printing Error.", e), MsgButtons::RetryCancel, MsgIcon::Critical,
                        kSetupTitle) == MsgAnswer::Retry)
          continue;
      } else if (e.number() == kPrinterDriverUnavailable) {
        message_box(With_Printer_Reason("Printer driver unavailable.", e), MsgButtons::Ok, MsgIcon::Critical,
                    kSetupTitle);
      } else {
        return true;  // the set-up ends here; the page goes on
      }
      discard_job(pr);
      return false;
    }
  }
  return true;
}

void Print_Page_Number(int16_t PageNum, int16_t NumPages) {
  PageTarget& pr = printer();
  const std::string text = "Page " + printed_number(PageNum) + " of " + printed_number(NumPages);
  // Starts 1100 from the right edge, or further left when the text is wider than that: on a width
  // of 10800 a text of 1300 starts at 9500 instead of 9700, so that it ends at the edge.
  pr.CurrentX = std::min(pr.scale_width() - kPageNumberFromRight, pr.scale_width() - pr.text_width(text));
  pr.print(text);
}

bool Print_Page_Header(AppState& state, const std::string& Title, int16_t PageNum, int16_t NumPages,
                       int16_t StartPeriod, int16_t EndPeriod) {
  PageTarget& pr = printer();
  const CompanyState& c = state.company;
  pr.CurrentX = 0;
  pr.CurrentY = 0;
  pr.print("Company : " + (c.CurrSubName.empty() ? c.CurrComName : c.CurrSubName), false);
  // The blocks are joined by &&, so once one is cancelled the rest are not run. The company line
  // above lies outside them; an error there goes to the handler in Print_Report_Table.
  return header_block(pr,
                      [&] {
                        Print_Page_Number(PageNum, NumPages);
                        std::time_t now = std::time(nullptr);
                        std::tm today{};
                        localtime_r(&now, &today);
                        pr.print("Date       : " +
                                 Report_Date_Text(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday));
                        pr.print(" ");
                      }) &&
         header_block(pr, [&] { Print_Report_Title(Title); }) &&
         header_block(pr, [&] {
           pr.print("");
           Print_Column_Headings(state, StartPeriod, EndPeriod);
         });
}

// Centres the title on a line of 150 columns: 26 characters start at column (150 - 26) / 2 = 62. A
// title of 150 or more starts at the left edge. The length is counted in bytes.
int Title_Start_Column(const std::string& Title) {
  const int length = static_cast<int>(Title.size());
  if (length >= kTitleColumns) return 0;
  return static_cast<int>(round_half_even((kTitleColumns - length) / 2.0));
}

void Print_Report_Title(const std::string& Title) {
  PageTarget& pr = printer();
  pr.set_underline(true);
  pr.CurrentX = Title_Start_Column(Title) * pr.column_width();
  pr.print(Title);
  pr.set_underline(false);
  pr.print("");
}

void Print_Column_Headings(AppState& state, int16_t StartPeriod, int16_t EndPeriod) {
  PageTarget& pr = printer();
  const Table& StatPLArr = state.engine.StatPLArr;
  print_heading_line(pr, StatPLArr, "YEAR", 1, StartPeriod, EndPeriod);
  pr.print("");
  print_heading_line(pr, StatPLArr, "No. of Months", 2, StartPeriod, EndPeriod);
  const double y = kHeadingRulePosition * row_pitch(pr);
  pr.draw_line(0, y, pr.scale_width(), y, kRuleWidth);
  pr.print("");
}

std::string Report_Cell_Text(const Cell& c) {
  if (!is_numeric_cell(c)) return "";
  const std::string text = cell_text(c);
  const double value = cell_to_double(c);
  // The decimal point in the cell's own text picks the picture: 1000.5 takes kPicGroupedRate, a
  // whole 12 takes kPicAmount.
  return format_number(value, text.find('.') != std::string::npos ? kPicGroupedRate : kPicAmount);
}

std::string Report_Date_Text(int year, int month, int day) {
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string dd = (day < 10 ? "0" : "") + std::to_string(day);
  return dd + "-" + kMonths.at(static_cast<size_t>(month - 1)) + "-" + std::to_string(year);
}

void Print_Report_Line(const Table& DataArr, const TextTable& Labels, int16_t StartPeriod, int16_t EndPeriod,
                       int16_t Row, double Y) {
  PageTarget& pr = printer();
  std::string label = Labels(Row);
  // A leading star asks for bold and is not printed: "*Total" comes out as a bold "Total".
  const bool bold = !label.empty() && label.front() == '*';
  if (bold) {
    label.erase(0, 1);
    pr.set_bold(true);
  }
  pr.CurrentX = kLabelX;
  pr.CurrentY = Y;
  pr.print(label, false);
  if (bold) pr.set_bold(false);
  // A row whose first two periods are both empty gets only its label. The test looks at periods 1
  // and 2 on later pages too, so a row is treated alike on each page.
  if (DataArr(Row, 1).is_empty() && DataArr(Row, 2).is_empty()) {
    pr.print("");
    return;
  }
  const double column = round_half_even(round_half_even(pr.scale_width()) / 9);
  for (int p = StartPeriod, k = 0; p <= EndPeriod; ++p, ++k) {
    const Cell& cell = DataArr(Row, p);
    // One rule cell stands for the whole row: a line is drawn for each period of the page and the
    // remaining cells are not looked at.
    if (is_rule(cell)) {
      Print_Underline(StartPeriod, EndPeriod, Y, kRuleWidth);
      break;
    }
    const std::string text = Report_Cell_Text(cell);
    if (!text.empty()) print_right_aligned(pr, (3.5 + k) * column, Y, text);
  }
  pr.print("");
}

void Print_Underline(int16_t StartPeriod, int16_t EndPeriod, double Y, int DrawWidth) {
  PageTarget& pr = printer();
  // A line starts at a whole column, 3600 for the first period when a column is 1200, and is as
  // wide as the rule text in the current font.
  const double column = round_half_even(pr.scale_width() / 9);
  const double width = pr.text_width(kRuleText);
  for (int p = StartPeriod, k = 0; p <= EndPeriod; ++p, ++k)
    pr.draw_line((3 + k) * column, Y, (3 + k) * column + width, Y, DrawWidth);
}

bool Print_Report_Table(AppState& state, MainWindowView& view, const Table& DataArr, const TextTable& Labels,
                        int16_t FirstRow, int16_t LastRow, const std::string& Title, int16_t PageNum,
                        int16_t NumPages, int16_t StartPeriod, int16_t EndPeriod, bool PrintZero) {
  PageTarget& pr = printer();
  CompanyState& c = state.company;
  const int rows = std::max(0, LastRow - FirstRow + 1);
  int advanced = 0;
  bool sent = false;
  try {
    const double h = row_pitch(pr);
    if (Setup_Printer() && Print_Page_Header(state, Title, PageNum, NumPages, StartPeriod, EndPeriod)) {
      QuarvelGenFunc lib;
      double Y = kFirstRowPosition * h;
      int counted = 0;
      for (int r = FirstRow; r <= LastRow; ++r) {
        const auto row = static_cast<int16_t>(r);
        // A skipped blank row leaves no gap because Y does not move, yet it still counts for the
        // progress below.
        if (PrintZero || !is_true(lib.isBlankLine(DataArr, c.NumYrs, row))) {
          Print_Report_Line(DataArr, Labels, StartPeriod, EndPeriod, row, Y);
          Y += h;
        }
        // Progress goes in steps of ten: a page of 25 rows reports 10 and 10 here and the last 5
        // after the page.
        if (++counted % kProgressStep == 0) {
          Advance_Progress_Bar(c, view, kProgressStep, kFalse);
          advanced += kProgressStep;
        }
      }
      if (pr.job_open()) pr.end_job();
      // Set only after end_job has returned, since the painting there can still fail.
      sent = true;
    }
  } catch (const QvError& e) {
    try {
      discard_job(pr);
    } catch (const QvError&) {
      // Nothing more can be done with this page.
    }
    if (!is_printer_error(e.number())) {
      // Not the printer: a table that cannot be read is the command's failure.
      plain_font(pr);
      throw;
    }
    message_box("Printer Error.", MsgButtons::Ok, MsgIcon::Critical, kPageTitle);
  }
  plain_font(pr);
  // The caller's total counts every row of the page, printed or not.
  if (rows > advanced) Advance_Progress_Bar(c, view, static_cast<float>(rows - advanced), kFalse);
  return sent;
}

}  // namespace qv

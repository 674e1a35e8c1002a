// The " Print" tab's handlers: the graphs on show, or the report's data
// sections as a paged table (six period columns a page) in one print job.
//
// Page geometry, in the printer's units: line height g = height / 60 and
// column width w = width / 9, both whole; value column k (from 1) ends at
// (k + 2.5) w; captions start 5 units from the left edge. The pages share
// out every column of the report table, the one after the end date
// included, six a page; each page prints the headings and the figures of
// its own columns, so none runs off the page and none lacks its heading.

#include <QComboBox>
#include <QRadioButton>
#include <functional>

#include "busy_cursor.h"
#include "chart.h"
#include "local_clock.h"
#include "number_format.h"
#include "page_target.h"
#include "print_run.h"
#include "print_tab.h"
#include "progress_bar.h"
#include "prompter.h"
#include "qv_error.h"
#include "report_printing.h"
#include "valuation_session.h"
#include "valuation_shell.h"

namespace qv {
namespace {

const std::string kPrintErrorTitle = "Printer Error";
const std::string kRule = "________";
const std::string kDoubleRule = "========";
constexpr std::string_view kPicHeading = "####";
constexpr double kCaptionX = 5;

std::string print_error_text(int number) {
  switch (number) {
    case kPrinterPropertyInPage: return "Property cannot be set within a page.";
    case kPrinterPropertyNotSupported: return "Printer does not support the property.";
    case kPrinterDriverUnavailable: return "Printer driver not available.";
    default: return "Printer Error.";
  }
}

void cancel_job(PageTarget& pr) {
  try {
    if (pr.job_open()) pr.abort_job();
  } catch (const QvError&) {
    // Nothing more can be done with this job.
  }
}

// Runs one step of a print run. A missing driver offers Retry (the step
// again, what it had put on its page discarded) and Cancel; any other
// failure is said with Abort, Retry and Ignore and, whatever the answer,
// cancels the job. False when the job was cancelled.
bool print_step(const std::function<void()>& step) {
  PageTarget& pr = printer();
  const double x = pr.CurrentX;
  const double y = pr.CurrentY;
  for (;;) {
    try {
      step();
      return true;
    } catch (const QvError& e) {
      if (e.number() == kPrinterDriverUnavailable) {
        if (message_box(With_Printer_Reason(print_error_text(e.number()), e), MsgButtons::RetryCancel,
                        MsgIcon::Critical, kPrintErrorTitle) == MsgAnswer::Retry) {
          pr.clear_page();
          pr.CurrentX = x;
          pr.CurrentY = y;
          continue;
        }
      } else {
        message_box(With_Printer_Reason(print_error_text(e.number()), e), MsgButtons::AbortRetryIgnore,
                    MsgIcon::Critical, kPrintErrorTitle);
      }
      cancel_job(pr);
      return false;
    }
  }
}


bool is_rule(const Cell& c) { return c.is_text() && (c.text() == kRule || c.text() == kDoubleRule); }

// The pre-format of a report row in the page table.
std::string_view Pre_Format(int16_t method, int row) {
  static constexpr int kFcfRates[] = {8, 22, 25, 39};
  static constexpr int kEcnVRates[] = {8, 10, 11, 12, 17, 33, 36, 38, 39, 40, 45, 61};
  auto listed = [row](const auto& rows) { return std::find(std::begin(rows), std::end(rows), row) != std::end(rows); };
  return (method == 3 ? listed(kFcfRates) : listed(kEcnVRates)) ? kPicRate : kPicAmount;
}

// The format and weight of a printed section line (page-table row 6 on).
struct LineStyle {
  std::string_view format = kPicAmount;
  bool bold = false;
};
LineStyle Line_Style(int16_t method, int table_row) {
  auto in = [table_row](std::initializer_list<int> rows) {
    return std::find(rows.begin(), rows.end(), table_row) != rows.end();
  };
  if (method == 3) {
    if (in({8, 10, 11, 12})) return {kPicRate, false};
    if (table_row == 22) return {kPicRate, true};
    if (table_row == 14) return {kPicGroupedRate, true};
    return {};
  }
  if (in({8, 10, 11, 12, 14, 15, 16, 20})) return {kPicRate, false};
  if (in({17, 33})) return {kPicRate, true};
  if (table_row == 22) return {kPicGroupedRate, true};
  return {};
}

}  // namespace

void PrintTab::cmdPrint_Click() {
  HourglassGuard hourglass;
  PrintRun run;
  if (run.proceed()) Print_Graphs_Or_Data();
}

void PrintTab::cmdPrinterSetup_Click() { prompter().printer_setup(); }

void PrintTab::Print_Graphs_Or_Data() {
  if (ui_.optPrint[0]->isChecked())
    Print_Current_Graphs();
  else
    Print_Valuation_Data();
}

void PrintTab::Print_Current_Graphs() {
  const std::vector<Chart*> shown = shell_.shown_graphs();
  PageTarget& pr = printer();
  try {
    for (Chart* g : shown) {
      g->set_print_option(kPrintAlone);
      g->set_draw_action(kDrawPrint);
    }
    if (pr.job_open()) pr.end_job();
  } catch (const QvError& e) {
    // Whatever failed, the job is cancelled.
    message_box(With_Printer_Reason("Printer Error.", e), MsgButtons::AbortRetryIgnore, MsgIcon::Critical,
                kPrintErrorTitle);
    cancel_job(pr);
  }
}

void PrintTab::Print_Valuation_Data() {
  shell_.screen_work([this] {
    const int index = ui_.cboPrintData->currentIndex();
    const bool fcf = session_.SWCMethodInd == 3;
    const int value_last = fcf ? 22 : 33;
    const int stat_first = fcf ? 23 : 34;
    const int stat_last = fcf ? 39 : 61;
    const int16_t pages = Get_Num_Pages(session_.StartYearInd, static_cast<int16_t>(session_.EndYearInd + 1));
    PageTarget& pr = printer();
    if (!Setup_Printer()) return;  // the analyst cancelled the job

    int16_t first = 0;
    int16_t last = 0;
    auto section = [&](int16_t n, int a, int b, const std::string& title) {
      return print_step([&] {
        const Table page = Load_Print_Array(a, b, first, last);
        Print_Valuation_Page(page, 6, value_last, n, pages, first, last, title);
      });
    };
    for (int16_t n = 1; n <= pages; ++n) {
      Get_Page_Periods(pages, n, first, last, session_.StartYearInd, static_cast<int16_t>(session_.EndYearInd + 1));
      if ((index == 0 || index == 1) && !section(n, 6, value_last, "VALUE-BASED DATA")) return;
      if ((index == 1 || index == 2) && !section(n, stat_first, stat_last, "STATUTORY DATA")) return;
    }
    print_step([&pr] {
      if (pr.job_open()) pr.end_job();
    });
  });
}

Table PrintTab::Load_Print_Array(int a, int b, int c, int d) const {
  const Table& data = session_.report.ReportData;
  auto cell = [&data](int row, int col) -> Cell {
    if (row < 1 || row > data.rows() || col < 1 || col > data.cols()) return Cell();
    return data(row, col);
  };
  Table page;
  page.dimension(b - a + 6, std::max(1, d - c + 2));
  for (int i = 1; i <= 4; ++i)
    for (int k = 1; k <= d - c + 1; ++k) page(i, k) = cell(i, c + k - 1);
  for (int r = a; r <= b; ++r) {
    const std::string_view picture = Pre_Format(session_.SWCMethodInd, r);
    for (int k = 1; k <= d - c + 2; ++k) page(r - a + 6, k) = Cell(format_cell(cell(r, c + k - 1), picture));
  }
  return page;
}

void PrintTab::Print_Valuation_Page(const Table& PrintArr, int first_row, int last_row, int16_t PageNum,
                                    int16_t NumPages, int16_t first_col, int16_t last_col, const std::string& Title) {
  PageTarget& pr = printer();
  const double g = round_half_even(pr.scale_height() / 60);
  double Y = 3 * g;
  Print_Page_Header(PageNum, NumPages);
  Print_Report_Title(Title, Y);
  Y += 2 * g;
  Y = Print_Column_Headings(PrintArr, first_col, last_col, Y);
  const TextTable& captions = session_.report.ReportCaptions;
  int lines = 0;
  for (int row = first_row; row <= last_row; ++row) {
    const LineStyle style = Line_Style(session_.SWCMethodInd, row);
    Print_Report_Line(PrintArr, captions(row), first_col, last_col, row, Y, style.bold, style.format);
    Y += g;
    if (++lines == 10) Advance_Progress_Bar(state_.company, view_, 10, kFalse);
  }
  Print_Underline(first_col, last_col, Y, 8);
  Print_Rule(0, pr.scale_width(), pr.scale_height(), pr.scale_height(), 8);
  pr.new_page();
}

void PrintTab::Print_Page_Header(int16_t PageNum, int16_t NumPages) {
  PageTarget& pr = printer();
  const CompanyState& c = state_.company;
  pr.print("Company : " + (c.CurrSubName.empty() ? c.CurrComName : c.CurrSubName), false);
  Print_Page_Number(PageNum, NumPages);
  const LocalDateTime today = system_local_time();
  pr.print("Date       : " + Report_Date_Text(today.year, today.month, today.day));
}

void PrintTab::Print_Report_Title(const std::string& Title, double Y) {
  PageTarget& pr = printer();
  pr.set_bold(true);
  pr.set_underline(true);
  pr.CurrentX = (pr.scale_width() - pr.text_width(Title)) / 2;
  pr.CurrentY = Y;
  pr.print(Title);
  pr.set_bold(false);
  pr.set_underline(false);
}

double PrintTab::Print_Column_Headings(const Table& PrintArr, int16_t first_col, int16_t last_col, double Y) {
  PageTarget& pr = printer();
  const double g = round_half_even(pr.scale_height() / 60);
  const TextTable& captions = session_.report.ReportCaptions;
  for (int row = 1; row <= 4; ++row) {
    Print_Report_Line(PrintArr, captions(row), first_col, last_col, row, Y, false, kPicHeading);
    Y += g;
  }
  pr.draw_line(0, Y, pr.scale_width(), Y, 4);
  pr.print("");
  return Y + g;
}

void PrintTab::Print_Report_Line(const Table& PrintArr, const std::string& Caption, int a, int b, int Row, double Y,
                                 bool Bold, std::string_view Format) {
  PageTarget& pr = printer();
  std::string caption = Caption;
  if (!caption.empty() && caption.front() == '*') caption.erase(0, 1);
  if (Bold) pr.set_bold(true);
  pr.CurrentX = kCaptionX;
  pr.CurrentY = Y;
  pr.print(caption, false);
  if (Bold) pr.set_bold(false);

  const double w = round_half_even(pr.scale_width() / 9);
  double x = 3 * w;
  if (a > 1) {
    b = b - a + 1;
    a = 1;
  }
  for (int k = a; k <= b; ++k) {
    const Cell cell = k <= PrintArr.cols() ? PrintArr(Row, k) : Cell();
    std::string text;
    if (Row == 1) {
      text = cell_text(cell);
    } else if (is_rule(cell)) {
      Print_Underline(static_cast<int16_t>(a), static_cast<int16_t>(b), Y, 4);
      pr.print("");
      return;
    } else if (is_numeric_cell(cell)) {
      text = format_number(cell_to_double(cell), Format);
    } else if (cell_text(cell) == kNoSharePrice) {
      text = kNoSharePrice;
    }
    pr.CurrentX = x + w / 2 - pr.text_width(text);
    pr.CurrentY = Y;
    pr.print(text, k != b);
    x += w;
  }
  if (a > b) pr.print("");
}

void PrintTab::Print_Rule(double x1, double x2, double y1, double y2, int width) {
  printer().draw_line(x1, y1, x2, y2, width);
}

}  // namespace qv

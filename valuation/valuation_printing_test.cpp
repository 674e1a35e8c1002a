// The valuation screen's Print tab: the data sections as paged tables in one
// job, the graphs on show, the printer set-up, and printer failures.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>

#include "page_target.h"
#include "pdf_read_back.h"
#include "qt_page_target.h"
#include "recording_chart.h"
#include "recording_page_target.h"
#include "valuation_test_support.h"

namespace qv {
namespace {

using testing::PrintedPage;
using testing::PrintedText;
using testing::RecordingChart;
using testing::RecordingPageTarget;
using testing::ValuationScreenTest;

// The recording printer: w = 11520 / 9 = 1280, g = 15840 / 60 = 264,
// characters 100 wide.
constexpr double kW = 1280;
constexpr double kG = 264;

// Height of page-table row t (heading rows 1-4, section rows 6 on).
double row_y(int t) { return t <= 4 ? (5 + t - 1) * kG : (10 + t - 6) * kG; }

// The texts of a line (not its caption) in order, with their right edges.
std::vector<std::pair<std::string, double>> line(const PrintedPage& page, double y) {
  std::vector<std::pair<std::string, double>> out;
  for (const PrintedText& t : page.texts) {
    const double right = t.x + RecordingPageTarget::kCharWidth * static_cast<double>(t.text.size());
    if (t.y == y && right > 3 * kW) out.emplace_back(t.text, right);
  }
  return out;
}

class PrintTest : public ValuationScreenTest {
 protected:
  // A valued company of `periods` periods, the range from the first period
  // to `end`, the report of that type, "Data" to print.
  frmValHist& screen(int16_t periods, int16_t end, int16_t report_type = 1, int16_t method = 1,
                     int16_t projected = 0) {
    company("AUS", periods, projected);
    state_->company.CurrComName = "Acme Holdings";
    state_->company.ProgressTotal = 10000;
    frmValHist& s = open_watched();
    s.session().SWCMethodInd = method;
    s.session().ReportTypeInd = report_type;
    s.Fill_Graph_Print_Lists(report_type);
    s.session().StartYearInd = 1;
    s.session().EndYearInd = end;
    s.Load_Report_Grid_Data();
    return s;
  }
  RecordingPageTarget pr_;
};

TEST_F(PrintTest, PagesFollowTheColumns) {
  struct Case {
    int16_t periods, end, projected;
    size_t pages;
  };
  const Case cases[] = {{6, 5, 0, 1}, {6, 6, 0, 2}, {24, 42, 18, 8}};  // 6, 7 and 43 columns
  for (const Case& c : cases) {
    RecordingPageTarget pr;
    frmValHist& s = screen(c.periods, c.end, 1, 1, c.projected);
    s.Print_Valuation_Data();
    EXPECT_EQ(pr.sent.size(), c.pages);
    EXPECT_EQ(pr.begun, 1);  // one job
    ASSERT_FALSE(pr.sent.empty());
    EXPECT_NE(pr.sent.back().find("Page  " + std::to_string(c.pages) + "  of  " + std::to_string(c.pages) + " "),
              nullptr);
  }
}

// Seven columns (six periods and the one after the end date) take two
// pages: six on the first, the seventh on the second, each page with the
// headings of its own columns and nothing printed past the page's edge.
TEST_F(PrintTest, SevenColumnsTakeTwoPagesWithTheSeventhAloneOnTheSecond) {
  frmValHist& s = screen(6, 6);
  controls(s.print()).optPrint[1]->setChecked(true);
  controls(s.print()).cmdPrint->click();  // as the analyst prints
  ASSERT_EQ(pr_.sent.size(), 2u);
  const PrintedPage& p1 = pr_.sent[0];
  const PrintedPage& p2 = pr_.sent[1];

  // Header and title.
  EXPECT_NE(p1.find("Company : Acme Holdings"), nullptr);
  EXPECT_NE(p1.find("Page  1  of  2 "), nullptr);
  EXPECT_NE(p2.find("Page  2  of  2 "), nullptr);
  const auto dated = std::find_if(p1.texts.begin(), p1.texts.end(),
                                  [](const PrintedText& t) { return t.text.rfind("Date       : ", 0) == 0; });
  ASSERT_NE(dated, p1.texts.end());
  EXPECT_EQ(dated->text.size(), std::string("Date       : 15-Dec-2026").size());
  const PrintedText* title = p1.find("VALUE-BASED DATA");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->bold && title->underline);
  EXPECT_EQ(title->x, (11520 - 1600) / 2.0);
  EXPECT_EQ(title->y, 3 * kG);
  EXPECT_EQ(title->font, "Arial");

  // Headings for six columns on page 1 and for the seventh on page 2; year 0
  // prints nothing.
  EXPECT_EQ(line(p1, row_y(1)).size(), 6u);
  EXPECT_EQ(line(p1, row_y(1))[0].first, cell_text(s.session().report.ReportData(1, 1)));
  EXPECT_TRUE(line(p1, row_y(2)).empty());  // dates are text
  EXPECT_EQ(line(p1, row_y(3)).size(), 5u);
  EXPECT_EQ(line(p1, row_y(3))[0].first, "1");
  const auto heading2 = line(p2, row_y(1));
  ASSERT_EQ(heading2.size(), 1u);
  EXPECT_EQ(heading2[0].first, cell_text(s.session().report.ReportData(1, 7)));
  EXPECT_EQ(heading2[0].second, 3.5 * kW);

  // Figures for the page's own columns: six on page 1, ending inside the page.
  const auto nopat = line(p1, row_y(9));
  ASSERT_EQ(nopat.size(), 5u);  // the start column has no figure
  EXPECT_EQ(nopat.back().second, (6 + 2.5) * kW);
  EXPECT_EQ(nopat.front().second, (2 + 2.5) * kW);
  const auto alone = line(p2, row_y(9));
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].second, 3.5 * kW);
  EXPECT_EQ(alone[0].first, format_number(cell_to_double(s.session().report.ReportData(9, 7)), "###,###,##0"));
  for (const PrintedPage* page : {&p1, &p2})
    for (const PrintedText& t : page->texts)
      EXPECT_LE(t.x + RecordingPageTarget::kCharWidth * static_cast<double>(t.text.size()), 11520.0) << t.text;
}

// Printed into a PDF file: two pages in order, each with the headings of its
// columns, nothing outside the paper.
TEST_F(PrintTest, APdfOfSevenColumnsReadsInOrderWithHeadingsOnEveryPage) {
  if (!testing::pdf_reader_available()) GTEST_SKIP() << "pdftotext is not installed (scripts/setup)";
  frmValHist& s = screen(6, 6);
  QTemporaryDir dir;
  const QString path = dir.filePath("valuation.pdf");
  auto pdf = QtPageTarget::pdf_document(path.toStdString());
  PageTarget* previous = set_printer(pdf.get());
  controls(s.print()).optPrint[1]->setChecked(true);
  controls(s.print()).cmdPrint->click();
  set_printer(previous);
  const std::vector<testing::PdfPage> pages = testing::read_pdf(path);
  ASSERT_EQ(pages.size(), 2u);
  for (size_t i = 0; i < pages.size(); ++i) {
    const testing::PdfPage& page = pages[i];
    EXPECT_TRUE(page.has("Page " + std::to_string(i + 1) + " of 2")) << page.text();
    EXPECT_TRUE(page.has("VALUE-BASED DATA")) << i;
    EXPECT_TRUE(page.all_inside()) << i;
  }
  // The period headings of each page's own columns.
  for (int col = 1; col <= 7; ++col) {
    const std::string heading = cell_text(s.session().report.ReportData(1, col));
    if (heading.empty()) continue;
    EXPECT_TRUE(pages[col <= 6 ? 0 : 1].has(heading)) << heading;
  }
  if (const char* shots = std::getenv("QV_SCREENSHOT_DIR"); shots && *shots) {
    QDir().mkpath(shots);
    const QString copy = QDir(shots).filePath("valuation_data_seven_columns.pdf");
    QFile::remove(copy);
    QFile::copy(path, copy);
  }
}

TEST_F(PrintTest, LinesTakeTheirFormatsMarkersAndRules) {
  frmValHist& s = screen(6, 5);
  for (int k = 1; k <= 6; ++k) s.session().report.ReportData(21, k) = Cell("________");  // the engine's rule marker
  s.Print_Valuation_Data();
  ASSERT_EQ(pr_.sent.size(), 1u);
  const PrintedPage& p = pr_.sent[0];
  // Economic value rows and market value added end ".00", the market value ".0".
  for (int row : {14, 15, 16, 20}) {
    SCOPED_TRACE(row);
    const auto cells = line(p, row_y(row));
    ASSERT_FALSE(cells.empty());
    for (const auto& c : cells) EXPECT_TRUE(c.first.ends_with(".00")) << c.first;
  }
  for (const auto& c : line(p, row_y(22))) {
    EXPECT_TRUE(c.first.ends_with(".0") && !c.first.ends_with(".00")) << c.first << " " << c.second;
  }
  // Bold lines: "*Estimated Market Value" prints bold without its star.
  const PrintedText* market = p.find("Estimated Market Value");
  ASSERT_NE(market, nullptr);
  EXPECT_TRUE(market->bold);
  EXPECT_EQ(market->x, 5);
  // A marker row: its caption and a width-4 rule under every column, nothing else.
  EXPECT_TRUE(line(p, row_y(21)).empty());
  int rules = 0;
  for (const auto& l : p.lines) rules += (l.y1 == row_y(21) && l.width == 4) ? 1 : 0;
  EXPECT_EQ(rules, 6);  // the page's five columns and the "Future" one
  // Under the table (one segment a column) and along the bottom edge, width 8.
  const double under = row_y(33) + kG;
  int segments = 0, bottom = 0;
  for (const auto& l : p.lines) {
    if (l.width != 8) continue;
    if (l.y1 == under) ++segments;
    if (l.y1 == 15840 && l.x1 == 0 && l.x2 == 11520) ++bottom;
  }
  EXPECT_EQ(segments, 6);
  EXPECT_EQ(bottom, 1);
  // The heading rule across the page.
  const double heading_rule = row_y(4) + kG;
  EXPECT_TRUE(std::any_of(p.lines.begin(), p.lines.end(), [&](const auto& l) {
    return l.y1 == heading_rule && l.x1 == 0 && l.x2 == 11520 && l.width == 4;
  }));
  // Progress after the tenth line.
  EXPECT_EQ(state_->company.ProgressValue, 10);
}

TEST_F(PrintTest, BothSectionsShareTheirPageNumbers) {
  frmValHist& s = screen(6, 6, 2);
  controls(s.print()).cboPrintData->setCurrentIndex(1);  // "Value Data and Statutory Data"
  s.Print_Valuation_Data();
  ASSERT_EQ(pr_.sent.size(), 4u);
  const char* const titles[] = {"VALUE-BASED DATA", "STATUTORY DATA", "VALUE-BASED DATA", "STATUTORY DATA"};
  const char* const numbers[] = {"Page  1  of  2 ", "Page  1  of  2 ", "Page  2  of  2 ", "Page  2  of  2 "};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NE(pr_.sent[i].find(titles[i]), nullptr) << i;
    EXPECT_NE(pr_.sent[i].find(numbers[i]), nullptr) << i;
  }
  // The statutory section has no rules where the value-based one has them.
  int rules = 0;
  for (const auto& l : pr_.sent[1].lines) rules += l.width == 4 ? 1 : 0;
  EXPECT_EQ(rules, 1);  // the heading rule only
  // Statutory data alone.
  pr_.sent.clear();
  controls(s.print()).cboPrintData->setCurrentIndex(2);
  s.Print_Valuation_Data();
  ASSERT_EQ(pr_.sent.size(), 2u);
  EXPECT_NE(pr_.sent[0].find("STATUTORY DATA"), nullptr);
  EXPECT_EQ(pr_.sent[0].find("VALUE-BASED DATA"), nullptr);
}

TEST_F(PrintTest, StatutoryReportPrintsUnderTheValueBasedTitle) {
  frmValHist& s = screen(6, 5, 3, 3);
  ASSERT_EQ(controls(s.print()).cboPrintData->currentText(), "Statutory Data");
  s.Print_Valuation_Data();
  ASSERT_EQ(pr_.sent.size(), 1u);
  EXPECT_NE(pr_.sent[0].find("VALUE-BASED DATA"), nullptr);
  // Free cash flow: the rows 6 to 22, the share price the last, bold.
  const PrintedText* price = pr_.sent[0].find("Share Price");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->y, row_y(22));
  EXPECT_TRUE(price->bold);
}

TEST_F(PrintTest, PrinterFailuresCancelTheJob) {
  struct Case {
    int error;
    MsgAnswer answer;
    const char* message;
    MsgButtons buttons;
    size_t sent;
  };
  const Case cases[] = {
      {396, MsgAnswer::Retry, "Property cannot be set within a page.", MsgButtons::AbortRetryIgnore, 0},
      {483, MsgAnswer::Ignore, "Printer does not support the property.", MsgButtons::AbortRetryIgnore, 0},
      {999, MsgAnswer::Abort, "Printer Error.", MsgButtons::AbortRetryIgnore, 0},
      {484, MsgAnswer::Cancel, "Printer driver not available.", MsgButtons::RetryCancel, 0},
      {484, MsgAnswer::Retry, "Printer driver not available.", MsgButtons::RetryCancel, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    RecordingPageTarget pr;
    prompter_.messages.clear();
    prompter_.answers = {c.answer};
    frmValHist& s = screen(6, 6);
    int failures = 0;
    // The second page's title fails once.
    pr.fault = [&](const std::string& op, const std::string& arg) {
      if (op == "draw_text" && arg == "VALUE-BASED DATA" && pr.job_pages.size() == 1 && failures++ == 0)
        return c.error;
      return 0;
    };
    s.Print_Valuation_Data();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, c.message);
    EXPECT_EQ(prompter_.messages[0].title, "Printer Error");
    EXPECT_EQ(prompter_.messages[0].buttons, c.buttons);
    EXPECT_EQ(pr.sent.size(), c.sent);
    if (c.sent == 0) {
      EXPECT_EQ(pr.discarded, 1);
    }
    if (c.sent == 2) {  // the page again, printed once
      const std::vector<std::string> texts = pr.sent[1].all_texts();
      EXPECT_EQ(std::count(texts.begin(), texts.end(), "VALUE-BASED DATA"), 1);
      EXPECT_EQ(std::count(texts.begin(), texts.end(), "Company : Acme Holdings"), 1);
    }
  }
}

TEST_F(PrintTest, CurrentGraphsPrintTheGraphsOnShow) {
  struct Case {
    int16_t graph_type;
    std::vector<int> printed;  // value, stat, combined, single
  };
  const Case cases[] = {{2, {1, 1, 0, 0}}, {1, {0, 0, 1, 0}}, {3, {0, 0, 0, 1}}, {4, {0, 0, 0, 1}}};
  for (const Case& c : cases) {
    frmValHist& s = screen(6, 5, 2);
    RecordingChart value, stat, combined, single;
    controls(s.graph()).ValueGraph = &value;
    controls(s.graph()).StatGraph = &stat;
    controls(s.graph()).CombinedGraph = &combined;
    controls(s.graph()).SingleGraph = &single;
    s.session().GraphTypeInd = c.graph_type;
    controls(s.print()).optPrint[0]->setChecked(true);
    controls(s.print()).cmdPrint->click();
    const std::vector<int> printed{static_cast<int>(value.printed.size()), static_cast<int>(stat.printed.size()),
                                   static_cast<int>(combined.printed.size()),
                                   static_cast<int>(single.printed.size())};
    EXPECT_EQ(printed, c.printed) << c.graph_type;
    for (RecordingChart* g : {&value, &stat, &combined, &single}) {
      if (!g->printed.empty()) {
        const std::vector<std::string> tail(g->calls.end() - 2, g->calls.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"print option 3", "action 5"}));
      }
    }
  }
}

TEST_F(PrintTest, CurrentGraphsOnThePrinterAndTheirFailure) {
  frmValHist& s = screen(6, 5, 2);
  s.session().GraphTypeInd = 2;
  s.Update_Graph();
  controls(s.print()).optPrint[0]->setChecked(true);
  controls(s.print()).cmdPrint->click();
  ASSERT_EQ(pr_.sent.size(), 1u);
  EXPECT_EQ(pr_.sent[0].images.size(), 2u);
  EXPECT_FALSE(pr_.job_open());

  pr_.fault = [](const std::string& op, const std::string&) { return op == "draw_image" ? 482 : 0; };
  controls(s.print()).cmdPrint->click();
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"Printer Error."});
  EXPECT_EQ(pr_.sent.size(), 1u);
  EXPECT_EQ(pr_.discarded, 1);
}

TEST_F(PrintTest, PrinterSetupAsksThePrompter) {
  frmValHist& s = screen(6, 5);
  controls(s.print()).cmdPrinterSetup->click();
  EXPECT_EQ(prompter_.printer_setups, 1);
}

}  // namespace
}  // namespace qv

// Printing reports on a recording printer: which pages of which reports go
// out, in which order, with which rows; the progress totals; printer
// failures; and a real PDF.
#include "report_print_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "pdf_read_back.h"
#include "qt_page_target.h"
#include "report_print_test_support.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

using testing::Job;
using testing::printing_company;
using testing::pdf_pages;
using testing::read_jobs;

// Runs the real printing code against a recording printer and a scripted prompter, then reads the
// recorded jobs back. Tests that print more than once clear printer_.sent in between, so that the
// jobs of one run are not counted with those of the next.
class ReportPrinting : public ::testing::Test {
 protected:
  // Ticks the given boxes, runs the dialog's print and returns what the recorder holds, so the
  // result includes earlier jobs unless they were cleared.
  std::vector<Job> print(AppState& s, std::initializer_list<int> boxes, int copies = 1, bool zero = true) {
    PrintSelection sel;
    for (int b : boxes) sel.boxes[static_cast<size_t>(b)] = true;
    sel.copies = copies;
    sel.include_zero = zero;
    Print_Selection(s, view_, sel);
    return read_jobs(printer_);
  }
  // Reduces each job to its "page x of y" pair, which is enough to check the order of sending.
  static std::vector<std::pair<int, int>> pages(const std::vector<Job>& jobs) {
    std::vector<std::pair<int, int>> out;
    for (const Job& j : jobs) out.emplace_back(j.page, j.of);
    return out;
  }
  // Runs of the same title are folded into one, so a report of four pages appears once. A second
  // period page would bring each title round again, so the callers use companies of three periods.
  static std::vector<std::string> titles(const std::vector<Job>& jobs) {
    std::vector<std::string> out;
    for (const Job& j : jobs)
      if (out.empty() || out.back() != j.title) out.push_back(j.title);
    return out;
  }

  testing::RecordingPageTarget printer_;
  testing::ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
};

TEST_F(ReportPrinting, SevenPeriodsGiveTwoPeriodPagesOfEveryRowPageInThePrintOrder) {
  auto s = printing_company("AUS", 7);
  const std::vector<Job> reverse = print(*s, {kBoxStatBS});
  // Seven periods make two period pages, and the balance sheet has four row pages, hence 2 × 4
  // jobs.
  ASSERT_EQ(reverse.size(), 8u);
  EXPECT_EQ(pages(reverse), (std::vector<std::pair<int, int>>{{4, 4}, {3, 4}, {2, 4}, {1, 4}, {4, 4}, {3, 4}, {2, 4}, {1, 4}}));
  EXPECT_EQ(reverse[0].periods.size(), 6u);
  EXPECT_EQ(reverse[0].periods.front(), "Dec - 2001");
  // Reverse order turns round the row pages within a period page, not the period pages themselves:
  // jobs 0 to 3 hold periods 1 to 6, and job 4 starts the page with period 7.
  EXPECT_EQ(reverse[4].periods, std::vector<std::string>{"Dec - 2007"});
  EXPECT_EQ(reverse[0].title, "STATUTORY BALANCE SHEET REPORT");
  EXPECT_FALSE(view_.progress_bar_visible);

  printer_.sent.clear();
  s->company.PrintOrder = CompanyState::PrintOrderKind::Normal;
  EXPECT_EQ(pages(print(*s, {kBoxStatBS})),
            (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));

  printer_.sent.clear();
  const std::vector<Job> two = print(*s, {kBoxStatBS}, 2);
  ASSERT_EQ(two.size(), 16u);
  EXPECT_EQ(two[8].periods.size(), 6u);  // the second copy starts again at the first period page
  // Job 7 closes the first copy, on the period page that holds the seventh period alone.
  EXPECT_EQ(two[7].periods.size(), 1u);
}

// The rows of each page as printed, by layout.
TEST_F(ReportPrinting, CatalogueRowPagesAndTitles) {
  struct Case {
    const char* country;
    int box;
    bool detailed;
    // The expected row ranges, with both ends included.
    std::vector<RowPage> pages;
    const char* title;
  };
  // The ranges need not touch: the AUS balance sheet jumps from 45 to 48 and from 140 to 142, and
  // the US operating leases start at row 27.
  const std::vector<Case> cases = {
      {"AUS", kBoxManAdj, false, {{1, 21}}, "ADDITIONAL VALUE-BASED ADJUSTMENTS REPORT"},
      {"US", kBoxManAdj, false, {{1, 25}}, "ADDITIONAL VALUE-BASED ADJUSTMENTS REPORT"},
      {"AUS", kBoxStatBS, false, {{1, 45}, {48, 96}, {97, 140}, {142, 161}}, "STATUTORY BALANCE SHEET REPORT"},
      {"US", kBoxVBAPL, true, {{1, 31}, {32, 81}, {83, 117}}, "VBA PROFIT AND LOSS REPORT"},
      {"US", kBoxVBAPL, false, {{1, 31}}, "VBA PROFIT AND LOSS REPORT"},
      {"AUS", kBoxVBAPL, true, {{1, 46}}, "VBA PROFIT AND LOSS REPORT"},
      {"AUS", kBoxStatPL, false, {{3, 46}, {47, 96}}, "STATUTORY PROFIT & LOSS REPORT"},
      {"US", kBoxOpLease, false, {{27, 50}}, "OPERATING LEASES ADJUSTMENTS REPORT"},
      {"US", kBoxChangeSHEqty, false, {{1, 39}}, "STATEMENT OF CHANGES IN SHAREHOLDERS EQUITY"},
      {"AUS", kBoxValueReport, false, {{1, 49}, {50, 96}, {98, 117}}, "VALUE REPORT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " box " + std::to_string(c.box));
    // Three periods fit one period page, so the jobs match the row pages one to one.
    auto s = printing_company(c.country, 3);
    // In the normal order job i is page i + 1, which the checks below rely on.
    s->company.PrintOrder = CompanyState::PrintOrderKind::Normal;
    EXPECT_EQ(Row_Pages(*s, static_cast<int16_t>(c.box), c.detailed), c.pages);
    printer_.sent.clear();
    // For a case without the detailed form the second entry ticks the same box again, which
    // changes nothing.
    const std::vector<Job> jobs = print(*s, {c.box, c.detailed ? int{kBoxDetailed} : c.box});
    ASSERT_EQ(jobs.size(), c.pages.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
      EXPECT_EQ(jobs[i].title, c.title);
      EXPECT_EQ(jobs[i].page, static_cast<int>(i + 1));
      EXPECT_EQ(jobs[i].of, static_cast<int>(jobs.size()));
      ASSERT_FALSE(jobs[i].items.empty());
      EXPECT_EQ(jobs[i].items.front(), c.pages[i].first);
      EXPECT_EQ(jobs[i].items.back(), c.pages[i].last);
      // First row, last row and count together would show a dropped row: 48 to 96 must give 49
      // items.
      EXPECT_EQ(jobs[i].items.size(), static_cast<size_t>(c.pages[i].last - c.pages[i].first + 1));
    }
  }
  // The US audit trail: thirteen pages; page 1 holds rows 1-50 in both orders.
  auto us = printing_company("US", 2);
  for (auto order : {CompanyState::PrintOrderKind::Normal, CompanyState::PrintOrderKind::Reverse}) {
    us->company.PrintOrder = order;
    printer_.sent.clear();
    const std::vector<Job> jobs = print(*us, {kBoxAuditTrail});
    ASSERT_EQ(jobs.size(), 13u);
    // Page 1 is sent first in the normal order and last in reverse; with two periods there is one
    // period page, so it occurs once.
    const Job& first = order == CompanyState::PrintOrderKind::Normal ? jobs.front() : jobs.back();
    EXPECT_EQ(first.page, 1);
    EXPECT_EQ(first.items.front(), 1);
    EXPECT_EQ(first.items.back(), 50);
  }
}

TEST_F(ReportPrinting, UnprintedRowsNeverAppear) {
  auto aus = printing_company("AUS", 2);
  // Gathers the row numbers of all the pages, so a row would be found whichever page it was on.
  std::vector<int> bs;
  for (const Job& j : print(*aus, {kBoxStatBS}))
    bs.insert(bs.end(), j.items.begin(), j.items.end());
  for (int unprinted : {46, 47, 141}) EXPECT_EQ(std::count(bs.begin(), bs.end(), unprinted), 0) << unprinted;
  // Rows 1 to 161 without the three above: 45 + 49 + 44 + 20 = 158 over the four pages.
  EXPECT_EQ(bs.size(), 161u - 3u);

  printer_.sent.clear();
  auto us = printing_company("US", 2);
  std::vector<int> pl;
  // The detailed box matters here: without it the report ends at row 31 and the check for row 82
  // could not fail.
  for (const Job& j : print(*us, {kBoxVBAPL, kBoxDetailed}))
    pl.insert(pl.end(), j.items.begin(), j.items.end());
  EXPECT_EQ(std::count(pl.begin(), pl.end(), 82), 0);
}

TEST_F(ReportPrinting, AllSendsEveryReportInTheSendingOrder) {
  const std::vector<std::string> aus_order = {
      "KEY RESULTS", "VALUE REPORT", "VBA BALANCE SHEET REPORT", "VBA PROFIT AND LOSS REPORT", "AUDIT TRAIL REPORT",
      "WRITE-OFF OF ASSET DEPRECIATION", "CAPITALISATION OF EXPENDITURE", "WEIGHTED AVG. COST OF CAPITAL REPORT",
      "OPERATING LEASES ADJUSTMENTS REPORT", "ADDITIONAL VALUE-BASED ADJUSTMENTS REPORT",
      "STATUTORY BALANCE SHEET REPORT", "STATUTORY PROFIT & LOSS REPORT"};
  auto aus = printing_company("AUS", 3);
  // The list has no statement of changes in equity, because "All" leaves that report out for a
  // country other than "US".
  EXPECT_EQ(titles(print(*aus, {kBoxAll})), aus_order);

  std::vector<std::string> us_order = aus_order;
  // Position 5 falls straight after the audit trail report, the fifth title of the list.
  us_order.insert(us_order.begin() + 5, "STATEMENT OF CHANGES IN SHAREHOLDERS EQUITY");
  auto us = printing_company("US", 3);
  printer_.sent.clear();
  // "All" prints everything even with another box ticked, in the same order.
  EXPECT_EQ(titles(print(*us, {kBoxAll, kBoxWACC})), us_order);

  // The selected reports come out in the same order whatever was ticked first.
  printer_.sent.clear();
  EXPECT_EQ(titles(print(*us, {kBoxStatPL, kBoxGraphResults, kBoxChangeSHEqty})),
            (std::vector<std::string>{"KEY RESULTS", "STATEMENT OF CHANGES IN SHAREHOLDERS EQUITY",
                                      "STATUTORY PROFIT & LOSS REPORT"}));

  printer_.sent.clear();
  // Set by hand so that finding it false afterwards shows that the run itself hid the bar.
  view_.progress_bar_visible = true;
  const int begun = printer_.begun;
  // With no box ticked and one copy the loops still run, but every report is passed over and no
  // job is begun.
  EXPECT_TRUE(print(*us, {}).empty());
  EXPECT_FALSE(view_.progress_bar_visible);
  EXPECT_EQ(printer_.begun, begun);
}

TEST_F(ReportPrinting, LinesOfZeroesExcludedOverEveryPeriodOfTheCompany) {
  // Eight periods give two period pages, 1 to 6 and 7 to 8, so a row can be zero on one page and
  // not on the other.
  auto s = printing_company("AUS", 8);
  // A reference to the company's own table, so the values set here are the ones printed.
  Table& wacc = s->engine.WACC_Arr;
  for (int p = 1; p <= 8; ++p) {
    wacc(3, p) = Cell(0.0);      // zero everywhere
    wacc(4, p) = Cell();         // blank everywhere
    wacc(5, p) = Cell(std::string("n/a"));  // not a number
    wacc(6, p) = Cell(p == 8 ? 5.0 : 0.0);  // zero on page 1, not in period 8
  }
  const std::vector<Job> jobs = print(*s, {kBoxWACC}, 1, false);
  ASSERT_EQ(jobs.size(), 2u);
  for (const Job& j : jobs) {
    EXPECT_EQ(std::count(j.items.begin(), j.items.end(), 3), 0);
    EXPECT_EQ(std::count(j.items.begin(), j.items.end(), 4), 0);
    EXPECT_EQ(std::count(j.items.begin(), j.items.end(), 5), 0);
    // Row 6 has its one value in period 8, yet it appears on both pages. Judging each page by
    // itself would drop it from the first.
    EXPECT_EQ(std::count(j.items.begin(), j.items.end(), 6), 1);
  }
  printer_.sent.clear();
  EXPECT_EQ(print(*s, {kBoxWACC}, 1, true)[0].items.size(), 15u);
}

TEST_F(ReportPrinting, ProgressLineCounts) {
  auto aus = printing_company("AUS", 1);
  auto us = printing_company("US", 1);
  ReportBoxes all{};
  all[kBoxAll] = true;
  EXPECT_EQ(Count_Print_Lines(*aus, all), 983);
  EXPECT_EQ(Count_Print_Lines(*us, all), 1551);
  all[kBoxDetailed] = true;
  // The detailed option adds 86 lines, 1637 less 1551, which is what the US value-based P&L has
  // beyond row 31: 117 less 31.
  EXPECT_EQ(Count_Print_Lines(*us, all), 1637);
  struct Case {
    int box;
    int aus;
    int us;
  };
  for (const Case& c : std::vector<Case>{{0, 96, 208}, {1, 161, 196}, {2, 21, 25}, {3, 24, 23}, {4, 15, 15},
                                         {5, 19, 19}, {6, 19, 19}, {7, 376, 634}, {8, 46, 117}, {9, 128, 180},
                                         {11, 45, 45}, {12, 117, 115}, {13, 39, 39}}) {
    // A fresh set for each case, so that the box before does not add its lines to this count.
    ReportBoxes one{};
    one[static_cast<size_t>(c.box)] = true;
    EXPECT_EQ(Count_Print_Lines(*aus, one), c.aus) << c.box;
    EXPECT_EQ(Count_Print_Lines(*us, one), c.us) << c.box;
  }
}

TEST_F(ReportPrinting, ManyCopiesOfEverythingRunToTheEndBeyondSixteenBits) {
  // 24 periods make four period pages, which with six copies repeats the whole selection 24 times.
  auto us = printing_company("US", 24);
  PrintSelection sel;
  sel.boxes[kBoxAll] = true;
  sel.boxes[kBoxDetailed] = true;
  sel.copies = 6;
  Print_Selection(*us, view_, sel);
  // 6 copies × 4 period pages × 1637 lines; a signed 16-bit number ends at 32767.
  EXPECT_EQ(us->company.ProgressTotal, 39288);
  // 39 pages per period page (the detailed P&L's three), 4 period pages, 6 copies.
  EXPECT_EQ(printer_.sent.size(), 39u * 4u * 6u);
  EXPECT_FALSE(view_.progress_bar_visible);
}

TEST_F(ReportPrinting, ToolbarPrintsTheCurrentScreensReport) {
  struct Case {
    int screen;
    const char* title;
    // The number of row pages for one period page; the check on the job count doubles it.
    int pages_us;
    // The expected progress total, which covers one period page: 208 for the statutory P&L
    // although both of its period pages are printed.
    int total_us;
  };
  const std::vector<Case> cases = {{1, "STATUTORY PROFIT & LOSS REPORT", 5, 208},
                                   {2, "STATUTORY BALANCE SHEET REPORT", 4, 196},
                                   {3, "STATEMENT OF CHANGES IN SHAREHOLDERS EQUITY", 1, 39},
                                   {4, "ADDITIONAL VALUE-BASED ADJUSTMENTS REPORT", 1, 25},
                                   {5, "OPERATING LEASES ADJUSTMENTS REPORT", 1, 24},
                                   {6, "AUDIT TRAIL REPORT", 13, 634},
                                   {7, "VBA PROFIT AND LOSS REPORT", 3, 117},
                                   {8, "VBA BALANCE SHEET REPORT", 4, 180},
                                   {9, "VALUE REPORT", 3, 115}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // A new company for each screen, so the print order and progress figures of one case do not
    // carry into the next.
    auto s = printing_company("US", 8);
    s->company.CurrScreenType = static_cast<ScreenCode>(c.screen);
    printer_.sent.clear();
    // Handing over a valuation printer that fails the test shows that these screens do not call
    // it.
    Print_Reports(*s, view_, [] { FAIL() << "not the valuation"; });
    const std::vector<Job> jobs = read_jobs(printer_);
    ASSERT_EQ(jobs.size(), static_cast<size_t>(2 * c.pages_us));  // two period pages
    EXPECT_EQ(jobs.front().title, c.title);
    // In reverse order the first job carries the highest page number.
    EXPECT_EQ(jobs.front().page, c.pages_us);  // Reverse until the dialog chose otherwise
    EXPECT_EQ(s->company.ProgressTotal, c.total_us);
    EXPECT_FALSE(view_.progress_bar_visible);
  }
  // The value-based P&L always detailed, lines of zeroes always printed.
  auto s = printing_company("US", 2);
  // Row 40 lies in the detailed part, beyond row 31, and is zero in both periods. Finding it
  // printed therefore proves both that the detailed form was used and that zero lines were kept.
  for (int p = 1; p <= 2; ++p) s->engine.VBAPL_Arr(40, p) = Cell(0.0);
  s->company.CurrScreenType = ScreenCode::PLRep;
  printer_.sent.clear();
  // An empty valuation printer will do, since this screen does not reach the code that uses it.
  Print_Reports(*s, view_, {});
  std::vector<int> rows;
  for (const Job& j : read_jobs(printer_)) rows.insert(rows.end(), j.items.begin(), j.items.end());
  EXPECT_EQ(std::count(rows.begin(), rows.end(), 40), 1);
  // The pages are 1 to 31, 32 to 81 and 83 to 117: 116 rows, one fewer than the progress total of
  // 117, because row 82 is counted but not printed.
  EXPECT_EQ(rows.size(), 31u + 50u + 35u);
}

TEST_F(ReportPrinting, ToolbarOnTheValuationPrintsItOnceAndOtherScreensBeep) {
  // 24 periods would mean four period pages, so a count of one shows that the valuation is not run
  // once for each of them.
  auto s = printing_company("AUS", 24);
  s->company.CurrScreenType = ScreenCode::Valuation;
  int valuations = 0;
  Print_Reports(*s, view_, [&] { ++valuations; });
  EXPECT_EQ(valuations, 1);
  EXPECT_TRUE(printer_.sent.empty());
  // These codes have no report box, so screen_box gives -1 and Print_Reports returns before a
  // print run is started.
  for (int screen : {10, 11, 12, 13, 14}) {
    s->company.CurrScreenType = static_cast<ScreenCode>(screen);
    view_.progress_bar_visible = true;
    const int beeps = prompter_.beeps;
    Print_Reports(*s, view_, [&] { ++valuations; });
    EXPECT_EQ(prompter_.beeps, beeps + 1) << screen;
    EXPECT_FALSE(view_.progress_bar_visible);
  }
  // Still one from the valuation screen: the screens that beep left the callback alone.
  EXPECT_EQ(valuations, 1);
  EXPECT_TRUE(printer_.sent.empty());
}

TEST_F(ReportPrinting, RetryRepeatsTheFailedStepAndCancelEndsTheWholeRun) {
  auto s = printing_company("AUS", 7);
  // A printer error while the second page is set up: Retry, then it prints.
  int font_sizes = 0;
  // The recorder asks this function about each step: 0 lets the step pass and another number makes
  // it fail with that error. The count is captured by reference and goes on past 2, so the
  // repeated step succeeds.
  printer_.fault = [&](const std::string& op, const std::string&) {
    if (op == "set_font_size" && ++font_sizes == 2) return int{kPrinterError};
    return 0;
  };
  prompter_.answers = {MsgAnswer::Retry};
  // The full eight jobs, so the retried page was neither lost nor sent twice.
  EXPECT_EQ(print(*s, {kBoxStatBS}).size(), 8u);
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"Printing Error."});

  // The same error answered Cancel: nothing further is sent, one box only.
  printer_.sent.clear();
  prompter_.messages.clear();
  // Starting the count again arms the same fault for the next run.
  font_sizes = 0;
  prompter_.answers = {MsgAnswer::Cancel};
  // Two reports in two copies were asked for, but just the page before the fault went out. The
  // stop passes through the reports, the period pages and the copies.
  EXPECT_EQ(print(*s, {kBoxStatBS, kBoxStatPL}, 2).size(), 1u);
  EXPECT_EQ(prompter_.messages.size(), 1u);
  EXPECT_FALSE(view_.progress_bar_visible);

  // A dead printer: one box for the whole run.
  printer_.sent.clear();
  prompter_.messages.clear();
  // Every attempt to begin a job fails now, so no page can be sent.
  printer_.fault = [](const std::string& op, const std::string&) {
    return op == "begin_job" ? int{kPrinterDriverUnavailable} : 0;
  };
  EXPECT_TRUE(print(*s, {kBoxAll}, 3).empty());
  // One message for three copies of every report shows that the run ended at the first failure
  // instead of asking again for each page.
  EXPECT_EQ(prompter_.messages.size(), 1u);
}

TEST_F(ReportPrinting, ABadTableIsRaisedWithTheBarHidden) {
  auto s = printing_company("AUS", 2);
  // Makes the table too small for the rows of the report, so reading it raises an error.
  s->engine.WACC_Arr.dimension(3, 2);
  PrintSelection sel;
  sel.boxes[kBoxWACC] = true;
  // Print_Selection catches nothing, so the error reaches the caller. When one unwinds a run, the
  // destructor of PrintRunScope is what hides the bar.
  EXPECT_THROW(Print_Selection(*s, view_, sel), QvError);
  EXPECT_FALSE(view_.progress_bar_visible);
}

TEST_F(ReportPrinting, APdfFileCollectsOneRunAPageForEachJob) {
  auto s = printing_company("US", 8);
  PrintSelection sel;
  sel.boxes[kBoxAll] = true;
  // The first run goes to the recorder and gives the number of jobs that the PDF is then measured
  // against.
  Print_Selection(*s, view_, sel);
  const size_t jobs = printer_.sent.size();

  // Declared before the PDF target, so it is destroyed after it; the folder and the file in it are
  // removed at the end of the test.
  QTemporaryDir dir;
  const QString path = dir.filePath("reports.pdf");
  auto pdf = QtPageTarget::pdf_document(path.toStdString());
  PageTarget* previous = set_printer(pdf.get());
  Print_Selection(*s, view_, sel);
  // The earlier printer is put back before the assertions, because a failed ASSERT leaves the test
  // at once and destroys the PDF target.
  set_printer(previous);
  // A single path in the list shows that all the reports and period pages went into one file.
  ASSERT_EQ(pdf->files(), std::vector<std::string>{path.toStdString()});
  EXPECT_EQ(pdf_pages(path), static_cast<int>(jobs));
  // 37 row pages for each of two period pages, two fewer than the 39 that include the detailed
  // P&L.
  EXPECT_EQ(jobs, 2u * 37u);
  // Kept beside the screenshots for a reviewer.
  if (const char* shots = std::getenv("QV_SCREENSHOT_DIR"); shots && *shots) {
    QDir().mkpath(shots);
    const QString copy = QDir(shots).filePath("report_printing_us_all.pdf");
    // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
    QFile::remove(copy);
    QFile::copy(path, copy);
  }
}

// Printed into a PDF file, a run reads in order whatever the page order
// chosen for paper: page 1 of each report before page 2, every page inside
// its paper with its period headings.
TEST_F(ReportPrinting, APdfFileReadsInOrderWithHeadingsOnEveryPage) {
  if (!testing::pdf_reader_available()) GTEST_SKIP() << "pdftotext is not installed (scripts/setup)";
  auto s = printing_company("AUS", 8);
  // Both orders must give the same file, because print_report ignores Reverse when the printer
  // writes to a file.
  for (const auto order : {CompanyState::PrintOrderKind::Reverse, CompanyState::PrintOrderKind::Normal}) {
    s->company.PrintOrder = order;
    PrintSelection sel;
    sel.boxes[kBoxAuditTrail] = true;  // several row pages for each of two period pages
    QTemporaryDir dir;
    const QString path = dir.filePath("audit.pdf");
    auto pdf = QtPageTarget::pdf_document(path.toStdString());
    PageTarget* previous = set_printer(pdf.get());
    Print_Selection(*s, view_, sel);
    set_printer(previous);
    const std::vector<testing::PdfPage> pages = testing::read_pdf(path);
    // The row pages of periods 1 to 6, then those of periods 7 and 8.
    ASSERT_EQ(pages.size() % 2, 0u);
    // Eight periods make two period pages, so half of the file belongs to each.
    const size_t rows = pages.size() / 2;
    // With a single row page, forward and reverse would look alike and the order would go
    // untested.
    ASSERT_GT(rows, 1u);
    for (size_t i = 0; i < pages.size(); ++i) {
      const testing::PdfPage& page = pages[i];
      // Page numbers start again with the second period page: with five row pages, index 7 gives 7
      // % 5 + 1 = 3.
      const size_t row_page = i % rows + 1;
      EXPECT_TRUE(page.has("Page " + std::to_string(row_page) + " of " + std::to_string(rows)))
          << i << ": " << page.text();
      EXPECT_TRUE(page.has("YEAR")) << i;
      EXPECT_TRUE(page.has("No. of Months")) << i;
      // Each half is known by the heading of its first period, period 1 or period 7.
      EXPECT_TRUE(page.has(i < rows ? "Dec - 2001" : "Dec - 2007")) << i;
      EXPECT_TRUE(page.all_inside()) << i;
    }
  }
  // The order chosen stays for paper.
  s->company.PrintOrder = CompanyState::PrintOrderKind::Reverse;
  PrintSelection sel;
  sel.boxes[kBoxAuditTrail] = true;
  // The recording printer is in place again, so this run follows the paper order and its first job
  // is not page 1.
  Print_Selection(*s, view_, sel);
  ASSERT_FALSE(printer_.sent.empty());
  EXPECT_GT(read_jobs(printer_).front().page, 1);
}

}  // namespace
}  // namespace qv

/*
 * Sends the company's reports to the printer, working through copies, then period pages, then
 * reports, then the row pages of each report. Each entry point opens a PrintRunScope, gives up if
 * it has nothing to print on, and otherwise starts printing. A page that is not taken returns
 * false up through the loops, and ReportPrintRun remembers it in stopped_, so later calls on the
 * same run send nothing. The scope's destructor fills and hides the progress bar on the way out.
 */
#include "report_print_run.h"

#include <algorithm>

#include "page_target.h"
#include "print_run.h"
#include "progress_bar.h"
#include "prompter.h"
#include "report_printing.h"

namespace qv {
namespace {

// The report box of the screens the toolbar prints (codes 1 to 9).
int16_t screen_box(ScreenCode screen) {
  // A screen without a report box gives -1. That includes the valuation screen, which
  // Print_Reports therefore tests for separately.
  switch (screen) {
    case ScreenCode::StatPL: return kBoxStatPL;
    case ScreenCode::StatBS: return kBoxStatBS;
    case ScreenCode::ChangeSHEqty: return kBoxChangeSHEqty;
    case ScreenCode::ManAdj: return kBoxManAdj;
    case ScreenCode::OpLeases: return kBoxOpLease;
    case ScreenCode::AuditTrail: return kBoxAuditTrail;
    case ScreenCode::PLRep: return kBoxVBAPL;
    case ScreenCode::BSRep: return kBoxVBABS;
    case ScreenCode::ValueReport: return kBoxValueReport;
    default: return -1;
  }
}

// Runs `page` for each period page of periods 1 to NumYrs, first to last,
// until it returns false.
template <typename Page>
bool for_each_period_page(const CompanyState& c, Page page) {
  // Seven periods give two pages, 1 to 6 and then 7 alone. With no pages at all the result is
  // still true.
  const int16_t pages = Get_Num_Pages(1, c.NumYrs);
  int16_t first = 0;
  int16_t last = 0;
  for (int16_t j = 1; j <= pages; ++j) {
    Get_Page_Periods(pages, j, first, last, 1, c.NumYrs);
    if (!page(j, first, last)) return false;
  }
  return true;
}

}  // namespace

// Also runs when an exception unwinds the run. The body comes before run_ is destroyed, so the bar
// is hidden before the print run itself ends.
PrintRunScope::~PrintRunScope() {
  company_.ProgressValue = static_cast<float>(company_.ProgressTotal);
  view_.set_progress_bar_visible(false);
}

bool ReportPrintRun::print_report(int16_t box, bool detailed, bool PrintZero, const std::string& Title,
                                  int16_t FirstPeriod, int16_t LastPeriod) {
  if (stopped_) return false;
  const std::vector<RowPage> pages = Row_Pages(state_, box, detailed);
  const auto count = static_cast<int16_t>(pages.size());
  const Table& table = Report_Table(state_, box);
  const TextTable& labels = Report_Labels(state_, box);
  // The reverse order is for paper only: a file reads from its first page.
  const bool reverse =
      state_.company.PrintOrder == CompanyState::PrintOrderKind::Reverse && !printer().writes_file();
  for (int16_t i = 0; i < count; ++i) {
    // With four pages in reverse, i = 0 gives n = 3, which is sent first but still numbered 4 of
    // 4.
    const int16_t n = reverse ? static_cast<int16_t>(count - 1 - i) : i;
    const RowPage& rows = pages[static_cast<size_t>(n)];
    if (!Print_Report_Table(state_, view_, table, labels, rows.first, rows.last, Title, static_cast<int16_t>(n + 1),
                            count, FirstPeriod, LastPeriod, PrintZero)) {
      stopped_ = true;
      return false;
    }
  }
  return true;
}

// A box that prints nothing returns true while the run is going, so the callers' loops carry on
// past it.
bool ReportPrintRun::Print_Box(int16_t box, bool detailed, bool z, int16_t f, int16_t l) {
  // The two options print nothing of their own.
  if (box < kBoxStatPL || box > kBoxChangeSHEqty || box == kBoxAll) return !stopped_;
  // The detailed flag is dropped for every box but kBoxVBAPL, so callers may pass it for any
  // report.
  return print_report(box, box == kBoxVBAPL && detailed, z, Report_Title(box), f, l);
}

bool ReportPrintRun::Print_All_Reports(bool detailed, bool z, int16_t f, int16_t l) {
  for (const int16_t box : Report_Sending_Order()) {
    if (box == kBoxChangeSHEqty && state_.company.CurrCountry != "US") continue;
    if (!Print_Box(box, detailed, z, f, l)) return false;
  }
  return true;
}

bool ReportPrintRun::Print_Selected_Reports(const ReportBoxes& boxes, bool z, int16_t f, int16_t l) {
  for (const int16_t box : Report_Sending_Order()) {
    if (!boxes[static_cast<size_t>(box)]) continue;
    if (!Print_Box(box, boxes[kBoxDetailed], z, f, l)) return false;
  }
  return true;
}

void Print_Selection(AppState& state, MainWindowView& view, const PrintSelection& selection) {
  CompanyState& c = state.company;
  // Returns before a PrintRunScope is made, so no print run is started for zero copies.
  if (selection.copies <= 0) {
    c.ProgressValue = static_cast<float>(c.ProgressTotal);
    view.set_progress_bar_visible(false);
    return;
  }
  const int16_t pages = Get_Num_Pages(1, c.NumYrs);
  // A selection of 161 lines in 2 copies over 2 period pages gives 2 × 2 × 161 = 644.
  c.ProgressTotal = selection.copies * pages * Count_Print_Lines(state, selection.boxes);
  Reset_Progress_Bar(c, view);
  PrintRunScope scope(c, view);
  if (!scope.proceed()) return;
  // One object serves all the copies, so a stop in the first also holds for the rest.
  ReportPrintRun run(state, view);
  for (int copy = 1; copy <= selection.copies; ++copy) {
    const bool whole = for_each_period_page(c, [&](int16_t, int16_t first, int16_t last) {
      // The All box takes precedence: other ticked reports are not looked at, apart from the
      // detailed option.
      if (selection.boxes[kBoxAll])
        return run.Print_All_Reports(selection.boxes[kBoxDetailed], selection.include_zero, first, last);
      return run.Print_Selected_Reports(selection.boxes, selection.include_zero, first, last);
    });
    if (!whole) return;
  }
}

void Print_Reports(AppState& state, MainWindowView& view, const ValuationPrinter& valuation) {
  CompanyState& c = state.company;
  const ScreenCode screen = c.CurrScreenType;
  const int16_t box = screen_box(screen);
  if (screen != ScreenCode::Valuation && box < 0) {
    c.ProgressValue = static_cast<float>(c.ProgressTotal);
    view.set_progress_bar_visible(false);
    prompter().beep();
    return;
  }
  Reset_Progress_Bar(c, view);
  PrintRunScope scope(c, view);
  if (!scope.proceed()) return;
  if (screen == ScreenCode::Valuation) {
    // Calling an empty std::function would throw, so without a valuation printer nothing is
    // printed here.
    if (valuation) valuation();
    return;
  }
  ReportPrintRun run(state, view);
  for_each_period_page(c, [&](int16_t, int16_t first, int16_t last) {
    // Counts the lines of one period page, not of the whole run as the dialog's total does.
    c.ProgressTotal = Screen_Print_Lines(state, screen);
    return run.Print_Box(box, true, true, first, last);
  });
}

void Print_One_Page_Report(AppState& state, MainWindowView& view, const Table& table, const TextTable& labels,
                           int16_t FirstRow, int16_t LastRow, const std::string& Title) {
  CompanyState& c = state.company;
  // Both rows are included, so rows 1 to 21 over two period pages give 42; a last row before the
  // first counts as none.
  c.ProgressTotal = Get_Num_Pages(1, c.NumYrs) * std::max(0, LastRow - FirstRow + 1);
  Reset_Progress_Bar(c, view);
  PrintRunScope scope(c, view);
  if (!scope.proceed()) return;
  for_each_period_page(c, [&](int16_t, int16_t first, int16_t last) {
    return Print_Report_Table(state, view, table, labels, FirstRow, LastRow, Title, 1, 1, first, last, true);
  });
}

}  // namespace qv

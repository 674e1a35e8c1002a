#pragma once
// Printing the reports of the open company, for the print dialog (frmPrint)
// and the toolbar's print of the current screen. Every report is printed for
// one page of at most six periods at a time, one printed page (a print job)
// per row page of the catalogue (report_catalogue.h), in the print order held
// in CompanyState::PrintOrder. A page the printer did not take (cancelled in
// a printer box, or failed) stops the whole run: nothing further is sent.
// No widgets: the dialog and the main window call in here.

#include <cstdint>
#include <functional>
#include <string>

#include "app_state.h"
#include "main_window_view.h"
#include "print_run.h"
#include "report_catalogue.h"

namespace qv {

// A print run on the installed printer (or, with none, the PDF file the
// analyst chose): started when made, and ended with the progress bar hidden
// however it ends (finished, stopped, failed or declined).
class PrintRunScope {
 public:
  PrintRunScope(CompanyState& company, MainWindowView& view) : company_(company), view_(view) {}
  ~PrintRunScope();
  PrintRunScope(const PrintRunScope&) = delete;
  PrintRunScope& operator=(const PrintRunScope&) = delete;

  // False when there is nothing to print on: no printer, and no PDF file
  // chosen instead.
  bool proceed() const { return run_.proceed(); }

 private:
  CompanyState& company_;
  MainWindowView& view_;
  PrintRun run_;
};

// One print run: the report procedures of the print dialog. Each prints
// every row page of its report for the periods FirstPeriod to LastPeriod and
// returns false once the run has stopped (then, and ever after, nothing is
// sent).
class ReportPrintRun {
 public:
  ReportPrintRun(AppState& state, MainWindowView& view) : state_(state), view_(view) {}

  // The report of box `box` (the detailed form of the US value-based P&L when
  // `detailed`); a box of an option prints nothing.
  bool Print_Box(int16_t box, bool detailed, bool PrintZero, int16_t FirstPeriod, int16_t LastPeriod);

  // Every report in the sending order (the changes in equity only for "US").
  bool Print_All_Reports(bool detailed, bool PrintZero, int16_t FirstPeriod, int16_t LastPeriod);
  // The ticked reports in the sending order.
  bool Print_Selected_Reports(const ReportBoxes& boxes, bool PrintZero, int16_t FirstPeriod, int16_t LastPeriod);

  bool stopped() const { return stopped_; }

 private:
  bool print_report(int16_t box, bool detailed, bool PrintZero, const std::string& Title, int16_t FirstPeriod,
                    int16_t LastPeriod);

  AppState& state_;
  MainWindowView& view_;
  bool stopped_ = false;
};

// What the print dialog asks for.
struct PrintSelection {
  ReportBoxes boxes{};
  int copies = 1;
  bool include_zero = true;
};

// The dialog's "&Print": copies × period pages of the selection ("All" or the
// ticked boxes), the progress bar counting copies × period pages × lines, and
// the bar hidden at the end, on a stop and on an error alike. Copies of 0 or
// less print nothing.
void Print_Selection(AppState& state, MainWindowView& view, const PrintSelection& selection);

// What the toolbar's print of the valuation screen runs (the valuation
// screen's own printing, which pages by itself).
using ValuationPrinter = std::function<void()>;

// The toolbar's print of the current screen (CurrScreenType): screens 1 to 9
// print their report (the value-based P&L detailed, lines of zeroes
// included) for every period page; the valuation screen (15) prints through
// `valuation` once; any other screen beeps and prints nothing.
void Print_Reports(AppState& state, MainWindowView& view, const ValuationPrinter& valuation);

// A report whose rows fit one row page: rows FirstRow to LastRow of the
// table under Title for every period page of periods 1 to NumYrs, each page
// numbered 1 of 1 and every row printed (blank ones included), as one print
// run with the progress bar counting the rows. Stops at the first page the
// printer did not take.
void Print_One_Page_Report(AppState& state, MainWindowView& view, const Table& table, const TextTable& labels,
                           int16_t FirstRow, int16_t LastRow, const std::string& Title);

}  // namespace qv

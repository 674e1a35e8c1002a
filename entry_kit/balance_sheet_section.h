#pragma once
// What the section dialogs of the statutory balance sheet share: a modal
// year-column dialog over the summary screen of either layout, reached only
// through BalanceSummaryParent, that shows a section list (section_lines.h)
// through a StatementSectionModel over the company's document; its grid rows
// name their BSArr rows (GridRow::aus_row when the country is exactly "AUS",
// us_row otherwise). Loading shows the period headings and every line as the
// table holds it, totals included. While the analyst types, the column's
// worked-out lines show what the section's rule makes of the figures in its
// cells. Close (the section sequence): for every shown column the column
// recomputed, the figures typed into it handed to the document, which
// stores them and works out the section's lines of the period (lines nobody
// typed stay as the table holds them) and the summary's totals, which the
// summary shows as the document announces them; the switch boxes stored;
// DataChanged := 1.
//
// Some rows are the results of schedules the section opens. A section asks
// for a schedule through the summary's opener (StatBSLinks::open_schedule),
// which shows it modally over the section. The schedules hand their
// figures to the document, and the section shows the lines the document
// works out again. The sections that carry schedules are their parents,
// and the summary is the sections' parent (balance_sheet_parents.h).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance_sheet_parents.h"
#include "qv_error.h"
#include "section_binding.h"
#include "section_grid_rows.h"
#include "section_lines.h"
#include "year_column_dialog.h"

namespace qv {

class StatementSectionModel;

// The schedules behind the sections' buttons.
enum class BalanceSchedule {
  Stock,                  // net stock, current assets
  Intangibles,            // the five paired asset schedules of the non-current assets,
  DeferredExpenditure,    //   in the order of their kind (FormName 1 to 5)
  Patents,
  Receivables,
  Investments,
  OtherNonCurrentAssets,  // other non-current assets
  OtherFunds,             // provisions, current liabilities
  Provisions,             // provisions, non-current liabilities
};

// The kind of a paired asset schedule (FormName 1 to 5); 0 for the others.
int16_t FormName_Of(BalanceSchedule schedule);

// Shows a schedule modally over the section and returns once it is closed.
using ScheduleOpener = std::function<void(BalanceSheetSection& section, BalanceSchedule schedule)>;

// The schedules of this folder: frmStock over the current assets, frmIntang
// (FormName set to the kind first) and frmOthNCA (US layout: frmCOGS's other
// non-current assets, CurrScrn 2) over the non-current assets, frmOthFund over the current and frmProvision over the non-current
// liabilities, each shown modally over its section. A schedule asked of a
// section that does not carry it shows nothing.
void Open_Balance_Schedule(BalanceSheetSection& section, BalanceSchedule schedule);

class BalanceSheetSection : public YearColumnDialog {
  Q_OBJECT

 public:
  // `lines`: the section's list (the lines its grid shows).
  BalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows, BalanceSummaryParent& summary);

  // The section as the grid shows it (made when the columns are).
  StatementSectionModel& model() { return section_.model(); }

  BalanceSummaryParent& summary() { return summary_; }
  // The BSArr row of a grid row in the company's layout (0: none).
  int bs_row(int row);
  // The grid row that shows a BSArr row (a catalogue item) in the company's
  // layout; raises 9 when the section shows no such row.
  int grid_row_of(int16_t item);
  // Shows the schedule through the summary's opener (Open_Balance_Schedule
  // when it has none).
  void Open_Schedule(BalanceSchedule schedule);

 protected:
  // The section's lines through a StatementSectionModel over the company's
  // document (made at the first display), the grid filled from it: totals
  // and schedule results show as stored, nothing is worked out at load.
  void display() override;
  // The figures typed into the column go to the document, which then works
  // out the section's lines of the period from the table. A column whose
  // totals the document refuses (beyond 32 bits) raises 6 and is left as it
  // was: the close refuses it and stays open.
  void store_column(int col, int16_t period) override;
  // Hands the document only the figures typed into column `col`.
  void commit_typed(int col);
  // The section's worked-out lines of column `col` from the amounts its
  // cells show (the section's rule, as the document runs it); DataChanged := 1.
  void work_out_column(int col);
  // Shows a schedule when the summary has no opener of its own; by default
  // Open_Balance_Schedule. A layout with schedules of its own shows them.
  virtual void show_schedule(BalanceSchedule schedule);

  // Adds the row's schedule button: its caption button, named `name`.
  QPushButton* schedule_button(int row, const char* name, BalanceSchedule schedule);
  // Indents the labels of the rows first to last under a heading label put
  // at `top` twips.
  void indent_under_heading(const char* name, const char* caption, int top, int first, int last);

 private:
  ShownSection section_;
  BalanceSummaryParent& summary_;
};

}  // namespace qv

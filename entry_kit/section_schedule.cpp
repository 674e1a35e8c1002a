/*
 * Shows a balance-sheet section in a schedule's grid and stores its columns through the company's
 * document. Showing, working out and storing all go through one ShownSection.
 */
#include "section_schedule.h"

#include "aus_rows.h"
#include "company_document.h"
#include "document_change.h"
#include "section_grid_rows.h"
#include "statement_section_model.h"
#include "us_rows.h"

namespace qv {

SectionSchedule::SectionSchedule(AppState& state, SectionLines lines, SectionLines fed, std::vector<GridRow> rows,
                                 CloseSequence sequence, QWidget* over)
    : BalanceSheetSchedule(state, std::move(rows), sequence, over),
      section_(Statement::BalanceSheet, lines,
               aus() ? StatementItems(aus::bs::kItems) : StatementItems(us::bs::kItems)),
      fed_(fed) {}

void SectionSchedule::display() {
  YearColumnGrid& g = grid();
  section_.show(state(), g, [this](int r) { return bs_row(r); }, this);
  g.Reset_Navigation_Bounds();
}

void SectionSchedule::work_out_column(int col) { section_.show_worked_out(grid(), col); }

void SectionSchedule::store_column(int col, int16_t period) {
  CompanyDocument& document = company_document(state());
  // One change spans both steps. The schedule's own lines go in first because the fed section
  // counts their result, and if either step raises, the commit is not reached.
  DocumentChange change(document);
  section_.store(state(), col, period);
  document.work_out(fed_, period);
  change.commit();
}

}  // namespace qv

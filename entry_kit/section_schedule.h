#pragma once
// A balance-sheet schedule that is a section of data (section_lines.h): its
// grid shows the schedule's lines through a StatementSectionModel over the
// company's document, built from the list (section_grid_rows.h). While the
// analyst types, the column's worked-out lines show what the schedule's
// rule makes of the figures in its cells. Storing a column hands the
// document only the figures typed into it; the document works out the
// schedule's lines of the period and then the section that counts its
// result (`fed`), whose screen shows them from the document: nothing is
// written into another window's cells.

#include <cstdint>
#include <vector>

#include "balance_sheet_schedule.h"
#include "section_binding.h"
#include "section_lines.h"

namespace qv {

class SectionSchedule : public BalanceSheetSchedule {
  Q_OBJECT

 public:
  SectionSchedule(AppState& state, SectionLines lines, SectionLines fed, std::vector<GridRow> rows,
                  CloseSequence sequence, QWidget* over);

  // The schedule as the grid shows it (made when the columns are).
  StatementSectionModel& model() { return section_.model(); }

 protected:
  SectionLines lines() const { return section_.lines(); }
  // The model (made at the first display) fills the grid: the worked-out
  // lines show as stored, nothing is worked out at load.
  void display() override;
  // The worked-out lines of column `col` from the amounts its cells show,
  // by the rule the document runs; for the screen only.
  void work_out_column(int col);
  void recompute_column(int col) override { work_out_column(col); }
  void store_column(int col, int16_t period) override;

 private:
  ShownSection section_;
  SectionLines fed_;
};

}  // namespace qv

#pragma once
// A schedule of the Australian P&L that shows one section through the
// company's document: the section in its grid (each row the Australian item
// it names), its model, a column's totals worked out as typed, and a column
// stored through it.

#include <cstdint>
#include <vector>

#include "aus_pl_sections.h"
#include "section_binding.h"
#include "section_grid_rows.h"
#include "year_column_dialog.h"

namespace qv {

class StatementSectionModel;

class AusPLSchedule : public YearColumnDialog {
  Q_OBJECT

 public:
  // The section's lines `lines` of the P&L, shown in `rows` over `over`.
  AusPLSchedule(AppState& state, SectionLines lines, std::vector<GridRow> rows, QWidget* over);

  // The section as the grid shows it (made when the columns are).
  StatementSectionModel& model() { return section_.model(); }

 protected:
  void display() override { section_.show_aus(state(), grid(), this); }
  // The section's totals of column `col` as typed (the section's rule).
  void recompute_column(int col) override { section_.show_worked_out(grid(), col); }
  void store_column(int col, int16_t period) override { section_.store(state(), col, period); }

  ShownSection section_;
};

}  // namespace qv

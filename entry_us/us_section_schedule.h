#pragma once
// A schedule of the P&L screen that shows one section of the P&L through the
// company's document: the section in its grid (show_section), its model, and
// a column stored through it.

#include <cstdint>
#include <vector>

#include "section_binding.h"
#include "us_income_schedule.h"
#include "us_rows.h"

namespace qv {

class StatementSectionModel;

class USSectionSchedule : public USIncomeSchedule {
  Q_OBJECT

 public:
  // The section's lines `lines` of the P&L (StatPLArr), shown in `rows`.
  USSectionSchedule(AppState& state, SectionLines lines, std::vector<GridRow> rows, CloseSequence sequence,
                    QWidget* over, Showing showing, StatPLUSParent& parent);

  // The section as the grid shows it (made when the columns are).
  StatementSectionModel& model() { return section_.model(); }

 protected:
  void display() override { show_section(section_); }
  void store_column(int col, int16_t period) override { section_.store(state(), col, period); }

  ShownSection section_;
};

}  // namespace qv

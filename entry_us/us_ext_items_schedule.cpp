/*
 * Builds the extraordinary income dialog on its section's rows. The constructor lays out the grid,
 * adds the two switch boxes, captions everything from the analyst's label and loads last; later
 * recomputations arrive through Calc_ExtIncome_Details.
 */
#include "us_ext_items_schedule.h"

#include <string>

#include <QLabel>

#include "number_format.h"
#include "text_case.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr int kExtItemsLabelEntry = us::pl::Ext_Income;

// The grid rows of the section with the screen's design: the year heading
// "YEAR" and each line at its own top (twips), the line captions left for
// the label to build.
std::vector<GridRow> extraordinary_items_rows() {
  static constexpr int kExtItemsTops[] = {135, 630, 990, 1350, 1815, 2175, 2535, 2970};
  std::vector<GridRow> rows = Period_Schedule_Grid_Rows(us::pl::kExtraordinaryItems, false, "YEAR", kExtItemsTops);
  // Starting at row 1 keeps the "YEAR" heading.
  for (size_t r = 1; r < rows.size(); ++r) rows[r].caption.clear();
  return rows;
}

}  // namespace

frmExtItems_US::frmExtItems_US(AppState& state, StatPLUSParent& parent, QWidget* over)
    : USSectionSchedule(state, us::pl::kExtraordinaryItems, extraordinary_items_rows(), CloseSequence::Guarded, over,
                        Showing::Waited, parent) {
  setObjectName("frmExtItems_US");
  grid().set_caption_width(2700);
  grid().set_first_column_left(3135);
  AdjustmentSwitches& s = state.engine.Switches;
  add_box(0, s.ExtInc, kExtInc);
  add_box(1, s.OthExtInc, kOthExtInc);
  Display_ExtIncome_Labels();
  // Load belongs in this constructor: during a base constructor, virtual calls would not yet reach
  // this class's overrides.
  Load();
}

void frmExtItems_US::Display_ExtIncome_Labels() {
  const std::string L(trim_blanks(state().engine.StatPL_Labels(kExtItemsLabelEntry)));
  setWindowTitle(QString::fromStdString(upper_case(L)));
  // Entry i captions grid row kExtInc + i, so this order must follow the section's lines.
  const std::string captions[] = {L, "Tax on " + L, "Net " + L, "Other " + L, "Tax on Oth. " + L, "Net Other " + L,
                                  "Total Net " + L};
  for (int i = 0; i < 7; ++i)
    if (QLabel* label = grid().label(kExtInc + i)) label->setText(QString::fromStdString(captions[i]));
}

void frmExtItems_US::Calc_ExtIncome_Details(int col) {
  section_.show_worked_out(grid(), col, Extraordinary_Grid_Row);
  // Comes after the totals, so an error thrown there leaves the flag as it was.
  state().company.DataChanged = 1;
}

}  // namespace qv

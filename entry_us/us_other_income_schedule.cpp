/*
 * Sets up the other-income schedule: its rows, its eight switch boxes and the total recomputed per
 * column. Rows, boxes and the total all find their line through Other_Income_Grid_Row, which
 * allows for the months row below the heading.
 */
#include "us_other_income_schedule.h"

#include <iterator>
#include <utility>

#include "company_document.h"
#include "number_format.h"
#include "section_binding.h"
#include "statement_section_model.h"
#include "us_rows.h"
#include "year_column_binding.h"

namespace qv {
namespace {

// The grid rows of the section with the screen's design: the year heading
// "YEAR", the months below it, and each line at its own top (twips).
std::vector<GridRow> other_income_grid_rows() {
  static constexpr int kOtherIncomeTops[] = {45, 1215, 1575, 1935, 2295, 2655, 3015, 3375, 3735, 4095, 4500};
  // A line added to the section without a top of its own stops the build here.
  static_assert(std::size(kOtherIncomeTops) == std::size(us::pl::kOtherIncome) + 1);
  std::vector<GridRow> rows = Period_Schedule_Grid_Rows(us::pl::kOtherIncome, false, "YEAR", kOtherIncomeTops, 405);
  rows[1].back_colour = 0x00808080;
  return rows;
}

}  // namespace

frmOthInc_US::frmOthInc_US(AppState& state, StatPLUSParent& parent, QWidget* over)
    : USSectionSchedule(state, us::pl::kOtherIncome, other_income_grid_rows(), CloseSequence::Guarded, over,
                        Showing::Beside, parent) {
  set_design("frmOthInc_US", "Other Income", 3000, 3465);
  add_heading("lblContinuing", "From Continuing Operations:", 990);
  AdjustmentSwitches& s = state.engine.Switches;
  // The position in this list is the box number, so reordering it renumbers the boxes. Each switch
  // is paired with its line because the names can differ: box 3 is ProfAsset on the RealGain_PPE
  // row.
  const std::pair<int16_t*, int16_t> boxes[] = {
      {&s.CapInc, us::pl::CapInc},
      {&s.FEGains, us::pl::FEGains},
      {&s.OthIncAdj, us::pl::OthIncAdj},
      {&s.ProfAsset, us::pl::RealGain_PPE},
      {&s.UnrealGain_SecTrad, us::pl::UnrealGain_SecTrad},
      {&s.RealGain_SecTrad, us::pl::RealGain_SecTrad},
      {&s.RealGain_OthCA, us::pl::RealGain_OthCA},
      {&s.RealGain_Inv, us::pl::RealGain_Inv}};
  for (size_t i = 0; i < std::size(boxes); ++i)
    add_box(static_cast<int>(i), *boxes[i].first, Other_Income_Grid_Row(boxes[i].second));
  Load();
}

void frmOthInc_US::Calc_TotOtherIncome(int col) {
  // The row function is passed along so the result lands one row lower than in the bare section,
  // past the months.
  section_.show_worked_out(grid(), col, Other_Income_Grid_Row);
}

}  // namespace qv

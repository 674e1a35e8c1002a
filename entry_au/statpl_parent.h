#pragma once
// What the schedules opened from the Australian statutory P&L screen
// (StatPLFrm) need of it: its grid (the cells of the shown columns by the
// screen's row indexes and column index, from 0), the caption of the
// operating profit row, the expenses strip, and the window they are shown
// over.

#include <QLabel>
#include <QWidget>

#include "aus_pl_sections.h"
#include "qv_error.h"
#include "year_column_grid.h"

namespace qv {

// The screen's grid row that shows an item of aus::pl::kStatement: below the
// year and the months, the section's lines in their order, with the
// automatic expenses below the sales and, below the income tax, the net
// extraordinary items as shown while the profit after tax counts them.
// Raises 9 when the section has no such line.
constexpr int StatPL_Grid_Row(int16_t item) {
  const int line = line_of(aus::pl::kStatement, item);
  if (line < 0) qv::raise(kSubscript);
  return 2 + line + (line >= 1 ? 1 : 0) + (line >= 3 ? 1 : 0);
}

class StatPLParent {
 public:
  // Row indexes of the screen's grid.
  static constexpr int kYear = 0;
  static constexpr int kMonth = 1;
  static constexpr int kOthInc = StatPL_Grid_Row(aus::pl::Tot_Sales);
  static constexpr int kCost = kOthInc + 1;  // the automatic expenses
  static constexpr int kOpProf = StatPL_Grid_Row(aus::pl::Prof_BTax);
  static constexpr int kIncTax = StatPL_Grid_Row(aus::pl::Tax);
  static constexpr int kExtItemBT = kIncTax + 1;
  static constexpr int kOpProfAT = StatPL_Grid_Row(aus::pl::OpProfAT_B);
  static constexpr int kExtItem = StatPL_Grid_Row(aus::pl::NetExtItems_B);
  static constexpr int kOpExtprofAT = StatPL_Grid_Row(aus::pl::OpProfAT_A);
  static constexpr int kEqtyInt = StatPL_Grid_Row(aus::pl::MinorityInt_PL);
  static constexpr int kNetProfAT = StatPL_Grid_Row(aus::pl::Net_Prof);
  static constexpr int kRetProfBY = StatPL_Grid_Row(aus::pl::Ret_Prof_BYr);
  static constexpr int kTotAvailApp = StatPL_Grid_Row(aus::pl::Av_Approp);
  static constexpr int kRetProfEY = StatPL_Grid_Row(aus::pl::Ret_Prof_EYr);

  virtual ~StatPLParent() = default;

  // The screen's window, which the schedules are shown over.
  virtual QWidget* widget() = 0;
  virtual YearColumnGrid& grid() = 0;
  // The caption of the operating profit after tax row.
  virtual QLabel* lblOpProf() = 0;
  // lblOpProfBckgrnd: green while detailed and automatic expenses differ in
  // some period (Colour_Cost_Strip: as the cost-reconciliation records say),
  // else grey.
  virtual void Set_Cost_Strip(bool green) = 0;
  virtual void Colour_Cost_Strip() = 0;
  // Shows what the column's cells after the operating profit work out to
  // from what it shows (writes no table); a total beyond 32 bits is refused
  // on the screen.
  virtual void show_column_worked_out(int col) = 0;
};

}  // namespace qv

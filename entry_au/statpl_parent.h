#pragma once
// What the schedules opened from the Australian statutory P&L screen
// (StatPLFrm) need of it: its grid (the cells of the shown columns by the
// screen's row indexes and column index, from 0), the caption of the
// operating profit row, the expenses strip, and the window they are shown
// over.

#include <QLabel>
#include <QWidget>

#include "year_column_grid.h"

namespace qv {

class StatPLParent {
 public:
  // Row indexes of the screen's grid.
  enum Row : int {
    kYear, kMonth, kOthInc, kCost, kOpProf, kIncTax, kExtItemBT, kOpProfAT, kExtItem, kOpExtprofAT,
    kEqtyInt, kNetProfAT, kRetProfBY, kTotAvailApp, kRetProfEY
  };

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
};

}  // namespace qv

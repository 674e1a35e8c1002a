#pragma once
// frmExtItems_US: the net extraordinary income of a US company per shown
// period, an income less its tax and an other income less its tax (StatPLArr
// us::pl::Ext_Income to us::pl::TotNetOthExtInc), with their nets and total,
// and the switch boxes of the two income lines (ExtInc, OthExtInc). Every
// caption is built from the analyst's own label L (StatPL_Labels of
// us::pl::Ext_Income without the blanks around it): the window "L" in
// capitals, the lines L, "Tax on L", "Net L", "Other L", "Tax on Oth. L",
// "Net Other L", "Total Net L". Opened from the P&L screen's net
// extraordinary income button and waited for. Every recomputation of a column
// (arrow, Enter, Close) marks the schedule edited.
//
// Close, when DataChanged is 1: each column recomputed and stored, its
// total put into the P&L screen's NetExtInc cell and that column
// recomputed; the two switches stored (1 or 0); DataChanged 0 and
// FileChanged 1. Otherwise nothing is stored.

#include "us_income_schedule.h"

namespace qv {

class frmExtItems_US : public USIncomeSchedule {
  Q_OBJECT

 public:
  frmExtItems_US(AppState& state, StatPLUSParent& parent, QWidget* over);

  enum Row : int { kYear, kExtInc, kExtIncTax, kNetExtInc, kOthExtInc, kOthExtIncTax, kNetOthExtInc, kTotNetExtInc };

  // The window and line captions from the label.
  void Display_ExtIncome_Labels();
  // The nets and total of column col, the schedule marked edited; 6 beyond 32 bits.
  void Calc_ExtIncome_Details(int col);

 protected:
  void recompute_column(int col) override { Calc_ExtIncome_Details(col); }
};

}  // namespace qv

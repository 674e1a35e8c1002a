#pragma once
// frmSales_US, "Sales": the ten sales lines of a US company under the
// analyst's own names (StatPL_Labels 5 to 14, without the blanks around
// them) and their total, per shown period. Opened from the P&L screen's
// "&Sales" and waited for; the screen's own Sale cells are locked, so sales
// are entered here.
//
// Close stores nothing unless DataChanged is 1 (also when the P&L screen set
// it). Then, column by column, the total is recomputed, the lines and total
// stored in StatPLArr us::pl::Sales1 to Sales10 and Tot_Sales, and the
// period's cost-reconciliation record follows the new total: while some
// period's expenses differ the P&L's operating income stays and the automatic
// expenses take up the change, otherwise its expenses stay. The change flags
// are left alone: the P&L screen refreshes its sales and expenses when the
// schedule returns and stores them when it commits.

#include "us_income_schedule.h"

namespace qv {

class frmSales_US : public USIncomeSchedule {
  Q_OBJECT

 public:
  frmSales_US(AppState& state, StatPLUSParent& parent, QWidget* over);

  enum Row : int { kYear, kMonth, kSale1, kSale10 = kSale1 + 9, kTotSale };

  // The ten line captions from the company's sales labels.
  void Display_Sale_Labels();
  // TotSale of column col := the ten lines added; 6 beyond 32 bits.
  void Calc_Sales_Details(int col);
  // CostRec_Arr of the column's period from its stored total and the P&L
  // screen's OpInc or Expense cell of the column.
  void Update_AutoCost(int col, int16_t period);

  bool cmdClose_Click() override;

 protected:
  void recompute_column(int col) override { Calc_Sales_Details(col); }
  void push_column(int col) override { Update_AutoCost(col, grid().period(col)); }

 private:
  StatPLUSParent& parent_;
};

}  // namespace qv

#pragma once
// frmOthInc, "SALES & OTHER INCOME": sales and seven other-income lines per
// shown period with their totals, and the switch boxes of five of the lines.
// Opened modally from the statutory P&L screen. Its Close stores the lines and
// totals of every shown period, puts the total sales and other income into
// the screen's OthInc cells, stores the switches and moves the change into
// the automatic expenses (while some period's expenses disagree) or else into
// the operating profit.

#include "statpl_parent.h"
#include "year_column_dialog.h"

namespace qv {

class frmOthInc : public YearColumnDialog {
  Q_OBJECT

 public:
  frmOthInc(AppState& state, StatPLParent& parent);

  enum Row : int {
    kYear, kSales, kOthInc, kIntRecv, kProfAsset, kFEGains, kRevalIncr, kOthIncAdj, kCapInc, kTOInc, kTotSales
  };

  void Display_OthInc_Details();
  // Totals of a column: the seven other-income lines, then with the sales.
  void Calc_TotSales(int col);
  // The operating profit stays and the automatic expenses absorb the change.
  void Update_AutoCost(int col, int16_t period);
  // The automatic expenses stay and the operating profit absorbs the change.
  void Update_OpProfit(int col, int16_t period);

 protected:
  void display() override { Display_OthInc_Details(); }
  void recompute_column(int col) override { Calc_TotSales(col); }
  void store_column(int col, int16_t period) override;
  void push_column(int col) override;
  void finish_close() override;

 private:
  StatPLParent& parent_;
};

}  // namespace qv

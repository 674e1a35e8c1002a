#pragma once
// frmStock "STOCK": the stock of the shown periods broken down into raw
// material, work in progress, finished goods and other stocks, their total,
// the allowance for obsolete stock and the net stock. It serves both
// layouts: the Australian rows and current assets section when the country
// is exactly "AUS", the US rows and section otherwise. Its Close (guarded:
// only while DataChanged is 1) stores the rows, puts the net stock into the
// section's Stock cell, moves the section's TCA by the change, and stores
// the switch ProvObs.

#include <cstdint>

#include "balance_sheet_schedule.h"

class QCheckBox;

namespace qv {

class frmStock : public BalanceSheetSchedule {
  Q_OBJECT

 public:
  frmStock(AppState& state, CurrentAssetsParent& parent, QWidget* over = nullptr);

  enum Row : int { kYear, kRawMatrl, kWIP, kFinGoods, kOthStock, kStock, kProvObs, kNetStock };

  QCheckBox* chkProvObs() { return chkProvObs_; }

  // Stock := the four stocks; NetStock := Stock - ProvObs (column from 0).
  void Calc_NetStock(int col);
  // Column col from 1.
  void Save_Stock_Details(int col, int16_t period) { Store_BS_Rows(col - 1, period); }
  void Update_CA(int col);

 protected:
  void prepare() override;
  void recompute_column(int col) override { Calc_NetStock(col); }
  void push_column(int col) override { Update_CA(col + 1); }

 private:
  CurrentAssetsParent& parent_;
  QCheckBox* chkProvObs_;
};

}  // namespace qv

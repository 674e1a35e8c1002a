#pragma once
// frmOthNCA "Other Non Current Assets" (Australian layout): inventories,
// prepayments, other non-current assets and unearned income of the shown
// periods and their total (all four lines added). Its Close (plain: every
// time) stores rows 62-65 and 67, puts the total into the non-current assets
// section's OthNCA cell, moves the section's TNCA by the change, and stores
// the switch UnearnInc_NCA.

#include "balance_sheet_schedule.h"

class QCheckBox;

namespace qv {

class frmOthNCA : public BalanceSheetSchedule {
  Q_OBJECT

 public:
  frmOthNCA(AppState& state, NonCurrentAssetsParent& parent, QWidget* over = nullptr);

  enum Row : int { kYear, kInvent, kPrepay, kOthNCA, kUnearnInc, kTNCA };

  QCheckBox* chkUnInc() { return chkUnInc_; }

  // TNCA := the four lines (column from 0); marks DataChanged.
  void Calc_OthNCA_Details(int col);
  // Column col from 1.
  void Update_TNCA(int col);

 protected:
  void recompute_column(int col) override { Calc_OthNCA_Details(col); }
  void push_column(int col) override { Update_TNCA(col + 1); }

 private:
  NonCurrentAssetsParent& parent_;
  QCheckBox* chkUnInc_;
};

}  // namespace qv

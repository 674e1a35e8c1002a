#pragma once
// frmIntang: the paired asset schedule, one dialog for five kinds of
// non-current asset carried gross less a provision (FormName, set by the
// opener: 1 intangibles and goodwill, 2 deferred expenditure and charges,
// 3 patents and trade marks, 4 receivables, 5 investments). The kind gives
// the caption, the labels, the switch and the balance-sheet rows (Australian
// when the country is exactly "AUS", US otherwise); the amounts are stored
// as 32-bit whole numbers. Its Close (guarded: only while DataChanged is 1)
// stores the rows, puts the net amount into the section's cell of the kind
// and moves the section's TNCA by the change, and stores the switch.

#include <cstdint>

#include "balance_sheet_schedule.h"

class QCheckBox;

namespace qv {

class frmIntang : public BalanceSheetSchedule {
  Q_OBJECT

 public:
  // FormName is read from the company state; a kind other than 1 to 5 is
  // error 9.
  frmIntang(AppState& state, NonCurrentAssetsParent& parent, QWidget* over = nullptr);

  enum Row : int { kYear, kTotIntang, kProvAmort, kNetIntang };

  int16_t FormName() const { return FormName_; }
  QCheckBox* chkProvAmort() { return chkProvAmort_; }

  // NetIntang := TotIntang - ProvAmort (column from 0); marks DataChanged.
  void Calc_Intang_Details(int col);
  // Column col from 1.
  void Save_Intang_Details(int col, int16_t period) { Store_BS_Rows(col - 1, period); }
  void Update_TNCA(int col);

 protected:
  void recompute_column(int col) override { Calc_Intang_Details(col); }
  void push_column(int col) override { Update_TNCA(col + 1); }

 private:
  int16_t FormName_;
  NonCurrentAssetsParent& parent_;
  QCheckBox* chkProvAmort_;
};

}  // namespace qv

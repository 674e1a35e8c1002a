#pragma once
// frmInterest_US, "Net Interest Expense": overdraft, short-term and long-term
// interest, capitalised interest and interest received per shown period, with
// total interest paid, net interest paid and net interest after interest
// received (StatPLArr us::pl::ODInt to us::pl::NetIntPaid), and the company's
// capitalised-interest switch CapInt in the box chkCapInt. No months row.
// Shown beside the P&L screen (its "Net Interest Exp.") with the main window
// disabled until it closes.
//
// Close, when DataChanged is 1: each column recomputed, stored, its net
// interest after interest received put into the P&L screen's NetInt cell
// and that column recomputed; CapInt stored (1 or 0); DataChanged 0 and
// FileChanged 1. Otherwise nothing is stored.

#include "us_income_schedule.h"

namespace qv {

class frmInterest_US : public USIncomeSchedule {
  Q_OBJECT

 public:
  frmInterest_US(AppState& state, StatPLUSParent& parent, QWidget* over);

  enum Row : int { kYear, kODInt, kSTInt, kLTInt, kTotInt, kCapInt, kNetInt, kIntRecv, kNetIntRecv };

  QCheckBox* chkCapInt() const { return chkBox(0); }

  // The three totals of column col; 6 beyond 32 bits.
  void Calc_TotInt(int col);

 protected:
  void recompute_column(int col) override { Calc_TotInt(col); }
};

}  // namespace qv

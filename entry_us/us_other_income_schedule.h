#pragma once
// frmOthInc_US, "Other Income": the nine other-income lines of a US company
// "From Continuing Operations:" (StatPLArr us::pl::OthInc to
// us::pl::RealGain_Inv) and their total (us::pl::Tot_OthInc) per shown
// period, every line counted whatever its switch, with the switch boxes
// chkBox(0) to chkBox(7) beside the eight lines that have one: CapInc,
// FEGains, OthIncAdj, ProfAsset (the realised gains on property, plant and
// equipment; the Australian profit on sale of assets shares it),
// UnrealGain_SecTrad, RealGain_SecTrad, RealGain_OthCA and RealGain_Inv.
// Shown beside the P&L screen (its "Other &Income") with the main window
// disabled until it closes. Enter and recomputing are no edit.
//
// Close, when DataChanged is 1: each column recomputed and stored, its
// total put into the P&L screen's OthInc cell and that column recomputed;
// the eight switches stored (1 or 0); DataChanged 0 and FileChanged 1.
// Otherwise nothing is stored.

#include "us_income_schedule.h"

namespace qv {

class frmOthInc_US : public USIncomeSchedule {
  Q_OBJECT

 public:
  frmOthInc_US(AppState& state, StatPLUSParent& parent, QWidget* over);

  enum Row : int {
    kYear, kMonth, kOthInc, kCapInc, kFEGains, kOthIncAdj, kRealGain_PPE, kUnrealGain_SecTrad, kRealGain_SecTrad,
    kRealGain_OthCA, kRealGain_Inv, kTOInc
  };

  // TOInc of column col := the nine lines added; 6 beyond 32 bits.
  void Calc_TotOtherIncome(int col);

 protected:
  void recompute_column(int col) override { Calc_TotOtherIncome(col); }
};

}  // namespace qv

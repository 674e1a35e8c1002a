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
// The lines are the section us::pl::kOtherIncome (us_pl_sections.h): the
// grid shows them, below the year and the months, through a
// StatementSectionModel over the company's document. While the analyst
// types, the column's total shows what the section's rule makes of the
// typed figures.
//
// Close, when DataChanged is 1: the figures typed into each column go to
// the document, which stores them and works out the period's total and
// the P&L column it moves (the P&L screen follows the document); the eight
// switches stored (1 or 0); DataChanged 0 and FileChanged 1. Nothing nobody
// typed is written. Otherwise nothing is stored.

#include "balance_sheet_section.h"
#include "us_pl_sections.h"
#include "us_section_schedule.h"

namespace qv {

class StatementSectionModel;

// The grid row that shows a line of the other income: its line's row below
// the year and the months.
constexpr int Other_Income_Grid_Row(int16_t item) { return Section_Grid_Row(us::pl::kOtherIncome, item) + 1; }

class frmOthInc_US : public USSectionSchedule {
  Q_OBJECT

 public:
  frmOthInc_US(AppState& state, StatPLUSParent& parent, QWidget* over);

  static constexpr int kOthInc = Other_Income_Grid_Row(us::pl::OthInc);
  static constexpr int kCapInc = Other_Income_Grid_Row(us::pl::CapInc);
  static constexpr int kFEGains = Other_Income_Grid_Row(us::pl::FEGains);
  static constexpr int kTOInc = Other_Income_Grid_Row(us::pl::Tot_OthInc);

  // TOInc of column col := the nine lines added, as typed; 6 beyond 32 bits.
  void Calc_TotOtherIncome(int col);

 protected:
  void recompute_column(int col) override { Calc_TotOtherIncome(col); }
};

}  // namespace qv

#pragma once
// frmStatBS_US, "Statutory Balance Sheet": the main window's screen of code 2
// for every country but "AUS". The summary of balance_sheet_summary.h with
// the US summary section (us::bs::kSummary): per shown period the heading,
// the months, the totals of the current and other assets (BSArr 31, 77) and
// liabilities (114, 145), total shareholders' equity (165) and the four
// totals the document works out (US_Balance_Sheet_Totals): total assets
// (79 = 31 + 77), total liabilities (147 = 114 + 145), total liabilities and
// equity (167 = 165 + 147) and the difference (169 = 79 - 167). All cells
// are read-only and Enter does nothing.
//
// CmdBttn(0-4) show the sections modally: current assets, other assets,
// current liabilities, other liabilities, shareholders' equity. When a
// section has closed the derived totals of the shown periods are worked out
// into BSArr and shown as every total is, with thousands separators; TSE
// follows the document (the
// equity section has it work out totals that disagree with their lines as
// it opens). A section that fails to open
// (an equity total beyond 32 bits) is reported at the command boundary and
// nothing is worked out.
//
// After a roll-over (RolledOver) the first load rolls the retained earnings
// forward over every period (CalcOffScreenRetEarn) and clears RolledOver.

#include <vector>

#include "balance_sheet_summary.h"

namespace qv {

class frmStatBS_US : public BalanceSheetSummary {
  Q_OBJECT

 public:
  explicit frmStatBS_US(AppState& state, StatBSLinks links = {}, QWidget* parent = nullptr);

  // Row indexes of the grid.
  enum Row : int { kYear, kMonth, kTCA, kTNCA, kTA, kTCL, kTNCL, kTL, kTSE, kNetAssets, kDiff };

 protected:
  bool Open_Own_Section(int index) override;
  void Roll_Over_Step() override;

 private:
  static std::vector<GridRow> rows();
};

}  // namespace qv

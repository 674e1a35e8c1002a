#pragma once
// StatBSFrm, "Statutory Balance Sheet": the main window's screen of code 2 in
// the Australian layout, the summary of balance_sheet_summary.h with the
// Australian summary section (aus::bs::kSummary). One year column of 11
// read-only cells per shown period: the heading and months, the totals of
// the five sections (current and non-current assets and liabilities,
// shareholders' equity) and the four totals the document works out from
// them (AUS_Balance_Sheet_Totals): total assets, total liabilities, total net
// assets and the difference between net assets and total equity.
//
// The five buttons show the Australian section dialogs modally; once a
// section has closed the document works out the derived totals of the shown
// periods into BSArr (aus::bs::TA, TL, TNA and Diff), shown with thousands
// separators as every total is. After a roll-over (RolledOver) the first
// load carries the retained profits through every period again.

#include <vector>

#include "balance_sheet_summary.h"

namespace qv {

class StatBSFrm : public BalanceSheetSummary {
  Q_OBJECT

 public:
  // Loads the screen (Form_Load): screen code 2, the columns built, the
  // roll-over step when RolledOver is set, the page displayed.
  explicit StatBSFrm(AppState& state, StatBSLinks links = {}, QWidget* parent = nullptr);

  // Row indexes of the grid.
  enum Row : int { kYear, kMonth, kTCA, kTNCA, kTA, kTCL, kTNCL, kTL, kNetAssets, kTSE, kDiff };

 protected:
  bool Open_Own_Section(int index) override;
  void Roll_Over_Step() override;

 private:
  static std::vector<GridRow> rows();
};

}  // namespace qv

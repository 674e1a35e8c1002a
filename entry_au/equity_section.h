#pragma once
// frmY1SE, "Shareholders Equity": the shareholders' equity of the shown
// periods, one column of 14 cells each: issued capital, convertible notes,
// the reserves, the retained profits (read-only: the P&L's closing retained
// profit, which the document copies into BSArr aus::bs::Ret_Prof_EYr_BS of
// every period when the dialog loads), total equity (aus::bs::Eq_Ch_Ent), the minority interest,
// the equity including it (aus::bs::TSE) and the numbers of issued shares and
// convertible notes (aus::bs::Num_Shares, Num_Conv_Notes, in no total). Two
// switch boxes: asset revaluation reserve and foreign currency translation.
// Shown modally by the balance sheet summary; the lines are aus::bs::kEquity,
// shown over the company's document (aus_balance_section.h). The document
// works out the summary's totals after the equity's, the difference
// (aus::bs::Diff := net assets TNA - equity TSE) among them.

#include "aus_balance_section.h"

class QCheckBox;

namespace qv {

class frmY1SE : public AusBalanceSheetSection {
  Q_OBJECT

 public:
  frmY1SE(AppState& state, BalanceSummaryParent& summary);

  QCheckBox* chkARR() { return chkARR_; }
  QCheckBox* chkFCT() { return chkFCT_; }

  // The balance sheet's retained profit of every period 1 to NumYrs takes
  // the P&L's closing one, through the document
  // (Retained_Profit_Copied, au_retained_profit_rules.h).
  void Load_RetProf_Details();
  // TotEqty (capital, reserves, retained profits) and TSE (+ minority
  // interest) of column i; DataChanged := 1.
  void Calc_TSE_Details(int i) { work_out_column(i); }

 protected:
  void prepare() override { Load_RetProf_Details(); }
  void recompute_column(int col) override { Calc_TSE_Details(col); }

 private:
  QCheckBox* chkARR_;
  QCheckBox* chkFCT_;
};

}  // namespace qv

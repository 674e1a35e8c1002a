#pragma once
// frmY1SE_US, "Shareholders Equity": the shareholders' equity of a US
// company for the shown periods, one column of 19 cells each: the heading,
// the months, the equity lines of the statement of changes in shareholders'
// equity as the balance sheet holds them (BSArr 150-157, 161-163), their
// subtotal (159), total shareholders' equity (165), total liabilities and
// equity (167), and the three share counts (171-173), the only typed cells.
// Three switch boxes: chkARR (ARR), chkFCT (For_Cur), chkPenLiab
// (MinPenLiab).
//
// Opening works the equity totals of every shown period (159, 165, 167,
// 169) out from the lines as the table holds them; only a period whose
// totals differ from the stored ones is handed to the company's document,
// which works out the section and the summary's totals that count it, and
// then DataChanged := 1 so that leaving the summary commits it. A company
// whose totals agree opens with nothing written. The totals of all shown
// periods are worked out before any is written: a figure beyond 32 bits
// (error 6) leaves BSArr as it was and the screen does not open. Enter does
// nothing.
//
// The section's lines are us::bs::kEquity (us_balance_sections.h), the
// totals worked out by its rule (section_rules.h); the grid shows them
// through a StatementSectionModel over the company's document. Close hands
// the counts typed into each shown column to the document and stores the
// boxes, only when DataChanged is 1; it changes no flag and writes nothing
// into the summary.

#include "balance_sheet_section.h"

class QCheckBox;

namespace qv {

class frmY1SE_US : public BalanceSheetSection {
  Q_OBJECT

 public:
  frmY1SE_US(AppState& state, BalanceSummaryParent& summary);

  QCheckBox* chkARR() { return chkARR_; }
  QCheckBox* chkFCT() { return chkFCT_; }
  QCheckBox* chkPenLiab() { return chkPenLiab_; }
  // The grid row of the months, below the period heading.
  static constexpr int months_row() { return 1; }

  bool cmdClose_Click() override;

 protected:
  void prepare() override { Calc_Shown_Equity_Totals(); }
  void display() override;
  void recompute_column(int) override {}
  void store_column(int col, int16_t period) override;

 private:
  // The equity totals of every shown period worked out by the document
  // where they differ from the table's.
  void Calc_Shown_Equity_Totals();

  QCheckBox* chkARR_;
  QCheckBox* chkFCT_;
  QCheckBox* chkPenLiab_;
};

}  // namespace qv

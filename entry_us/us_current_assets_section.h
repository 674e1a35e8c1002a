#pragma once
// frmY1CA_US, "Current Assets": the current assets of a US company for the
// shown periods, one column of 19 cells each: accounts receivable less the
// allowance for doubtful accounts (net receivables, BSArr 4), eleven further
// typed lines, the prepaid pension (14, from the pension schedule behind
// "PrepaidPension(Ret.Cost)"), the net stock (24, from the stock schedule
// behind "Net &Stock"; counted, never stored here), four more typed lines
// and the total (31). Six switch boxes chkBox(0-5): Prov_DDebts, DefExp,
// PrepaidPension, OthDefDebit_CA, UnearnInc_CA and DefIncTax_CA (the last
// one usable while the adjustments are locked).
//
// The section's lines are us::bs::kCurrentAssets (us_balance_sections.h): the
// grid shows them through a StatementSectionModel over the company's
// document. While the analyst types, the column's net and total show what
// the section's rule makes of the typed figures; Close hands the figures
// typed into each shown column to the document, which stores them and works
// out the net and the total of the period and the summary's totals that
// count it (the summary shows them from the document); Close then stores the
// boxes and sets DataChanged.

#include <array>

#include "balance_sheet_parents.h"
#include "us_balance_section.h"
#include "us_rows.h"

class QCheckBox;

namespace qv {

class frmY1CA_US : public UsBalanceSheetSection, public GridSectionParent<CurrentAssetsParent> {
  Q_OBJECT

 public:
  frmY1CA_US(AppState& state, BalanceSummaryParent& summary);

  QCheckBox* chkBox(int index) { return chkBox_.at(static_cast<size_t>(index)); }
  QPushButton* cmdStock() { return grid().button(grid_row_of(us::bs::NetStock)); }
  QPushButton* cmdPrepaidPen() { return grid().button(grid_row_of(us::bs::PrepaidPension_CA)); }

  // NetDDebt := Dtors - DDebt and TCA := the net and the 14 other lines of
  // column i (from 0), as typed; DataChanged := 1.
  void Calc_TCA_Details(int i) { work_out_column(i); }

 protected:
  void recompute_column(int col) override { Calc_TCA_Details(col); }

 private:
  std::array<QCheckBox*, 6> chkBox_{};
};

}  // namespace qv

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
// Shown modally by the US summary (CmdBttn(0)). Close stores the rows
// us::bs::AccntRecvble to NetAccntRecvble, PrepaidExp to PrepaidPension_CA,
// OthDefDebit_CA to DefIncTax_CA and TCA of the shown periods and the boxes,
// writes the summary's TCA from its total and TNCA from BSArr us::bs::TOA,
// and sets DataChanged.

#include <array>

#include "balance_sheet_parents.h"
#include "us_balance_section.h"

class QCheckBox;

namespace qv {

class frmY1CA_US : public UsBalanceSheetSection, public GridSectionParent<CurrentAssetsParent> {
  Q_OBJECT

 public:
  frmY1CA_US(AppState& state, BalanceSummaryParent& summary);

  enum Row : int {
    kYear, kDtors, kDDebt, kNetDDebt, kPrepaidExp, kOthDtors, kLoans_Eqty, kLoans_Debt, kShrtTrmDep, kDefExp, kCash,
    kSecTrading, kPrepaidPen, kStock, kOthDefDebit, kOthCA, kUnearnInc, kDefIncTax, kTCA
  };

  QCheckBox* chkBox(int index) { return chkBox_.at(static_cast<size_t>(index)); }
  QPushButton* cmdStock() { return grid().button(kStock); }
  QPushButton* cmdPrepaidPen() { return grid().button(kPrepaidPen); }

  // NetDDebt := Dtors - DDebt and TCA := the net and the 14 other lines of
  // column i (from 0); DataChanged := 1.
  void Calc_TCA_Details(int i);

 protected:
  void recompute_column(int col) override { Calc_TCA_Details(col); }

 private:
  std::array<QCheckBox*, 6> chkBox_{};
};

}  // namespace qv

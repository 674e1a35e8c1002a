#pragma once
// frmNetInv_US, "Net Investments Gains (Losses)": the realised gain on
// investment less its tax and the unrealised gain less its tax per shown
// period, their nets and total (ChangeEqtyArr us::ce::InvestGain to
// us::ce::TotNetInvestGain), with the switch boxes of the two gain lines
// (InvGain, UnrealInvGain). Opened from the statement of changes in
// shareholders' equity ("Net &Investment Gains(Loss)") and waited for; the
// statement then shows the stored total in its NetInvestGain cells. Every
// recomputation of a column (arrow, Enter, Close) marks the schedule edited.
//
// The lines are the section us::ce::kNetInvestment (us_equity_sections.h),
// shown through a StatementSectionModel over the company's document. A
// figure typed is held in an open edit of the document as its cell is left;
// the nets and total show what committing the edit would leave
// (DocumentEdit::preview).
//
// Close, when DataChanged is 1: the figures typed into each column go to
// the document, which works out the period's nets and total, the balance
// sheet's net investment gains (BSArr us::bs::TotNetInvestGain) that mirror
// the total and the equity totals that count them; the two switches stored
// (1 or 0); DataChanged 0 and FileChanged 1. Otherwise nothing is stored.
// The blank rows after us::ce::NetInvestGain and us::ce::NetUnrealInvestGain
// are never touched.

#include "section_binding.h"
#include "us_equity_sections.h"
#include "us_income_schedule.h"

namespace qv {

class frmNetInv_US : public USIncomeSchedule {
  Q_OBJECT

 public:
  frmNetInv_US(AppState& state, QWidget* over);

  enum Row : int {
    kYear, kInvGain, kTaxInvGain, kNetInvGain, kUnrealInvGain, kTaxUnrealInvGain, kNetUnrealInvGain, kTotNetInvGain
  };

  // The nets and total of column col, the schedule marked edited; 6 beyond 32 bits.
  void Calc_NetInvest_Details(int col);

 protected:
  void display() override;
  void recompute_column(int col) override { Calc_NetInvest_Details(col); }
  void store_column(int col, int16_t period) override;

 private:
  ShownSection section_{Statement::ChangesInEquity, us::ce::kNetInvestment, us::ce::kItems};
};

}  // namespace qv

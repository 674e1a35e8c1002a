#include "non_current_liabilities_section.h"

#include "aus_rows.h"
#include "int16.h"
#include "column_sums.h"

namespace qv {
namespace {

std::vector<GridRow> non_current_liabilities_rows() {
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  auto item = [&](const char* name, const char* caption, int bs_row, int top) {
    return GridRow{.name = name, .caption = caption, .key_form = KeyForm::B, .aus_row = bs_row, .store = stored,
                   .top = top};
  };
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .top = 45},
      item("Cred", "Creditors", aus::bs::Cred, 555),
      item("LoansEqty", "Company Loans - Equity", aus::bs::Loans_Eqty_NCL, 900),
      item("LoansDebt", "Co. Loans - Debt", aus::bs::Loans_Debt_NCL, 1530),
      item("BnkLoans", "Bank Loans", aus::bs::Bnk_Loans_NCL, 1890),
      item("TrmLoans", "Term Loans", aus::bs::Trm_Loans_NCL, 2250),
      item("BillFac", "Bill Facilities", aus::bs::Bill_Fac_NCL, 2610),
      item("Leases", "Leases", aus::bs::Leases_NCL, 2970),
      item("Hire", "Hire/Purchase", aus::bs::Hire_NCL, 3330),
      item("OthDebt", "Other Loans-Debts", aus::bs::Oth_Dbt_NCL, 3690),
      {.name = "TotProv", .caption = "&Provisions", .caption_kind = CaptionKind::Button, .kind = computed,
       .bold = true, .aus_row = aus::bs::TotProv_NCL, .top = 4140},
      item("OthNCL", "Other NCL", aus::bs::Oth_NCL, 4590),
      item("AdvInc", "Income in advance", aus::bs::AdvInc_NCL, 4950),
      {.name = "TNCL", .caption = "TOTAL NCL", .kind = computed, .bold = true, .aus_row = aus::bs::TNCL,
       .store = stored,
       .top = 5400},
  };
}

}  // namespace

frmY1NCL::frmY1NCL(AppState& state, BalanceSummaryParent& summary)
    : BalanceSheetSection(state, non_current_liabilities_rows(), summary, kTNCL, SummaryCell::TNCL),
      GridSectionParent(grid(), this) {
  setObjectName("frmY1NCL");
  setWindowTitle("Non-Current Liabilities");
  indent_under_heading("lblDebt", "DEBT", 1260, kLoansDebt, kOthDebt);
  chkAdvInc_ = add_switch_box("chkAdvInc", state.engine.Switches.AdvInc_NCL, kAdvInc);
  schedule_button(kTotProv, "cmdProvision", BalanceSchedule::Provisions);
  Load();
}

void frmY1NCL::Calc_TNCL_Details(int i) {
  YearColumnGrid& g = grid();
  std::vector<int32_t> lines;
  for (int r = kCred; r < kTNCL; ++r) lines.push_back(g.amount(r, i));
  g.set_amount(kTNCL, i, Sum_Lines(lines));
  state().company.DataChanged = 1;
}

void frmY1NCL::finish_close() {
  // Leaving the section enables the main window again.
  if (QWidget* main = summary().widget()->window()) main->setEnabled(true);
}

}  // namespace qv

#include "current_liabilities_section.h"

#include <QPushButton>

#include "aus_rows.h"
#include "int16.h"
#include "column_sums.h"

namespace qv {
namespace {

std::vector<GridRow> current_liabilities_rows() {
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  auto item = [&](const char* name, const char* caption, int bs_row, int top, int height = 315) {
    return GridRow{.name = name, .caption = caption, .aus_row = bs_row, .store = stored, .top = top,
                   .height = height};
  };
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .top = 45},
      item("TradeCred", "Trade Creditors", aus::bs::Tr_Cred, 450),
      item("OthCred", "Other Creditors", aus::bs::Oth_Cred, 810),
      item("Accruals", "Accruals", aus::bs::Accrual, 1170),
      item("LoansEqty", "Assoc.Co.Loans-Eqty", aus::bs::LoansEqty, 1530, 330),
      item("BnkODrft", "Bank Over Draft", aus::bs::Ov_Draft, 1980),
      item("BnkLoans", "Bank Loans", aus::bs::Bnk_Loans_CL, 2340),
      item("TrmLoans", "Term Loans", aus::bs::Trm_Loans_CL, 2700),
      item("BillFac", "Bill Facilities", aus::bs::Bill_Fac_CL, 3060),
      item("Leases", "Leases", aus::bs::Leases_CL, 3420),
      item("Hire", "Hire/Purchase", aus::bs::Hire_CL, 3780),
      item("OthDebt", "Other Debt", aus::bs::Oth_Dbt_CL, 4140),
      {.name = "TotOF", .caption = "&Provisions", .caption_kind = CaptionKind::Button, .kind = computed,
       .bold = true, .aus_row = aus::bs::TOF, .top = 4500, .height = 330},
      item("AdvInc", "Income in advance", aus::bs::AdvInc_CL, 4860),
      item("OthCL", "Other Curr. Liabilities", aus::bs::Oth_CL, 5220),
      {.name = "TCL", .caption = "TOT. CURR. LIABILITIES", .kind = computed, .bold = true, .aus_row = aus::bs::TCL,
       .store = stored, .top = 5580},
  };
}

}  // namespace

frmY1CL::frmY1CL(AppState& state, BalanceSummaryParent& summary)
    : BalanceSheetSection(state, current_liabilities_rows(), summary, kTCL, SummaryCell::TCL),
      GridSectionParent(grid(), this) {
  setObjectName("frmY1CL");
  setWindowTitle("Current Liabilities");
  indent_under_heading("lblDebt", "DEBT", 1770, kBnkODrft, kOthDebt);
  chkAdvInc_ = add_switch_box("chkAdvInc", state.engine.Switches.AdvInc_CL, kAdvInc);
  close_in_tab_order();
  // The Provisions button comes last in the tab order.
  grid().add_trailing_control(schedule_button(kTotOF, "Command2", BalanceSchedule::OtherFunds));
  Load();
}

void frmY1CL::Calc_TCL_Details(int i) {
  YearColumnGrid& g = grid();
  std::vector<int32_t> lines;
  for (int r = kTradeCred; r < kTCL; ++r) lines.push_back(g.amount(r, i));
  g.set_amount(kTCL, i, Sum_Lines(lines));
  state().company.DataChanged = 1;
}

}  // namespace qv

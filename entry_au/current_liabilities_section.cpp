#include "current_liabilities_section.h"

#include <QPushButton>

#include "statbs_screen.h"
#include "column_sums.h"

namespace qv {
namespace {

std::vector<GridRow> rows() {
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  auto item = [&](const char* name, const char* caption, int bs_row, int top, int height = 315) {
    return GridRow{.name = name, .caption = caption, .aus_row = bs_row, .store = stored, .top = top,
                   .height = height};
  };
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .top = 45},
      item("TradeCred", "Trade Creditors", 87, 450),
      item("OthCred", "Other Creditors", 88, 810),
      item("Accruals", "Accruals", 89, 1170),
      item("LoansEqty", "Assoc.Co.Loans-Eqty", 90, 1530, 330),
      item("BnkODrft", "Bank Over Draft", 91, 1980),
      item("BnkLoans", "Bank Loans", 92, 2340),
      item("TrmLoans", "Term Loans", 93, 2700),
      item("BillFac", "Bill Facilities", 94, 3060),
      item("Leases", "Leases", 95, 3420),
      item("Hire", "Hire/Purchase", 96, 3780),
      item("OthDebt", "Other Debt", 97, 4140),
      {.name = "TotOF", .caption = "&Provisions", .caption_kind = CaptionKind::Button, .kind = computed,
       .bold = true, .aus_row = 106, .top = 4500, .height = 330},
      item("AdvInc", "Income in advance", 109, 4860),
      item("OthCL", "Other Curr. Liabilities", 110, 5220),
      {.name = "TCL", .caption = "TOT. CURR. LIABILITIES", .kind = computed, .bold = true, .aus_row = 112,
       .store = stored, .top = 5580},
  };
}

}  // namespace

frmY1CL::frmY1CL(AppState& state, StatBSFrm& summary)
    : BalanceSheetSection(state, rows(), summary, kTCL, StatBSFrm::kTCL),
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

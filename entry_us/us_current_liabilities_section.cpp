#include "us_current_liabilities_section.h"

#include <QCheckBox>
#include <QPushButton>

#include "section_rules.h"
#include "us_provisions_schedules.h"
#include "us_rows.h"
#include "us_section_geometry.h"

namespace qv {
namespace {

std::vector<GridRow> us_current_liabilities_rows() {
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  auto item = [&](const char* name, const char* caption, int bs_row, int top, int height = 315) {
    return GridRow{.name = name, .caption = caption, .us_row = bs_row, .store = stored, .top = top,
                   .height = height};
  };
  // A schedule's amount beside its button.
  auto fed = [&](const char* name, const char* caption, int bs_row, StoreForm store, int top, int height) {
    return GridRow{.name = name, .caption = caption, .caption_kind = CaptionKind::Button, .kind = computed,
                   .bold = true, .us_row = bs_row, .store = store, .top = top, .height = height};
  };
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .top = 45},
      item("AccPayable", "Accounts Payable", us::bs::AccntPayable_CL, 450),
      // Kept by the pension schedule, stored here from the cell.
      fed("EmpComp", "EmployeeCompen.&&Ben.", us::bs::EmplCompBen_CL, stored, 765, 315),
      item("TermBenAccrd", "Termination Benefit Accrued", us::bs::TermBenAccrued_CL, 1080),
      item("DefCompLiab", "Deferred Compensation Liab.", us::bs::DefCompLiab_CL, 1395),
      item("OthAccPayable", "Other Accounts Payable", us::bs::OthAccntPayable, 1710),
      item("Accruals", "Accruals", us::bs::Accrual, 2025),
      item("LoansEqty", "Loans - Equity", us::bs::LoansEqty, 2340, 330),
      item("BnkODrft", "Bank Overdraft", us::bs::Ov_Draft, 2670),
      item("BnkLoans", "Bank Loans", us::bs::Bnk_Loans_CL, 2980),
      item("TrmLoans", "Term Loans", us::bs::Trm_Loans_CL, 3300),
      item("BillFac", "Bill Facilities", us::bs::Bill_Fac_CL, 3615),
      item("Leases", "Leases", us::bs::Leases_CL, 3930),
      item("Hire", "Hire/Purchase", us::bs::Hire_CL, 4245),
      item("OthDebt", "Other Debt", us::bs::Oth_Dbt_CL, 4560),
      // Kept by the provisions schedule: counted in the total, never stored here.
      fed("TotOF", "&Provisions", us::bs::TotProv_CL, StoreForm::None, 4875, 330),
      item("AdvInc", "Def'd Credits(Inc.in advance)", us::bs::DefdCredit_CL, 5205),
      item("OthCL", "Other Current Liabilities", us::bs::Oth_CL, 5515),
      {.name = "TCL", .caption = "TOTAL CURRENT LIABILITIES", .kind = computed, .bold = true, .us_row = us::bs::TCL,
       .store = stored, .top = 5865},
  };
}

}  // namespace

frmY1CL_US::frmY1CL_US(AppState& state, BalanceSummaryParent& summary)
    : UsBalanceSheetSection(state, us_current_liabilities_rows(), summary, kTCL, SummaryCell::TCL, SummaryCell::TNCL,
                            145),
      GridSectionParent(grid(), this) {
  setObjectName("frmY1CL_US");
  setWindowTitle("Current Liabilities");
  Bind_Help_Key(*this, state.company, 48);
  grid().set_first_column_left(kSectionFirstColumnLeft);
  grid().set_caption_width(kSectionCaptionWidth);
  AdjustmentSwitches& s = state.engine.Switches;
  chkBox_[0] = add_switch_box("chkBox_0", s.PrepaidPension, kEmpComp);
  chkBox_[1] = add_switch_box("chkBox_1", s.TermBenAccrued_CL, kTermBenAccrd);
  chkBox_[2] = add_switch_box("chkBox_2", s.DefCompLiab_CL, kDefCompLiab);
  chkBox_[3] = add_switch_box("chkBox_3", s.AdvInc_CL, kAdvInc);
  QPushButton* pension = grid().button(kEmpComp);
  pension->setObjectName("cmdEmpCompBen");
  pension->setAutoDefault(false);
  connect(pension, &QPushButton::clicked, this, [this] { Open_Pension_Schedule(2, *chkBox(0), kEmpComp, kTCL); });
  grid().add_trailing_control(pension);
  grid().add_trailing_control(schedule_button(kTotOF, "Command2", BalanceSchedule::OtherFunds));
  Load();
}

void frmY1CL_US::show_schedule(BalanceSchedule schedule) {
  if (schedule == BalanceSchedule::OtherFunds) {
    frmOthFund_US(state(), *this, this).exec();
  } else {
    UsBalanceSheetSection::show_schedule(schedule);
  }
}

void frmY1CL_US::Calc_TCL_Details(int i) {
  YearColumnGrid& g = grid();
  const std::vector<ItemAmount> worked =
      US_Current_Liabilities_Totals([this, &g, i](int16_t item) { return g.amount(grid_row_of(item), i); });
  for (const ItemAmount& line : worked) g.set_amount(grid_row_of(line.item), i, line.amount);
  state().company.DataChanged = 1;
}

}  // namespace qv

#include "us_other_liabilities_section.h"

#include <QCheckBox>
#include <QPushButton>

#include "us_provisions_schedules.h"
#include "column_sums.h"
#include "us_rows.h"
#include "us_section_geometry.h"

namespace qv {
namespace {

// The rows below the heading stand one pitch apart from the first.
constexpr int kFirstTop = 375, kPitch = 315;
// The cells are wider than the grid's, the headings wider still, and the
// columns stand 20 twips closer than the column gap.
constexpr int kCellWidth = 1140, kYearWidth = 1155, kGapOffset = -20;

std::vector<GridRow> us_other_liabilities_rows() {
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  int line = 0;
  auto top = [&line] { return kFirstTop + kPitch * line++; };
  // Keys mark nothing: the recomputation of the column does.
  auto item = [&](const char* name, const char* caption, int bs_row) {
    return GridRow{.name = name, .caption = caption, .key_form = KeyForm::B, .us_row = bs_row, .store = stored,
                   .top = top(), .width = kCellWidth};
  };
  // A schedule's amount beside its button.
  auto fed = [&](const char* name, const char* caption, int bs_row, StoreForm store) {
    return GridRow{.name = name, .caption = caption, .caption_kind = CaptionKind::Button, .kind = computed,
                   .bold = true, .us_row = bs_row, .store = store, .top = top(), .width = kCellWidth};
  };
  std::vector<GridRow> out;
  out.push_back({.name = "Year", .caption = "Year", .kind = CellKind::Heading, .top = 45, .width = kYearWidth});
  out.push_back(item("AccPayable", "Accounts Payable", us::bs::AccntPayable_NCL));
  // Kept by the pension schedule, stored here from the cell.
  out.push_back(fed("EmpComp", "Employee Compen.&&Ben.", us::bs::EmplCompBen_NCL, stored));
  out.push_back(item("TermBenAccrued", "Termination Benefit Accrued", us::bs::TermBenAccrued_NCL));
  out.push_back(item("DefCompLiab", "Deferred Compensation Liab.", us::bs::DefCompLiab_NCL));
  out.push_back(item("LoansEqty", "Assoc. Co. Loans - Equity", us::bs::Loans_Eqty_NCL));
  out.push_back(item("LoansDebt", "Assoc. Co. Loans - Debt", us::bs::Loans_Debt_NCL));
  out.push_back(item("BnkLoans", "Bank Loans", us::bs::Bnk_Loans_NCL));
  out.push_back(item("TrmLoans", "Term Loans", us::bs::Trm_Loans_NCL));
  out.push_back(item("BillFac", "Bill Facilities", us::bs::Bill_Fac_NCL));
  out.push_back(item("Leases", "Leases", us::bs::Leases_NCL));
  out.push_back(item("Hire", "Hire/Purchase", us::bs::Hire_NCL));
  out.push_back(item("OthDebt", "Other Debt", us::bs::Oth_Dbt_NCL));
  // Kept by the provisions schedule: counted in the total, never stored here.
  out.push_back(fed("TotProv", "&Provisions", us::bs::TotProv_NCL, StoreForm::None));
  out.push_back(item("OthNCL", "Other Liabilities", us::bs::OthLiab));
  out.push_back(item("AdvInc", "Deferred Credits (Inc.in adv.)", us::bs::DefdCredit_NCL));
  out.push_back(item("MinInterest", "Minority Interest", us::bs::MinInterest_NCL));
  out.push_back(item("OthCommit", "Other commitments", us::bs::OthCommitment));
  out.push_back({.name = "TNCL", .caption = "TOTAL OTHER LIABILITIES", .kind = computed, .bold = true,
                 .us_row = us::bs::TOL, .store = stored, .top = 5745, .width = kCellWidth});
  return out;
}

}  // namespace

frmY1NCL_US::frmY1NCL_US(AppState& state, BalanceSummaryParent& summary)
    : UsBalanceSheetSection(state, us_other_liabilities_rows(), summary, kTNCL, SummaryCell::TNCL, SummaryCell::TCL,
                            114),
      GridSectionParent(grid(), this) {
  setObjectName("frmY1NCL_US");
  setWindowTitle("Other Liabilities");
  Bind_Help_Key(*this, state.company, 49);
  grid().set_first_column_left(kSectionFirstColumnLeft);
  grid().set_caption_width(kSectionCaptionWidth);
  grid().set_column_gap_offset(kGapOffset);
  AdjustmentSwitches& s = state.engine.Switches;
  chkBox_[0] = add_switch_box("chkBox_0", s.PrepaidPension, kEmpComp);
  chkBox_[1] = add_switch_box("chkBox_1", s.TermBenAccrued_NCL, kTermBenAccrued);
  chkBox_[2] = add_switch_box("chkBox_2", s.DefCompLiab_CL, kDefCompLiab);
  chkBox_[3] = add_switch_box("chkBox_3", s.AdvInc_NCL, kAdvInc);
  QPushButton* pension = grid().button(kEmpComp);
  pension->setObjectName("cmdEmpCompBen");
  pension->setAutoDefault(false);
  connect(pension, &QPushButton::clicked, this, [this] { Open_Pension_Schedule(3, *chkBox(0), kEmpComp, kTNCL); });
  grid().add_trailing_control(pension);
  grid().add_trailing_control(schedule_button(kTotProv, "cmdProvision", BalanceSchedule::Provisions));
  Load();
}

void frmY1NCL_US::show_schedule(BalanceSchedule schedule) {
  if (schedule == BalanceSchedule::Provisions) {
    frmProvision_US(state(), *this, this).exec();
  } else {
    UsBalanceSheetSection::show_schedule(schedule);
  }
}

void frmY1NCL_US::Calc_TNCL_Details(int i) {
  YearColumnGrid& g = grid();
  std::vector<int32_t> lines;
  for (int r = kAccPayable; r < kTNCL; ++r) lines.push_back(g.amount(r, i));
  g.set_amount(kTNCL, i, Sum_Lines(lines));
  state().company.DataChanged = 1;
}

}  // namespace qv

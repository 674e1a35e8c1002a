#include "non_current_liabilities_section.h"

#include "statbs_screen.h"
#include "column_sums.h"

namespace qv {
namespace {

std::vector<GridRow> rows() {
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  auto item = [&](const char* name, const char* caption, int bs_row, int top) {
    return GridRow{.name = name, .caption = caption, .key_form = KeyForm::B, .aus_row = bs_row, .store = stored,
                   .top = top};
  };
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .top = 45},
      item("Cred", "Creditors", 115, 555),
      item("LoansEqty", "Company Loans - Equity", 116, 900),
      item("LoansDebt", "Co. Loans - Debt", 117, 1530),
      item("BnkLoans", "Bank Loans", 118, 1890),
      item("TrmLoans", "Term Loans", 119, 2250),
      item("BillFac", "Bill Facilities", 120, 2610),
      item("Leases", "Leases", 121, 2970),
      item("Hire", "Hire/Purchase", 122, 3330),
      item("OthDebt", "Other Loans-Debts", 123, 3690),
      {.name = "TotProv", .caption = "&Provisions", .caption_kind = CaptionKind::Button, .kind = computed,
       .bold = true, .aus_row = 131, .top = 4140},
      item("OthNCL", "Other NCL", 133, 4590),
      item("AdvInc", "Income in advance", 134, 4950),
      {.name = "TNCL", .caption = "TOTAL NCL", .kind = computed, .bold = true, .aus_row = 136, .store = stored,
       .top = 5400},
  };
}

}  // namespace

frmY1NCL::frmY1NCL(AppState& state, StatBSFrm& summary)
    : BalanceSheetSection(state, rows(), summary, kTNCL, StatBSFrm::kTNCL),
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
  if (QWidget* main = summary().window()) main->setEnabled(true);
}

}  // namespace qv

#include "current_assets_section.h"

#include <QPushButton>

#include "aus_rows.h"
#include "column_sums.h"
#include "int16.h"

namespace qv {
namespace {

std::vector<GridRow> current_assets_rows() {
  const auto entry = CellKind::Entry;
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  auto item = [&](const char* name, const char* caption, int bs_row, int top) {
    return GridRow{.name = name, .caption = caption, .kind = entry, .aus_row = bs_row, .store = stored, .top = top};
  };
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .top = 45},
      item("Dtors", "Trade Debtors", aus::bs::Debtors, 495),
      item("DDebt", "Prov. for Doubtful Debt", aus::bs::Prov_DDebts, 855),
      {.name = "NetDDebt", .caption = "Net of Prov. Doubtful Debts", .kind = computed, .bold = true,
       .aus_row = aus::bs::Net_Debtors,
       .store = stored, .top = 1215},
      item("OthDtors", "Other Debtors", aus::bs::Oth_Debtors, 1575),
      item("Loans_Eqty", "Loans-Equity", aus::bs::Loans_Eqty_CA, 1935),
      item("Loans_Debt", "Loans-Debt", aus::bs::Loans_Debt_CA, 2295),
      item("ShrtTrmDep", "Short Term Deposits - Debt", aus::bs::ST_Dep_Dt, 2655),
      item("DefExp", "Deferred Expend./Charges", aus::bs::DefExp_CA, 3015),
      item("Cash", "Cash", aus::bs::Cash, 3375),
      // Filled only by the stock schedule, yet handled as an entry cell: an
      // arrow recomputes the column, any key marks the screen edited.
      {.name = "Stock", .caption = "Net &Stock", .caption_kind = CaptionKind::Button, .kind = computed, .bold = true,
       .aus_row = aus::bs::NetStock, .top = 3735, .entry_keys = true},
      item("UnearnInc", "Unearned Income", aus::bs::UnearnInc_CA, 4095),
      item("OthCA", "Other Current Assets", aus::bs::Other_CA, 4455),
      {.name = "TCA", .caption = "TOT. CURRENT ASSETS", .kind = computed, .bold = true, .aus_row = aus::bs::TCA,
       .store = stored, .top = 4905},
  };
}

}  // namespace

frmY1CA::frmY1CA(AppState& state, BalanceSummaryParent& summary)
    : BalanceSheetSection(state, current_assets_rows(), summary, kTCA, SummaryCell::TCA),
      GridSectionParent(grid(), this) {
  setObjectName("frmY1CA");
  setWindowTitle("Current Assets");
  AdjustmentSwitches& s = state.engine.Switches;
  // Tab order after the cells as designed.
  chkUnInc_ = add_switch_box("chkUnInc", s.UnearnInc_CA, kUnearnInc);
  chkDefExp_ = add_switch_box("chkDefExp", s.DefExp, kDefExp);
  grid().add_trailing_control(schedule_button(kStock, "cmdStock", BalanceSchedule::Stock));
  chkProvDDebt_ = add_switch_box("chkProvDDebt", s.Prov_DDebts, kDDebt);
  Load();
}

void frmY1CA::Calc_TCA_Details(int i) {
  YearColumnGrid& g = grid();
  const ColumnTotals t = Net_Then_Lines(
      g.amount(kDtors, i), g.amount(kDDebt, i),
      g.amounts({kOthDtors, kLoans_Eqty, kLoans_Debt, kShrtTrmDep, kStock, kCash, kDefExp, kUnearnInc, kOthCA}, i));
  g.set_amount(kNetDDebt, i, t.Net);
  g.set_amount(kTCA, i, t.Total);
  state().company.DataChanged = 1;
}

}  // namespace qv

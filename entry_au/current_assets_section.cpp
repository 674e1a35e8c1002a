#include "current_assets_section.h"

#include <QPushButton>

#include "column_sums.h"
#include "statbs_screen.h"

namespace qv {
namespace {

std::vector<GridRow> rows() {
  const auto entry = CellKind::Entry;
  const auto computed = CellKind::Computed;
  const auto stored = StoreForm::Double;
  auto item = [&](const char* name, const char* caption, int bs_row, int top) {
    return GridRow{.name = name, .caption = caption, .kind = entry, .aus_row = bs_row, .store = stored, .top = top};
  };
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .top = 45},
      item("Dtors", "Trade Debtors", 2, 495),
      item("DDebt", "Prov. for Doubtful Debt", 3, 855),
      {.name = "NetDDebt", .caption = "Net of Prov. Doubtful Debts", .kind = computed, .bold = true, .aus_row = 5,
       .store = stored, .top = 1215},
      item("OthDtors", "Other Debtors", 7, 1575),
      item("Loans_Eqty", "Loans-Equity", 8, 1935),
      item("Loans_Debt", "Loans-Debt", 9, 2295),
      item("ShrtTrmDep", "Short Term Deposits - Debt", 10, 2655),
      item("DefExp", "Deferred Expend./Charges", 11, 3015),
      item("Cash", "Cash", 12, 3375),
      // Filled only by the stock schedule, yet handled as an entry cell: an
      // arrow recomputes the column, any key marks the screen edited.
      {.name = "Stock", .caption = "Net &Stock", .caption_kind = CaptionKind::Button, .kind = computed, .bold = true,
       .aus_row = 22, .top = 3735, .entry_keys = true},
      item("UnearnInc", "Unearned Income", 24, 4095),
      item("OthCA", "Other Current Assets", 25, 4455),
      {.name = "TCA", .caption = "TOT. CURRENT ASSETS", .kind = computed, .bold = true, .aus_row = 27,
       .store = stored, .top = 4905},
  };
}

}  // namespace

frmY1CA::frmY1CA(AppState& state, StatBSFrm& summary)
    : BalanceSheetSection(state, rows(), summary, kTCA, StatBSFrm::kTCA),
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

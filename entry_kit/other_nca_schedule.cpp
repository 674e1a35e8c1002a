#include "other_nca_schedule.h"
#include "schedule_totals.h"

#include "aus_rows.h"

namespace qv {
namespace {

std::vector<GridRow> other_nca_rows() {
  auto line = [](const char* name, const char* caption, int top, int row) {
    return GridRow{.name = name, .caption = caption, .aus_row = row, .us_row = row, .store = StoreForm::Double,
                   .top = top};
  };
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 135},
      line("Invent", "Inventories", 675, aus::bs::Invent),
      line("Prepay", "Prepayments", 1035, aus::bs::Prepay),
      line("OthNCA", "Other Non-Current Assets", 1395, aus::bs::OthNCA),
      line("UnearnInc", "Unearned Income", 1755, aus::bs::UnearnInc_NCA),
      {.name = "TNCA", .caption = "Total Non-Current Assets", .kind = CellKind::Computed, .bold = true,
       .aus_row = aus::bs::TONCA, .us_row = aus::bs::TONCA, .store = StoreForm::Double, .top = 2205},
  };
}

}  // namespace

frmOthNCA::frmOthNCA(AppState& state, NonCurrentAssetsParent& parent, QWidget* over)
    : BalanceSheetSchedule(state, other_nca_rows(), CloseSequence::Plain, over), parent_(parent) {
  setObjectName("frmOthNCA");
  setWindowTitle("Other Non Current Assets");
  chkUnInc_ = add_switch_box("chkUnInc", state.engine.Switches.UnearnInc_NCA, kUnearnInc);
  Load();
}

void frmOthNCA::Calc_OthNCA_Details(int col) {
  YearColumnGrid& g = grid();
  g.set_amount(kTNCA, col,
               Other_NCA_Total({.OthNCA = g.amount(kOthNCA, col),
                                .Invent = g.amount(kInvent, col),
                                .Prepay = g.amount(kPrepay, col),
                                .UnearnInc = g.amount(kUnearnInc, col)}));
  state().company.DataChanged = 1;
}

void frmOthNCA::Update_TNCA(int col) {
  using C = NonCurrentAssetsParent::Cell;
  push_subtotal(parent_, C::OthNCA, C::TNCA, col - 1, grid().amount(kTNCA, col - 1));
}

}  // namespace qv

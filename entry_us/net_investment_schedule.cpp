#include "net_investment_schedule.h"

#include "us_rows.h"

namespace qv {
namespace {

namespace ce = us::ce;

std::vector<GridRow> net_investment_rows() {
  const auto computed = CellKind::Computed;
  const auto dbl = StoreForm::Double;
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .us_row = pl::Heading, .top = 135},
      {.name = "InvGain", .caption = "Gain on Investment", .us_row = ce::InvestGain, .store = dbl, .top = 585},
      {.name = "TaxInvGain",
       .caption = "Tax on Investment Gain",
       .us_row = ce::TaxInvestGain,
       .store = dbl,
       .top = 945},
      {.name = "NetInvGain",
       .caption = "Net Investment Gain",
       .kind = computed,
       .bold = true,
       .us_row = ce::NetInvestGain,
       .store = dbl,
       .top = 1305},
      {.name = "UnrealInvGain",
       .caption = "Unrealized Gain on Investment",
       .us_row = ce::UnrealInvestGain,
       .store = dbl,
       .top = 1770},
      {.name = "TaxUnrealInvGain",
       .caption = "Tax on Unrealized Invest. Gain",
       .us_row = ce::TaxUnrealInvestGain,
       .store = dbl,
       .top = 2130},
      {.name = "NetUnrealInvGain",
       .caption = "Net Unrealiz. Gain on Invest.",
       .kind = computed,
       .bold = true,
       .us_row = ce::NetUnrealInvestGain,
       .store = dbl,
       .top = 2490},
      {.name = "TotNetInvGain",
       .caption = "Tot.Net Invest. Gains(Losses)",
       .kind = computed,
       .bold = true,
       .us_row = ce::TotNetInvestGain,
       .store = dbl,
       .top = 2925},
  };
}

}  // namespace

frmNetInv_US::frmNetInv_US(AppState& state, QWidget* over)
    : USIncomeSchedule(state, net_investment_rows(), CloseSequence::Guarded, state.engine.ChangeEqtyArr, over,
                       Showing::Waited) {
  setObjectName("frmNetInv_US");
  setWindowTitle("Net Investments Gains (Losses)");
  grid().set_caption_width(3000);
  grid().set_first_column_left(3465);
  AdjustmentSwitches& s = state.engine.Switches;
  add_box(0, s.InvGain, kInvGain);
  add_box(1, s.UnrealInvGain, kUnrealInvGain);
  Load();
}

void frmNetInv_US::display() { show_section(section_); }

void frmNetInv_US::Calc_NetInvest_Details(int col) {
  YearColumnGrid& g = grid();
  section_.show_preview(g, col, [&g](int16_t item) {
    for (int r = 0; r < g.k(); ++r)
      if (g.row(r).us_row == item && g.row(r).kind != CellKind::Heading) return r;
    return -1;
  });
  state().company.DataChanged = 1;
}

void frmNetInv_US::store_column(int col, int16_t period) { section_.store(state(), col, period); }

}  // namespace qv

#include "interest_schedule.h"

#include "aus_rows.h"
#include "pl_totals.h"
#include "statement_item.h"

namespace qv {

namespace ap = aus::pl;

namespace {

// StatPLArr rows in the grid's row order.
constexpr int kInterestRows[] = {pl::Heading, ap::ODInt, ap::STInt, ap::LTInt, ap::Tot_Int, ap::CapInt, ap::Net_Int};

std::vector<GridRow> interest_rows() {
  const auto computed = CellKind::Computed;
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .back_colour = kColourDarkBlue},
      {.name = "ODInt", .caption = "OverDraft Interest"},
      {.name = "STInt", .caption = "Short Term Interest"},
      {.name = "LTInt", .caption = "Long Term Interest"},
      {.name = "TotInt", .caption = "Total Interest ", .kind = computed, .bold = true},
      {.name = "CapInt", .caption = "Less Capitalised Interest"},
      {.name = "NetInt", .caption = "Net Interest Paid", .kind = computed, .bold = true},
  };
}

}  // namespace

frmInterest::frmInterest(AppState& state, YearColumnGrid& parent)
    : YearColumnDialog(state, interest_rows(), CloseSequence::Plain, &parent), parent_(parent) {
  setObjectName("frmInterest");
  setWindowTitle("INTEREST");
  add_switch_box("chkCapInt", state.engine.Switches.CapInt, kCapInt);
  Load();
}

void frmInterest::Display_Interest_Details() {
  const Table& pl = state().engine.StatPLArr;
  YearColumnGrid& g = grid();
  for (int c = 0; c < g.n(); ++c) {
    const int p = g.period(c);
    g.set_text(kYear, c, QString::fromStdString(cell_text(pl(1, p))));
    for (int r = kODInt; r <= kNetInt; ++r) g.set_amount(r, c, cell_leading_number(pl(kInterestRows[r], p)));
  }
  g.Reset_Navigation_Bounds();
}

void frmInterest::Calc_TotInt(int col) {
  YearColumnGrid& g = grid();
  const InterestTotals t =
      Interest_Totals(g.amount(kODInt, col), g.amount(kSTInt, col), g.amount(kLTInt, col), g.amount(kCapInt, col), 0);
  g.set_amount(kTotInt, col, t.TotInt);
  g.set_amount(kNetInt, col, t.NetInt);
}

void frmInterest::store_column(int col, int16_t period) {
  Table& pl = state().engine.StatPLArr;
  for (int r = kODInt; r <= kNetInt; ++r)
    pl(kInterestRows[r], period) = Cell(static_cast<double>(grid().amount(r, col)));
}

void frmInterest::push_column(int col) { parent_.set_text(parent_.row_of("NetInterest"), col, grid().text(kNetInt, col)); }

}  // namespace qv

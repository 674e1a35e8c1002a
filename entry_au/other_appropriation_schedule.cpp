#include "other_appropriation_schedule.h"

#include <QLabel>

#include "au_pl_totals.h"
#include "aus_rows.h"
#include "statement_item.h"

namespace qv {

namespace ap = aus::pl;

namespace {

// StatPLArr rows of the column's lines and total, in the grid's row order.
constexpr int kOtherAppropriationRows[] = {pl::Heading, ap::Trans_Fr_Res, ap::OrdDiv,
                                           ap::PrefDiv, ap::Trans_To_Res, ap::Av_Approp};

std::vector<GridRow> other_appropriation_rows() {
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 180},
      {.name = "TransFrRes", .caption = "Transfer From Reserve", .top = 765},
      {.name = "OrdDiv", .caption = "     Ordinary Dividends", .top = 1365},
      {.name = "PrefDiv", .caption = "     Preference Dividends", .top = 1745},
      {.name = "TransToRes", .caption = "     Transfer To Reserve", .top = 2115},
      {.name = "TotAvailApp", .caption = "Tot. Other Appropriation", .kind = CellKind::Computed, .bold = true,
       .top = 2610},
  };
}

}  // namespace

frmOthAppr::frmOthAppr(AppState& state, StatPLParent& parent)
    : YearColumnDialog(state, other_appropriation_rows(), CloseSequence::Plain, parent.widget()), parent_(parent) {
  setObjectName("frmOthAppr");
  setWindowTitle("OTHER APPROPRIATION");
  auto* less = new QLabel("Less :", &grid());
  less->setObjectName("lblLess");
  less->move(twips_to_pixels(grid(), 180), twips_to_pixels(grid(), 1125));
  Load();
}

void frmOthAppr::Display_OthApprop_Details() {
  const Table& pl = state().engine.StatPLArr;
  YearColumnGrid& g = grid();
  for (int c = 0; c < g.n(); ++c) {
    const int p = g.period(c);
    g.set_text(kYear, c, QString::fromStdString(cell_text(pl(1, p))));
    // The stored total is shown as it stands, not recomputed.
    for (int r = kTransFrRes; r <= kTotAvailApp; ++r)
      g.set_amount(r, c, cell_leading_number(pl(kOtherAppropriationRows[r], p)));
  }
  g.Reset_Navigation_Bounds();
}

void frmOthAppr::Calc_TotOthApprop(int col) {
  YearColumnGrid& g = grid();
  g.set_amount(kTotAvailApp, col,
               Other_Appropriation_Total({.TransFrRes = g.amount(kTransFrRes, col),
                                          .PrefDiv = g.amount(kPrefDiv, col),
                                          .OrdDiv = g.amount(kOrdDiv, col),
                                          .TransToRes = g.amount(kTransToRes, col)}));
}

void frmOthAppr::store_column(int col, int16_t period) {
  Table& pl = state().engine.StatPLArr;
  for (int r = kTransFrRes; r <= kTotAvailApp; ++r)
    pl(kOtherAppropriationRows[r], period) = Cell(static_cast<double>(grid().amount(r, col)));
}

void frmOthAppr::push_column(int col) {
  parent_.grid().set_text(StatPLParent::kTotAvailApp, col, grid().text(kTotAvailApp, col));
}

}  // namespace qv

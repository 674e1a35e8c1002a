/*
 * Lays out the stock schedule, one column a period. The four kinds of stock and the obsolescence
 * provision are typed; Calc_NetStock works out the total and the net from them, and Update_CA
 * hands the net to the current assets parent. Update_CA reads the net from the grid, so a column
 * has to be worked out before it is pushed.
 */
#include "stock_schedule.h"
#include "balance_sheet_totals.h"

#include <QLabel>

namespace qv {
namespace {

std::vector<GridRow> rows() {
  auto entry = [](const char* name, const char* caption, int top, int aus, int us) {
    return GridRow{.name = name, .caption = caption, .aus_row = aus, .us_row = us, .store = StoreForm::Double,
                   .top = top};
  };
  auto total = [](const char* name, const char* caption, int top, int aus, int us) {
    return GridRow{.name = name, .caption = caption, .kind = CellKind::Computed, .bold = true, .aus_row = aus,
                   .us_row = us, .store = StoreForm::Double, .top = top};
  };
  // Each line carries its row for both country layouts, the US one 2 above the Australian
  // throughout: Raw Material is 14 and 16, Net Stock 22 and 24.
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 180},
      entry("RawMatrl", "Raw Material", 720, 14, 16),
      entry("WIP", "Work-in-Progress", 1080, 15, 17),
      entry("FinGoods", "Finished Goods", 1440, 16, 18),
      entry("OthStock", "Other Stocks", 1800, 17, 19),
      total("Stock", "Total Stock", 2160, 19, 21),
      entry("ProvObs", "Allow. for Obsolete Stock", 2520, 20, 22),
      total("NetStock", "Net Stock", 2880, 22, 24),
  };
}

}  // namespace

frmStock::frmStock(AppState& state, CurrentAssetsParent& parent, QWidget* over)
    : BalanceSheetSchedule(state, rows(), CloseSequence::Guarded, over), parent_(parent) {
  setObjectName("frmStock");
  setWindowTitle("STOCK");
  close_in_tab_order();  // the box comes after Close
  chkProvObs_ = add_switch_box("chkProvObs", state.engine.Switches.ProvObs, kProvObs);
  Load();
}

// rows() does not know the country, so the Australian caption replaces the common one here.
void frmStock::prepare() {
  if (aus()) grid().label(kProvObs)->setText("Prov. for Obsolescence");
}

void frmStock::Calc_NetStock(int col) {
  YearColumnGrid& g = grid();
  const ColumnTotals t = Stock_Totals({.RawMatrl = g.amount(kRawMatrl, col),
                                       .WIP = g.amount(kWIP, col),
                                       .FinGoods = g.amount(kFinGoods, col),
                                       .OthStock = g.amount(kOthStock, col),
                                       .ProvObs = g.amount(kProvObs, col)});
  g.set_amount(kStock, col, t.Total);
  g.set_amount(kNetStock, col, t.Net);
}

// `col` counts from 1 here, while Calc_NetStock takes the grid's own column, counted from 0: col 1
// pushes the net stock of grid column 0.
void frmStock::Update_CA(int col) {
  using C = CurrentAssetsParent::Cell;
  push_subtotal(parent_, C::Stock, C::TCA, col - 1, grid().amount(kNetStock, col - 1));
}

}  // namespace qv

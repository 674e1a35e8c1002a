#include "stock_schedule.h"
#include "balance_sheet_totals.h"

#include "aus_rows.h"
#include "us_rows.h"

#include <QLabel>

namespace qv {
namespace {

std::vector<GridRow> stock_rows() {
  auto entry = [](const char* name, const char* caption, int top, int aus, int us) {
    return GridRow{.name = name, .caption = caption, .aus_row = aus, .us_row = us, .store = StoreForm::Double,
                   .top = top};
  };
  auto total = [](const char* name, const char* caption, int top, int aus, int us) {
    return GridRow{.name = name, .caption = caption, .kind = CellKind::Computed, .bold = true, .aus_row = aus,
                   .us_row = us, .store = StoreForm::Double, .top = top};
  };
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 180},
      entry("RawMatrl", "Raw Material", 720, aus::bs::RM, us::bs::RM),
      entry("WIP", "Work-in-Progress", 1080, aus::bs::WIP, us::bs::WIP),
      entry("FinGoods", "Finished Goods", 1440, aus::bs::FG, us::bs::FG),
      entry("OthStock", "Other Stocks", 1800, aus::bs::Oth_Stock, us::bs::Oth_Stock),
      total("Stock", "Total Stock", 2160, aus::bs::Tot_Stock, us::bs::Tot_Stock),
      entry("ProvObs", "Allow. for Obsolete Stock", 2520, aus::bs::ProvObs, us::bs::ProvObs),
      total("NetStock", "Net Stock", 2880, aus::bs::NetStock, us::bs::NetStock),
  };
}

}  // namespace

frmStock::frmStock(AppState& state, CurrentAssetsParent& parent, QWidget* over)
    : BalanceSheetSchedule(state, stock_rows(), CloseSequence::Guarded, over), parent_(parent) {
  setObjectName("frmStock");
  setWindowTitle("STOCK");
  close_in_tab_order();  // the box comes after Close
  chkProvObs_ = add_switch_box("chkProvObs", state.engine.Switches.ProvObs, kProvObs);
  Load();
}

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

void frmStock::Update_CA(int col) {
  using C = CurrentAssetsParent::Cell;
  push_subtotal(parent_, C::Stock, C::TCA, col - 1, grid().amount(kNetStock, col - 1));
}

}  // namespace qv

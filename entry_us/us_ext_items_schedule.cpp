#include "us_ext_items_schedule.h"

#include <string>

#include <QLabel>

#include "text_case.h"
#include "us_income_totals.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr int kLabelEntry = us::pl::Ext_Income;

std::vector<GridRow> us_ext_items_rows() {
  const auto computed = CellKind::Computed;
  const auto dbl = StoreForm::Double;
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .us_row = pl::Heading, .top = 135},
      {.name = "ExtInc", .caption = "", .us_row = us::pl::Ext_Income, .store = dbl, .top = 630},
      {.name = "ExtIncTax", .caption = "", .us_row = us::pl::Ext_IncTax, .store = dbl, .top = 990},
      {.name = "NetExtInc", .caption = "", .kind = computed, .bold = true, .us_row = us::pl::NetExtItems_B,
       .store = dbl, .top = 1350},
      {.name = "OthExtInc", .caption = "", .us_row = us::pl::OthExtInc, .store = dbl, .top = 1815},
      {.name = "OthExtIncTax", .caption = "", .us_row = us::pl::TaxOthExtInc, .store = dbl, .top = 2175},
      {.name = "NetOthExtInc", .caption = "", .kind = computed, .bold = true, .us_row = us::pl::NetOthExtInc,
       .store = dbl, .top = 2535},
      {.name = "TotNetExtInc", .caption = "", .kind = computed, .bold = true, .us_row = us::pl::TotNetOthExtInc,
       .store = dbl, .top = 2970},
  };
}

}  // namespace

frmExtItems_US::frmExtItems_US(AppState& state, StatPLUSParent& parent, QWidget* over)
    : USIncomeSchedule(state, us_ext_items_rows(), CloseSequence::Guarded, state.engine.StatPLArr, over,
                       Showing::Waited,
                       {.parent = &parent, .cell = StatPLUSParent::PLCell::NetExtInc, .total_row = kTotNetExtInc}) {
  setObjectName("frmExtItems_US");
  grid().set_caption_width(2700);
  grid().set_first_column_left(3135);
  AdjustmentSwitches& s = state.engine.Switches;
  add_box(0, s.ExtInc, kExtInc);
  add_box(1, s.OthExtInc, kOthExtInc);
  Display_ExtIncome_Labels();
  Load();
}

void frmExtItems_US::Display_ExtIncome_Labels() {
  const std::string L(trim_blanks(state().engine.StatPL_Labels(kLabelEntry)));
  setWindowTitle(QString::fromStdString(upper_case(L)));
  const std::string captions[] = {L, "Tax on " + L, "Net " + L, "Other " + L, "Tax on Oth. " + L, "Net Other " + L,
                                  "Total Net " + L};
  for (int i = 0; i < 7; ++i)
    if (QLabel* label = grid().label(kExtInc + i)) label->setText(QString::fromStdString(captions[i]));
}

void frmExtItems_US::Calc_ExtIncome_Details(int col) {
  YearColumnGrid& g = grid();
  const TwoNets t =
      Two_Nets(g.amount(kExtInc, col), g.amount(kExtIncTax, col), g.amount(kOthExtInc, col),
               g.amount(kOthExtIncTax, col));
  g.set_amount(kNetExtInc, col, t.First);
  g.set_amount(kNetOthExtInc, col, t.Second);
  g.set_amount(kTotNetExtInc, col, t.Total);
  state().company.DataChanged = 1;
}

}  // namespace qv

#include "sell_gen_admin_schedule.h"

#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

std::vector<GridRow> sell_gen_admin_rows() {
  const auto amount = StoreForm::Double;
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .us_row = pl::Heading},
      {.name = "SGA_VarExp", .caption = "Selling, Gen.&& Admin.-Var. Exp", .us_row = us::pl::SellGenAdmin_VarExp,
       .store = amount},
      {.name = "SGA_FixExp", .caption = "Selling, Gen.&& Admin.- Fixed Exp.", .us_row = us::pl::SellGenAdmin_FixExp,
       .store = amount},
      {.name = "TotSGA", .caption = "Total Selling, Gen.&& Admin.", .kind = CellKind::Computed, .bold = true,
       .us_row = us::pl::TotSellGenAdmin, .store = amount},
  };
}

}  // namespace

frmSellGenAdmin_US::frmSellGenAdmin_US(AppState& state, ExpenseParent& /*parent*/, QWidget* over)
    : USExpenseSchedule(state, sell_gen_admin_rows(), CloseSequence::Plain, us::pl::kSellGenAdmin, over) {
  setObjectName("frmSellGenAdmin_US");
  setWindowTitle("Selling, General & Administrative");
  grid().set_caption_width(3060);
  grid().set_first_column_left(3150);
  Load();
}

}  // namespace qv

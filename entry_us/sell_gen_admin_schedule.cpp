#include "sell_gen_admin_schedule.h"

#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

std::vector<GridRow> sell_gen_admin_rows() {
  auto rows = Period_Schedule_Grid_Rows(us::pl::kSellGenAdmin, false, "Year");
  return rows;
}

}  // namespace

frmSellGenAdmin_US::frmSellGenAdmin_US(AppState& state, ExpenseParent& parent, QWidget* over)
    : USExpenseSchedule(state, sell_gen_admin_rows(), CloseSequence::Plain, us::pl::kSellGenAdmin, over, {},
                        parent.window_edit()) {
  setObjectName("frmSellGenAdmin_US");
  setWindowTitle("Selling, General & Administrative");
  grid().set_caption_width(3060);
  grid().set_first_column_left(3150);
  Load();
}

}  // namespace qv

/*
 * Builds the cost-of-sales window on the shared US expense schedule. The constructor sets up rows,
 * box and labels, the first showing loads the figures, and closing uses store_column and
 * finish_close.
 */
#include "us_cost_of_sales_schedule.h"

#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_rows.h"

#include <QCheckBox>

namespace qv {
namespace {

constexpr int kFirstCostLabel = 22;     // StatPL_Labels of Cost1..Cost10
// Shared by the grid row and the depreciation box, so both move together.
constexpr int kCosDepExpTop = 1215;     // twips
constexpr int kCosCaptionWidth = 2490;  // twips

std::vector<GridRow> us_cost_of_sales_rows() {
  constexpr int kTops[] = {90, 855, kCosDepExpTop, 1575, 1935, 2295, 2655, 3015, 3375, 3735, 4095, 4455, 4815, 5265};
  auto rows = Period_Schedule_Grid_Rows(us::pl::kCostOfSales, false, "YEAR", kTops, 450);
  return rows;
}

}  // namespace

frmCOGS_US::frmCOGS_US(AppState& state, ExpenseParent& parent, QWidget* over, ExpenseScheduleLinks links)
    : USExpenseSchedule(state, us_cost_of_sales_rows(), CloseSequence::Guarded, us::pl::kCostOfSales, over,
                        std::move(links), parent.window_edit()) {
  setObjectName("frmCOGS_US");
  setWindowTitle("Cost of Goods Sold");
  add_depreciation_box(kCosCaptionWidth, kCosDepExpTop, state.engine.Switches.DepExp_COGS, "Command2", 0);
  // Ten labels from 22 on are 22 to 31, for rows kCost1 to kCost10.
  Display_User_Labels(kCost1, kFirstCostLabel, 10);
}

void frmCOGS_US::showEvent(QShowEvent* event) {
  if (!loaded_) {
    // Qt sends a show event at every showing; the flag limits loading to the first.
    loaded_ = true;
    Load();
    Display_Depreciation_Box();
  }
  USExpenseSchedule::showEvent(event);
}

void frmCOGS_US::store_column(int col, int16_t period) {
  Save_Lines(col, period);
  // The switch has no period, so each stored column writes the same value.
  state().engine.Switches.DepExp_COGS = chkDepExp()->isChecked() ? 1 : 0;
}

void frmCOGS_US::finish_close() {
  state().company.DataChanged = 0;
  state().company.FileChanged = 1;
}

}  // namespace qv

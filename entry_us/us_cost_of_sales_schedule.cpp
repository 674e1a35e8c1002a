#include "us_cost_of_sales_schedule.h"

#include "us_pl_sections.h"
#include "us_rows.h"

#include <QCheckBox>

namespace qv {
namespace {

constexpr int kFirstCostLabel = 22;     // StatPL_Labels of Cost1..Cost10
constexpr int kCosDepExpTop = 1215;     // twips
constexpr int kCosCaptionWidth = 2490;  // twips

std::vector<GridRow> us_cost_of_sales_rows() {
  const auto amount = StoreForm::Double;
  std::vector<GridRow> r = {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .us_row = pl::Heading, .top = 90},
      {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .us_row = pl::Months, .top = 450},
      {.name = "FCOS", .caption = "Fixed Cost of Sales", .us_row = us::pl::FCS, .store = amount, .top = 855},
      {.name = "DepExp", .caption = "Depreciation && Amort.Exp.", .us_row = us::pl::DepCOS, .store = amount,
       .top = kCosDepExpTop},
  };
  for (int i = 0; i < 10; ++i)
    r.push_back({.name = "Cost" + std::to_string(i + 1), .caption = "Costs" + std::to_string(i + 1),
                 .us_row = us::pl::Costs1 + i, .store = amount, .top = 1575 + 360 * i});
  r.push_back({.name = "TotCOGS", .caption = "Total Cost of Goods Sold", .kind = CellKind::Computed, .bold = true,
               .us_row = us::pl::TotCOS, .store = amount, .top = 5265});
  return r;
}

}  // namespace

frmCOGS_US::frmCOGS_US(AppState& state, ExpenseParent& /*parent*/, QWidget* over, ExpenseScheduleLinks links)
    : USExpenseSchedule(state, us_cost_of_sales_rows(), CloseSequence::Guarded, us::pl::kCostOfSales, over,
                        std::move(links)) {
  setObjectName("frmCOGS_US");
  setWindowTitle("Cost of Goods Sold");
  add_depreciation_box(kCosCaptionWidth, kCosDepExpTop, state.engine.Switches.DepExp_COGS, "Command2", 0);
  Display_User_Labels(kCost1, kFirstCostLabel, 10);
}

void frmCOGS_US::showEvent(QShowEvent* event) {
  if (!loaded_) {
    loaded_ = true;
    Load();
    Display_Depreciation_Box();
  }
  USExpenseSchedule::showEvent(event);
}

void frmCOGS_US::store_column(int col, int16_t period) {
  Save_Lines(col, period);
  state().engine.Switches.DepExp_COGS = chkDepExp()->isChecked() ? 1 : 0;
}

void frmCOGS_US::finish_close() {
  state().company.DataChanged = 0;
  state().company.FileChanged = 1;
}

}  // namespace qv

#include "us_sales_schedule.h"

#include <array>
#include <string>

#include <QLabel>

#include "text_case.h"
#include "us_income_totals.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr uint32_t kColourMonthsGrey = 0x00808080;

std::vector<GridRow> us_sales_rows() {
  std::vector<GridRow> r = {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .us_row = pl::Heading},
      {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .us_row = pl::Months,
       .back_colour = kColourMonthsGrey},
  };
  for (int i = 1; i <= 10; ++i)
    r.push_back({.name = "Sale" + std::to_string(i), .caption = "Sales" + std::to_string(i),
                 .us_row = us::pl::Sales1 - 1 + i,
                 .store = StoreForm::Double});
  r.push_back({.name = "TotSale", .caption = "Total Sales", .kind = CellKind::Computed, .bold = true,
               .us_row = us::pl::Tot_Sales, .store = StoreForm::Double});
  return r;
}

}  // namespace

frmSales_US::frmSales_US(AppState& state, StatPLUSParent& parent, QWidget* over)
    : USIncomeSchedule(state, us_sales_rows(), CloseSequence::Plain, state.engine.StatPLArr, over, Showing::Waited),
      parent_(parent) {
  setObjectName("frmSales_US");
  setWindowTitle("Sales");
  Load();
  Display_Sale_Labels();
}

void frmSales_US::Display_Sale_Labels() {
  const TextTable& labels = state().engine.StatPL_Labels;
  for (int i = 0; i < 10; ++i)
    if (QLabel* label = grid().label(kSale1 + i))
      label->setText(QString::fromStdString(std::string(trim_blanks(labels(5 + i)))));
}

void frmSales_US::Calc_Sales_Details(int col) {
  std::array<int32_t, 10> lines{};
  for (int i = 0; i < 10; ++i) lines[static_cast<size_t>(i)] = grid().amount(kSale1 + i, col);
  grid().set_amount(kTotSale, col, Sum_Lines(lines));
}

void frmSales_US::Update_AutoCost(int col, int16_t period) {
  grid().run_guarded([&] {
    const int32_t sales = cell_to_int32(state().engine.StatPLArr(us::pl::Tot_Sales, period));
    const int32_t op_inc = amount_of_text(parent_.cell_text(StatPLUSParent::PLCell::OpInc, col).toStdString());
    const int32_t expense = amount_of_text(parent_.cell_text(StatPLUSParent::PLCell::Expense, col).toStdString());
    Update_Sales_AutoCost(state(), period, sales, op_inc, expense);
  });
}

bool frmSales_US::cmdClose_Click() {
  if (grid().refuse_if_bad_cell()) return false;
  // Nothing edited here or on the P&L screen: nothing is stored.
  if (state().company.DataChanged != 1) {
    Unload();
    return true;
  }
  return USIncomeSchedule::cmdClose_Click();
}

}  // namespace qv

#include "us_sales_schedule.h"

#include <string>

#include <QLabel>

#include "company_document.h"
#include "cost_record.h"
#include "number_format.h"
#include "text_case.h"
#include "us_income_totals.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr uint32_t kColourMonthsGrey = 0x00808080;

// The grid rows of the section with the screen's design: the year heading,
// then the months on grey above the lines.
std::vector<GridRow> sales_grid_rows() {
  std::vector<GridRow> rows = Section_Grid_Rows(us::pl::kSales, false);
  rows[0].us_row = pl::Heading;
  rows.insert(rows.begin() + 1, GridRow{.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading,
                                        .us_row = pl::Months, .back_colour = kColourMonthsGrey});
  return rows;
}

}  // namespace

frmSales_US::frmSales_US(AppState& state, StatPLUSParent& parent, QWidget* over)
    : USIncomeSchedule(state, sales_grid_rows(), CloseSequence::Plain, state.engine.StatPLArr, over, Showing::Waited),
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

void frmSales_US::display() { show_section(section_); }

void frmSales_US::Calc_Sales_Details(int col) {
  section_.show_worked_out(state().company.CurrCountry, grid(), col, Sales_Grid_Row);
}

void frmSales_US::store_column(int col, int16_t period) {
  // The P&L screen's figures as they stand before the document moves them.
  const int32_t op_inc = amount_of_text(parent_.cell_text(StatPLUSParent::PLCell::OpInc, col).toStdString());
  const int32_t expense = amount_of_text(parent_.cell_text(StatPLUSParent::PLCell::Expense, col).toStdString());
  CompanyDocument& document = company_document(state());
  const CostRec before = document.cost_record(period);
  section_.store(state(), col, period);
  // The record follows the screen's figures, not the table's: worked out
  // from where it stood, and the column again when that differs from what
  // the document worked out.
  grid().run_guarded([&] {
    const int32_t sales = document.whole_amount(Statement::ProfitLoss, us::pl::Tot_Sales, period);
    const CostRec shown = Cost_Record_After(
        before, Sales_Change(Expenses_Differ(state(), period, before), sales, op_inc, expense));
    if (shown == document.cost_record(period)) return;
    document.set_cost_record(period, {.detailed = shown.Detailed, .automatic = shown.Automatic});
    document.work_out_column(period);
  });
}

bool frmSales_US::cmdClose_Click() {
  if (grid().refuse_if_bad_cell()) return false;
  // Nothing edited here or on the P&L screen: nothing is stored.
  if (state().company.DataChanged != 1 && !grid().has_typing()) {
    Unload();
    return true;
  }
  return USIncomeSchedule::cmdClose_Click();
}

}  // namespace qv

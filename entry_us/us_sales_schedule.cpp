#include "us_sales_schedule.h"

#include <string>

#include <QLabel>

#include "company_document.h"
#include "document_change.h"
#include "text_case.h"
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
    : USSectionSchedule(state, us::pl::kSales, sales_grid_rows(), CloseSequence::Plain, over, Showing::Waited, parent) {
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
  section_.show_worked_out(grid(), col, Sales_Grid_Row);
}

void frmSales_US::store_column(int col, int16_t period) {
  CompanyDocument& document = company_document(state());
  DocumentChange change(document);
  // The record moves from the column as the P&L screen shows it: its
  // totals worked out from its lines (as stored they may disagree), and
  // an operating income typed there and not yet committed (the edit
  // shared with the screen holds it) goes to the document with the sales,
  // so the document's rule keeps it.
  document.work_out_column(period);
  static constexpr int16_t kOperatingIncome[] = {us::pl::OperIncome};
  section_.store(state(), col, period, kOperatingIncome);
  change.commit();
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

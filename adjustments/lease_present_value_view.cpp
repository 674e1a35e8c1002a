/*
 * Lists the present values of operating leases by period: a year heading, four bands and their
 * total. The figures are copied from AdjArr as they stand, and nothing is calculated here. The
 * company's country decides which AdjArr rows are read.
 */
#include "lease_present_value_view.h"

#include <QPushButton>

#include "adjustment_rows.h"
#include "number_format.h"
#include "statement_item.h"

namespace qv {
namespace {

// The order has to match the Row enum, because cells are written by those indexes.
std::vector<GridRow> view_rows() {
  const auto value = CellKind::Computed;
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 180, .height = 330},
      {.name = "PV1", .caption = "Not Later than 1 Yr", .kind = value, .top = 720},
      {.name = "PV1to2", .caption = "  > 1 Yr and <= 2 Yrs", .kind = value, .top = 1080, .height = 330},
      {.name = "PV2to5", .caption = "  > 2 Yrs and <= 5 Yrs", .kind = value, .top = 1485, .height = 330},
      {.name = "PV5", .caption = " > 5 Yrs", .kind = value, .top = 1890, .height = 330},
      {.name = "TPV", .caption = "Total Present Value", .kind = value, .bold = true, .top = 2655, .height = 330},
  };
}

}  // namespace

frmPVOpLease::frmPVOpLease(AppState& state, QWidget* parent)
    : YearColumnDialog(state, view_rows(), CloseSequence::Plain, parent) {
  setObjectName("frmPVOpLease");
  setWindowTitle("PRESENT VALUE OF OPERATING LEASES");
  close_button()->setDefault(true);
  // Enter in the grid closes the view, as the default button does.
  grid().set_hooks({.enter = [this] { cmdClose_Click(); }});
  Load();
}

void frmPVOpLease::Display_PVOpLease_Details() {
  YearColumnGrid& g = grid();
  const EngineState& e = state().engine;
  const bool aus = state().company.CurrCountry == "AUS";
  namespace aa = aus::adj;
  namespace ua = us::adj;
  // The order follows kPV1 to kTPV, so entry r lands in grid row kPV1 + r.
  const int rows[] = {aus ? aa::PV_1 : ua::PV_1, aus ? aa::PV_1to2 : ua::PV_1to2, aus ? aa::PV_2to5 : ua::PV_2to5,
                      aus ? aa::PV_5 : ua::PV_5, aus ? aa::Tot_PV_L : ua::Tot_PV_L};
  for (int i = 0; i < g.n(); ++i) {
    // Grid columns count from 0 on the shown page; the arrays are indexed by period.
    const int p = g.period(i);
    g.set_text(kYear, i, QString::fromStdString(cell_text(e.StatPLArr(pl::Heading, p))));
    for (int r = 0; r < 5; ++r)
      g.set_text(kPV1 + r, i, QString::fromStdString(format_cell(e.AdjArr(rows[r], p), kPicAmount)));
  }
  g.Reset_Navigation_Bounds();
}

}  // namespace qv

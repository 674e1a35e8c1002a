/*
 * Sets up the stock schedule: the country picks the section lists and the rows, a box is added for
 * the ProvObs switch, and the base class does the showing, working out and storing.
 */
#include "stock_schedule.h"

#include "aus_balance_sections.h"
#include "country_code.h"

namespace qv {
namespace {

// The header takes its row constants from the US list. This stops the build if the Australian list
// puts one of these three items on another row.
static_assert(Section_Grid_Row(aus::bs::kStock, aus::bs::RM) == frmStock::kRawMatrl &&
              Section_Grid_Row(aus::bs::kStock, aus::bs::ProvObs) == frmStock::kProvObs &&
              Section_Grid_Row(aus::bs::kStock, aus::bs::NetStock) == frmStock::kNetStock);

SectionLines stock_lines(bool aus) { return aus ? SectionLines(aus::bs::kStock) : SectionLines(us::bs::kStock); }

// The stock section's rows as designed: "YEAR", then each line at its top
// (twips).
std::vector<GridRow> stock_grid_rows(bool aus) {
  // The heading's top and then seven lines' tops; a section list of another length makes
  // Schedule_Grid_Rows raise 9.
  static constexpr int kStockTops[] = {180, 720, 1080, 1440, 1800, 2160, 2520, 2880};
  return Schedule_Grid_Rows(stock_lines(aus), aus, "YEAR", kStockTops);
}

}  // namespace

frmStock::frmStock(AppState& state, QWidget* over)
    : SectionSchedule(state, stock_lines(is_aus_exact(state.company.CurrCountry)),
                      is_aus_exact(state.company.CurrCountry) ? SectionLines(aus::bs::kCurrentAssets)
                                                              : SectionLines(us::bs::kCurrentAssets),
                      stock_grid_rows(is_aus_exact(state.company.CurrCountry)), CloseSequence::Guarded, over) {
  setObjectName("frmStock");
  setWindowTitle("STOCK");
  close_in_tab_order();  // the box comes after Close
  chkProvObs_ = add_switch_box("chkProvObs", state.engine.Switches.ProvObs, kProvObs);
  Load();
}

}  // namespace qv

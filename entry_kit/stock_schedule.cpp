#include "stock_schedule.h"

#include <iterator>

#include "aus_balance_sections.h"
#include "company_document.h"
#include "country_code.h"
#include "section_binding.h"
#include "section_rules.h"
#include "statement_section_model.h"
#include "year_column_binding.h"

namespace qv {
namespace {

static_assert(Section_Grid_Row(aus::bs::kStock, aus::bs::RM) == frmStock::kRawMatrl &&
              Section_Grid_Row(aus::bs::kStock, aus::bs::ProvObs) == frmStock::kProvObs &&
              Section_Grid_Row(aus::bs::kStock, aus::bs::NetStock) == frmStock::kNetStock);

// The stock section's rows as designed: "YEAR", then each line at its top
// (twips).
std::vector<GridRow> stock_grid_rows(bool aus) {
  static constexpr int kStockTops[] = {720, 1080, 1440, 1800, 2160, 2520, 2880};
  static_assert(std::size(kStockTops) == std::size(us::bs::kStock));
  std::vector<GridRow> rows = Section_Grid_Rows(aus ? SectionLines(aus::bs::kStock) : SectionLines(us::bs::kStock), aus);
  rows[0].caption = "YEAR";
  rows[0].top = 180;
  for (size_t i = 0; i < std::size(kStockTops); ++i) rows[i + 1].top = kStockTops[i];
  return rows;
}

}  // namespace

frmStock::frmStock(AppState& state, const CurrentAssetsParent& /*section*/, QWidget* over)
    : BalanceSheetSchedule(state, stock_grid_rows(is_aus_exact(state.company.CurrCountry)), CloseSequence::Guarded,
                           over) {
  setObjectName("frmStock");
  setWindowTitle("STOCK");
  close_in_tab_order();  // the box comes after Close
  chkProvObs_ = add_switch_box("chkProvObs", state.engine.Switches.ProvObs, kProvObs);
  Load();
}

SectionLines frmStock::lines() { return aus() ? SectionLines(aus::bs::kStock) : SectionLines(us::bs::kStock); }

void frmStock::display() {
  YearColumnGrid& g = grid();
  if (!model_) {
    const StatementItems catalogue = aus() ? StatementItems(aus::bs::kItems) : StatementItems(us::bs::kItems);
    const BoundSection bound = Bind_Section_Grid(state(), g, Statement::BalanceSheet, lines(), catalogue,
                                                 [this](int r) { return bs_row(r); }, this);
    model_ = bound.model;
    binding_ = bound.binding;
  }
  // The total and the net show as stored; nothing is worked out at load.
  binding_->fill();
  g.Reset_Navigation_Bounds();
}

void frmStock::Calc_NetStock(int col) {
  const SectionLines section = lines();
  const SectionRule* rule = Rule_Of(section, state().company.CurrCountry);
  YearColumnGrid& g = grid();
  const std::vector<ItemAmount> worked =
      rule->work_out([&g, section, col](int16_t item) { return g.amount(Section_Grid_Row(section, item), col); });
  for (const ItemAmount& line : worked) g.set_amount(Section_Grid_Row(section, line.item), col, line.amount);
}

void frmStock::store_column(int col, int16_t period) {
  binding_->commit(col);
  CompanyDocument& document = company_document(state());
  document.work_out(lines(), period);
  document.work_out(aus() ? SectionLines(aus::bs::kCurrentAssets) : SectionLines(us::bs::kCurrentAssets), period);
}

}  // namespace qv

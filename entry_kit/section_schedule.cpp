#include "section_schedule.h"

#include "aus_rows.h"
#include "company_document.h"
#include "section_binding.h"
#include "section_grid_rows.h"
#include "section_rules.h"
#include "statement_section_model.h"
#include "us_rows.h"
#include "year_column_binding.h"

namespace qv {

SectionSchedule::SectionSchedule(AppState& state, SectionLines lines, SectionLines fed, std::vector<GridRow> rows,
                                 CloseSequence sequence, QWidget* over)
    : BalanceSheetSchedule(state, std::move(rows), sequence, over), lines_(lines), fed_(fed) {}

void SectionSchedule::display() {
  YearColumnGrid& g = grid();
  if (!model_) {
    const StatementItems catalogue = aus() ? StatementItems(aus::bs::kItems) : StatementItems(us::bs::kItems);
    const BoundSection bound = Bind_Section_Grid(state(), g, Statement::BalanceSheet, lines_, catalogue,
                                                 [this](int r) { return bs_row(r); }, this);
    model_ = bound.model;
    binding_ = bound.binding;
  }
  binding_->fill();
  g.Reset_Navigation_Bounds();
}

void SectionSchedule::work_out_column(int col) {
  const SectionRule* rule = Rule_Of(lines_, state().company.CurrCountry);
  if (!rule) return;
  YearColumnGrid& g = grid();
  const SectionLines lines = lines_;
  const std::vector<ItemAmount> worked =
      rule->work_out([&g, lines, col](int16_t item) { return g.amount(Section_Grid_Row(lines, item), col); });
  for (const ItemAmount& line : worked) g.set_amount(Section_Grid_Row(lines, line.item), col, line.amount);
}

void SectionSchedule::store_column(int col, int16_t period) {
  binding_->commit(col);
  CompanyDocument& document = company_document(state());
  document.work_out(lines_, period);
  document.work_out(fed_, period);
}

}  // namespace qv

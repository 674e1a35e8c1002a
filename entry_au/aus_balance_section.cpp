#include "aus_balance_section.h"

#include "aus_rows.h"
#include "company_document.h"
#include "qv_error.h"
#include "section_rules.h"
#include "statement_section_model.h"
#include "year_column_binding.h"

namespace qv {

void Place_Section_Rows(std::vector<GridRow>& rows, std::span<const int> tops) {
  if (tops.size() != rows.size()) qv::raise(kSubscript);
  for (size_t r = 0; r < rows.size(); ++r) rows[r].top = tops[r];
}

AusBalanceSheetSection::AusBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows,
                                               BalanceSummaryParent& summary, int16_t total,
                                               SummaryCell summary_cell)
    : BalanceSheetSection(state, std::move(rows), summary, Section_Grid_Row(lines, total), summary_cell),
      lines_(lines) {}

void AusBalanceSheetSection::display() {
  YearColumnGrid& g = grid();
  if (!model_) {
    std::vector<int16_t> periods;
    for (int c = 0; c < g.n(); ++c) periods.push_back(g.period(c));
    model_ = new StatementSectionModel(company_document(state()), lines_, aus::bs::kItems, std::move(periods), this);
    std::vector<int> model_rows;
    for (int r = 0; r < g.k(); ++r)
      model_rows.push_back(g.row(r).kind == CellKind::Heading ? -1 : model_->row_of(static_cast<int16_t>(bs_row(r))));
    binding_ = new YearColumnBinding(g, *model_, std::move(model_rows));
  }
  // Totals and schedule results show as stored; nothing is worked out at load.
  binding_->fill();
  g.Reset_Navigation_Bounds();
}

void AusBalanceSheetSection::work_out_column(int col) {
  if (const SectionRule* rule = Rule_Of(lines_, state().company.CurrCountry)) {
    YearColumnGrid& g = grid();
    const std::vector<ItemAmount> worked =
        rule->work_out([this, &g, col](int16_t item) { return g.amount(grid_row_of(item), col); });
    for (const ItemAmount& line : worked) g.set_amount(grid_row_of(line.item), col, line.amount);
  }
  state().company.DataChanged = 1;
}

void AusBalanceSheetSection::store_column(int col, int16_t period) {
  binding_->commit(col);
  company_document(state()).work_out(lines_, period);
}

}  // namespace qv

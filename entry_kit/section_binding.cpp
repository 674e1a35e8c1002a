#include "section_binding.h"

#include <vector>

#include "company_document.h"
#include "statement_section_model.h"
#include "year_column_binding.h"
#include "year_column_grid.h"

namespace qv {

BoundSection Bind_Section_Grid(AppState& state, YearColumnGrid& grid, Statement statement, SectionLines lines,
                               StatementItems catalogue, const std::function<int(int row)>& item_of_row,
                               QObject* owner) {
  std::vector<int16_t> periods;
  for (int c = 0; c < grid.n(); ++c) periods.push_back(grid.period(c));
  auto* model =
      new StatementSectionModel(company_document(state), statement, lines, catalogue, std::move(periods), owner);
  std::vector<int> model_rows;
  for (int r = 0; r < grid.k(); ++r) {
    const int item = item_of_row(r);
    model_rows.push_back(item > 0 ? model->row_of(static_cast<int16_t>(item)) : -1);
  }
  auto* binding = new YearColumnBinding(grid, *model, std::move(model_rows));
  return {model, binding};
}

void ShownSection::show(AppState& state, YearColumnGrid& grid, const std::function<int(int row)>& item_of_row,
                        QObject* owner) {
  if (!bound_.model) bound_ = Bind_Section_Grid(state, grid, statement_, lines_, catalogue_, item_of_row, owner);
  bound_.binding->fill();
}

void ShownSection::store(AppState& state, int col, int16_t period) {
  bound_.binding->commit(col);
  company_document(state).work_out(statement_, lines_, period);
}

}  // namespace qv

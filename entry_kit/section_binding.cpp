/*
 * Ties the rows of a year-column grid to the lines of a statement section and carries figures
 * between the cells, an edit and the document. show builds the model and the binding, and the
 * other display and store methods use them unchecked, so it has to run first. Typed figures pass
 * from the cells into the edit through hand_column, and from there are either worked out for
 * display or committed. The edit is the section's own or, after share, the window's.
 */
#include "section_binding.h"

#include <algorithm>
#include <vector>

#include "company_document.h"
#include "document_edit.h"
#include "section_grid_rows.h"
#include "section_rules.h"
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
    // A row without a line, where item_of_row gives 0 or less, gets -1, so model_rows keeps one
    // entry per grid row in grid order.
    const int item = item_of_row(r);
    model_rows.push_back(item > 0 ? model->row_of(static_cast<int16_t>(item)) : -1);
    // A refusal frames the line's cell when it names the line.
    if (model_rows.back() >= 0) grid.shows_line(statement, static_cast<int16_t>(item), r);
  }
  auto* binding = new YearColumnBinding(grid, *model, std::move(model_rows));
  return {model, binding};
}

void ShownSection::show(AppState& state, YearColumnGrid& grid, const std::function<int(int row)>& item_of_row,
                        QObject* owner) {
  // The binding is kept while the grid shows the same periods in the same order; going from
  // periods 3, 4, 5 to 4, 5, 6 rebuilds it.
  if (bound_.model) {
    bool same = bound_.model->columnCount() == grid.n();
    for (int c = 0; same && c < grid.n(); ++c) same = bound_.model->period(c) == grid.period(c);
    if (!same) {
      // The binding was built on the model, so it is deleted first.
      delete bound_.binding;
      delete bound_.model;
      bound_ = {};
    }
  }
  if (!bound_.model) {
    bound_ = Bind_Section_Grid(state, grid, statement_, lines_, catalogue_, item_of_row, owner);
    // Made once and kept when the binding is rebuilt, so figures held for periods no longer shown
    // are not lost with the old model.
    if (!edit_) edit_ = new DocumentEdit(company_document(state), owner);
    bound_.binding->hold_typed_in(*edit_);
    // The lines no figure is typed into show what the figures typed here and
    // in the schedules opened from here would leave.
    bound_.model->follow_typing();
  }
  bound_.binding->fill();
}

ShownSection::~ShownSection() {
  // Gone without its store: what the section held leaves the window's edit.
  if (!shared_) return;
  // Goes through the document's periods, not just the shown ones, because the edit may still hold
  // figures from columns shown earlier. The window's edit must outlive this object.
  const int16_t periods = shared_->document().period_count();
  for (const SectionLine& line : lines_)
    for (int16_t p = 1; p <= periods; ++p)
      if (shared_->holds(statement_, line.item, p)) shared_->drop(statement_, line.item, p);
}

// Call it before the first show: show hands the edit to the binding when it builds it, and creates
// an edit of its own if none is set.
void ShownSection::share(DocumentEdit& window_edit) {
  edit_ = &window_edit;
  shared_ = &window_edit;
}

void ShownSection::store(AppState& state, int col, int16_t period, std::span<const int16_t> besides) {
  CompanyDocument& document = company_document(state);
  // Writing a line of the section runs its rule; with none typed it runs here.
  bound_.binding->hand_column(col);
  // Asked after hand_column, so that a figure still in its cell counts, and before the commit,
  // whose callback relies on the answer.
  const bool typed = std::any_of(lines_.begin(), lines_.end(),
                                 [&](const SectionLine& line) { return edit_->holds(statement_, line.item, period); });
  bound_.binding->commit_shown(col, besides, [&] {
    if (!typed) document.work_out(statement_, lines_, period);
  });
}

void ShownSection::commit(int col, std::span<const int> held_back) { bound_.binding->commit(col, held_back); }

std::vector<ItemAmount> ShownSection::show_worked_out(YearColumnGrid& grid, int col,
                                                      const std::function<int(int16_t item)>& row_of_item) {
  // A figure typed and not yet left (Enter) counts as typed.
  bound_.binding->hand_column(col);
  const std::vector<ItemAmount> worked = edit_->work_out(statement_, lines_, grid.period(col));
  for (const ItemAmount& line : worked) grid.set_amount(row_of_item(line.item), col, line.amount);
  return worked;
}

void ShownSection::show_aus(AppState& state, YearColumnGrid& grid, QObject* owner) {
  show(
      state, grid, [&grid](int r) { return grid.row(r).aus_row; }, owner);
  grid.Reset_Navigation_Bounds();
}

std::vector<ItemAmount> ShownSection::show_worked_out(YearColumnGrid& grid, int col) {
  const SectionLines shown = lines_;
  return show_worked_out(grid, col, [shown](int16_t item) { return Section_Grid_Row(shown, item); });
}

// All columns are handed over before the single commit, so figures typed in different years go in
// together. The fill afterwards shows what the commit left.
void ShownSection::commit_all(YearColumnGrid& grid, const std::function<void()>& then) {
  for (int c = 0; c < grid.n(); ++c) bound_.binding->hand_column(c);
  edit_->commit(std::nullopt, then);
  bound_.binding->fill();
}

// Only col is handed over and worked out, but the section's rows are redrawn in every column from
// the previewed edit. Typed cells are passed over so the entry stays as it was typed, and lines
// without a row in this grid are skipped.
void ShownSection::show_preview(YearColumnGrid& grid, int col, const std::function<int(int16_t item)>& row_of_item) {
  bound_.binding->hand_column(col);
  // The column's section worked out even when the edit holds no figure.
  edit_->work_out(statement_, lines_, grid.period(col));
  edit_->preview();
  for (const SectionLine& line : lines_) {
    const int row = row_of_item(line.item);
    if (row < 0) continue;
    for (int c = 0; c < grid.n(); ++c)
      if (!bound_.binding->is_typed(row, c)) grid.set_amount(row, c, edit_->amount(statement_, line.item, grid.period(c)));
  }
}

}  // namespace qv

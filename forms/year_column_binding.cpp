/*
 * Moves figures between a year-column grid, the model it shows and the open edit that holds
 * typing. Model changes flow into the cells through show_cells and fill, passing over typed cells
 * except on a reset. Typing flows the other way: hand passes an amount to the edit, and
 * commit_column has the edit write it to the document. The cells handed on are noted before each
 * commit, so that a refused store can put their text back.
 */
#include "year_column_binding.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include <QAbstractItemModel>
#include <QScopedValueRollback>

#include "document_edit.h"
#include "number_format.h"
#include "statement_section_model.h"
#include "year_column_grid.h"

namespace qv {

// Nothing is shown until fill is called or the model resets. The row list needs an entry for each
// grid row, since a shorter one makes the checked lookups throw.
YearColumnBinding::YearColumnBinding(YearColumnGrid& grid, StatementSectionModel& model, std::vector<int> model_rows)
    : QObject(&grid), grid_(grid), model_(model), model_rows_(std::move(model_rows)) {
  connect(&model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& top_left, const QModelIndex& bottom_right) { show_cells(top_left, bottom_right); });
  connect(&model_, &QAbstractItemModel::modelReset, this, &YearColumnBinding::fill);
  connect(&model_, &QAbstractItemModel::headerDataChanged, this, &YearColumnBinding::show_headings);
  connect(&grid_, &YearColumnGrid::working_out_refused, this, &YearColumnBinding::put_back_handed);
  connect(&grid_, &YearColumnGrid::entry_left, this, &YearColumnBinding::hand);
}

void YearColumnBinding::hold_typed_in(DocumentEdit& edit) {
  // Only the address is kept, so the edit has to outlive its use here.
  edit_ = &edit;
  model_.typed_in(edit);
}

// The checked lookup of the row here is what allows hand and put_back_handed to index model_rows_
// unchecked afterwards.
bool YearColumnBinding::takes_figures(int row, int col) const {
  const int m = model_rows_.at(static_cast<size_t>(row));
  if (m < 0 || col >= model_.columnCount() || grid_.row(row).kind != CellKind::Entry || grid_.is_locked(row, col))
    return false;
  return (model_.flags(model_.index(m, col)) & Qt::ItemIsEditable) != 0;
}

bool YearColumnBinding::holds(int row, int col) const {
  const int m = model_rows_.at(static_cast<size_t>(row));
  if (!edit_ || m < 0 || col < 0 || col >= model_.columnCount()) return false;
  return edit_->holds(model_.statement(), model_.item(m), model_.period(col));
}

void YearColumnBinding::hand(int row, int col, int32_t amount) {
  if (!edit_ || !takes_figures(row, col)) return;
  const int m = model_rows_[static_cast<size_t>(row)];
  const Statement statement = model_.statement();
  const int16_t item = model_.item(m);
  const int16_t period = model_.period(col);
  // A figure typed back to what the document holds is no figure typed.
  const std::optional<int32_t> held = whole_32(model_.index(m, col).data(Qt::EditRole).toDouble());
  // With 500 in the document and 520 held, typing 500 drops the held figure, while typing 530
  // replaces it. A document figure that gives no whole 32-bit amount equals nothing, so the typed
  // amount is held.
  if (held == amount) {
    if (edit_->holds(statement, item, period)) edit_->drop(statement, item, period);
  } else {
    edit_->set_amount(statement, item, period, amount);
  }
}

void YearColumnBinding::hand_column(int col, std::span<const int> held_back) {
  for (int r = 0; r < grid_.k(); ++r) {
    if (std::find(held_back.begin(), held_back.end(), r) != held_back.end() || !takes_figures(r, col)) continue;
    if (const std::optional<int32_t> amount = grid_.read_entry(r, col)) hand(r, col, *amount);
  }
}

// Works from the cells noted by the last commit. A cell typed into since is passed over, so newer
// typing wins over the older text.
void YearColumnBinding::put_back_handed(int col) {
  for (const Handed& h : handed_) {
    if ((col >= 0 && h.col != col) || !takes_figures(h.row, h.col) || is_typed(h.row, h.col)) continue;
    // The commit stands: the document holds the figure.
    const QModelIndex cell = model_.index(model_rows_[static_cast<size_t>(h.row)], h.col);
    // If 520 was handed on and the undone store left 500, the two differ and the typed text
    // returns; if the document shows 520, the cell is left alone.
    if (whole_32(cell.data(Qt::EditRole).toDouble()) == h.amount) continue;
    // Written back as text not yet read: the next commit hands it on again.
    grid_.put_back_entry(h.row, h.col, h.text);
  }
}

void YearColumnBinding::fill() {
  // After a refill, a late refusal must not put figures from before it back over the new ones.
  handed_.clear();
  for (int c = 0; c < grid_.n(); ++c) {
    for (int r = 0; r < grid_.k(); ++r) {
      const CellKind kind = grid_.row(r).kind;
      const int m = model_rows_.at(static_cast<size_t>(r));
      if (kind == CellKind::Heading) {
        grid_.set_text(r, c, model_.headerData(c, Qt::Horizontal).toString());
      } else if (m >= 0) {
        // Every cell shows the model's figure again: the edit holds none.
        if (holds(r, c)) edit_->drop(model_.statement(), model_.item(m), model_.period(c));
        // Beyond the model's columns the index is invalid and its data is empty, which blanks the
        // cell.
        grid_.show_text(r, c, model_.index(m, c).data().toString());
      }
    }
  }
}

void YearColumnBinding::show_headings(Qt::Orientation orientation, int first, int last) {
  if (orientation != Qt::Horizontal) return;
  for (int c = std::max(first, 0); c <= last && c < grid_.n(); ++c)
    for (int r = 0; r < grid_.k(); ++r)
      if (grid_.row(r).kind == CellKind::Heading) grid_.set_text(r, c, model_.headerData(c, Qt::Horizontal).toString());
}

// Both places have to be asked: an entry not yet read is known to the grid alone, and one already
// handed on is known to the edit.
bool YearColumnBinding::is_typed(int row, int col) const {
  return takes_figures(row, col) && (grid_.has_unread_entry(row, col) || holds(row, col));
}

bool YearColumnBinding::column_typed(int col) const {
  for (int r = 0; r < grid_.k(); ++r)
    if (is_typed(r, col)) return true;
  return false;
}

void YearColumnBinding::show_cells(const QModelIndex& top_left, const QModelIndex& bottom_right) {
  std::vector<int> moved;  // columns with a cell shown anew
  for (int r = 0; r < grid_.k(); ++r) {
    const int m = model_rows_.at(static_cast<size_t>(r));
    if (m < 0 || m < top_left.row() || m > bottom_right.row()) continue;
    for (int c = top_left.column(); c <= bottom_right.column() && c < grid_.n(); ++c) {
      // What the analyst typed stays until it is committed.
      if (is_typed(r, c)) continue;
      grid_.show_text(r, c, model_.index(m, c).data().toString());
      // Columns are gathered once each and recomputed after the loops, so the working out sees all
      // the moved lines together.
      if (std::find(moved.begin(), moved.end(), c) == moved.end()) moved.push_back(c);
    }
  }
  // A column with figures typed and not committed shows what they work out
  // to with the lines that moved (not while a commit hands them on).
  if (committing_) return;
  for (int c : moved)
    if (column_typed(c)) grid_.Recompute_Column(c);
}

// Without rows held back, the edit commits all it holds for the period, including lines this grid
// does not show. With them, the commit is limited to listed items: rows showing items 10, 11 and
// 12 with row 1 held back give 10 and 12.
void YearColumnBinding::commit(int col, std::span<const int> held_back, const std::function<void()>& then) {
  // The rows held back keep their figures held.
  commit_column(col, held_back, held_back.empty() ? std::nullopt : std::optional(shown_items(held_back)), then);
}

void YearColumnBinding::commit_shown(int col, std::span<const int16_t> besides, const std::function<void()>& then) {
  std::vector<int16_t> items = shown_items({});
  items.insert(items.end(), besides.begin(), besides.end());
  commit_column(col, {}, items, then);
}

void YearColumnBinding::commit_column(int col, std::span<const int> held_back,
                                      const std::optional<std::vector<int16_t>>& items,
                                      const std::function<void()>& then) {
  // A column outside the model does nothing at all; `then` is not run either.
  if (col < 0 || col >= model_.columnCount()) return;
  if (!edit_) {
    if (then) then();
    return;
  }
  hand_column(col, held_back);
  // This has to come before the commit, because afterwards the edit no longer holds the written
  // figures and their cells could not be picked out.
  note_handed(col, held_back);
  {
    // The flag keeps show_cells from recomputing columns half way through the write. It is
    // restored at the end of the block, also when the commit throws.
    const QScopedValueRollback<bool> committing(committing_, true);
    const int16_t period = model_.period(col);
    if (items)
      edit_->commit_lines(model_.statement(), period, *items, then);
    else
      edit_->commit(period, then);
  }
  // Not reached when the commit throws, so the cells then keep the text as typed.
  show_committed(col);
}

std::vector<int16_t> YearColumnBinding::shown_items(std::span<const int> held_back) const {
  std::vector<int16_t> items;
  for (int r = 0; r < grid_.k(); ++r) {
    const int m = model_rows_.at(static_cast<size_t>(r));
    if (m >= 0 && std::find(held_back.begin(), held_back.end(), r) == held_back.end()) items.push_back(model_.item(m));
  }
  return items;
}

void YearColumnBinding::note_handed(int col, std::span<const int> held_back) {
  handed_.clear();
  for (int r = 0; r < grid_.k(); ++r) {
    if (std::find(held_back.begin(), held_back.end(), r) != held_back.end() || !holds(r, col)) continue;
    const int m = model_rows_[static_cast<size_t>(r)];
    // The text is kept beside the amount: the text goes back into the cell, and the amount tells
    // whether the document took the figure.
    handed_.push_back(
        {r, col, grid_.text(r, col), edit_->whole_amount(model_.statement(), model_.item(m), model_.period(col))});
  }
}

void YearColumnBinding::show_committed(int col) {
  for (const Handed& h : handed_) {
    // A figure the edit still holds was not written, so its cell keeps the typed text.
    if (h.col != col || holds(h.row, h.col)) continue;
    grid_.show_text(h.row, h.col, model_.index(model_rows_[static_cast<size_t>(h.row)], h.col).data().toString());
  }
}

}  // namespace qv

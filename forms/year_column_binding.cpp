#include "year_column_binding.h"

#include <algorithm>
#include <span>
#include <vector>

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "column_figures.h"
#include "held_figures.h"
#include "year_column_grid.h"

namespace qv {

YearColumnBinding::YearColumnBinding(YearColumnGrid& grid, QAbstractItemModel& model, std::vector<int> model_rows)
    : QObject(&grid), grid_(grid), model_(model), model_rows_(std::move(model_rows)) {
  connect(&model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& top_left, const QModelIndex& bottom_right) { show_cells(top_left, bottom_right); });
  connect(&model_, &QAbstractItemModel::modelReset, this, &YearColumnBinding::fill);
  connect(&model_, &QAbstractItemModel::headerDataChanged, this, &YearColumnBinding::show_headings);
  connect(&grid_, &YearColumnGrid::working_out_refused, this, &YearColumnBinding::put_back_handed);
  connect(&grid_, &YearColumnGrid::entry_left, this, &YearColumnBinding::hand);
}

void YearColumnBinding::hand(int row, int col) {
  if (!holder_) return;
  const int m = model_rows_.at(static_cast<size_t>(row));
  if (m < 0 || grid_.row(row).kind != CellKind::Entry || grid_.is_locked(row, col)) return;
  const QModelIndex index = model_.index(m, col);
  if (!(model_.flags(index) & Qt::ItemIsEditable)) return;
  const std::pair<int, int> cell{row, col};
  const auto held = held_.find(cell);
  // Typed: the cell no longer shows the model's figure.
  if (grid_.text(row, col) != index.data().toString()) {
    // Each text typed is read once, by the grid's reading of an amount.
    const QString text = grid_.text(row, col);
    if (held != held_.end() && held->second == text) return;
    // Noted first: what holding it sets going may hand the column again.
    held_[cell] = text;
    holder_->hold_figure(m, col, grid_.amount(row, col));
  } else if (held != held_.end()) {
    held_.erase(held);
    holder_->release_figure(m, col);
  }
}

void YearColumnBinding::hand_column(int col, std::span<const int> held_back) {
  for (int r = 0; r < grid_.k(); ++r)
    if (std::find(held_back.begin(), held_back.end(), r) == held_back.end()) hand(r, col);
}

void YearColumnBinding::put_back_handed(int col) {
  for (const Handed& h : handed_)
    if ((col < 0 || h.col == col) && grid_.text(h.row, h.col) != h.text) grid_.set_text(h.row, h.col, h.text);
}

void YearColumnBinding::fill() {
  // Every cell shows the model's figure again: none is held.
  for (const auto& [cell, text] : held_)
    if (holder_ && model_rows_.at(static_cast<size_t>(cell.first)) >= 0)
      holder_->release_figure(model_rows_[static_cast<size_t>(cell.first)], cell.second);
  held_.clear();
  shown_.assign(static_cast<size_t>(grid_.n()), std::vector<QString>(static_cast<size_t>(grid_.k())));
  for (int c = 0; c < grid_.n(); ++c) {
    for (int r = 0; r < grid_.k(); ++r) {
      const CellKind kind = grid_.row(r).kind;
      if (kind == CellKind::Heading) {
        grid_.set_text(r, c, model_.headerData(c, Qt::Horizontal).toString());
      } else if (model_rows_.at(static_cast<size_t>(r)) >= 0) {
        show(r, c, model_.index(model_rows_[static_cast<size_t>(r)], c).data().toString());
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

void YearColumnBinding::show(int row, int col, const QString& text) {
  grid_.set_text(row, col, text);
  if (col < static_cast<int>(shown_.size())) shown_[static_cast<size_t>(col)][static_cast<size_t>(row)] = grid_.text(row, col);
}

bool YearColumnBinding::is_typed(int row, int col) const {
  if (grid_.row(row).kind != CellKind::Entry || grid_.is_locked(row, col)) return false;
  if (col >= static_cast<int>(shown_.size())) return false;
  return grid_.text(row, col) != shown_[static_cast<size_t>(col)][static_cast<size_t>(row)];
}

bool YearColumnBinding::column_typed(int col) const {
  for (int r = 0; r < grid_.k(); ++r)
    if (model_rows_.at(static_cast<size_t>(r)) >= 0 && is_typed(r, col)) return true;
  return false;
}

void YearColumnBinding::show_cells(const QModelIndex& top_left, const QModelIndex& bottom_right) {
  std::vector<int> moved;  // columns with a cell shown anew
  for (int r = 0; r < grid_.k(); ++r) {
    const int m = model_rows_.at(static_cast<size_t>(r));
    if (m < top_left.row() || m > bottom_right.row()) continue;
    for (int c = top_left.column(); c <= bottom_right.column() && c < grid_.n(); ++c) {
      // What the analyst typed stays until it is committed.
      if (is_typed(r, c)) continue;
      show(r, c, model_.index(m, c).data().toString());
      if (std::find(moved.begin(), moved.end(), c) == moved.end()) moved.push_back(c);
    }
  }
  // A column with figures typed and not committed shows what they work out
  // to with the lines that moved (not while a commit hands them on).
  if (committing_) return;
  for (int c : moved)
    if (column_typed(c)) grid_.Recompute_Column(c);
}

void YearColumnBinding::commit(int col, std::span<const int> held_back, const std::function<void()>& then) {
  if (holder_) {
    commit_held(col, held_back, then);
    return;
  }
  // Every typed figure is read before any is handed on: a figure handed on
  // changes the cells of the lines worked out from it.
  std::vector<std::pair<QModelIndex, int32_t>> typed;
  for (int r = 0; r < grid_.k(); ++r) {
    const int m = model_rows_.at(static_cast<size_t>(r));
    if (m < 0 || grid_.row(r).kind != CellKind::Entry || grid_.is_locked(r, col)) continue;
    if (std::find(held_back.begin(), held_back.end(), r) != held_back.end()) continue;
    const QModelIndex index = model_.index(m, col);
    if (!(model_.flags(index) & Qt::ItemIsEditable)) continue;
    if (grid_.text(r, col) != index.data().toString()) typed.emplace_back(index, grid_.amount(r, col));
  }
  note_handed(col);
  {
    const QScopedValueRollback<bool> committing(committing_, true);
    if (auto* columns = dynamic_cast<TakesColumnFigures*>(&model_)) {
      TakesColumnFigures::Figures figures;
      for (const auto& [index, amount] : typed) figures.emplace_back(index.row(), amount);
      if (!figures.empty()) columns->set_column_figures(col, figures);
    } else {
      for (const auto& [index, amount] : typed) model_.setData(index, amount);
    }
    show_committed(col);
  }
  if (then) then();
}

void YearColumnBinding::note_handed(int col) {
  handed_.clear();
  for (int r = 0; r < grid_.k(); ++r)
    if (model_rows_.at(static_cast<size_t>(r)) >= 0 && is_typed(r, col)) handed_.push_back({r, col, grid_.text(r, col)});
}

void YearColumnBinding::show_committed(int col) {
  if (col >= static_cast<int>(shown_.size())) return;
  for (int r = 0; r < grid_.k(); ++r) {
    const int m = model_rows_.at(static_cast<size_t>(r));
    if (m >= 0 && grid_.row(r).kind == CellKind::Entry && is_typed(r, col)) show(r, col, model_.index(m, col).data().toString());
  }
}

void YearColumnBinding::commit_held(int col, std::span<const int> held_back, const std::function<void()>& then) {
  hand_column(col, held_back);
  note_handed(col);
  {
    const QScopedValueRollback<bool> committing(committing_, true);
    if (held_back.empty()) {
      holder_->commit_column(col, then);
    } else {
      // The rows held back keep their figures held.
      std::vector<int> rows;
      for (int r = 0; r < grid_.k(); ++r)
        if (model_rows_.at(static_cast<size_t>(r)) >= 0 &&
            std::find(held_back.begin(), held_back.end(), r) == held_back.end())
          rows.push_back(model_rows_[static_cast<size_t>(r)]);
      holder_->commit_rows(col, rows, then);
    }
  }
  // Written: nothing of the column is held but the rows held back, and its
  // cells show the model's figures as committed.
  std::erase_if(held_, [col, held_back](const auto& held) {
    return held.first.second == col &&
           std::find(held_back.begin(), held_back.end(), held.first.first) == held_back.end();
  });
  show_committed(col);
}

}  // namespace qv

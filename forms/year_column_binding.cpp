#include "year_column_binding.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QLineEdit>

#include "column_figures.h"
#include "year_column_grid.h"

namespace qv {

YearColumnBinding::YearColumnBinding(YearColumnGrid& grid, QAbstractItemModel& model, std::vector<int> model_rows)
    : QObject(&grid), grid_(grid), model_(model), model_rows_(std::move(model_rows)) {
  connect(&model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& top_left, const QModelIndex& bottom_right) { show_cells(top_left, bottom_right); });
  connect(&model_, &QAbstractItemModel::modelReset, this, &YearColumnBinding::fill);
}

void YearColumnBinding::fill() {
  for (int c = 0; c < grid_.n(); ++c) {
    for (int r = 0; r < grid_.k(); ++r) {
      const CellKind kind = grid_.row(r).kind;
      if (kind == CellKind::Heading) {
        grid_.set_text(r, c, model_.headerData(c, Qt::Horizontal).toString());
      } else if (model_rows_.at(static_cast<size_t>(r)) >= 0) {
        grid_.set_text(r, c, model_.index(model_rows_[static_cast<size_t>(r)], c).data().toString());
      }
    }
  }
}

void YearColumnBinding::show_cells(const QModelIndex& top_left, const QModelIndex& bottom_right) {
  for (int r = 0; r < grid_.k(); ++r) {
    const int m = model_rows_.at(static_cast<size_t>(r));
    if (m < top_left.row() || m > bottom_right.row()) continue;
    for (int c = top_left.column(); c <= bottom_right.column() && c < grid_.n(); ++c)
      grid_.set_text(r, c, model_.index(m, c).data().toString());
  }
}

void YearColumnBinding::commit(int col, std::span<const int> held_back) {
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
  if (auto* columns = dynamic_cast<TakesColumnFigures*>(&model_)) {
    TakesColumnFigures::Figures figures;
    for (const auto& [index, amount] : typed) figures.emplace_back(index.row(), amount);
    if (!figures.empty()) columns->set_column_figures(col, figures);
    return;
  }
  for (const auto& [index, amount] : typed) model_.setData(index, amount);
}

}  // namespace qv

/*
 * Serves the comparison grid from a table of items and a vector of company numbers, one number for
 * each row. A request for a cell goes from the row to its company and from there to the item,
 * through the functions of comparison_columns.h. Sorting therefore reorders the vector and leaves
 * the table as it was loaded.
 */
#include "comparison_model.h"

#include <optional>

#include "comparison_columns.h"

namespace qv {

ComparisonModel::ComparisonModel(const Table& compare_arr, int companies, QObject* parent)
    : QAbstractTableModel(parent), items_(compare_arr) {
  // Every item a row shows must be in the table: a table too small is
  // refused here, not when a cell is drawn.
  if (companies > 0)
    for (const CompareColumn& c : Compare_Columns()) (void)items_(c.item, companies);
  // Companies count from 1, as in the table, so row 0 starts out as company 1.
  for (int i = 1; i <= companies; ++i) company_.push_back(i);
}

int ComparisonModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(company_.size());
}

int ComparisonModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kCompareColumns; }

QVariant ComparisonModel::data(const QModelIndex& index, int role) const {
  // The row is checked because it indexes company_ on the next line.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int company = company_[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(Compare_Cell_Text(items_, company, index.column()));
    case kNumberRole:
      // A cell without a number gives an invalid QVariant, which stays distinct from a real 0.
      if (const std::optional<double> n = Compare_Cell_Number(items_, company, index.column())) return *n;
      return {};
    case Qt::TextAlignmentRole:
      return static_cast<int>(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                  : Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
  }
}

QVariant ComparisonModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kCompareColumns)
    return QAbstractTableModel::headerData(section, orientation, role);
  return QString::fromStdString(Compare_Columns()[static_cast<size_t>(section)].heading());
}

void ComparisonModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= kCompareColumns) return;
  std::vector<std::optional<double>> keys;
  keys.reserve(company_.size());
  // One key for each row in its present order, so the result holds row positions, not company
  // numbers. With company_ {3, 1, 2} and the order {2, 0, 1}, the rows become {2, 3, 1}.
  for (const int company : company_) keys.push_back(Compare_Cell_Number(items_, company, column));
  const std::vector<int> sorted = Compare_Sort_Order(keys, order == Qt::AscendingOrder);
  std::vector<int> rows;
  rows.reserve(sorted.size());
  for (const int r : sorted) rows.push_back(company_[static_cast<size_t>(r)]);
  // The rows move under the places in the grid, which stay.
  emit layoutAboutToBeChanged();
  company_ = std::move(rows);
  emit layoutChanged();
}

}  // namespace qv

#pragma once
// The rows of the comparison window as a table model: company i of
// CompareArr (1 to NumCompared) one row each, in the order of the last sort,
// with the eighteen columns of comparison_columns.h. A cell's text and the
// number behind it are worked out when the view asks for them, from the
// items kept at load; the rows themselves are one vector of company numbers,
// so a load or a sort costs the same whatever the grid shows.

#include <QAbstractTableModel>
#include <vector>

#include "table.h"

namespace qv {

class ComparisonModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // A cell's number, for sorting: a double, or nothing when the cell has no
  // number.
  static constexpr int kNumberRole = Qt::UserRole;

  // The first `companies` companies of `compare_arr`, as they stand now.
  ComparisonModel(const Table& compare_arr, int companies, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  // The cell's text (display), its number (kNumberRole) and its alignment:
  // the company's name left, every figure right.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // The columns' headings.
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  // The rows by the numbers of `column`, each row keeping its cells
  // together, rows without a number last (Compare_Sort_Order). A place in
  // the grid (the current cell, say) stays where it was.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 private:
  Table items_;               // CompareArr as loaded
  std::vector<int> company_;  // the company of each row, in the order shown
};

}  // namespace qv

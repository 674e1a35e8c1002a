#pragma once
// In-memory tables. A Table is two-dimensional with subscripts (item row,
// period column) from 1; a TextTable is a 1-based list of text. Both are
// dimensioned by their owner; members that receive one never resize it.
// A subscript outside the bounds raises the subscript error (9).

#include <string>
#include <vector>

#include "cell.h"
#include "qv_error.h"

namespace qv {

class Table {
 public:
  Table() = default;
  Table(int rows, int cols) { dimension(rows, cols); }

  // Re-dimensions the table, every cell empty. For the table's owner only.
  void dimension(int rows, int cols) {
    if (rows < 0 || cols < 0) raise(kSubscript);
    rows_ = rows;
    cols_ = cols;
    cells_.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), Cell());
  }

  int rows() const { return rows_; }  // upper bound of the first subscript
  int cols() const { return cols_; }  // upper bound of the second subscript

  Cell& at(int row, int col) { return cells_[index(row, col)]; }
  const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
  Cell& operator()(int row, int col) { return at(row, col); }
  const Cell& operator()(int row, int col) const { return at(row, col); }

  // Sets every cell to the given value.
  void fill(const Cell& value) { cells_.assign(cells_.size(), value); }
  // Sets the cells of `row` in columns first_col to last_col (none when
  // last_col < first_col) to the given value, which is no cell of that run.
  void fill_row(int row, int first_col, int last_col, const Cell& value) {
    if (last_col < first_col) return;
    const size_t first = index(row, first_col);
    const size_t last = index(row, last_col);
    for (size_t i = first; i <= last; ++i) cells_[i] = value;
  }

 private:
  size_t index(int row, int col) const {
    if (row < 1 || row > rows_ || col < 1 || col > cols_) raise(kSubscript);
    return static_cast<size_t>(row - 1) * static_cast<size_t>(cols_) + static_cast<size_t>(col - 1);
  }

  int rows_ = 0;
  int cols_ = 0;
  std::vector<Cell> cells_;
};

class TextTable {
 public:
  TextTable() = default;
  explicit TextTable(int size) { dimension(size); }

  void dimension(int size) {
    if (size < 0) raise(kSubscript);
    items_.assign(static_cast<size_t>(size), std::string());
  }
  int size() const { return static_cast<int>(items_.size()); }

  std::string& at(int i) { return items_[index(i)]; }
  const std::string& at(int i) const { return items_[index(i)]; }
  std::string& operator()(int i) { return at(i); }
  const std::string& operator()(int i) const { return at(i); }

 private:
  size_t index(int i) const {
    if (i < 1 || i > size()) raise(kSubscript);
    return static_cast<size_t>(i - 1);
  }
  std::vector<std::string> items_;
};

}  // namespace qv

#pragma once
// The open company's statement tables (the P&L, the balance sheet, the US
// changes in equity) and its cost-reconciliation records as the program
// state holds them: anyone reads them, only the holder of a FigureKey writes
// them. The company's document (document/company_document.h) is the one
// maker of the key: it writes through it, and hands it to the commands that
// replace the tables as a whole, which pass it down to the code that fills
// them.

#include "bounded_array.h"
#include "table.h"

namespace qv {

class CompanyDocument;
struct FigureKeyForTests;

// Leave to write the statement tables. It cannot be made outside the
// document, and is handed on by reference.
class FigureKey {
 public:
  FigureKey(const FigureKey&) = delete;
  FigureKey& operator=(const FigureKey&) = delete;

 private:
  FigureKey() = default;
  friend class CompanyDocument;
  friend struct FigureKeyForTests;  // test fixtures build tables directly (statement_table_test_support.h)
};

// A statement table: (item row, period column) from 1, as Table.
class StatementTable {
 public:
  StatementTable() = default;

  const Cell& operator()(int row, int col) const { return table_(row, col); }
  const Cell& at(int row, int col) const { return table_.at(row, col); }
  int rows() const { return table_.rows(); }
  int cols() const { return table_.cols(); }
  const Table& table() const { return table_; }
  operator const Table&() const { return table_; }
  // No copy of the table by conversion: beside a plain table in a
  // conditional it would be written in place of the table itself. A copy to
  // read is table().
  operator Table() const = delete;

  // The table to write, with the document's leave.
  Table& write(const FigureKey&) { return table_; }

 private:
  Table table_;
};

// The cost-reconciliation records of the periods, read as a PeriodArray.
template <typename Record, int Lo, int Hi>
class StatementRecords {
 public:
  using Array = BoundedArray<Record, Lo, Hi>;

  const Record& operator[](int i) const { return items_[i]; }
  const Record& at(int i) const { return items_.at(i); }
  static constexpr int lower() { return Lo; }
  static constexpr int upper() { return Hi; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const Array& array() const { return items_; }
  operator const Array&() const { return items_; }
  bool operator==(const StatementRecords&) const = default;

  // The records to write, with the document's leave.
  Array& write(const FigureKey&) { return items_; }

 private:
  Array items_{};
};

}  // namespace qv

#pragma once
// Rows that a store reader read from the working database, handed to the
// code that turns them into tables: a read-only set to step through, each
// field of the current row by name (letter case ignored; a field never
// written reads as the null value). It holds no connection of its own.

#include <memory>
#include <string>

#include "cell.h"

namespace qv {

class RecordSet;

class StoredRows {
 public:
  explicit StoredRows(RecordSet rows);
  StoredRows(StoredRows&&) noexcept;
  StoredRows& operator=(StoredRows&&) noexcept;
  StoredRows(const StoredRows&) = delete;
  StoredRows& operator=(const StoredRows&) = delete;
  ~StoredRows();

  int record_count() const;
  bool eof() const;  // past the last row (or no rows)
  void move_first();
  void move_next();
  void move_last();

  Cell field(const std::string& name) const;
  bool has_field(const std::string& name) const;

 private:
  std::unique_ptr<RecordSet> rows_;
};

}  // namespace qv

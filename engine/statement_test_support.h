#pragma once
// Test helpers of the balance-sheet, property and value-based statement
// steps: reading amounts back, and seeing which rows of a column a step
// wrote.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "number_format.h"
#include "table.h"

namespace qv::testing {

inline int32_t amount(const Table& t, int row, int p) { return cell_to_int32(t(row, p)); }

inline const Cell& unwritten() {
  static const Cell marker("unwritten");
  return marker;
}

// Every cell of column p := the marker.
inline void mark_column(Table& t, int p) {
  for (int row = 1; row <= t.rows(); ++row) t(row, p) = unwritten();
}

// The rows of column p that no longer hold the marker.
inline std::set<int> written_rows(const Table& t, int p) {
  std::set<int> rows;
  for (int row = 1; row <= t.rows(); ++row)
    if (!(t(row, p) == unwritten())) rows.insert(row);
  return rows;
}

struct RowValue {
  int row;
  int32_t value;
};

// Each listed row of column p holds its value.
inline ::testing::AssertionResult rows_hold(const Table& t, int p, std::initializer_list<RowValue> expected) {
  for (const RowValue& r : expected) {
    const int32_t got = amount(t, r.row, p);
    if (got != r.value)
      return ::testing::AssertionFailure() << "row " << r.row << " holds " << got << ", expected " << r.value;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace qv::testing

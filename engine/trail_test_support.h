#pragma once
// Test helpers of the adjustment-trail steps: amounts of a table column by
// row, and the rows of a column that a step changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "number_format.h"
#include "statement_test_support.h"
#include "table.h"

namespace qv::testing {

// A whole-number cell.
inline Cell whole(int32_t v) { return Cell(v); }

inline void expect_amounts(const Table& t, int p, const std::vector<RowAmount>& expected, const std::string& what) {
  for (const RowAmount& e : expected) EXPECT_EQ(amount(t, e.row, p), e.amount) << what << " row " << e.row;
}

// The rows of column p where `after` differs from `before`, ascending.
inline std::vector<int> changed_rows(const Table& before, const Table& after, int p) {
  std::vector<int> rows;
  for (int r = 1; r <= after.rows(); ++r)
    if (!(before(r, p) == after(r, p))) rows.push_back(r);
  return rows;
}

// Rows first to last, with those listed in `except` left out.
inline std::vector<int> row_range(int first, int last, const std::vector<int>& except = {}) {
  std::vector<int> rows;
  for (int r = first; r <= last; ++r)
    if (std::find(except.begin(), except.end(), r) == except.end()) rows.push_back(r);
  return rows;
}

}  // namespace qv::testing

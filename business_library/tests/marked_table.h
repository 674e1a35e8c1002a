#pragma once
// Tests of the table resets: a table whose every cell holds a marker, so the
// rows a reset leaves alone still show it afterwards.

#include <set>

#include "table.h"

namespace qv::testing {

inline const Cell kMark("marker");

// The 0 a reset writes (a whole number).
inline const Cell kZero(int16_t{0});

inline Table marked_table(int rows, int cols = 44) {
  Table t(rows, cols);
  t.fill(kMark);
  return t;
}

// Rows of one column that no longer hold the marker.
inline std::set<int> changed_rows(const Table& t, int col) {
  std::set<int> rows;
  for (int r = 1; r <= t.rows(); ++r)
    if (!(t(r, col) == kMark)) rows.insert(r);
  return rows;
}

// Changed rows of one column within rows first..last.
inline int changed_in(const Table& t, int col, int first, int last) {
  int n = 0;
  for (int r : changed_rows(t, col)) n += (r >= first && r <= last);
  return n;
}

inline bool all_marked(const Table& t) {
  for (int c = 1; c <= t.cols(); ++c)
    if (!changed_rows(t, c).empty()) return false;
  return true;
}

}  // namespace qv::testing

#pragma once
// The numeric reading of a cell by the interest tests and the blank-line
// test: the number at the start of its text (a number as itself, an empty
// cell 0, "12,000" 12, "(500)" and letters 0). A null cell, a field left
// empty in the working database, reads as 0 too.

#include <cstdint>

#include "number_format.h"
#include "table.h"

namespace qv {

inline bool reads_zero(const Cell& c) { return c.is_null() || cell_leading_number(c) == 0; }

// True when the item row reads zero in every period column from 1 to
// `count` (a count of 0 or less: true). Stops at the first cell that does not.
inline bool Is_Row_Blank(const Table& table, int16_t count, int16_t row) {
  for (int p = 1; p <= count; ++p)
    if (!reads_zero(table(row, p))) return false;
  return true;
}

}  // namespace qv

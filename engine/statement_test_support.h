#pragma once
// Test helpers of the balance-sheet, property and value-based statement
// steps: reading amounts back, and seeing which rows of a column a step
// wrote.

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

#include "app_state.h"
#include "number_format.h"
#include "statement_table_test_support.h"
#include "step_column.h"
#include "table.h"

namespace qv::testing {

inline int32_t amount(const Table& t, int row, int p) { return cell_to_int32(t(row, p)); }
inline void set_amount(Table& t, int row, int p, int32_t v) { t(row, p) = Cell(v); }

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

using RowValue = RowAmount;

// Each listed row of column p holds its value.
inline ::testing::AssertionResult rows_hold(const Table& t, int p, std::initializer_list<RowValue> expected) {
  for (const RowValue& r : expected) {
    const int32_t got = amount(t, r.row, p);
    if (got != r.amount)
      return ::testing::AssertionFailure() << "row " << r.row << " holds " << got << ", expected " << r.amount;
  }
  return ::testing::AssertionSuccess();
}

// One input cell of period 1 and the line of a value-based statement it
// lands on, with its sign.
struct InputLine {
  char table;  // 'B' BSArr, 'T' AuditArr, 'E' ChangeEqtyArr, 'P' VBAPL_Arr
  int cell;
  int row;
  int sign;
};

inline Table& input_table(EngineState& e, char table) {
  switch (table) {
    case 'B': return writable(e.BSArr);
    case 'T': return e.AuditArr;
    case 'E': return writable(e.ChangeEqtyArr);
    default: return e.VBAPL_Arr;
  }
}

// Each input alone (7, the others as they are) through `run`: `statement`
// row of period 1 shows it.
template <typename Run>
void expect_lines(AppState& state, const Table& statement, std::span<const InputLine> lines, Run run) {
  for (const InputLine& l : lines) {
    Cell& cell = input_table(state.engine, l.table)(l.cell, 1);
    const Cell before = cell;
    cell = Cell(int32_t{7});
    run();
    EXPECT_EQ(amount(statement, l.row, 1), 7 * l.sign)
        << state.company.CurrCountry << " " << l.table << l.cell << " -> " << l.row;
    cell = before;
  }
}

}  // namespace qv::testing

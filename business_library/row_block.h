#pragma once
// Row lists of the table resets, kept as data: a block is an inclusive run
// of item rows less the rows it leaves alone (headings, blank rows and
// separator lines).

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "cell.h"
#include "statement_item.h"
#include "table.h"

namespace qv {

struct RowBlock {
  int16_t first = 0;
  int16_t last = 0;                  // kToLastRow: up to the table's last row
  std::array<int16_t, 80> except{};  // rows of the run left alone; unused entries are 0

  static constexpr int16_t kToLastRow = -1;

  constexpr bool leaves(int row) const {
    for (int16_t r : except)
      if (r == row) return true;
    return false;
  }
};

// The block of the catalogues' items in rows first..last: the rows between
// that are no item, and the label rows given (headings that hold text), are
// left alone.
constexpr RowBlock items_block(std::initializer_list<StatementItems> catalogues, int16_t first, int16_t last,
                               std::initializer_list<int16_t> labels = {}) {
  RowBlock block{first, last, {}};
  size_t n = 0;
  for (int16_t row = first; row <= last; ++row) {
    bool item = false;
    for (StatementItems items : catalogues)
      for (const StatementItem& i : items) item = item || i.row == row;
    for (int16_t label : labels) item = item && label != row;
    if (item) continue;
    if (n == block.except.size()) throw std::length_error("a block leaves more rows alone than it can hold");
    block.except[n++] = row;
  }
  return block;
}

// The same block run on to the table's last row: rows of a table larger
// than the layout's are set as well.
constexpr RowBlock to_last_row(RowBlock block) {
  block.last = RowBlock::kToLastRow;
  return block;
}

// Calls fn(row) for every row of the block, in ascending order. A block
// running to the last row ends at the table's row count.
template <typename Fn>
void for_each_row(const RowBlock& block, const Table& table, Fn fn) {
  const int last = block.last == RowBlock::kToLastRow ? table.rows() : block.last;
  // The rows left alone in ascending order, walked beside the run: one pass
  // instead of a search of the whole list for every row. The lists are
  // written in ascending order with their unused entries last, so they are
  // walked as they stand; one that is not is sorted first.
  const int16_t* next = block.except.data();
  const int16_t* end = next + block.except.size();
  const int16_t* used = std::find(next, end, int16_t{0});
  std::array<int16_t, std::tuple_size_v<decltype(block.except)>> sorted;
  if (!std::is_sorted(next, used) || std::find_if(used, end, [](int16_t r) { return r != 0; }) != end) {
    sorted = block.except;
    std::sort(sorted.begin(), sorted.end());
    next = sorted.data();
    used = next + sorted.size();
  }
  for (int row = block.first; row <= last; ++row) {
    while (next != used && *next < row) ++next;
    if (next != used && *next == row) continue;
    fn(row);
  }
}

// The value every reset writes: 0 as a 16-bit integer.
inline Cell zero16() { return Cell(int16_t{0}); }

// Sets the block's rows of one period column to 0. A row beyond the table
// raises the subscript error; rows before it keep their new value.
inline void zero_rows(Table& table, const RowBlock& block, int col) {
  for_each_row(block, table, [&](int row) { table(row, col) = zero16(); });
}

// The same for the period columns first_col to last_col, row by row.
inline void zero_rows(Table& table, const RowBlock& block, int first_col, int last_col) {
  const Cell zero = zero16();
  for_each_row(block, table, [&](int row) { table.fill_row(row, first_col, last_col, zero); });
}

// The opening accumulated extraordinary items of the Australian adjustment
// trail, and the value a reset gives the line: 0 in the base year, a blank
// in later columns.
constexpr int kAudit_AUS_OpeningExtItems = 182;
inline Cell audit_aus_opening_ext_items_reset(int col) { return col > 1 ? Cell(" ") : zero16(); }

}  // namespace qv

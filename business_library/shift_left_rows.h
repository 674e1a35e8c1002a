#pragma once
// The rows the year roll-over moves, per table, section and layout, as data
// in the statement's own section order. Only rows that hold a stored figure
// (and a few heading rows that travel with their section) are listed:
// separator, caption and blank rows, and derived rows, stay where they are.

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace qv::shift_left {

// An inclusive run of item rows; a single row is a run of one.
struct RowRun {
  constexpr RowRun(int row) : first(row), last(row) {}  // NOLINT: a bare row is a run
  constexpr RowRun(int first_row, int last_row) : first(first_row), last(last_row) {}
  int first;
  int last;
};

// A section's rows, expanded in ascending order.
class RowList {
 public:
  RowList(std::initializer_list<RowRun> runs);
  explicit RowList(std::vector<int> rows) : rows_(std::move(rows)) {}
  std::span<const int> rows() const { return rows_; }

 private:
  std::vector<int> rows_;
};

// One section with its Australian and its US rows (empty where the layout
// lacks the section).
struct SectionRows {
  const char* name;
  RowList aus;
  RowList us;
};

// The profit and loss (StatPLArr): the heading and months, the sections in
// the order a step runs them, the totals, the discontinued operations.
const SectionRows& pl_heading();
std::span<const SectionRows> pl_sections();
const SectionRows& pl_totals();
const SectionRows& pl_discontinued_operations();

// The balance sheet (BSArr): the five sections in step order, the US
// post-retirement block, each the items the catalogue places in the section
// (and the US equity heading, which moves with its section); and the changes
// in equity (ChangeEqtyArr).
std::span<const SectionRows> bs_sections();
const SectionRows& bs_post_retirement();
const SectionRows& change_equity();

// The additional adjustments and the operating leases (AdjArr), and the cost
// of capital (WACC_Arr; the same rows in both layouts).
const SectionRows& additional_adjustments();
const SectionRows& operating_leases();
const RowList& cost_of_capital();

}  // namespace qv::shift_left

#pragma once
// Steps of the adjustment trail and of the value-based P&L held as tables of
// lines. A line names the row it writes in each layout, where its amount comes
// from, how the amount is taken and the switch under which it counts. A step
// walks its table for one period: it reads every amount first, then writes
// the rows in table order, so a cell that cannot be converted (13), a sum
// beyond 32 bits (6) or a period outside the tables (9) stops the step before
// it has written anything.
//
// Several lines in a row with the same target row add up into that row. A
// line whose switch is off, or whose country test fails, still writes its
// row, with 0; a line without a row in the layout in use is skipped.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "app_state.h"
#include "number_format.h"

namespace qv {

using Switch = int16_t AdjustmentSwitches::*;

// Where a line's amount comes from.
enum class From : uint8_t {
  StatPL,     // StatPLArr item, a whole number
  BS,         // BSArr item
  Equity,     // ChangeEqtyArr item
  AdjText,    // AdjArr item by the number its text begins with (0 for none;
              // an amount text as a whole, "1,000", as its amount), taken as
              // the line says and then made whole
  AdjNumber,  // AdjArr item converted as a whole number (other text raises 13)
  Working,    // AccumCF_Calc entry (the working carried-forward total)
  Trail,      // AuditArr item
  Given,      // entry `item` of the amounts the step computed itself
  Line,       // the amount of a row this step has already taken
  Lines,      // the sum of the rows this step has taken from row `item` up
              // to the row before this line's own
};

// How the amount is taken.
enum class Take : uint8_t {
  Value,
  Minus,   // negated
  Change,  // period p less period p - 1
  Fall,    // period p - 1 less period p
  Copy,    // the cell itself, unchanged (a statement item)
  Gain,    // the amount when above 0, else 0
  Loss,    // minus the amount when below 0, else 0
};

// The country test of a line: `US` lines read their amount only for the code
// "US" (any letter case) and are 0 for every other code.
enum class Only : uint8_t { Any, US };

struct TrailLine {
  int16_t aus_row = 0, us_row = 0;  // 0: no row in that layout
  From from = From::Given;
  int16_t aus_item = 0, us_item = 0;
  Take take = Take::Value;
  Switch sw = nullptr;      // the line counts while this switch is on; none: always
  bool while_off = false;   // the line counts while the switch is 0 instead
  Only only = Only::Any;
};

// A line of the US layout only.
constexpr TrailLine us_line(int16_t row, From from, int16_t item, Take take = Take::Value, Switch sw = nullptr,
                            bool while_off = false, Only only = Only::Any) {
  return TrailLine{0, row, from, 0, item, take, sw, while_off, only};
}

// A line as one layout runs it, prepared once from its table: the row and
// item of that layout, whether it adds into the row before it, and for a
// line reading the step's own rows, which of the entries of its run it reads.
struct LayoutLine {
  const TrailLine* line = nullptr;
  int16_t row = 0;
  int16_t item = 0;
  bool combine = false;  // adds into the entry of the line before
  // From::Line: the entry of this run it reads (-1: none of this run's).
  int16_t entry = -1;
  // From::Lines: the entries of this run it sums, one bit each, the first
  // entry in bit 0.
  uint64_t entries = 0;
};

// The lines of a table for one layout: those with a row in it, in table order.
template <size_t N>
struct LayoutLines {
  std::array<LayoutLine, N> lines{};
  size_t size = 0;
  std::span<const LayoutLine> view() const { return {lines.data(), size}; }
};

template <size_t N>
constexpr LayoutLines<N> prepare_lines(const TrailLine (&table)[N], bool aus) {
  LayoutLines<N> out;
  std::array<int16_t, N> entry_rows{};  // the row of each entry the run makes
  size_t entries = 0;
  int previous_row = 0;
  bool previous_copy = false;
  for (const TrailLine& line : table) {
    const int row = aus ? line.aus_row : line.us_row;
    if (row == 0) continue;
    LayoutLine& l = out.lines[out.size++];
    l.line = &line;
    l.row = static_cast<int16_t>(row);
    l.item = aus ? line.aus_item : line.us_item;
    l.combine = row == previous_row && !previous_copy && line.take != Take::Copy;
    previous_row = row;
    previous_copy = line.take == Take::Copy;
    if (line.from == From::Line)
      for (size_t i = entries; i-- > 0;)
        if (entry_rows[i] == l.item) {
          l.entry = static_cast<int16_t>(i);
          break;
        }
    if (line.from == From::Lines)
      for (size_t i = 0; i < entries && i < 64; ++i)
        if (entry_rows[i] >= l.item && entry_rows[i] <= row - 1) l.entries |= uint64_t{1} << i;
    if (!l.combine) entry_rows[entries++] = l.row;
  }
  return out;
}

// A table's lines prepared for both layouts, once, when the program is built.
template <const auto& Table>
struct PreparedLines {
  static constexpr auto aus = prepare_lines(Table, true);
  static constexpr auto us = prepare_lines(Table, false);
};

// One step's lines for period p, taken into a buffer and written to the
// target table (AuditArr or VBAPL_Arr) on write().
class TrailStep {
 public:
  TrailStep(AppState& state, int16_t p, Table& target);

  // Takes the amounts of the lines (given: the step's own amounts for
  // From::Given) into the buffer; several runs may follow one another.
  void run(std::span<const TrailLine> lines, std::span<const int32_t> given = {});
  // The same for a table known when the program is built, through its lines
  // prepared for the layout in use.
  template <const auto& Lines>
  void run(std::span<const int32_t> given = {}) {
    run_prepared(aus_ ? PreparedLines<Lines>::aus.view() : PreparedLines<Lines>::us.view(), given);
  }

  // The amount taken for that row (raises 9 when the step has not taken it).
  int32_t amount(int row) const;
  // The checked sum of the amounts taken, all of them or those of the rows
  // first to last.
  int32_t total() const;
  int32_t total(int first, int last) const;

  // Writes the buffer, in the order the rows were taken.
  void write() const;

  bool aus() const { return aus_; }

 private:
  // A taken amount, or for a copied statement item the place of its cell in
  // sources_.
  struct Entry {
    int16_t row;
    int16_t copy;  // -1 for an amount
    int32_t amount;
  };
  int32_t value(const Entry& e) const {
    return e.copy < 0 ? e.amount : cell_to_int32(*sources_[static_cast<size_t>(e.copy)]);
  }
  void add_copy(int row, From from, const Cell& cell);
  void run_prepared(std::span<const LayoutLine> lines, std::span<const int32_t> given);
  int32_t take(const TrailLine& line, int item, std::span<const int32_t> given) const;
  // The amount of a line read with the source's amount `now` already known.
  int32_t taken(const TrailLine& line, int item, int32_t now) const;
  int32_t whole_at(From from, int item, int period) const;
  const Cell& cell_at(From from, int item, int period) const;
  void add(int row, int32_t amount, bool combine);

  EngineState& engine_;
  Table& target_;
  int16_t p_;
  bool aus_;
  bool us_;
  std::array<Entry, 48> entries_;  // the first n_ are set
  size_t n_ = 0;
  // The cells of the copied statement items, in the order taken.
  std::array<const Cell*, 48> sources_;
  size_t n_copies_ = 0;
  std::vector<Cell> copies_;  // those of the target table, copied
};

// Runs the lines for period p into AuditArr.
void write_trail_lines(AppState& state, int16_t p, std::span<const TrailLine> lines);
template <const auto& Lines>
void write_trail_lines(AppState& state, int16_t p) {
  TrailStep step(state, p, state.engine.AuditArr);
  step.run<Lines>();
  step.write();
}

}  // namespace qv

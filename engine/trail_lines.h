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
  AdjText,    // AdjArr item by the number its text begins with (0 for none),
              // taken as the line says and then made whole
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

// One step's lines for period p, taken into a buffer and written to the
// target table (AuditArr or VBAPL_Arr) on write().
class TrailStep {
 public:
  TrailStep(AppState& state, int16_t p, Table& target);

  // Takes the amounts of the lines (given: the step's own amounts for
  // From::Given) into the buffer; several runs may follow one another.
  void run(std::span<const TrailLine> lines, std::span<const int32_t> given = {});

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
  // A taken amount, or for a copied statement item the place of the cell in
  // copies_.
  struct Entry {
    int16_t row;
    int16_t copy;  // -1 for an amount
    int32_t amount;
  };
  int32_t value(const Entry& e) const { return e.copy < 0 ? e.amount : cell_to_int32(copies_[e.copy]); }
  int32_t take(const TrailLine& line, int item, std::span<const int32_t> given) const;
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
  std::vector<Cell> copies_;
};

// Runs the lines for period p into AuditArr.
void write_trail_lines(AppState& state, int16_t p, std::span<const TrailLine> lines);

}  // namespace qv

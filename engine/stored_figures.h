#pragma once
// What a save keeps of the open company (the save driver's steps), taken at
// one moment so as to tell later whether any of it has changed since: the
// year-end month and number of periods, the statements with the P&L labels,
// the additional adjustments and the cost of capital, the adjustment
// switches, the capitalisation and asset records with their grids, the
// carried-forward totals, the graph series with the group labels, the
// projection settings (but for the current end values, which the valuation
// screen works out afresh whenever it shows), the target results and the
// perpetuity WACC.
//
// A figure counts as changed only where the database would keep another
// value: a number compares by its value however the cell holds it (text as
// typed, or a computed number), at single precision when either cell is of
// single precision; any other text compares as it stands.

#include <string>
#include <vector>

#include "app_state.h"

namespace qv {

class StoredFigures {
 public:
  explicit StoredFigures(const AppState& state);

  // True when what a save of `state` would keep is what it was when taken.
  bool Same_As(const AppState& state) const;

 private:
  std::vector<Table> tables_;
  std::string rest_;  // every other stored value, written out in one text
};

// Two cells that the database keeps as the same value.
bool Same_Stored_Value(const Cell& a, const Cell& b);

}  // namespace qv

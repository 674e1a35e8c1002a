#pragma once
// The cells of period column p that the balance-sheet, property and
// value-based statement steps read besides the statutory ones, and the writes
// of the column of the one table a step fills (the adjustment trail or a
// value-based statement).
//
// Every cell is read as a 32-bit whole number the way PeriodCells reads a
// statement cell: a fraction to the nearest, a half to the even one; empty
// reads 0; text that is no number raises 13; out of range raises 6.

#include <cstdint>
#include <initializer_list>

#include "period_cells.h"

namespace qv {

struct RowAmount {
  int row;
  int32_t amount;
};

class StepColumn : public PeriodCells {
 public:
  // `target` is the table the step writes (AuditArr, VBAPL_Arr or VBABS_Arr).
  StepColumn(AppState& state, Table& target, int16_t p);

  // AuditArr(r, p); ChangeEqtyArr(r, p) (US layout); VBAPL_Arr(r, p).
  int32_t AT(int r) const { return cell_to_int32(engine_.AuditArr(r, period())); }
  int32_t E(int r) const { return cell_to_int32(engine_.ChangeEqtyArr(r, period())); }
  int32_t VP(int r) const { return cell_to_int32(engine_.VBAPL_Arr(r, period())); }
  // target(r, p), written earlier for this period, and target(r, p - 1).
  int32_t own(int r) const { return cell_to_int32(target_(r, period())); }
  int32_t own_prev(int r) const { return cell_to_int32(target_(r, period() - 1)); }

  // target(row, p) := amount, in the order given.
  void put(std::initializer_list<RowAmount> rows) {
    for (const RowAmount& r : rows) target_(r.row, period()) = Cell(r.amount);
  }

 private:
  const EngineState& engine_;
  Table& target_;
};

// on() while the switch is on (not 0), else off(); only the chosen amount is read.
template <typename F, typename G>
int32_t either(int16_t sw, F on, G off) {
  return sw != 0 ? on() : off();
}

}  // namespace qv

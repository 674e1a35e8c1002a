#pragma once
// The cells of a period column of the value-based balance sheet, as the steps
// that fill it (the balance sheet, the capital employed) read and write them.

#include <cstdint>

#include "app_state.h"
#include "statement_cells.h"

namespace qv {

inline StatementCells vbabs_column(AppState& state, int16_t p) {
  return StatementCells(state, state.engine.VBABS_Arr, p);
}

}  // namespace qv

#pragma once
// The cells of a period column of the value-based balance sheet, as the steps
// that fill it (the balance sheet, the capital employed) read and write them.

#include <cstdint>

#include "app_state.h"
#include "step_column.h"

namespace qv {

inline StepColumn vbabs_column(AppState& state, int16_t p) {
  return StepColumn(state, state.engine.VBABS_Arr, p);
}

}  // namespace qv

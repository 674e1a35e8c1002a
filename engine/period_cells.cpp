/*
 * Fixes a period and its row layout once, at construction.
 */
#include "period_cells.h"

namespace qv {

PeriodCells::PeriodCells(AppState& state, int16_t p)
    : engine_(state.engine), p_(p), aus_(uses_aus_rows(state.company)) {}

}  // namespace qv

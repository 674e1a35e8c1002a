/*
 * Binds engine and target by reference, so both must outlive the StepColumn.
 */
#include "step_column.h"

namespace qv {

StepColumn::StepColumn(AppState& state, Table& target, int16_t p)
    : PeriodCells(state, p), engine_(state.engine), target_(target) {}

}  // namespace qv

/*
 * Hands state and period to PeriodCells and binds the target table.
 */
#include "statement_cells.h"

namespace qv {

StatementCells::StatementCells(AppState& state, Table& target, int16_t p)
    : PeriodCells(state, p), engine_(state.engine), target_(target) {}

}  // namespace qv

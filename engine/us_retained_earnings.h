#pragma once
// The retained-earnings statement of the US value-based balance sheet.

#include <cstdint>

#include "app_state.h"
#include "statement_cells.h"

namespace qv {

// Fills VBABS_Arr rows 78-87 of period p and returns row 87, the closing
// balance after the pooling-of-interest and re-organisation adjustments
// (AuditArr 319 and 324). Period 1 shows blank cells (" ") in rows 78-81 and
// closes with the trail's closing retained earnings (AuditArr 314). A later
// period opens with row 83 of the period before, adds the value-based net
// income (VBAPL_Arr 30) and takes off the dividends and other changes of the
// statement of changes in equity (ChangeEqtyArr 16, 17); so the periods must
// come in order from 1.
//
// Period 24 while RolledOver is set: the statement of changes in equity of
// period 24 is rebuilt from period 23 (opening := closing 19 of period 23,
// net income := 15 of period 23, closing 19, closing after adjustments 24 and
// BSArr 156 recomputed) and rows 78-81 show its items 14-17. The step writes
// no statement table: it adds the rebuilt cells to `recalculated`, for the
// company's document to write once the recalculation returns them.
//
// A cell that is not a number raises 13 and a sum beyond 32 bits raises 6,
// before anything is written or added.
int32_t Calc_VBA_RetEarnings_US(AppState& state, int16_t p, StatementCells& recalculated);

}  // namespace qv

#pragma once
// The consolidation's addition rule: a further company's stored field is
// added into a cell of an in-memory table. The cell's value is taken as a
// 32-bit whole number (to the nearest, a half to the even neighbour; an empty
// cell, a null cell and the one-space text the Australian P&L shows while its
// pre-extraordinary line is hidden read 0; other text that is no number
// raises 13). The field's value is a 32-bit amount (a field holding no value
// adds 0; text that is no number raises 13). A sum outside the 32-bit range
// raises 6. The sum replaces the cell as a 32-bit number.

#include <cstdint>

#include "cell.h"

namespace qv::consolidation {

// A cell's value as the addition takes it.
int32_t held_amount(const Cell& cell);

// A stored field's value as the addition takes it.
int32_t stored_amount(const Cell& field);

// cell := cell + field.
void add_stored_amount(Cell& cell, const Cell& field);

}  // namespace qv::consolidation

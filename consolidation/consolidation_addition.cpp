/*
 * Adds a stored field into a table cell, converting both sides before writing, so an error leaves
 * the cell unchanged; a one-space cell plus 250 becomes 250.
 */
#include "consolidation_addition.h"

#include "int16.h"
#include "number_format.h"

namespace qv::consolidation {

int32_t held_amount(const Cell& cell) {
  if (cell.is_null()) return 0;
  if (cell.is_text() && cell.text() == " ") return 0;
  return cell_to_int32(cell);
}

int32_t stored_amount(const Cell& field) { return field.is_null() ? 0 : cell_to_int32(field); }

void add_stored_amount(Cell& cell, const Cell& field) {
  const int32_t field_value = stored_amount(field);
  cell = Cell(add32(held_amount(cell), field_value));
}

}  // namespace qv::consolidation

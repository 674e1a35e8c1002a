/*
 * Keeps the record of which result rows are graphed and at which position, and applies clicks to
 * it. Initialise_DataTable must run first: Select_Item relies on a count of 1 or 2, and its
 * refusals keep it there.
 */
#include "graph_selection.h"

namespace qv {
namespace {

constexpr int16_t kDefaultRow[] = {0, 8, 9};  // by position

}  // namespace

void Initialise_DataTable(GraphSelection& selection) {
  selection.DataTable.fill(0);
  selection.DataTable[kDefaultRow[1]] = 1;
  selection.DataTable[kDefaultRow[2]] = 2;
  selection.NumItemsSelected = 2;
  selection.FreeGraphNum = 0;
}

int16_t Graphed_Row(const GraphSelection& selection, int16_t position) {
  if (position != 1 && position != 2) return 0;
  for (int16_t row = 1; row <= kKeyResultRows; ++row)
    if (selection.DataTable[row] == position) return row;
  return 0;
}

int16_t Get_Graph_Item(const GraphSelection& selection, int16_t position) {
  const int16_t row = Graphed_Row(selection, position);
  if (row != 0 || (position != 1 && position != 2)) return row;
  return kDefaultRow[position];
}

SelectionOutcome Select_Item(GraphSelection& selection, int16_t row) {
  int16_t& entry = selection.DataTable[row];
  if (entry != 0) {
    if (selection.NumItemsSelected <= 1) return {SelectionChange::KeepLast, entry};
    // `entry` refers into DataTable, so the position is copied before the row is cleared.
    const int16_t freed = entry;
    selection.FreeGraphNum = freed;
    entry = 0;
    --selection.NumItemsSelected;
    return {SelectionChange::Unselected, freed};
  }
  if (selection.NumItemsSelected >= 2) return {SelectionChange::KeepTwo, 0};
  // The free position; with none recorded, whichever the graphed row leaves.
  int16_t free = selection.FreeGraphNum;
  // For example, with row 9 alone at position 2 and nothing recorded, position 1 is empty and is
  // taken.
  if (free != 1 && free != 2) free = Graphed_Row(selection, 1) != 0 ? 2 : 1;
  // One row was graphed before this tick, so the count is now exactly 2.
  selection.NumItemsSelected = 2;
  entry = free;
  return {SelectionChange::Selected, free};
}

}  // namespace qv

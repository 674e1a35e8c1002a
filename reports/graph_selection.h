#pragma once
// Which two of the thirteen results the graph screen draws: one graph
// position per result row (0 not graphed, 1 the upper chart or the first set
// of the combined chart, 2 the lower chart or the second set), at most two
// rows graphed and never two at one position. The same selection serves both
// layouts; the position freed by the last unticking goes to the next result
// ticked.

#include <cstdint>

#include "bounded_array.h"
#include "graph_items.h"

namespace qv {

struct GraphSelection {
  BoundedArray<int16_t, 1, kKeyResultRows> DataTable{};  // the position of each row
  int16_t NumItemsSelected = 0;                         // rows graphed, 1 or 2
  int16_t FreeGraphNum = 0;                             // the position freed last

  bool operator==(const GraphSelection&) const = default;
};

// The selection of a fresh screen: row 8 (value-based economic value) at
// position 1, row 9 (statutory economic value) at position 2, nothing free.
void Initialise_DataTable(GraphSelection& selection);

// The row graphed at a position (1 or 2), 0 when none is.
int16_t Graphed_Row(const GraphSelection& selection, int16_t position);

// The row drawn for a position: the row graphed there, else the default
// row, 8 for position 1 and 9 for position 2.
int16_t Get_Graph_Item(const GraphSelection& selection, int16_t position);

// A result box ticked or unticked (the row's box has changed already).
enum class SelectionChange {
  KeepLast,     // unticking the only graphed row: refused, the box is ticked again
  KeepTwo,      // ticking a third row: refused, the box is unticked again
  Unselected,   // the row left `position`, which is now free
  Selected,     // the row took the free `position`
};
struct SelectionOutcome {
  SelectionChange change;
  int16_t position = 0;
};

// Applies a click on row k's box: unticks a graphed row (freeing its
// position) or ticks an ungraphed one (taking the free position), or refuses.
SelectionOutcome Select_Item(GraphSelection& selection, int16_t row);

inline constexpr const char* kKeepLastMessage =
    "Please select the next data to be graphed. You cannot \"Unselect\" both data items at once.";
inline constexpr const char* kKeepTwoMessage = "Only two data items can be displayed at one time. ";
inline constexpr const char* kKeepTwoTitle = "VBA Analysis";

}  // namespace qv

#pragma once
// The links of an opened template tested again against the wizard's grid:
// the data types with a source are listed and every source entry of their
// items is checked.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "link_state.h"

namespace qv {

// Checks one source entry (item, column of the link table) against the grid
// of `grid_rows` rows; the wizard supplies it.
using CheckItemLink = std::function<void(LinkItemTable& table, int16_t item, int16_t col, int16_t grid_rows)>;

// The display of one data type: nothing when its link table has no source
// entries, else the check of every item 1..count and column 2..last.
void Display_PL_Linked_Details(LinkState& link, int16_t grid_rows, const CheckItemLink& check);
void Display_BS_Linked_Details(LinkState& link, int16_t grid_rows, const CheckItemLink& check);
void Display_Adj_Linked_Details(LinkState& link, int16_t grid_rows, const CheckItemLink& check);
void Display_ChangeSHEqty_Linked_Details(LinkState& link, int16_t grid_rows, const CheckItemLink& check);

// For each data type whose source label (lblTabName 0..3) is not blank, in
// order: the data type is listed and its links checked (the changes in
// equity only for the US layout). Returns the data types listed.
std::vector<int16_t> Display_Linked_Details(LinkState& link, const std::array<std::string, 4>& tab_names,
                                            const std::string& country, int16_t grid_rows,
                                            const CheckItemLink& check);

}  // namespace qv

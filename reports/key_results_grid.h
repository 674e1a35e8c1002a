#pragma once
// What the key-results window's grid shows: the two graphed results of the
// graph screen, period by period, from the key-results table of the chosen
// capital base. No widgets: the window writes these texts into its grid.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app_state.h"
#include "key_results_choice.h"

namespace qv {

// The key-results table of a capital base and its captions: 1 the opening
// balances, 2 the closing balances, any other base the average balances.
Table& Key_Results_Table(AppState& state, int16_t DatType);
const TextTable& Key_Results_Labels(const AppState& state, int16_t DatType);

// The values of one row of a key-results table for periods 2 to NumYrs in a
// vector of NumYrs cells: cell p - 1 holds period p, the last cell is empty.
std::vector<Cell> Get_Item_Row(const Table& table, int16_t row, int16_t NumYrs);

// The grid's texts, rows 0 to NumYrs by columns 0 to 2: row 0 "Year" and the
// captions of the two graphed rows; row p the heading of period p and the
// two values formatted "##0.00", "0.00" in the first period (which has no
// results). A position with no graphed row (0) leaves its column blank,
// heading included.
using KeyResultsGridRow = std::array<std::string, 3>;
std::vector<KeyResultsGridRow> Key_Results_Grid(AppState& state, const KeyResultsChoice& choice);

}  // namespace qv

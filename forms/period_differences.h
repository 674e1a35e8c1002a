#pragma once
// The periods that hold a difference, as both reconciliation dialogs list
// them: the period heading and the difference, in period order, in a grid
// headed "Year" / "Different By".

#include <cstdint>
#include <string>
#include <vector>

#include "app_state.h"

class QTableWidget;

namespace qv {

struct PeriodDifference {
  int16_t period = 0;
  std::string heading;  // StatPLArr item 1
  int32_t difference = 0;
};

// Periods 1 to NumYrs whose cost-reconciliation difference is not 0.
std::vector<PeriodDifference> Unreconciled_Periods(const AppState& state);
// Periods 1 to NumYrs whose balance-sheet difference (BSArr 157 Australian,
// 169 US) is not 0.
std::vector<PeriodDifference> Unbalanced_Periods(const AppState& state);

// Fills the grid: nothing found leaves it unchanged; otherwise a header row
// ("Year", "Different By", bold, centred) and one row per period (heading
// centred, the difference as "###,###,##0", centred or right-aligned), each
// row a sixth of the grid's height below the header.
void Fill_Period_Grid(QTableWidget& grid, const std::vector<PeriodDifference>& periods, bool amount_right_aligned);

// The grid's row heights and column widths for its present size.
void Size_Period_Grid(QTableWidget& grid);

}  // namespace qv

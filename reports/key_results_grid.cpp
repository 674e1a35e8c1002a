/*
 * Builds the texts of the key-results grid from the table and labels that DatType selects.
 * Key_Results_Grid takes each graphed row's values through Get_Item_Row, formats them into that
 * row's column, then adds the period headings from the profit and loss statement.
 */
#include "key_results_grid.h"

#include "number_format.h"
#include "statement_item.h"

namespace qv {
namespace {

constexpr std::string_view kValuePicture = "##0.00";

bool is_key_results_row(int16_t row) { return row >= 1 && row <= kKeyResultsRows; }

}  // namespace

Table& Key_Results_Table(AppState& state, int16_t DatType) {
  AnalysisEngine& a = state.engine.Analysis;
  switch (DatType) {
    case 1: return a.OpenBal_Arr;
    case 2: return a.CloseBal_Arr;
    default: return a.AvrgBal_Arr;
  }
}

const TextTable& Key_Results_Labels(const AppState& state, int16_t DatType) {
  const AnalysisEngine& a = state.engine.Analysis;
  switch (DatType) {
    case 1: return a.OpenBal_Labels;
    case 2: return a.CloseBal_Labels;
    default: return a.AvrgBal_Labels;
  }
}

// Period 2 lands at index 0: with NumYrs = 5, periods 2 to 5 fill indexes 0 to 3 and index 4 stays
// empty. A negative NumYrs gives an empty vector.
std::vector<Cell> Get_Item_Row(const Table& table, int16_t row, int16_t NumYrs) {
  std::vector<Cell> cells(static_cast<size_t>(std::max<int16_t>(NumYrs, 0)));
  for (int p = 2; p <= NumYrs; ++p) cells[static_cast<size_t>(p - 2)] = table(row, p);
  return cells;
}

std::vector<KeyResultsGridRow> Key_Results_Grid(AppState& state, const KeyResultsChoice& choice) {
  const int16_t years = state.company.NumYrs;
  const Table& table = Key_Results_Table(state, choice.DatType);
  const TextTable& labels = Key_Results_Labels(state, choice.DatType);
  const std::array<int16_t, 2> rows = {choice.Item1Pos, choice.Item2Pos};

  // One row more than the periods, so the heading row exists even when there are none.
  std::vector<KeyResultsGridRow> grid(static_cast<size_t>(std::max<int16_t>(years, 0) + 1));
  grid[0][0] = "Year";
  for (size_t i = 0; i < rows.size(); ++i) {
    const int16_t row = rows[i];
    // Skipping here keeps an ungraphed position, 0, from being used as a table row.
    if (!is_key_results_row(row)) continue;
    const size_t col = i + 1;
    grid[0][col] = labels(row);
    const std::vector<Cell> values = Get_Item_Row(table, row, years);
    for (int p = 1; p <= years; ++p)
      grid[static_cast<size_t>(p)][col] =
          p == 1 ? format_number(0, kValuePicture) : format_cell(values[static_cast<size_t>(p - 2)], kValuePicture);
  }
  // Headings are filled even when neither position has a graphed row.
  for (int p = 1; p <= years; ++p) grid[static_cast<size_t>(p)][0] = cell_text(state.engine.StatPLArr(pl::Heading, p));
  return grid;
}

}  // namespace qv

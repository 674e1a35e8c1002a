#pragma once
// The comparison of companies as a table: its eighteen columns, each one
// entry that says the item of CompareArr it shows, its heading, its number
// picture and where the search reads the item; the text and the number of a
// cell, and the order of the rows when sorted by one column. No widgets.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell.h"
#include "company_search.h"
#include "compare_items.h"
#include "table.h"

namespace qv {

inline constexpr int kCompareColumns = 18;

// One column of the grid.
struct CompareColumn {
  int item = 0;                // the item of CompareArr it shows
  std::string padded_heading;  // its heading, padded with blanks to the column's width
  std::string_view picture;    // its number picture; "" shows the item's text as stored
  CompareSource source = CompareSource::Projection;  // the row the search reads the item from
  std::string_view field;                            // and the field of that row
  bool searched_as_text = false;  // the field search keeps the item as text through the picture
  // The heading without its padding.
  std::string heading() const;
};

// The eighteen columns, left to right (column 0 first).
const std::vector<CompareColumn>& Compare_Columns();

// What the search reads for the columns: their items, sources and fields.
const std::vector<CompareRead>& Compare_Reads();

// The text of company `company`'s cell in grid column `column` (0 to 17):
// its item through the column's picture, or the item's text; "" when the
// item is empty.
std::string Compare_Cell_Text(const Table& compare_arr, int company, int column);

// The number behind the cell, for sorting: the item's number, or the number
// its text reads as; nothing for an empty item or text that is no number.
std::optional<double> Compare_Cell_Number(const Table& compare_arr, int company, int column);

// The sort choices of the comparison window and their columns.
enum class CompareSortBy { None, CapitalGrowth, Nopat, MvaGrowth };
// Column 7 (Cap Gr Prem%), 8 (NOPAT Ind) or 9 (MVA Gr Prem%); -1 for None.
int Compare_Sort_Column(CompareSortBy by);

// The order of the rows sorted by their numbers: positions into `keys`,
// ascending or descending, equal numbers keeping their order, rows without a
// number last in both directions (in their order).
std::vector<int> Compare_Sort_Order(const std::vector<std::optional<double>>& keys, bool ascending);

}  // namespace qv

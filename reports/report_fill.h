#pragma once
// What a report screen writes into its grid, worked out from the tables
// before the grid is touched: a table that cannot be read (error 9 or 13)
// then leaves the grid showing what it showed.

#include <cstdint>
#include <string>
#include <vector>

#include "app_state.h"

namespace qv {

// A text for cell (row, col) of a period column.
struct CellWrite {
  int row;
  int col;
  std::string text;
};

// A caption for cell (row, 0).
struct CaptionWrite {
  int row;
  std::string text;
  bool bold;
};

// The caption column: cells (0, 0) and (1, 0), then the item captions.
struct CaptionFill {
  std::string year_caption;
  std::string months_caption;
  std::vector<CaptionWrite> rows;
};

// The period columns: the heading and the months of periods 1 to NumYrs
// (rows 0 and 1), then the values.
struct ValueFill {
  struct Period {
    std::string heading;
    std::string months;
  };
  std::vector<Period> periods;
  std::vector<CellWrite> cells;
};

// Grid rows 0 and 1 of every period column: StatPLArr pl::Heading and
// pl::Months of periods 1 to NumYrs, as their text.
std::vector<ValueFill::Period> Period_Headings(const AppState& state);

// The caption rule of the report grids applied to `label` for grid row `row`:
// nothing added for a caption that is empty after trimming blanks (unless
// `write_blank`), a leading "*" dropped and the caption bold.
void Add_Caption(CaptionFill& fill, int row, const std::string& label, bool write_blank = false);

}  // namespace qv

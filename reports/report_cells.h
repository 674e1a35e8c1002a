#pragma once
// How the report grids show the engine's cells and the layouts' captions:
// one rule for the audit trail, the value-based P&L and balance sheet and the
// value report, so that a grid and anything reading the same figure agree.

#include <string>

#include "cell.h"

namespace qv {

// A caption as a grid's caption column shows it. A caption whose first
// character is "*" shows without it, in bold; any other as it stands, not
// bold. `skip` is set for a caption that is empty after trimming blanks:
// the report grids leave that cell as it is (the value report writes it).
struct CaptionCell {
  bool skip = false;
  std::string text;
  bool bold = false;
};
CaptionCell Caption_Cell(const std::string& label);

// The text of an amount cell: a number or numeric text formatted
// "###,###,##0"; "" for any other cell (blank, separator, empty), which a
// grid does not write.
std::string Report_Amount_Text(const Cell& value);

// The text of a cell a grid writes without testing it: numbers and numeric
// text formatted "###,###,##0", other text as it stands, empty as "".
std::string Report_Untested_Text(const Cell& value);

}  // namespace qv

/*
 * Turns captions and engine cells into display text, leaving all number formatting to format_cell.
 */
#include "report_cells.h"

#include "number_format.h"
#include "text_case.h"

namespace qv {

CaptionCell Caption_Cell(const std::string& label) {
  CaptionCell out;
  // Tested before the star is dropped, so "*" alone is not skipped and gives an empty bold
  // caption.
  out.skip = trim_blanks(label).empty();
  if (!label.empty() && label.front() == '*') {
    out.text = label.substr(1);
    out.bold = true;
  } else {
    out.text = label;
  }
  return out;
}

std::string Report_Amount_Text(const Cell& value) {
  return is_numeric_cell(value) ? format_cell(value, kPicAmount) : std::string();
}

std::string Report_Untested_Text(const Cell& value) { return format_cell(value, kPicAmount); }

}  // namespace qv

/*
 * Turns a section's list of lines into the row descriptions of a year-column grid. Each builder
 * starts from the result of the one before it: the plain rows, then the heading's caption and the
 * tops, then the statement's heading item and an optional months row.
 */
#include "section_grid_rows.h"

#include "statement_item.h"

namespace qv {

std::vector<GridRow> Section_Grid_Rows(SectionLines lines, bool aus) {
  std::vector<GridRow> rows{{.name = "Year", .caption = "Year", .kind = CellKind::Heading}};
  for (const SectionLine& line : lines) {
    GridRow row{.name = line.name, .caption = line.caption};
    (aus ? row.aus_row : row.us_row) = line.item;
    if (line.kind != LineKind::Typed) {
      row.kind = CellKind::Computed;
      row.bold = true;
    }
    if (line.kind == LineKind::Kept) row.caption_kind = CaptionKind::Button;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<GridRow> Schedule_Grid_Rows(SectionLines lines, bool aus, const char* heading,
                                        std::span<const int> tops) {
  std::vector<GridRow> rows = Section_Grid_Rows(lines, aus);
  rows[0].caption = heading;
  if (tops.empty()) return rows;
  // The count includes the heading, so a section of seven lines needs eight tops.
  if (tops.size() != rows.size()) qv::raise(kSubscript);
  for (size_t r = 0; r < rows.size(); ++r) rows[r].top = tops[r];
  return rows;
}

std::vector<GridRow> Period_Schedule_Grid_Rows(SectionLines lines, bool aus, const char* heading,
                                               std::span<const int> tops, int months_top) {
  std::vector<GridRow> rows = Schedule_Grid_Rows(lines, aus, heading, tops);
  (aus ? rows[0].aus_row : rows[0].us_row) = pl::Heading;
  if (months_top != kNoMonthsRow) {
    GridRow months{.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .top = months_top};
    (aus ? months.aus_row : months.us_row) = pl::Months;
    // Inserted after the tops are given out, so `tops` has no entry for it, and each line then
    // stands one row lower than Section_Grid_Row says.
    rows.insert(rows.begin() + 1, std::move(months));
  }
  return rows;
}

}  // namespace qv

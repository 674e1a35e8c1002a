#pragma once
// The rows of a year-column grid that shows a statement section
// (section_lines.h), as the balance-sheet sections and the schedules shown
// over the company's document build them.

#include <cstdint>
#include <span>
#include <vector>

#include "qv_error.h"
#include "section_lines.h"
#include "year_column_grid.h"

namespace qv {

// The grid rows that show a section (section_lines.h): the period heading,
// then a row per line with the line's name and caption, its item the row of
// the company's layout (`aus`: GridRow::aus_row, else us_row). A typed line
// is an entry cell; a worked-out line a bold computed cell; a kept line a
// bold computed cell whose caption is its schedule's button. Nothing is
// stored from the cells: the document keeps the figures.
std::vector<GridRow> Section_Grid_Rows(SectionLines lines, bool aus);
// The grid row of those that shows an item; raises 9 when the section has
// no such line.
constexpr int Section_Grid_Row(SectionLines lines, int16_t item) {
  const int line = line_of(lines, item);
  if (line < 0) qv::raise(kSubscript);
  return line + 1;  // below the heading
}

// The rows of a schedule shown as a section, as it is designed: those of
// Section_Grid_Rows, the heading captioned `heading`, and with `tops` (the
// heading's first) each row at its top in twips; no tops spaces them evenly.
// Raises 9 when there are tops but not one per row.
std::vector<GridRow> Schedule_Grid_Rows(SectionLines lines, bool aus, const char* heading,
                                        std::span<const int> tops = {});

// The rows of a schedule whose heading shows the statement's period heading
// (pl::Heading): those of Schedule_Grid_Rows, the heading on that row, and
// with a `months_top` (twips) the row of the period's months (pl::Months),
// captioned "No. Months", at that top below the heading.
inline constexpr int kNoMonthsRow = -1;
std::vector<GridRow> Period_Schedule_Grid_Rows(SectionLines lines, bool aus, const char* heading,
                                               std::span<const int> tops = {}, int months_top = kNoMonthsRow);

}  // namespace qv

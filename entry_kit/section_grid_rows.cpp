#include "section_grid_rows.h"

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
  if (tops.size() != rows.size()) qv::raise(kSubscript);
  for (size_t r = 0; r < rows.size(); ++r) rows[r].top = tops[r];
  return rows;
}

}  // namespace qv

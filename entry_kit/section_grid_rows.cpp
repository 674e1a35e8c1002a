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

}  // namespace qv

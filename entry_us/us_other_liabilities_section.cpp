#include "us_other_liabilities_section.h"

#include <iterator>

#include "us_balance_sections.h"
#include "us_provisions_schedules.h"
#include "us_rows.h"

namespace qv {
namespace {

// The lines stand one pitch apart from the first, the total lower; the
// cells are wider than the grid's, the headings wider still, and the
// columns stand 20 twips closer than the column gap (twips).
constexpr int kUsOlHeadingTop = 45, kUsOlFirstTop = 375, kUsOlPitch = 315, kUsOlTotalTop = 5745;
constexpr int kUsOlCellWidth = 1140, kUsOlYearWidth = 1155, kUsOlGapOffset = -20;

std::vector<GridRow> us_other_liabilities_rows() {
  std::vector<GridRow> rows = Section_Grid_Rows(us::bs::kOtherLiabilities, false);
  rows[0].top = kUsOlHeadingTop;
  rows[0].width = kUsOlYearWidth;
  for (size_t i = 0; i < std::size(us::bs::kOtherLiabilities); ++i) {
    const SectionLine& line = us::bs::kOtherLiabilities[i];
    GridRow& row = rows[i + 1];
    row.top = line.kind == LineKind::WorkedOut ? kUsOlTotalTop : kUsOlFirstTop + kUsOlPitch * static_cast<int>(i);
    row.width = kUsOlCellWidth;
    // Keys in a line mark nothing: the recomputation of the column does.
    if (line.kind == LineKind::Typed) row.key_form = KeyForm::B;
  }
  return rows;
}

}  // namespace

frmY1NCL_US::frmY1NCL_US(AppState& state, BalanceSummaryParent& summary)
    : UsLiabilitiesSection(state, UsLiabilities::Other, us_other_liabilities_rows(), summary), GridSectionParent(this) {
  Design_Us_Section(*this, "frmY1NCL_US", "Other Liabilities", 49);
  grid().set_column_gap_offset(kUsOlGapOffset);
  add_controls();
  Load();
}

void frmY1NCL_US::show_provisions() { frmProvision_US(state(), *this, this).exec(); }

}  // namespace qv

/*
 * Sets up the current liabilities window: designed places are laid over the generic section rows,
 * then the constructor designs the window, adds the controls and loads. The provisions schedule
 * opens on request.
 */
#include "us_current_liabilities_section.h"

#include <iterator>

#include "us_balance_sections.h"
#include "us_provisions_schedules.h"
#include "us_rows.h"

namespace qv {
namespace {

// The section's rows at their designed tops and heights (twips), the
// heading's then the lines' in us::bs::kCurrentLiabilities order.
struct UsClRowPlace {
  int top;
  int height;
};
constexpr int kUsClHeadingTop = 45;
constexpr UsClRowPlace kUsClLinePlaces[] = {
    {450, 315},  {765, 315},  {1080, 315}, {1395, 315}, {1710, 315}, {2025, 315},
    {2340, 330}, {2670, 315}, {2980, 315}, {3300, 315}, {3615, 315}, {3930, 315},
    {4245, 315}, {4560, 315}, {4875, 330}, {5205, 315}, {5515, 315}, {5865, 315},
};
// Only the count is checked; if the section's lines change order, these places must follow.
static_assert(std::size(kUsClLinePlaces) == std::size(us::bs::kCurrentLiabilities));

std::vector<GridRow> us_current_liabilities_rows() {
  std::vector<GridRow> rows = Section_Grid_Rows(us::bs::kCurrentLiabilities, false);
  rows[0].top = kUsClHeadingTop;
  for (size_t i = 0; i < std::size(kUsClLinePlaces); ++i) {
    rows[i + 1].top = kUsClLinePlaces[i].top;
    rows[i + 1].height = kUsClLinePlaces[i].height;
  }
  return rows;
}

}  // namespace

frmY1CL_US::frmY1CL_US(AppState& state, BalanceSummaryParent& summary)
    : UsLiabilitiesSection(state, UsLiabilities::Current, us_current_liabilities_rows(), summary),
      GridSectionParent(this) {
  Design_Us_Section(*this, "frmY1CL_US", "Current Liabilities", 48);
  add_controls();
  Load();
}

// exec returns only when the schedule closes, so the temporary outlives its showing.
void frmY1CL_US::show_provisions() { frmOthFund_US(state(), *this, this).exec(); }

}  // namespace qv

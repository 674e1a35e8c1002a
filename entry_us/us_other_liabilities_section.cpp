#include "us_other_liabilities_section.h"

#include <iterator>

#include <QCheckBox>
#include <QPushButton>

#include "us_balance_sections.h"
#include "us_provisions_schedules.h"
#include "us_rows.h"
#include "us_section_geometry.h"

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
    : UsBalanceSheetSection(state, us::bs::kOtherLiabilities, us_other_liabilities_rows(), summary),
      GridSectionParent(this) {
  setObjectName("frmY1NCL_US");
  setWindowTitle("Other Liabilities");
  Bind_Help_Key(*this, state.company, 49);
  grid().set_first_column_left(kSectionFirstColumnLeft);
  grid().set_caption_width(kSectionCaptionWidth);
  grid().set_column_gap_offset(kUsOlGapOffset);
  AdjustmentSwitches& s = state.engine.Switches;
  chkBox_[0] = add_switch_box("chkBox_0", s.PrepaidPension, grid_row_of(us::bs::EmplCompBen_NCL));
  chkBox_[1] = add_switch_box("chkBox_1", s.TermBenAccrued_NCL, grid_row_of(us::bs::TermBenAccrued_NCL));
  chkBox_[2] = add_switch_box("chkBox_2", s.DefCompLiab_CL, grid_row_of(us::bs::DefCompLiab_NCL));
  chkBox_[3] = add_switch_box("chkBox_3", s.AdvInc_NCL, grid_row_of(us::bs::DefdCredit_NCL));
  QPushButton* pension = cmdEmpCompBen();
  pension->setObjectName("cmdEmpCompBen");
  pension->setAutoDefault(false);
  connect(pension, &QPushButton::clicked, this, [this] {
    Open_Pension_Schedule(3, *chkBox(0));
  });
  grid().add_trailing_control(pension);
  grid().add_trailing_control(
      schedule_button(grid_row_of(us::bs::TotProv_NCL), "cmdProvision", BalanceSchedule::Provisions));
  Load();
}

void frmY1NCL_US::show_schedule(BalanceSchedule schedule) {
  if (schedule == BalanceSchedule::Provisions) {
    frmProvision_US(state(), *this, this).exec();
  } else {
    UsBalanceSheetSection::show_schedule(schedule);
  }
}

}  // namespace qv

#include "us_current_liabilities_section.h"

#include <iterator>

#include <QCheckBox>
#include <QPushButton>

#include "us_balance_sections.h"
#include "us_provisions_schedules.h"
#include "us_rows.h"
#include "us_section_geometry.h"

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
    : UsBalanceSheetSection(state, us::bs::kCurrentLiabilities, us_current_liabilities_rows(), summary),
      GridSectionParent(this) {
  setObjectName("frmY1CL_US");
  setWindowTitle("Current Liabilities");
  Bind_Help_Key(*this, state.company, 48);
  grid().set_first_column_left(kSectionFirstColumnLeft);
  grid().set_caption_width(kSectionCaptionWidth);
  AdjustmentSwitches& s = state.engine.Switches;
  chkBox_[0] = add_switch_box("chkBox_0", s.PrepaidPension, grid_row_of(us::bs::EmplCompBen_CL));
  chkBox_[1] = add_switch_box("chkBox_1", s.TermBenAccrued_CL, grid_row_of(us::bs::TermBenAccrued_CL));
  chkBox_[2] = add_switch_box("chkBox_2", s.DefCompLiab_CL, grid_row_of(us::bs::DefCompLiab_CL));
  chkBox_[3] = add_switch_box("chkBox_3", s.AdvInc_CL, grid_row_of(us::bs::DefdCredit_CL));
  QPushButton* pension = cmdEmpCompBen();
  pension->setObjectName("cmdEmpCompBen");
  pension->setAutoDefault(false);
  connect(pension, &QPushButton::clicked, this, [this] {
    Open_Pension_Schedule(2, *chkBox(0));
  });
  grid().add_trailing_control(pension);
  grid().add_trailing_control(
      schedule_button(grid_row_of(us::bs::TotProv_CL), "Command2", BalanceSchedule::OtherFunds));
  Load();
}

void frmY1CL_US::show_schedule(BalanceSchedule schedule) {
  if (schedule == BalanceSchedule::OtherFunds) {
    frmOthFund_US(state(), *this, this).exec();
  } else {
    UsBalanceSheetSection::show_schedule(schedule);
  }
}

}  // namespace qv

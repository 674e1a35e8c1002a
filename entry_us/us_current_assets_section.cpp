#include "us_current_assets_section.h"

#include <QCheckBox>
#include <QPushButton>

#include "us_balance_sections.h"
#include "us_rows.h"
#include "us_section_geometry.h"

namespace qv {
frmY1CA_US::frmY1CA_US(AppState& state, BalanceSummaryParent& summary)
    : UsBalanceSheetSection(state, us::bs::kCurrentAssets, Section_Grid_Rows(us::bs::kCurrentAssets, false), summary),
      GridSectionParent(this) {
  setObjectName("frmY1CA_US");
  setWindowTitle("Current Assets");
  Bind_Help_Key(*this, state.company, 46);
  // Room for the long captions and the boxes beside them.
  grid().set_first_column_left(kSectionFirstColumnLeft);
  grid().set_caption_width(kSectionCaptionWidth);
  AdjustmentSwitches& s = state.engine.Switches;
  const std::pair<int16_t*, int16_t> boxes[] = {
      {&s.Prov_DDebts, us::bs::AllowDbtfulAccnt},     {&s.DefExp, us::bs::DefExp_CA},
      {&s.PrepaidPension, us::bs::PrepaidPension_CA}, {&s.OthDefDebit_CA, us::bs::OthDefDebit_CA},
      {&s.UnearnInc_CA, us::bs::UnearnInc_CA},        {&s.DefIncTax_CA, us::bs::DefIncTax_CA}};
  for (size_t i = 0; i < chkBox_.size(); ++i)
    chkBox_[i] =
        add_switch_box("chkBox_" + std::to_string(i), *boxes[i].first, grid_row_of(boxes[i].second), i == 5);
  grid().add_trailing_control(schedule_button(grid_row_of(us::bs::NetStock), "cmdStock", BalanceSchedule::Stock));
  QPushButton* pension = cmdPrepaidPen();
  pension->setObjectName("cmdPrepaidPen");
  pension->setAutoDefault(false);
  connect(pension, &QPushButton::clicked, this, [this] {
    Open_Pension_Schedule(0, *chkBox(2));
  });
  grid().add_trailing_control(pension);
  Load();
}

}  // namespace qv

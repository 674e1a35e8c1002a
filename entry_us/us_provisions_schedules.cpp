/*
 * Describes the two provisions schedules as data and hands each description to the
 * ProvisionsSchedule base when the form is constructed. A layout joins a section's lines and their
 * positions with the switch boxes and the row of the allocation button. Those boxes and buttons
 * are placed by each form's Row enum, while the grid's rows follow the section, so the two
 * numberings have to agree. The current liabilities form then adds a default button of its own,
 * placed by a cell of the grid the base has already built.
 */
#include "us_provisions_schedules.h"

#include <array>
#include <span>

#include <QLineEdit>
#include <QPushButton>

#include "section_grid_rows.h"
#include "us_balance_section.h"
#include "us_balance_sections.h"
#include "us_section_geometry.h"

namespace qv {
namespace {

using S = AdjustmentSwitches;

// The Row enums are written by hand. A line added to a section ahead of its total or its income
// tax moves that row, and the build stops here instead of putting boxes and the button beside the
// wrong lines.
static_assert(frmOthFund_US::kTOF == Section_Grid_Row(us::bs::kCurrentProvisions, us::bs::TotProv_CL) &&
              frmOthFund_US::kProvIncTax == Section_Grid_Row(us::bs::kCurrentProvisions, us::bs::AccruedIncTax_CL) &&
              frmProvision_US::kTotProv == Section_Grid_Row(us::bs::kOtherProvisions, us::bs::TotProv_NCL) &&
              frmProvision_US::kProvIncTax == Section_Grid_Row(us::bs::kOtherProvisions, us::bs::AccruedIncTax_NCL));

// The heading, the lines and, last, their total, each at its top (twips).
std::vector<GridRow> us_provisions_rows(SectionLines lines, std::span<const int> tops, uint32_t heading_colour) {
  std::vector<GridRow> rows = Schedule_Grid_Rows(lines, false, "Year", tops);
  rows[0].back_colour = heading_colour;
  return rows;
}

ProvisionsSchedule::Layout current_layout() {
  using F = frmOthFund_US;
  // Twelve tops serve the heading, ten lines and the total: the lines stand 315 twips apart, the
  // total 360 below the last. A box's place in the list is the index chkBox() takes.
  return {.object_name = "frmOthFund_US",
          .title = "CURRENT LIABILITIES - Provision",
          .lines = us::bs::kCurrentProvisions,
          .fed = us::bs::kCurrentLiabilities,
          .rows = us_provisions_rows(us::bs::kCurrentProvisions,
                                     std::array{90, 585, 900, 1215, 1530, 1845, 2160, 2475, 2790, 3105, 3420, 3780},
                                     kColourDarkBlue),
          .button_name = "cmdProvIncTax",
          .button_row = F::kProvIncTax,
          .button_tip = "Click to specify allocation in Value Balance Sheet",
          .boxes = {{"chkBox_0", &S::PostEmpBen_CL, F::kPostEmpBen},
                    {"chkBox_1", &S::Prov_Empl_CL, F::kProvEmplEnt},
                    {"chkBox_2", &S::Prov_Oth_CL, F::kOthProvs},
                    {"chkBox_3", &S::WarrantyProv, F::kWarrProv},
                    {"chkBox_4", &S::ProvCOSRet, F::kProvCostSaleRet},
                    {"chkBox_5", &S::AccruedCOPRet, F::kAccCPRS}},
          .disables_section = false,
          .first_column_left = kSectionFirstColumnLeft,
          .caption_width = kSectionCaptionWidth};
}

ProvisionsSchedule::Layout other_layout() {
  using F = frmProvision_US;
  return {.object_name = "frmProvision_US",
          .title = "PROVISIONS - Other Liabilities",
          .lines = us::bs::kOtherProvisions,
          .fed = us::bs::kOtherLiabilities,
          .rows = us_provisions_rows(us::bs::kOtherProvisions,
                                     std::array{90, 585, 945, 1305, 1665, 2025, 2385, 2745, 3150}, 0),
          .button_name = "Command2",
          .button_row = F::kProvIncTax,
          .button_tip = "",
          .boxes = {{"chkPostEmpBen", &S::PostEmpBen_NCL, F::kPostEmpBen},
                    {"chkProvEmpEnt", &S::Prov_Empl_NCL, F::kProvEmpEnt},
                    {"chkOthProv", &S::Prov_Oth_NCL, F::kOthProv}},
          .disables_section = false,
          .first_column_left = kSectionFirstColumnLeft,
          .caption_width = kSectionCaptionWidth};
}

}  // namespace

frmOthFund_US::frmOthFund_US(AppState& state, CurrentLiabilitiesParent& parent, QWidget* over)
    : ProvisionsSchedule(state, current_layout(), parent, over) {
  Bind_Help_Key(*this, state.company, 48);
  // The default button: Enter anywhere works every column out. It stands
  // under the first heading cell.
  YearColumnGrid& g = grid();
  // A child of the grid, so the heading cell's coordinates can be used for it unchanged.
  command1_ = new QPushButton("Command1", &g);
  command1_->setObjectName("Command1");
  // Without focus of its own, a click on it leaves the cursor in the cell being typed.
  command1_->setFocusPolicy(Qt::NoFocus);
  command1_->setDefault(true);
  const QLineEdit* year = g.cell(kYear, 0);
  command1_->setGeometry(year->x(), year->y(), twips_to_pixels(g, 195), twips_to_pixels(g, 195));
  // Beneath its siblings, so the heading cell is drawn over it; Enter still reaches it as the
  // dialog's default.
  command1_->lower();
  connect(command1_, &QPushButton::clicked, this, [this] { grid().press_default(); });
}

frmProvision_US::frmProvision_US(AppState& state, NonCurrentLiabilitiesParent& parent, QWidget* over)
    : ProvisionsSchedule(state, other_layout(), parent, over) {
  Bind_Help_Key(*this, state.company, 49);
}

}  // namespace qv

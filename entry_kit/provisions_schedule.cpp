/*
 * Describes the two provisions schedules as layout data and builds both through one class. The
 * constructor disables the section if the layout asks for it, sizes the grid, adds the button and
 * the switch boxes, loads the figures and only then places the button from the geometry of its
 * row. Closing goes through done, which releases the section before the base class finishes.
 */
#include "provisions_schedule.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "adjustment_commands.h"
#include "allocation_choice_dialog.h"
#include "aus_balance_sections.h"
#include "section_grid_rows.h"

namespace qv {
namespace {

using S = AdjustmentSwitches;
namespace ab = aus::bs;

ProvisionsSchedule::Layout current_layout() {
  // One top per grid row: the heading, five lines and the total. The lines are 315 apart, with 495
  // after the heading and before the total (1845 + 495 = 2340).
  static constexpr int kTops[] = {90, 585, 900, 1215, 1530, 1845, 2340};
  return {"frmOthFund",
          "CURRENT LIABILITIES - Provisions",
          aus::bs::kCurrentProvisions,
          aus::bs::kCurrentLiabilities,
          Schedule_Grid_Rows(aus::bs::kCurrentProvisions, true, "YEAR", kTops),
          "cmdProvIncTax",
          Section_Grid_Row(ab::kCurrentProvisions, ab::Prov_IncTax_CL),
          "Click to specify allocation in Value Balance Sheet",
          {{"chkOthProv", &S::Prov_Oth_CL, Section_Grid_Row(ab::kCurrentProvisions, ab::Prov_Oth_CL)},
           {"chkProvEmpEnt", &S::Prov_Empl_CL, Section_Grid_Row(ab::kCurrentProvisions, ab::Prov_Empl_CL)}}};
}

// The boxes are in the opposite order to the current schedule's, and frmProvision's accessors
// count on it: chkProvEmpEnt() is box(0) and chkOthProv() is box(1).
ProvisionsSchedule::Layout non_current_layout() {
  static constexpr int kTops[] = {90, 585, 945, 1305, 1665, 2025, 2520};
  return {"frmProvision",
          "NCL - Provisions",
          aus::bs::kNonCurrentProvisions,
          aus::bs::kNonCurrentLiabilities,
          Schedule_Grid_Rows(aus::bs::kNonCurrentProvisions, true, "Year", kTops),
          "Command2",
          Section_Grid_Row(ab::kNonCurrentProvisions, ab::Prov_IncTax_NCL),
          "",
          {{"chkProvEmpEnt", &S::Prov_Empl_NCL, Section_Grid_Row(ab::kNonCurrentProvisions, ab::Prov_Empl_NCL)},
           {"chkOthProv", &S::Prov_Oth_NCL, Section_Grid_Row(ab::kNonCurrentProvisions, ab::Prov_Oth_NCL)}}};
}

}  // namespace

ProvisionsSchedule::ProvisionsSchedule(AppState& state, Layout layout, SectionEnabling& section, QWidget* over)
    : SectionSchedule(state, layout.lines, layout.fed, std::move(layout.rows), CloseSequence::Plain, over) {
  if (layout.disables_section) {
    section_disabled_.emplace(section);
    // A window of its own stays usable over the section it disables.
    setEnabled(true);
  }
  setObjectName(layout.object_name);
  setWindowTitle(layout.title);
  YearColumnGrid& g = grid();
  if (layout.first_column_left > 0) g.set_first_column_left(layout.first_column_left);
  if (layout.caption_width > 0) g.set_caption_width(layout.caption_width);
  button_ = new QPushButton("...", &g);
  button_->setObjectName(layout.button_name);
  QFont f = button_->font();
  f.setBold(true);
  button_->setFont(f);
  if (*layout.button_tip) button_->setToolTip(layout.button_tip);
  button_->setAutoDefault(false);
  connect(button_, &QPushButton::clicked, this, [this] { Allocation_Click(); });
  g.add_trailing_control(button_);
  // b.value is a pointer to member, so each box is tied to its own switch inside this state's
  // engine.Switches.
  for (const Box& b : layout.boxes) boxes_.push_back(add_switch_box(b.name, state.engine.Switches.*(b.value), b.row));
  Load();
  // Between the row's label and its first cell.
  const QLineEdit* cell = g.cell(layout.button_row, 0);
  const int size = cell->height();
  // QRect::right() is the last pixel inside the caption, so + 2 leaves one pixel free: a caption
  // at 0 and 100 wide has right() 99, and the button starts at 101.
  button_->setGeometry(g.caption(layout.button_row)->geometry().right() + 2, cell->y(), size, size);
  button_->setEnabled(!is_true(Is_Adjustment_Locked(state.company)));
}

void ProvisionsSchedule::Allocation_Click() {
  // Set before the dialog is constructed, since the dialog is given this state.
  state().company.AllocType = 0;
  IncTaxStatus choice(state(), this);
  // The dialog lives on the stack: a shower set by set_allocation_shower must not keep the
  // reference after it returns.
  if (show_allocation_) {
    show_allocation_(choice);
  } else {
    choice.exec();
  }
}

void ProvisionsSchedule::done(int result) {
  // Does nothing when the layout left the section enabled, as the optional is then empty.
  section_disabled_.reset();
  SectionSchedule::done(result);
}

frmOthFund::frmOthFund(AppState& state, CurrentLiabilitiesParent& parent, QWidget* over)
    : ProvisionsSchedule(state, current_layout(), parent, over) {}

frmProvision::frmProvision(AppState& state, NonCurrentLiabilitiesParent& parent, QWidget* over)
    : ProvisionsSchedule(state, non_current_layout(), parent, over) {}

}  // namespace qv

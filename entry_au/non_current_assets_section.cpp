/*
 * Puts the non-current assets lines into a balance sheet section window with six schedule buttons
 * and two switch boxes. The constructor builds rows, buttons and boxes before it calls Load, and
 * each display of the section also sets the boxes from the engine's switches. A press on the
 * depreciation box changes the switches at once, while finish_close writes the tick back to
 * ProvDep, so tick and switch must agree before a close.
 */
#include "non_current_assets_section.h"

#include <QPushButton>

#include "adjustment_commands.h"
#include "aus_balance_sections.h"
#include "depreciation_box.h"

namespace qv {
namespace {

// Indexed by button number, in the same order as the fed lines in the constructor: button 3 stands
// on the Net_Receivables row and opens Receivables. Both lists must be reordered together.
constexpr BalanceSchedule kSchedules[] = {
    BalanceSchedule::Intangibles, BalanceSchedule::DeferredExpenditure, BalanceSchedule::Patents,
    BalanceSchedule::Receivables, BalanceSchedule::Investments,         BalanceSchedule::OtherNonCurrentAssets};

std::vector<GridRow> non_current_assets_rows() {
  static constexpr int kTops[] = {0,    360,  705,  1045, 1395, 1745, 2085, 2430, 2770,
                                  3120, 3465, 3810, 4150, 4500, 4840, 5195, 5530};
  std::vector<GridRow> rows = Placed_Section_Rows(aus::bs::kNonCurrentAssets, kTops);
  rows[0].caption = "YEAR";
  for (GridRow& row : rows) {
    if (row.kind == CellKind::Entry) row.key_form = KeyForm::B;
    // A schedule's net amount shows plain beside its button.
    if (row.caption_kind == CaptionKind::Button) row.bold = false;
  }
  // Net plant is not among the six button lines, so its bold is cleared by itself.
  rows[static_cast<size_t>(Section_Grid_Row(aus::bs::kNonCurrentAssets, aus::bs::NetPPE))].bold = false;
  return rows;
}

}  // namespace

frmY1NCA::frmY1NCA(AppState& state, BalanceSummaryParent& summary)
    : AusBalanceSheetSection(state, aus::bs::kNonCurrentAssets, non_current_assets_rows(), summary, "frmY1NCA",
                             "Non-Current Assets"),
      GridSectionParent(this) {
  const int16_t fed[] = {aus::bs::Net_Intang,      aus::bs::Net_DefExp, aus::bs::Net_Patents,
                         aus::bs::Net_Receivables, aus::bs::Net_Invst,  aus::bs::TONCA};
  for (int i = 0; i < 6; ++i) {
    QPushButton* b = grid().button(grid_row_of(fed[i]));
    b->setObjectName(QString("cmdBttn_%1").arg(i));
    b->setAutoDefault(false);
    // The index is captured by value, so each button keeps its own number after the loop has
    // ended.
    connect(b, &QPushButton::clicked, this, [this, i] { cmdBttn_Click(i); });
    cmdBttn_[static_cast<size_t>(i)] = b;
  }
  // The depreciation box decides its own tick and is kept apart from the
  // plain boxes.
  auto* provdep = new DecidingCheckBox(&grid());
  provdep->decide = [this] { chkProvDep_Press(); };
  provdep->setObjectName("chkProvDep");
  provdep->move(twips_to_pixels(grid(), 2160), twips_to_pixels(grid(), grid().row(grid_row_of(aus::bs::ProvDep)).top));
  grid().add_trailing_control(provdep);
  chkProvDep_ = provdep;
  chkConsIP_ = add_switch_box("chkConsIP", state.engine.Switches.ConsIP, grid_row_of(aus::bs::Cap_WIP));
  // Tab order after the boxes: the schedule buttons bottom up.
  for (int i = 5; i >= 0; --i) grid().add_trailing_control(cmdBttn(i));
  Load();
}

// Dereferences both box pointers, which have no value until the constructor sets them, so nothing
// may display the section before that.
void frmY1NCA::display() {
  AusBalanceSheetSection::display();
  Display_NCA_Status();
}

void frmY1NCA::Display_NCA_Status() {
  const AdjustmentSwitches& s = state().engine.Switches;
  const bool locked = is_true(Is_Adjustment_Locked(state().company));
  chkProvDep_->setChecked(s.ProvDep != 0);
  chkConsIP_->setChecked(s.ConsIP != 0);
  chkProvDep_->setEnabled(!locked && state().engine.Asset_Recs[1].RollOver == 0);
  chkConsIP_->setEnabled(!locked);
}

void frmY1NCA::cmdBttn_Click(int index) {
  if (index < 0 || index > 5) return;
  Open_Schedule(kSchedules[index]);
}

void frmY1NCA::chkProvDep_Press() {
  switch (Press_Depreciation_Box(state(), state().engine.Switches.ProvDep != 0)) {
    // Only this box needs unticking here; switching off leaves the ConsIP box as it stands.
    case DepreciationPress::SwitchedOff: chkProvDep_->setChecked(false); break;
    case DepreciationPress::SwitchedOn: {
      // The switch-on also turned the balance-sheet group on (ConsIP among
      // them): both boxes follow, so Close does not store the old tick back.
      const AdjustmentSwitches& s = state().engine.Switches;
      chkProvDep_->setChecked(s.ProvDep != 0);
      chkConsIP_->setChecked(s.ConsIP != 0);
      break;
    }
    case DepreciationPress::Kept: break;
  }
}

// A tick is stored as 1, so a switch that held -1 comes back as 1. ConsIP is not written here
// because its box was tied to its switch by add_switch_box.
void frmY1NCA::finish_close() { state().engine.Switches.ProvDep = chkProvDep_->isChecked() ? 1 : 0; }

}  // namespace qv

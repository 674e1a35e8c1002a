#include "us_other_assets_section.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "adjustment_commands.h"
#include "depreciation_box.h"
#include "us_balance_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr BalanceSchedule kSchedules[] = {
    BalanceSchedule::Intangibles, BalanceSchedule::DeferredExpenditure, BalanceSchedule::Patents,
    BalanceSchedule::Receivables, BalanceSchedule::Investments,         BalanceSchedule::OtherNonCurrentAssets};

std::vector<GridRow> us_other_assets_grid_rows() {
  std::vector<GridRow> rows = Section_Grid_Rows(us::bs::kOtherAssets, false);
  // As the screen is designed: the heading's caption in capitals, only the
  // total bold (the net's caption is made bold by the screen), and typed
  // keys mark nothing (the recomputation of the column does).
  rows[0].caption = "YEAR";
  for (size_t r = 1; r < rows.size(); ++r) {
    const SectionLine& line = us::bs::kOtherAssets[r - 1];
    if (line.kind == LineKind::Typed) rows[r].key_form = KeyForm::B;
    rows[r].bold = line.item == us::bs::TOA;
  }
  return rows;
}

}  // namespace

frmY1NCA_US::frmY1NCA_US(AppState& state, BalanceSummaryParent& summary)
    : UsBalanceSheetSection(state, us::bs::kOtherAssets, us_other_assets_grid_rows(), summary),
      GridSectionParent(this) {
  Design_Us_Section(*this, "frmY1NCA_US", "Other Assets", 47);
  for (int r : {grid_row_of(us::bs::NetPPE), grid_row_of(us::bs::TOA)}) {
    QFont f = grid().label(r)->font();
    f.setBold(true);
    grid().label(r)->setFont(f);
  }
  const int16_t fed_items[] = {us::bs::Net_Intang,  us::bs::Net_DefExp, us::bs::Net_Patents,   us::bs::Net_Receivables,
                               us::bs::Net_Invst, us::bs::TONCA,      us::bs::PrepaidRetCost};
  for (int i = 0; i < 7; ++i) {
    QPushButton* b = grid().button(grid_row_of(fed_items[i]));
    b->setObjectName(QString("cmdBttn_%1").arg(i));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, i] { cmdBttn_Click(i); });
    cmdBttn_[static_cast<size_t>(i)] = b;
  }
  AdjustmentSwitches& s = state.engine.Switches;
  chkBox_[0] = add_switch_box("chkBox_0", s.PrepaidPension, grid_row_of(us::bs::PrepaidRetCost));
  // The depreciation box decides its own tick and is kept apart from the
  // plain boxes.
  auto* provdep = new DecidingCheckBox(&grid());
  provdep->decide = [this] { chkProvDep_Press(); };
  provdep->setObjectName("chkBox_1");
  grid().add_trailing_control(provdep);
  chkBox_[1] = provdep;
  chkBox_[2] = add_switch_box("chkBox_2", s.ConsIP, grid_row_of(us::bs::Cap_WIP));
  chkBox_[3] = add_switch_box("chkBox_3", s.OthDefDebit_NCA, grid_row_of(us::bs::OthDefDebit_OA));
  chkBox_[4] = add_switch_box("chkBox_4", s.UnearnInc_NCA, grid_row_of(us::bs::UnearnInc_OA));
  for (QPushButton* b : cmdBttn_) grid().add_trailing_control(b);
  Load();
}

void frmY1NCA_US::display() {
  // The depreciation box on its row, beside the other boxes.
  chkBox_[1]->move(chkBox_[0]->x(), grid().cell(grid_row_of(us::bs::ProvDep), 0)->y());
  UsBalanceSheetSection::display();
  Display_NCA_Status();
}

void frmY1NCA_US::Display_NCA_Status() {
  const AdjustmentSwitches& s = state().engine.Switches;
  const int16_t* switches[] = {&s.PrepaidPension, &s.ProvDep, &s.ConsIP, &s.OthDefDebit_NCA, &s.UnearnInc_NCA};
  for (size_t i = 0; i < chkBox_.size(); ++i) chkBox_[i]->setChecked(*switches[i] != 0);
  const bool locked = is_true(Is_Adjustment_Locked(state().company));
  for (QCheckBox* b : chkBox_) b->setEnabled(!locked);
  chkBox_[1]->setEnabled(!locked && state().engine.Asset_Recs[1].RollOver == 0);
}

void frmY1NCA_US::cmdBttn_Click(int index) {
  if (index == 6) {
    Open_Pension_Schedule(1, *chkBox(0));
    return;
  }
  if (index < 0 || index > 5) return;
  Open_Schedule(kSchedules[index]);
  // The document worked out the other non-current assets' total and the
  // section's: the columns' totals count it with what is typed in them.
  if (index == 5) grid().Recompute_All_Columns();
}

void frmY1NCA_US::chkProvDep_Press() {
  switch (Press_Depreciation_Box(state(), state().engine.Switches.ProvDep != 0)) {
    case DepreciationPress::SwitchedOff: chkBox_[1]->setChecked(false); break;
    case DepreciationPress::SwitchedOn: {
      // The switch-on also turned the balance-sheet group on: every box
      // shows its switch, so Close does not store the old ticks back.
      Display_NCA_Status();
      chkBox_[1]->setChecked(true);
      break;
    }
    case DepreciationPress::Kept: break;
  }
  state().company.DataChanged = 1;
}

void frmY1NCA_US::finish_close() { state().engine.Switches.ProvDep = chkBox_[1]->isChecked() ? 1 : 0; }

}  // namespace qv

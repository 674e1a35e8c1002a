/*
 * Builds the modal sales and other-income schedule on the shared P&L schedule base: it lays out
 * the section's rows, ties them to the parent screen's edit and adds the heading and switch boxes
 * before loading.
 */
#include "sales_income_schedule.h"

#include <QLabel>

#include "statement_section_model.h"

namespace qv {

namespace {

// The heading and each line at its designed top (twips).
constexpr int kSalesIncomeTops[] = {90, 585, 1215, 1575, 1980, 2340, 2700, 3060, 3420, 3870, 4320};

}  // namespace

frmOthInc::frmOthInc(AppState& state, StatPLParent& parent)
    : AusPLSchedule(state, aus::pl::kSalesIncome,
                    Schedule_Grid_Rows(aus::pl::kSalesIncome, true, "YEAR", kSalesIncomeTops), parent.widget()) {
  // Comes before Load, so the section already works on the parent screen's open edit when the
  // figures are loaded.
  section_.share(parent.window_edit());
  setObjectName("frmOthInc");
  setWindowTitle("SALES & OTHER INCOME");
  auto* heading = new QLabel("OTHER INCOME", &grid());
  heading->setObjectName("lblOtherIncome");
  heading->move(twips_to_pixels(grid(), 45), twips_to_pixels(grid(), 930));
  AdjustmentSwitches& s = state.engine.Switches;
  add_switch_box("chkProfAsset", s.ProfAsset, kProfAsset);
  add_switch_box("chkFEGains", s.FEGains, kFEGains);
  add_switch_box("chkRevalIncr", s.RevalIncr, kRevalIncr);
  add_switch_box("chkOthInc", s.OthIncAdj, kOthIncAdj);
  add_switch_box("chkCapInc", s.CapInc, kCapInc);
  Load();
}

}  // namespace qv

#include "other_nca_schedule.h"

namespace qv {
namespace {

// The section's rows as designed: "YEAR", then each line at its top (twips).
std::vector<GridRow> other_nca_rows() {
  static constexpr int kOtherNcaTops[] = {135, 675, 1035, 1395, 1755, 2205};
  return Schedule_Grid_Rows(aus::bs::kOtherNonCurrentAssets, true, "YEAR", kOtherNcaTops);
}

}  // namespace

frmOthNCA::frmOthNCA(AppState& state, QWidget* over)
    : SectionSchedule(state, aus::bs::kOtherNonCurrentAssets, aus::bs::kNonCurrentAssets, other_nca_rows(),
                      CloseSequence::Plain, over) {
  setObjectName("frmOthNCA");
  setWindowTitle("Other Non Current Assets");
  chkUnInc_ = add_switch_box("chkUnInc", state.engine.Switches.UnearnInc_NCA, kUnearnInc);
  Load();
}

void frmOthNCA::Calc_OthNCA_Details(int col) {
  work_out_column(col);
  state().company.DataChanged = 1;
}

}  // namespace qv

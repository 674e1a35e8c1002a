#include "other_nca_schedule.h"

#include <iterator>

namespace qv {
namespace {

// The section's rows as designed: "YEAR", then each line at its top (twips).
std::vector<GridRow> other_nca_rows() {
  static constexpr int kOtherNcaTops[] = {675, 1035, 1395, 1755, 2205};
  static_assert(std::size(kOtherNcaTops) == std::size(aus::bs::kOtherNonCurrentAssets));
  std::vector<GridRow> rows = Section_Grid_Rows(aus::bs::kOtherNonCurrentAssets, true);
  rows[0].caption = "YEAR";
  rows[0].top = 135;
  for (size_t i = 0; i < std::size(kOtherNcaTops); ++i) rows[i + 1].top = kOtherNcaTops[i];
  return rows;
}

}  // namespace

frmOthNCA::frmOthNCA(AppState& state, const NonCurrentAssetsParent& /*section*/, QWidget* over)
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

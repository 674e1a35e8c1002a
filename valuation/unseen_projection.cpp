// The projection screen's OK and its work without the screen, for the runs
// of the Sensitivity and Target tabs.

#include "unseen_projection.h"

#include <algorithm>
#include <array>

#include "projection_calculations.h"
#include "refusal.h"
#include "valuation_shell.h"
#include "valuation_table.h"

namespace qv {

// TargetProjRun is a number and counts as active at any value but 0. SensWACCRun and
// ProjectPressed are not asked here.
bool Projection_Run_Active(const Valuation_Run_Flags& f) {
  return is_true(f.SensitivityRun) || is_true(f.CombinedPass) || is_true(f.TargetWACCRun) ||
         is_true(f.TargetActualRun) || f.TargetProjRun != 0;
}

void Press_Projection_OK(AppState& state, const ProjectionLinks& links, const std::function<bool()>& store,
                         const std::function<void()>& close) {
  EngineState& e = state.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  // Read once at the start, because the flags it rests on are lowered further down. A changed WACC
  // counts as a run for this one OK.
  const bool run = Projection_Run_Active(f) || is_true(e.WACCChanged);
  // A refusal leaves before any flag is lowered, so WACCChanged stays raised for the next OK.
  if ((run || state.company.DataChanged == 1) && !store()) return;  // nothing saved yet
  if (run) {
    Copy_Projection_Arr(state);
    e.WACCChanged = kFalse;
  }
  if (state.company.DataChanged == 1) Copy_Projection_Arr(state);
  // The revaluation follows the copy into SpecificProjArr and comes before share_price() is read
  // below, so the tabs receive the new price.
  links.cboEndDate_Click();
  links.set_UserAction(1);
  close();

  if (is_true(f.CombinedPass)) {
    links.set_NewSharePrice(links.share_price());
    links.show_tab(kSensitivityTab);
    // Lowering SensWACCRun along with the others keeps the last block of this function from
    // starting another combined pass.
    f.CombinedPass = kFalse;
    f.WACCChangeSet = kFalse;
    f.SensWACCRun = kFalse;
  } else if (is_true(f.TargetActualRun)) {
    // The base run only uses up its flag, and trials during a solve show no price; any other
    // actual run writes its price to the Target tab.
    if (is_true(f.TargetBaseRun))
      f.TargetBaseRun = kFalse;
    else if (!is_true(f.TargetSolving))
      links.set_TargetNewSharePrice(links.share_price());
  } else if (!is_true(f.TargetWACCRun)) {
    if (!is_true(f.ProjectPressed) && f.TargetProjRun == 0) {
      links.Update_Details();
      links.set_WACCInc(links.share_price());
    }
    f.ProjectPressed = kFalse;
  }

  if (is_true(f.SensWACCRun)) {
    // CombinedPass is raised before the projection is processed, so an OK pressed within that call
    // takes the combined branch above and does not come back in here.
    f.CombinedPass = kTrue;
    f.WACCChangeSet = kTrue;
    f.SensitivityRun = kFalse;
    links.Process_Specific_Projection();
    f.SensWACCRun = kFalse;
    links.Update_Details();
    links.set_NewSharePrice(links.share_price());
  }
}

// ---- Without the screen ----

namespace {

// The shown cells of an unseen projection screen: texts, as its grid would
// hold them.
class UnseenProjectionCells : public ProjectionCells {
 public:
  std::string text(int row, int col) const override { return cells_[index(row, col)]; }
  void set_text(int row, int col, const std::string& text) override { cells_[index(row, col)] = text; }

 private:
  // Cells lie row by row: with six shown periods, row 2 and column 3 give 2 * 6 + 3 = 15. Both
  // count from 0, and a column of kMostShown or more would fall into a later row.
  static size_t index(int row, int col) { return static_cast<size_t>(row * kMostShown + col); }
  std::array<std::string, projection_rows::kCount * kMostShown> cells_{};
};

}  // namespace

void Run_Unseen_Projection(AppState& state, const ProjectionLinks& links, int16_t DataType, int16_t StartYearInd,
                           bool confirm) {
  // Declared before calc, which works on these cells, so that it outlives it.
  UnseenProjectionCells cells;
  ProjectionCalculator calc(state, cells);
  // The opening.
  state.company.DataChanged = 0;
  calc.DataType = DataType;
  calc.StartYearInd = StartYearInd;
  Load_Projection_Arr(state);
  calc.Calc_Initial_Projection();
  // Ten projected years show as six columns, four as four.
  calc.NumShownColumns =
      static_cast<int16_t>(std::min<int>(state.engine.ProjectionSettings.numprojyears, kMostShown));
  calc.FirstShownProjPeriod = 1;
  // Without confirm the run ends with the projection worked out: no cells are shown, no OK is
  // pressed and the run flags stay.
  if (!confirm) return;
  // The layout: the first page's cells, then OK while a run is active.
  calc.Display_Projection_Cells();
  Valuation_Run_Flags& f = state.engine.RunFlags;
  if (!Projection_Run_Active(f)) return;
  // Store_Other_Data takes the shown cells, so they must be displayed first. The refusal names no
  // box, as there is no widget to mark.
  const auto store = [&calc] {
    if (calc.Refused_Other_Data()) {
      Refuse_Entry(nullptr, kRefusedNumberRule);
      return false;
    }
    calc.Store_Other_Data();
    return true;
  };
  Press_Projection_OK(state, links, store, [] {});
  // Lowered only after the OK, which reads it to see that a run is active, and also when the store
  // was refused.
  f.SensitivityRun = kFalse;
}

}  // namespace qv

/*
 * Resets asset state inside AppState and later derives each asset's adjustment switch from it.
 * Initialise_Asset_Records restores the records, their histories and the grid together, and
 * Set_Asset_Adjustment_Status then reads the Method and RollOver that the records hold at that
 * moment.
 */
#include "asset_records.h"

#include <string>

#include "text_compare.h"

namespace qv {

void Clear_History_Stack(HistoryArray& history) {
  for (int b = 1; b <= kHistoryEntries; ++b) history[b] = History_Entry{};
}

void Initialise_Asset_Records(AppState& state) {
  EngineState& e = state.engine;
  for (int n = 1; n <= kNumAssets; ++n) {
    Asset_Record& a = e.Asset_Recs[n];
    a.Cap_WO.fill(0);
    a.Cap_DepWB.fill(0);
    a.VBA_Dep.fill(0);
    a.Stat_Years_To_Dep.fill(0);
    a.VBA_Years_To_Dep.fill(0);
    a.Method = "NONE";
    a.Allocation = "FC";
    a.Stat_Percent_Dep = 0;
    a.VBA_Percent_Dep = 0;
    a.TOS = 0;
    a.RollOver = 0;
    a.ItemName = "ASSET " + std::to_string(n);
    a.AssetAdjOn = 1;
    Clear_History_Stack(a.History);
  }
  Initialise_Cap_WO_Arr(state);
}

void Initialise_Cap_WO_Arr(AppState& state) {
  Table& grid = state.engine.Cap_WO_Arr;
  for (int p = 1; p <= kPeriodCols; ++p) {
    for (int row = 1; row <= kCapWORows; ++row) {
      // Row 20 must be tested first: 20 is also a multiple of 4, so the next branch would blank
      // it.
      if (row == 20) grid(row, p) = Cell("========");
      else if (row % 4 == 0) grid(row, p) = Cell(" ");
      else grid(row, p) = Cell(int16_t{0});
    }
  }
}

void Set_Asset_Adjustment_Status(AppState& state) {
  EngineState& e = state.engine;
  // Any nonzero switch counts as on, so -1 gives status 0 just as 1 does.
  const int16_t status = e.Switches.DepExp_OC != 0 ? 0 : 1;
  for (Asset_Record& a : e.Asset_Recs)
    if (equals_ignoring_case(a.Method, "NONE") || a.RollOver == 0) a.AssetAdjOn = status;
}

}  // namespace qv

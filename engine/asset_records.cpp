#include "asset_records.h"

#include <string>

namespace qv {

void Clear_History_Stack(HistoryArray& history) { history.fill(History_Entry{}); }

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
  for (int p = 1; p <= kPeriodCols; ++p) {
    for (int row = 1; row <= kCapWORows; ++row) {
      Cell value(int16_t{0});
      if (row == 20) value = Cell("========");
      else if (row % 4 == 0) value = Cell(" ");
      e.Cap_WO_Arr(row, p) = value;
    }
  }
}

}  // namespace qv

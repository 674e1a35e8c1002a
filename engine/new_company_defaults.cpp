#include "new_company_defaults.h"

namespace qv {

void Set_New_Company_Defaults(AppState& state) {
  EngineState& e = state.engine;
  AdjustmentSwitches& s = e.Switches;
  // Code 0 puts pension and deferred compensation among the variable
  // expenses and discontinued operations and the cumulative effect of
  // accounting changes among the operating items.
  s.PrepaidAlloc_VBA = 2;
  s.EmpCompAlloc_VBA = 2;
  s.DiscontOperAlloc = 0;
  s.PenRetAlloc = 0;
  s.DefCompAlloc = 0;
  s.AccumEffAlloc = 0;
  s.PrepaidAlloc_Stat = 0;
  s.EmpCompAlloc_Stat = 0;
  s.ProvIncTax_OthFund = 1;
  s.TreasuryAlloc = 0;
  // Capitalised expenditure and the assets count as fixed costs.
  for (CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) r->Allocation = "FC";
  for (int n = 1; n <= kNumAssets; ++n) e.Asset_Recs[n].Allocation = "FC";
}

}  // namespace qv

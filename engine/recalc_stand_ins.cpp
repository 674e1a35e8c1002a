#include "recalc_stand_ins.h"

#include <utility>

#include "period_cells.h"

namespace qv {
namespace {

EngineStandInObserver& observer() {
  static EngineStandInObserver o;
  return o;
}

int32_t report(AppState& state, std::string_view procedure, std::vector<int> args = {}) {
  const EngineStandInObserver& o = observer();
  return o ? o(StandInCall{procedure, std::move(args)}, state) : 0;
}

}  // namespace

EngineStandInObserver set_engine_stand_in_observer(EngineStandInObserver o) {
  return std::exchange(observer(), std::move(o));
}


int32_t Calc_AT_Opening_CL_Provs(AppState& state, int16_t p) { return report(state, "Calc_AT_Opening_CL_Provs", {p}); }
int32_t Calc_AT_Opening_NCL_Provs(AppState& state, int16_t p) {
  return report(state, "Calc_AT_Opening_NCL_Provs", {p});
}
int32_t Calc_AT_Opening_Amort_Provs(AppState& state) { return report(state, "Calc_AT_Opening_Amort_Provs"); }
int32_t Calc_AT_Opening_Pension_Items(AppState& state, int16_t p) {
  return report(state, "Calc_AT_Opening_Pension_Items", {p});
}
int32_t Calc_Opening_Gains_Losses_US(AppState& state, int16_t p) {
  return report(state, "Calc_Opening_Gains_Losses_US", {p});
}
void Calc_Opening_WriteBacks(AppState& state, int32_t& total) { total = report(state, "Calc_Opening_WriteBacks"); }

void Calc_VBA_COGS_Adjustments(AppState& state, int16_t p) { report(state, "Calc_VBA_COGS_Adjustments", {p}); }
void Calc_AT_VarExp_Other_US(AppState& state, int16_t p) { report(state, "Calc_AT_VarExp_Other_US", {p}); }
void Calc_AT_PenRet_US(AppState& state, int16_t p) { report(state, "Calc_AT_PenRet_US", {p}); }
void Calc_AT_UnrealRealLoss_US(AppState& state, int16_t p) { report(state, "Calc_AT_UnrealRealLoss_US", {p}); }
void Calc_AT_DiscontOper_US(AppState& state, int16_t p) { report(state, "Calc_AT_DiscontOper_US", {p}); }
void Calc_AT_SHEquity_US(AppState& state, int16_t p) { report(state, "Calc_AT_SHEquity_US", {p}); }
int32_t Calc_AT_FixExp_Other(AppState& state, int16_t p) { return report(state, "Calc_AT_FixExp_Other", {p}); }

void Calc_VBA_Dep_Provision(AppState& state, int32_t& vba_provision, int32_t& stat_provision, int16_t p) {
  vba_provision = report(state, "Calc_VBA_Dep_Provision", {p});
  stat_provision = PeriodCells(state, p).S(uses_aus_rows(state.company) ? 71 : 66);
}
void Calc_AT_CurrAssets_US(AppState& state, int16_t p) { report(state, "Calc_AT_CurrAssets_US", {p}); }
void Calc_AT_PoolInt_ReOrg_US(AppState& state, int16_t p) { report(state, "Calc_AT_PoolInt_ReOrg_US", {p}); }
void Calc_AT_NetInvGain_US(AppState& state, int16_t p) { report(state, "Calc_AT_NetInvGain_US", {p}); }
int32_t Calc_AT_OthInvest_US(AppState& state, int16_t p) { return report(state, "Calc_AT_OthInvest_US", {p}); }
void Calc_Transfer_Pricing_BS(AppState& state, int16_t p) { report(state, "Calc_Transfer_Pricing_BS", {p}); }

void Calc_VBAPL_Sales_US(AppState& state, int16_t p) { report(state, "Calc_VBAPL_Sales_US", {p}); }
void Calc_VBAPL_OthInc_US(AppState& state, int16_t p) { report(state, "Calc_VBAPL_OthInc_US", {p}); }
int32_t Calc_VBAPL_COS_US(AppState& state, int16_t p) { return report(state, "Calc_VBAPL_COS_US", {p}); }
int32_t Calc_VBAPL_VarExp_US(AppState& state, int16_t p) { return report(state, "Calc_VBAPL_VarExp_US", {p}); }
int32_t Calc_VBAPL_FixExp_US(AppState& state, int16_t p) { return report(state, "Calc_VBAPL_FixExp_US", {p}); }
int32_t Calc_VBAPL_OthExp_US(AppState& state, int16_t p) { return report(state, "Calc_VBAPL_OthExp_US", {p}); }
void Calc_VBAPL_NonOpExp_US(AppState& state, int16_t p) { report(state, "Calc_VBAPL_NonOpExp_US", {p}); }
int32_t Calc_VBA_RetEarnings_US(AppState& state, int16_t p) { return report(state, "Calc_VBA_RetEarnings_US", {p}); }

void Clear_Valuation_Array(AppState& state, int16_t first_item, int16_t first_col, int16_t last_col,
                           VbBool reset) {
  report(state, "Clear_Valuation_Array", {first_item, first_col, last_col, reset});
}
void Load_Valuation_Details(AppState& state, int16_t n) { report(state, "Load_Valuation_Details", {n}); }
void Calc_Projected_Periods(AppState& state) { report(state, "Calc_Projected_Periods"); }
void Calc_Valuation_Results(AppState& state) { report(state, "Calc_Valuation_Results"); }

}  // namespace qv

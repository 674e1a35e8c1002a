#pragma once
// Steps of the recalculation chain whose own parts of the engine are not in
// this build yet. Each keeps the signature it will have and, for now, changes
// nothing and returns 0. A stand-in is removed from here when the step itself
// is built.
//
// Each stand-in reports its call (name and arguments) to the observer
// installed with set_engine_stand_in_observer; the observer may change the
// state, and its answer is what a stand-in with a result returns. Tests use it
// to see where in the chain a step runs and to feed amounts into the steps
// that are built.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "app_state.h"

namespace qv {

// Opening-period write-backs: each writes its period-1 trail rows and
// returns their sum.
int32_t Calc_AT_Opening_CL_Provs(AppState& state, int16_t p);
int32_t Calc_AT_Opening_NCL_Provs(AppState& state, int16_t p);
int32_t Calc_AT_Opening_Amort_Provs(AppState& state);
int32_t Calc_AT_Opening_Pension_Items(AppState& state, int16_t p);
int32_t Calc_Opening_Gains_Losses_US(AppState& state, int16_t p);
void Calc_Opening_WriteBacks(AppState& state, int32_t& total);

// Period steps of the trail.
void Calc_VBA_COGS_Adjustments(AppState& state, int16_t p);
void Calc_AT_VarExp_Other_US(AppState& state, int16_t p);
void Calc_AT_PenRet_US(AppState& state, int16_t p);
void Calc_AT_UnrealRealLoss_US(AppState& state, int16_t p);
void Calc_AT_DiscontOper_US(AppState& state, int16_t p);
void Calc_AT_SHEquity_US(AppState& state, int16_t p);
int32_t Calc_AT_FixExp_Other(AppState& state, int16_t p);

// Steps run by the property, plant and equipment and the balance-sheet steps.
// The depreciation provision's statutory amount is the period's statutory
// provision for depreciation (BSArr 71 / 66), as the step gives it; its
// value-based amount is the observer's answer.
void Calc_VBA_Dep_Provision(AppState& state, int32_t& vba_provision, int32_t& stat_provision, int16_t p);
void Calc_AT_CurrAssets_US(AppState& state, int16_t p);
void Calc_AT_PoolInt_ReOrg_US(AppState& state, int16_t p);
void Calc_AT_NetInvGain_US(AppState& state, int16_t p);
int32_t Calc_AT_OthInvest_US(AppState& state, int16_t p);
void Calc_Transfer_Pricing_BS(AppState& state, int16_t p);

// US detail schedules of the value-based P&L and the retained earnings of the
// value-based balance sheet.
void Calc_VBAPL_Sales_US(AppState& state, int16_t p);
void Calc_VBAPL_OthInc_US(AppState& state, int16_t p);
int32_t Calc_VBAPL_COS_US(AppState& state, int16_t p);
int32_t Calc_VBAPL_VarExp_US(AppState& state, int16_t p);
int32_t Calc_VBAPL_FixExp_US(AppState& state, int16_t p);
int32_t Calc_VBAPL_OthExp_US(AppState& state, int16_t p);
void Calc_VBAPL_NonOpExp_US(AppState& state, int16_t p);
int32_t Calc_VBA_RetEarnings_US(AppState& state, int16_t p);

// Valuation.
void Clear_Valuation_Array(AppState& state, int16_t first_item, int16_t first_col, int16_t last_col,
                           VbBool reset);
void Load_Valuation_Details(AppState& state, int16_t n);
void Calc_Projected_Periods(AppState& state);
void Calc_Valuation_Results(AppState& state);

struct StandInCall {
  std::string_view procedure;
  std::vector<int> args;  // the arguments in order (a Boolean as -1 or 0); none for an out-only argument
};
using EngineStandInObserver = std::function<int32_t(const StandInCall& call, AppState& state)>;

// Installs the observer (an empty one removes it); returns the previous one.
EngineStandInObserver set_engine_stand_in_observer(EngineStandInObserver observer);

}  // namespace qv

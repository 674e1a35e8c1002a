/*
 * Puts carried-forward amounts into effect and works out how value-based and statutory
 * depreciation differ per asset. The setters write only entries that are switched on, so
 * Clear_AccumCF_Adjustments has to run before them. Accumulate_Asset_Dep_Adjustments comes after
 * the setters and takes the periods in order from 1, because it keeps its running totals in
 * AccumCF_Calc between calls. Allocate_Asset_Dep_Adjustments keeps nothing and looks at one period
 * alone.
 */
#include "carried_forward_values.h"

#include <array>

#include "carried_forward.h"
#include "int16.h"
#include "number_format.h"
#include "text_compare.h"
#include "whole_half_even.h"

namespace qv {
namespace {

void set_adjustments(AppState& state, std::initializer_list<AccumCF_Group> groups) {
  EngineState& e = state.engine;
  for (int entry = 1; entry <= kAccumCFEntries; ++entry) {
    const AccumCF_Def& def = AccumCF_Entry_Def(entry);
    bool in_group = false;
    for (AccumCF_Group g : groups) in_group = in_group || def.group == g;
    if (!in_group) continue;
    AccumCF_Entry& item = e.AccumCF_Arr[entry];
    if (switch_ref(e, *def.sw) != 0) item.Adjustment = item.Amount;
  }
}

// The asset's value-based less statutory depreciation of the period, as a
// whole number.
int32_t depreciation_difference(const Asset_Record& a, int16_t period) {
  // The difference is rounded once, not each figure: 2.4 - 0.6 = 1.8 gives 2, where 2 - 1 would
  // give 1.
  return whole_half_even(a.VBA_Dep[period] - a.Cap_DepWB[period]);
}

void hand_out(const std::array<int32_t, kNumAssets + 1>& amounts, int32_t& asset1, int32_t& asset2,
              int32_t& asset3, int32_t& asset4, int32_t& asset5, int32_t& total) {
  asset1 = amounts[1];
  asset2 = amounts[2];
  asset3 = amounts[3];
  asset4 = amounts[4];
  asset5 = amounts[5];
  int32_t sum = 0;
  // The five asset outputs are already written when this sum overflows; total then keeps its old
  // value.
  for (int k = 1; k <= kNumAssets; ++k) sum = add32(sum, amounts[k]);
  total = sum;
}

}  // namespace

void Clear_AccumCF_Calc(AppState& state) { state.engine.AccumCF_Calc.fill(0); }

void Clear_AccumCF_Adjustments(AppState& state) {
  for (AccumCF_Entry& item : state.engine.AccumCF_Arr) item.Adjustment = 0;
}

void Set_AccumCF_OthInc_Adj(AppState& state) { set_adjustments(state, {AccumCF_Group::OtherIncome}); }
void Set_AccumCF_OthCost_Adj(AppState& state) { set_adjustments(state, {AccumCF_Group::OtherCosts}); }
void Set_AccumCF_ManAdj_Adj(AppState& state) { set_adjustments(state, {AccumCF_Group::Additional}); }
void Set_AccumCF_Capital_Adj(AppState& state) {
  set_adjustments(state, {AccumCF_Group::Capitalisation, AccumCF_Group::Assets});
}

void Accumulate_Asset_Dep_Adjustments(AppState& state, int32_t& asset1, int32_t& asset2, int32_t& asset3,
                                      int32_t& asset4, int32_t& asset5, int32_t& total, int16_t period) {
  EngineState& e = state.engine;
  std::array<int32_t, kNumAssets + 1> running{};
  for (int k = 1; k <= kNumAssets; ++k) {
    const Asset_Record& a = e.Asset_Recs[k];
    // A switched-off asset adds 0 but still takes part, so its carried-forward adjustment and
    // earlier total stay in the sum.
    const int32_t d = a.AssetAdjOn != 0 ? depreciation_difference(a, period) : 0;
    int32_t& item = e.AccumCF_Calc[20 + k];
    // The adjustment may hold a fraction, so period 1 rounds again: 40 + 12.5 = 52.5 gives 52.
    // Later periods add whole numbers only.
    item = period == 1 ? whole_half_even(d + e.AccumCF_Arr[18 + k].Adjustment) : add32(item, d);
    running[k] = item;
  }
  hand_out(running, asset1, asset2, asset3, asset4, asset5, total);
}

void Allocate_Asset_Dep_Adjustments(AppState& state, int32_t& asset1, int32_t& asset2, int32_t& asset3,
                                    int32_t& asset4, int32_t& asset5, int32_t& total, int16_t period,
                                    std::string_view target) {
  const EngineState& e = state.engine;
  std::array<int32_t, kNumAssets + 1> amounts{};
  for (int k = 1; k <= kNumAssets; ++k) {
    const Asset_Record& a = e.Asset_Recs[k];
    if (a.AssetAdjOn != 0 && equals_ignoring_case(a.Allocation, target))
      amounts[k] = depreciation_difference(a, period);
  }
  hand_out(amounts, asset1, asset2, asset3, asset4, asset5, total);
}

}  // namespace qv

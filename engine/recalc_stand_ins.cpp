#include "recalc_stand_ins.h"

#include <utility>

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

void Clear_Valuation_Array(AppState& state, int16_t first_item, int16_t first_col, int16_t last_col,
                           VbBool reset) {
  report(state, "Clear_Valuation_Array", {first_item, first_col, last_col, reset});
}
void Load_Valuation_Details(AppState& state, int16_t n) { report(state, "Load_Valuation_Details", {n}); }
void Calc_Projected_Periods(AppState& state) { report(state, "Calc_Projected_Periods"); }
void Calc_Valuation_Results(AppState& state) { report(state, "Calc_Valuation_Results"); }

}  // namespace qv

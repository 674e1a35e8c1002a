/*
 * Gives three valuation steps a body that only reports the step's name to one shared observer and
 * drops its answer.
 */
#include "recalc_stand_ins.h"

#include <utility>

namespace qv {
namespace {

// The local static is built on first use, so installing an observer does not depend on static
// initialisation order.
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

void Calc_Constant_Projection(AppState& state) { report(state, "Calc_Constant_Projection"); }
void Calc_Specific_Projection(AppState& state) { report(state, "Calc_Specific_Projection"); }
void Calc_Valuation_Results(AppState& state) { report(state, "Calc_Valuation_Results"); }

}  // namespace qv

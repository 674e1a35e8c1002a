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

// Valuation: the two projections of the projected columns, and the results.
void Calc_Constant_Projection(AppState& state);
void Calc_Specific_Projection(AppState& state);
void Calc_Valuation_Results(AppState& state);

struct StandInCall {
  std::string_view procedure;
  std::vector<int> args;  // the arguments in order (a Boolean as -1 or 0); none for an out-only argument
};
using EngineStandInObserver = std::function<int32_t(const StandInCall& call, AppState& state)>;

// Installs the observer (an empty one removes it); returns the previous one.
EngineStandInObserver set_engine_stand_in_observer(EngineStandInObserver observer);

}  // namespace qv

/*
 * Procedures that only report their name and the state to one shared observer, and do nothing
 * while none is installed.
 */
#include "stand_ins.h"

#include <utility>

namespace qv {

namespace {

// Made on first use, so it is ready however early it is called.
StandInObserver& observer() {
  static StandInObserver instance;
  return instance;
}

void report(std::string_view procedure, const AppState& state) {
  if (observer()) observer()(procedure, state);
}

}  // namespace

StandInObserver set_stand_in_observer(StandInObserver next) { return std::exchange(observer(), std::move(next)); }

void Display_Name_List(AppState& state) { report("Display_Name_List", state); }
void Display_Year_On_YearLists(AppState& state) { report("Display_Year_On_YearLists", state); }

}  // namespace qv

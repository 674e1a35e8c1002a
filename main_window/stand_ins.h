#pragma once
// Procedures that the layouts call but whose own parts of the program are not
// in this build yet. Each keeps the signature it will have and does only what
// its declaration says. A stand-in is removed from here when the procedure
// itself is built.
//
// Each stand-in reports its call to the observer installed with
// set_stand_in_observer, so a test can check where in a layout it runs and
// what the state holds at that moment.

#include <functional>
#include <string_view>

#include "app_state.h"

namespace qv {

// STAND-INs for the graph screen's lists.
void Display_Name_List(AppState& state);
void Display_Year_On_YearLists(AppState& state);

using StandInObserver = std::function<void(std::string_view procedure, const AppState& state)>;

// Installs the observer (an empty one removes it); returns the previous one.
StandInObserver set_stand_in_observer(StandInObserver observer);

}  // namespace qv

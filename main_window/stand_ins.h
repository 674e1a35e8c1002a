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
#include "main_window_view.h"
#include "quarvel_gen_func.h"

namespace qv {

// STAND-IN for the redisplay of the open screen after paging; it does
// nothing.
void Refresh_Current_Screen_Data(AppState& state);

// STAND-INs for the entry screens' stores of their shown columns, run before
// the page moves; they store nothing yet.
void StatPLFrm_Save_StatPL_Array(AppState& state);
void frmManAdj_Save_ManAdj_Details(AppState& state);
void frmManAdj_US_Save_ManAdj_Details(AppState& state);
void frmOpLeases_Save_OpLease_Details(AppState& state);

// STAND-INs for the graph screen's lists and its unload; the unload leaves
// GraphOption 0, so the screen opens again with two graphs.
void Display_Name_List(AppState& state);
void Display_Year_On_YearLists(AppState& state);
void Unload_Analysis_Screen(AppState& state);

using StandInObserver = std::function<void(std::string_view procedure, const AppState& state)>;

// Installs the observer (an empty one removes it); returns the previous one.
StandInObserver set_stand_in_observer(StandInObserver observer);

// Reports a stand-in's call to the observer; for stand-ins kept elsewhere.
void report_stand_in_call(std::string_view procedure, const AppState& state);

}  // namespace qv

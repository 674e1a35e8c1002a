#include "stand_ins.h"

#include "carried_forward_values.h"

#include <string>
#include <utility>

namespace qv {

namespace {

StandInObserver& observer() {
  static StandInObserver instance;
  return instance;
}

void report(std::string_view procedure, const AppState& state) {
  if (observer()) observer()(procedure, state);
}

}  // namespace

StandInObserver set_stand_in_observer(StandInObserver next) { return std::exchange(observer(), std::move(next)); }

void report_stand_in_call(std::string_view procedure, const AppState& state) { report(procedure, state); }

void Refresh_Current_Screen_Data(AppState& state) { report("Refresh_Current_Screen_Data", state); }

void StatPLFrm_Save_StatPL_Array(AppState& state) { report("StatPLFrm.Save_StatPL_Array", state); }
void frmManAdj_Save_ManAdj_Details(AppState& state) { report("frmManAdj.Save_ManAdj_Details", state); }
void frmManAdj_US_Save_ManAdj_Details(AppState& state) { report("frmManAdj_US.Save_ManAdj_Details", state); }
void frmOpLeases_Save_OpLease_Details(AppState& state) { report("frmOpLeases.Save_OpLease_Details", state); }

void Display_Name_List(AppState& state) { report("Display_Name_List", state); }
void Display_Year_On_YearLists(AppState& state) { report("Display_Year_On_YearLists", state); }
void Unload_Analysis_Screen(AppState& state) {
  report("Unload_Analysis_Screen", state);
  state.company.GraphOption = 0;
}

}  // namespace qv

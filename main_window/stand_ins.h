#pragma once
// Procedures that the layouts call but whose own parts of the program are not
// in this build yet. Each keeps the signature it will have and, for now, writes
// nothing: the caption loaders leave their items with the caption they have,
// the two resets leave the records as they are. Initialise_All_Arrays is the
// one exception, said at its declaration. A stand-in is removed from here
// when the procedure itself is built.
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

// Captions of the US value-based P&L detail: VBAPL_Labels items 32-116.
void Load_VBAPL_Other_Labels(AppState& state);

// Captions of the value-report blocks in ValRep_Labels (US items; from the
// capital block's closing capital on the Australian items are two higher).
void Load_ValRes_Nopat_Labels(AppState& state);    // NOPAT, items 1-33
void Load_ValRes_Capital_Labels(AppState& state);  // capital, 35-66 (Australian 35-68)
void Load_ValRes_CapChrg_Labels(AppState& state);  // capital charge, 71-81
void Load_ValRes_SVA_Labels(AppState& state);      // SVA, 83-91
void Load_ValRes_EcRoce_Labels(AppState& state);   // economic return on capital, 93-105
void Load_ValRes_Spread_Labels(AppState& state);   // capital spread, 107-115

// Captions of the adjustment-trail sections that come with the later
// adjustment screens (Australian items / US items):
void Load_AT_FixExp_Labels(AppState& state);    // fixed expenses, 38-67 / 40-81
void Load_AT_VarExp_Labels(AppState& state);    // variable expenses, US 30-38 only
void Load_AT_PPE_Prov_Labels(AppState& state);  // provision for depreciation, 198-212 / 527-541
void Load_AT_OthCAAdj_Labels(AppState& state);  // other current assets, 235-250 / 417-441
// Sections of the code "US" itself; they do not test the country.
void Load_AT_PenRet_Labels(AppState& state);    // pension and retirement costs, 83-111
void Load_AT_PoolInt_Labels(AppState& state);   // pooling of interest, 316-355

// STAND-IN for the main menu screen's Disable_Cmds: disables its nine buttons.
void Disable_Cmds(MainWindowView& view);

// STAND-INs for the year paging (the page move of an arrow) and the
// redisplay of the open screen; they do nothing yet.
void Change_Period_Page(AppState& state, MainWindowView& view, int16_t index);
void Refresh_Current_Screen_Data(AppState& state);

// STAND-INs for the entry screens' stores of their shown columns, run before
// the page moves; they store nothing yet.
void StatPLFrm_Save_StatPL_Array(AppState& state);
void frmStatPL_US_Save_StatPL_Array(AppState& state);
void frmChangeSHEqty_Save_ChangeSHEqty_Details(AppState& state);
void frmManAdj_Save_ManAdj_Details(AppState& state);
void frmManAdj_US_Save_ManAdj_Details(AppState& state);
void frmOpLeases_Save_OpLease_Details(AppState& state);

// STAND-INs for the graph screen's lists and its unload; the unload leaves
// GraphOption 0, so the screen opens again with two graphs.
void Display_Name_List(AppState& state);
void Display_Year_On_YearLists(AppState& state);
void Unload_Analysis_Screen(AppState& state);

// STAND-INs for the roll-over itself (asks "Shift Left this Company ?" and
// shifts every period table one period to the left) and for the statutory
// P&L screen's roll-forward of retained profit from a period; they do
// nothing yet.
void ShiftLeft_All_Details(AppState& state);
void StatPLFrm_Update_RetProf_Details(AppState& state, int16_t period);

// STAND-IN for the reconciliation of the switches with the locked set before
// a save: answers success.
bool Process_Adjustment_Details(AppState& state);

using StandInObserver = std::function<void(std::string_view procedure, const AppState& state)>;

// Installs the observer (an empty one removes it); returns the previous one.
StandInObserver set_stand_in_observer(StandInObserver observer);

}  // namespace qv

#pragma once
// What the data access and the label updates ask of the screens that may be
// open: redisplay row headings, rebuild a list, hide the progress bar. The
// main window installs an OpenScreens that reaches its screens; until then
// (and in tests that do not install one) every request does nothing. The
// callers decide by CurrScreenType whether the screen is the current one.

#include <string>

#include "app_state.h"

namespace qv {

class OpenScreens {
 public:
  virtual ~OpenScreens() = default;

  // The statutory P&L screen (CurrScreenType 1): the extraordinary-items
  // buttons take `caption` (AUS: cmdBttn 2 and 3; US: cmdBttn 5).
  virtual void Update_StatPL_Buttons(AppState& state, const std::string& caption);
  // frmAuditTrail.Display_Row_Headings (CurrScreenType 6).
  virtual void AuditTrail_Display_Row_Headings(AppState& state);
  // frmPLRep.Display_Row_Headings (CurrScreenType 7).
  virtual void PLRep_Display_Row_Headings(AppState& state);
  // frmAnalysis.Display_Name_List and frmAnalysis.Update_Details (CurrScreenType 13).
  virtual void Analysis_Display_Name_List(AppState& state);
  virtual void Analysis_Update_Details(AppState& state);
  // Hides the main window's ProgressBar1.
  virtual void Hide_Progress_Bar(AppState& state);
};

// Installs the screens (nullptr restores the default, which does nothing);
// returns the previous ones.
OpenScreens* set_open_screens(OpenScreens* screens);
OpenScreens& open_screens();

}  // namespace qv

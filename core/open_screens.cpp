/*
 * Routes screen requests to the one installed object, or to a shared instance with empty methods
 * while none is installed, so callers need no null check.
 */
#include "open_screens.h"

namespace qv {

void OpenScreens::Update_StatPL_Buttons(AppState&, const std::string&) {}
void OpenScreens::AuditTrail_Display_Row_Headings(AppState&) {}
void OpenScreens::PLRep_Display_Row_Headings(AppState&) {}
void OpenScreens::Analysis_Display_Name_List(AppState&) {}
void OpenScreens::Analysis_Update_Details(AppState&) {}
void OpenScreens::Hide_Progress_Bar(AppState&) {}

namespace {

OpenScreens& no_screens() {
  static OpenScreens instance;
  return instance;
}

// Not owned here: an installed object must be replaced before it is destroyed.
OpenScreens* current = nullptr;

}  // namespace

OpenScreens* set_open_screens(OpenScreens* screens) {
  OpenScreens* previous = current;
  current = screens;
  return previous;
}

OpenScreens& open_screens() { return current ? *current : no_screens(); }

}  // namespace qv

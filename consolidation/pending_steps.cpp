/*
 * Each step here only hands its own name and the program state to report_stand_in_call. The
 * database, window, company codes and slot stay unnamed because no body uses them, so these bodies
 * load no rows, add no amounts and do not advance the progress bar.
 */
#include "pending_steps.h"

#include "stand_ins.h"

namespace qv::consolidation {

void Load_Capital_Details(AppState& state, MainWindowView&, Database&, int32_t, int32_t, int16_t) {
  report_stand_in_call("Load_Capital_Details", state);
}
void Load_CapWO_Details(AppState& state, MainWindowView&, Database&, int32_t, int32_t, int16_t) {
  report_stand_in_call("Load_CapWO_Details", state);
}

void Consol_Cap_Details(AppState& state, Database&, int32_t, int32_t, int16_t) {
  report_stand_in_call("Consol_Cap_Details", state);
}
void Consol_Cap_History_Details(AppState& state, Database&, int32_t, int32_t, int32_t, int32_t) {
  report_stand_in_call("Consol_Cap_History_Details", state);
}
void Consol_CapWO_Details(AppState& state, Database&, int32_t, int32_t, int16_t) {
  report_stand_in_call("Consol_CapWO_Details", state);
}

void Initialise_History_Sum(AppState& state) { report_stand_in_call("Initialise_History_Sum", state); }

}  // namespace qv::consolidation

#include "pending_steps.h"

#include "stand_ins.h"

namespace qv::consolidation {

void Clear_Allocation_Flags(AppState& state) { report_stand_in_call("Clear_Allocation_Flags", state); }
void Load_Allocation_Flags(AppState& state, MainWindowView&, Database&, int32_t, int32_t, int16_t Row) {
  report_stand_in_call(Row == 1 ? "Load_Allocation_Flags(1)" : "Load_Allocation_Flags(2)", state);
}
VbBool isAllocationConsistent(AppState& state, const std::string&) {
  report_stand_in_call("isAllocationConsistent", state);
  return kTrue;
}
void Restore_Base_Allocations(AppState& state) { report_stand_in_call("Restore_Base_Allocations", state); }

void Load_Capital_Details(AppState& state, MainWindowView&, Database&, int32_t, int32_t, int16_t) {
  report_stand_in_call("Load_Capital_Details", state);
}
void Load_CapWO_Details(AppState& state, MainWindowView&, Database&, int32_t, int32_t, int16_t) {
  report_stand_in_call("Load_CapWO_Details", state);
}
void Load_AccumCF_Details(AppState& state, MainWindowView&, Database&, int32_t, int32_t) {
  report_stand_in_call("Load_AccumCF_Details", state);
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
void Consol_AccumCF_Details(AppState& state, Database&, int32_t, int32_t, VbBool&) {
  report_stand_in_call("Consol_AccumCF_Details", state);
}

void Initialise_History_Sum(AppState& state) { report_stand_in_call("Initialise_History_Sum", state); }

}  // namespace qv::consolidation

#include "report_screens.h"

#include "audit_trail_report.h"
#include "value_report.h"
#include "vba_bs_report.h"
#include "vba_pl_report.h"

namespace qv {

void Register_Report_Screens(ScreenRegistry& registry) {
  registry.add({6, ScreenLayout::Both, "frmAuditTrail",
                [](AppState& state) -> ChildScreen* { return new frmAuditTrail(state); }});
  registry.add({7, ScreenLayout::Both, "frmPLRep", [](AppState& state) -> ChildScreen* { return new frmPLRep(state); }});
  registry.add({8, ScreenLayout::Both, "frmBSRep", [](AppState& state) -> ChildScreen* { return new frmBSRep(state); }});
  registry.add({9, ScreenLayout::Both, "frmValueReport",
                [](AppState& state) -> ChildScreen* { return new frmValueReport(state); }});
}

}  // namespace qv

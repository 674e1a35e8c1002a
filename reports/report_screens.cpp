/*
 * Ties each report's screen code to a factory, so a screen is built when its factory is called and
 * not at registration.
 */
#include "report_screens.h"

#include "audit_trail_report.h"
#include "value_report.h"
#include "vba_bs_report.h"
#include "vba_pl_report.h"

namespace qv {

void Register_Report_Screens(ScreenRegistry& registry) {
  // The factory returns a bare pointer to a screen without a parent, so whoever calls it must take
  // ownership.
  registry.add({ScreenCode::AuditTrail, ScreenLayout::Both, "frmAuditTrail",
                [](AppState& state) -> ChildScreen* { return new frmAuditTrail(state); }});
  registry.add({ScreenCode::PLRep, ScreenLayout::Both, "frmPLRep",
                [](AppState& state) -> ChildScreen* { return new frmPLRep(state); }});
  registry.add({ScreenCode::BSRep, ScreenLayout::Both, "frmBSRep",
                [](AppState& state) -> ChildScreen* { return new frmBSRep(state); }});
  registry.add({ScreenCode::ValueReport, ScreenLayout::Both, "frmValueReport",
                [](AppState& state) -> ChildScreen* { return new frmValueReport(state); }});
}

}  // namespace qv

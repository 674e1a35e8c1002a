// The screen's handlers that run a tab's own: the ones other code and the
// tests call on the screen, and the virtual ones through which the tabs
// run each other's handlers (so tests can watch them).

#include "graph_tab.h"
#include "print_tab.h"
#include "projection_tab.h"
#include "settings_tab.h"
#include "valuation_screen.h"

namespace qv {

// ---- Settings ----

void frmValHist::Display_Years_On_StartDate_List() { settings_->Display_Years_On_StartDate_List(); }
// Start-up fills this list twice: in Initialise_Valuation_Screen once EndYearInd is set, and again
// in Form_Load after the report data is loaded.
void frmValHist::Display_Years_On_EndDate_List() { settings_->Display_Years_On_EndDate_List(); }
void frmValHist::cboStartDate_Click() { settings_->cboStartDate_Click(); }
// Form_Load calls this directly, just before it marks the screen loaded, so the handler runs even
// if the chosen end date never changed.
void frmValHist::cboEndDate_Click() { settings_->cboEndDate_Click(); }
// SSTab1_Click also runs this when the report tab comes up with free cash flow chosen.
void frmValHist::cboSWCMethod_Click() { settings_->cboSWCMethod_Click(); }
void frmValHist::optReportType_LostFocus(int index) { settings_->optReportType_LostFocus(index); }
// Start-up runs this after Load_End_Value_Choices and before Load_End_Values.
void frmValHist::Display_End_Values() { settings_->Display_End_Values(); }
void frmValHist::optPerpetuity_Click(int index) { settings_->optPerpetuity_Click(index); }
void frmValHist::chkOverwriteWACC_Click() { settings_->chkOverwriteWACC_Click(); }
// KeyAscii is the caller's own variable, not a copy, so a change made to it here reaches the
// caller.
void frmValHist::txtGrowth_KeyPress(int16_t& KeyAscii) { settings_->txtGrowth_KeyPress(KeyAscii); }

// ---- Graph ----

void frmValHist::Update_Graph() { graph_->Update_Graph(); }
// Virtual in ValuationShell, so a subclass can step in: RecordingValHist records the call and the
// graph tab's handler is not reached.
void frmValHist::cboGraphType_Click() { graph_->cboGraphType_Click(); }
void frmValHist::cboGraphStyle_Click() { graph_->cboGraphStyle_Click(); }
// The results come back through Y_Max and Y_Min.
void frmValHist::Get_Graph_Range(int RowNum, double& Y_Max, double& Y_Min) const {
  graph_->Get_Graph_Range(RowNum, Y_Max, Y_Min);
}

// ---- Print ----

void frmValHist::Print_Valuation_Data() { print_->Print_Valuation_Data(); }

// ---- Projection ----

void frmValHist::optProjection_Click(int index) { projection_->optProjection_Click(index); }
void frmValHist::cmdProject_Click() { projection_->cmdProject_Click(); }
void frmValHist::Process_Constant_Projection() { projection_->Process_Constant_Projection(); }
void frmValHist::Process_Specific_Projection() { projection_->Process_Specific_Projection(); }

// ---- Sensitivity ----

void frmValHist::txtNumberOfYears_KeyPress(int16_t& KeyAscii) { sensitivity_->txtNumberOfYears_KeyPress(KeyAscii); }
void frmValHist::Sensitivity_Change_KeyPress(SensBox box, int16_t& KeyAscii) {
  sensitivity_->Sensitivity_Change_KeyPress(box, KeyAscii);
}

// ---- Target ----

void frmValHist::Load_Projection_Table(int32_t CCode) { target_->Load_Projection_Table(CCode); }
// A key goes from the tab to the shell and back here to the tab's own handler, which lets an
// override catch it on the way.
void frmValHist::txtTargetNumberOfYears_KeyPress(int16_t& KeyAscii) {
  target_->txtTargetNumberOfYears_KeyPress(KeyAscii);
}
void frmValHist::txtTargetedPrice_KeyPress(int16_t& KeyAscii) { target_->txtTargetedPrice_KeyPress(KeyAscii); }
void frmValHist::Revalue_Constant_Projection() { target_->Revalue_Constant_Projection(); }
void frmValHist::Clear_Target_Boxes() { target_->Clear_Target_Boxes(); }

}  // namespace qv

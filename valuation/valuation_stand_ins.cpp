// STAND-INs for the valuation screen's handlers that belong to the graphs
// and the end values. Each keeps the signature the screen calls and does nothing yet; a
// handler moves out of this file when its part is built.

#include "valuation_screen.h"

namespace qv {

// Graphs: the graph controls keep what they show.
void frmValHist::Update_Graph() {}
void frmValHist::cboGraphType_Click() {}
void frmValHist::cboGraphStyle_Click() {}

// End values and the perpetuity WACC: the boxes keep their texts.
void frmValHist::Display_End_Values() {}
void frmValHist::optPerpetuity_Click(int) {}
void frmValHist::chkOverwriteWACC_Click() {}
void frmValHist::txtGrowth_KeyPress(int16_t&) {}

}  // namespace qv

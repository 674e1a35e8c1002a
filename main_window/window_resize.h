#pragma once
// What the main window derives from its own size for every entry screen
// loaded afterwards: the gap between two year columns and the two growth
// percentages against the design size.

#include <cstdint>

#include "company_state.h"

namespace qv {

// After the window was resized to `width` x `height` twips: the library's
// Get_New_Dimension with the base gap 75 sets Percent_Increase_W and
// Percent_Increase_H; New_TextBox_Gap := two thirds of the widened gap, to
// the nearest whole number (half to even), 50 at the design width;
// ResizeForms := True.
void Main_Window_Resized(CompanyState& company, int32_t width, int32_t height);

// Pixels to twips at `dpi` logical dots per inch (1440 twips an inch).
int32_t Pixels_To_Twips(int pixels, double dpi);

}  // namespace qv

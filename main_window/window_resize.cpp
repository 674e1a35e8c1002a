/*
 * Derives a text box gap from the new window size, stores it in the company state and flags the
 * forms for resizing; a separate helper converts pixels to twips.
 */
#include "window_resize.h"

#include <cmath>

#include "int16.h"
#include "number_format.h"
#include "quarvel_gen_func.h"

namespace qv {

namespace {
constexpr float kBaseGap = 75;
constexpr int kTwipsPerInch = 1440;
}  // namespace

void Main_Window_Resized(CompanyState& company, int32_t width, int32_t height) {
  float widened = 0;
  QuarvelGenFunc().Get_New_Dimension(width, height, kBaseGap, company.Percent_Increase_W, company.Percent_Increase_H,
                                     widened);
  // Keeps two thirds of the widened gap, so 75 gives 50.
  company.New_TextBox_Gap = to_int16_checked(static_cast<long long>(round_half_even(widened * 2.0 / 3.0)));
  company.ResizeForms = kTrue;
}

int32_t Pixels_To_Twips(int pixels, double dpi) {
  // A zero or negative dpi falls back to 96, where 10 pixels become 150 twips.
  return static_cast<int32_t>(std::lround(pixels * static_cast<double>(kTwipsPerInch) / (dpi > 0 ? dpi : 96.0)));
}

}  // namespace qv

/*
 * Checks the gap between year columns, the growth fraction and the pixel conversion against fixed
 * cases.
 */
#include "window_resize.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(WindowResize, GapFollowsTheWidth) {
  const struct {
    int32_t width;
    int16_t gap;
  } cases[] = {{9600, 50}, {12000, 51}, {19200, 52}, {4800, 49}};
  for (const auto& c : cases) {
    CompanyState company;
    Main_Window_Resized(company, c.width, 7095);
    EXPECT_EQ(company.New_TextBox_Gap, c.gap) << c.width;
    // The growth is a signed fraction: 4800 gives -0.5 and 19200 gives 1.0.
    EXPECT_FLOAT_EQ(company.Percent_Increase_W, (c.width - 9600) / 9600.0f);
    EXPECT_EQ(company.ResizeForms, kTrue);
  }
  // 640 * 1440 / 96 = 9600 twips, and at 120 dots per inch 7680.
  EXPECT_EQ(Pixels_To_Twips(640, 96), 9600);
  EXPECT_EQ(Pixels_To_Twips(640, 120), 7680);
}

}  // namespace
}  // namespace qv

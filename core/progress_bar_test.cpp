#include "progress_bar.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// The values shown after each step, -1 once the bar is hidden.
std::vector<int> run(int16_t total, const std::vector<float>& steps, VbBool scaled = kFalse) {
  CompanyState c;
  c.ProgressTotal = total;
  RecordingMainWindowView view;
  Reset_Progress_Bar(c, view);
  EXPECT_TRUE(view.progress_bar_visible);
  EXPECT_EQ(view.progress_value, 0);
  std::vector<int> shown;
  for (float step : steps) {
    Advance_Progress_Bar(c, view, step, scaled);
    shown.push_back(view.progress_bar_visible ? view.progress_value : -1);
  }
  return shown;
}

TEST(ProgressBar, ShowsTheWholePercentageAndHidesAtTheTotal) {
  EXPECT_EQ(run(7, std::vector<float>(7, 1.0f)), (std::vector<int>{14, 28, 42, 57, 71, 85, -1}));
  EXPECT_EQ(run(100, {25, 25, 25, 25}), (std::vector<int>{25, 50, 75, -1}));
  EXPECT_EQ(run(10, {3, 20}), (std::vector<int>{30, -1}));
}

TEST(ProgressBar, ScaledStepsArePercentOfTheTotal) {
  EXPECT_EQ(run(8, {50, 25, 25}, kTrue), (std::vector<int>{50, 75, -1}));
}

TEST(ProgressBar, NoTotalHidesTheBar) {
  EXPECT_EQ(run(0, {1}), (std::vector<int>{-1}));
  EXPECT_EQ(run(-3, {1}), (std::vector<int>{-1}));
}

TEST(ProgressBar, ResetStartsAgainFromNothing) {
  CompanyState c;
  c.ProgressTotal = 4;
  RecordingMainWindowView view;
  Reset_Progress_Bar(c, view);
  Advance_Progress_Bar(c, view, 3, kFalse);
  Reset_Progress_Bar(c, view);
  Advance_Progress_Bar(c, view, 1, kFalse);
  EXPECT_EQ(view.progress_value, 25);
  EXPECT_TRUE(view.progress_bar_visible);
}

}  // namespace
}  // namespace qv

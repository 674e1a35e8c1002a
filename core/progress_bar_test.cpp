#include "progress_bar.h"

#include <gtest/gtest.h>

#include <thread>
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

// The paced view passes a value on when the bar is being shown, when it
// goes back (a reset), or 50 ms after the last one it passed on; the steps
// between still count.
TEST(ProgressBar, PacedViewRepaintsAtMostEveryFiftyMilliseconds) {
  struct CountingView : RecordingMainWindowView {
    std::vector<int> values;
    void set_progress_value(int value) override {
      values.push_back(value);
      RecordingMainWindowView::set_progress_value(value);
    }
  } view;
  PacedProgressView paced(view);
  CompanyState c;
  c.ProgressTotal = 1000;
  Reset_Progress_Bar(c, paced);
  for (int i = 0; i < 100; ++i) Advance_Progress_Bar(c, paced, 1, kFalse);
  EXPECT_FLOAT_EQ(c.ProgressValue, 100);
  EXPECT_TRUE(view.progress_bar_visible);
  ASSERT_FALSE(view.values.empty());
  EXPECT_EQ(view.values.front(), 0);
  EXPECT_LT(view.values.size(), 10u) << "a hundred quick steps, a few repaints";
  // A reset shows 0 at once; after 50 ms the next step is shown.
  Reset_Progress_Bar(c, paced);
  EXPECT_EQ(view.progress_value, 0);
  std::this_thread::sleep_for(PacedProgressView::kPace);
  Advance_Progress_Bar(c, paced, 500, kFalse);
  EXPECT_EQ(view.progress_value, 50);
  // Hiding always reaches the bar.
  Advance_Progress_Bar(c, paced, 500, kFalse);
  EXPECT_FALSE(view.progress_bar_visible);
}

}  // namespace
}  // namespace qv

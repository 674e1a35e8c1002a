#include "progress_bar.h"

#include <cmath>

namespace qv {

void Reset_Progress_Bar(CompanyState& company, MainWindowView& view) {
  company.ProgressValue = 0;
  view.set_progress_value(0);
  view.set_progress_bar_visible(true);
}

void Advance_Progress_Bar(CompanyState& company, MainWindowView& view, float step, VbBool scaled) {
  const float total = company.ProgressTotal;
  if (total <= 0) {
    // No total to measure against: nothing sensible to show.
    view.set_progress_bar_visible(false);
    return;
  }
  if (is_true(scaled)) step = step * total / 100.0f;
  company.ProgressValue += step;
  if (company.ProgressValue >= total) {
    view.set_progress_bar_visible(false);
    return;
  }
  view.set_progress_value(static_cast<int>(std::trunc(company.ProgressValue / total * 100.0f)));
}

void PacedProgressView::set_progress_value(int value) {
  const auto now = std::chrono::steady_clock::now();
  // A bar being shown, or set back (a reset), takes the value at once.
  if (shown_ && value >= last_value_ && now - last_ < kPace) return;
  last_ = now;
  last_value_ = value;
  view_.set_progress_value(value);
}

void PacedProgressView::set_progress_bar_visible(bool visible) {
  shown_ = visible;
  view_.set_progress_bar_visible(visible);
}

}  // namespace qv

#pragma once
// The progress bar of the main window's status panel. A long operation sets
// ProgressTotal, calls Reset_Progress_Bar and then Advance_Progress_Bar with
// its steps; the bar shows the percentage done and hides itself when the
// steps reach the total.

#include <chrono>

#include "company_state.h"
#include "main_window_view.h"

namespace qv {

// ProgressValue := 0; the bar at 0 and shown.
void Reset_Progress_Bar(CompanyState& company, MainWindowView& view);

// Adds the step (with `scaled` true, a step in percent of ProgressTotal) to
// ProgressValue. While it is below ProgressTotal the bar shows the whole
// percentage reached, repainted at once; from the total on, the bar is
// hidden. A ProgressTotal of 0 or less hides the bar.
void Advance_Progress_Bar(CompanyState& company, MainWindowView& view, float step, VbBool scaled);

// The main window's controls with the progress bar repainted at most every
// 50 ms: a value reaches the bar when it is hidden, when it is lower than the
// one shown (a reset) or when 50 ms have passed since the last one it showed;
// the values between are skipped (ProgressValue still counts every step). Everything else passes
// straight on. For work that advances the bar many times a second.
class PacedProgressView : public MainWindowView {
 public:
  static constexpr std::chrono::milliseconds kPace{50};
  explicit PacedProgressView(MainWindowView& view) : view_(view) {}

  void set_progress_value(int value) override;
  void set_progress_bar_visible(bool visible) override;
  void set_company_caption(const std::string& caption) override { view_.set_company_caption(caption); }
  void set_arrow_enabled(int index, bool enabled) override { view_.set_arrow_enabled(index, enabled); }
  void set_toolbar_button_enabled(int position, bool enabled) override {
    view_.set_toolbar_button_enabled(position, enabled);
  }
  void set_menu_item_enabled(MainMenu menu, int index, bool enabled) override {
    view_.set_menu_item_enabled(menu, index, enabled);
  }
  void set_menu_item_checked(MainMenu menu, int index, bool checked) override {
    view_.set_menu_item_checked(menu, index, checked);
  }
  void set_page_text(const std::string& text) override { view_.set_page_text(text); }
  void maximise() override { view_.maximise(); }
  void show_main_menu() override { view_.show_main_menu(); }
  void set_main_menu_button_enabled(int index, bool enabled) override {
    view_.set_main_menu_button_enabled(index, enabled);
  }
  void set_main_menu_commands_enabled(bool enabled) override { view_.set_main_menu_commands_enabled(enabled); }
  void set_main_menu_year_end(const std::string& text) override { view_.set_main_menu_year_end(text); }

 private:
  MainWindowView& view_;
  bool shown_ = false;  // as far as this view has shown or hidden the bar
  int last_value_ = 0;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace qv

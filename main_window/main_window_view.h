#pragma once
// The controls of the main window that the program's state procedures set:
// the company panel, the four period arrows and the progress bar. The main
// window implements it over its widgets; RecordingMainWindowView stands in
// for it where no window exists.

#include <array>
#include <string>
#include <vector>

namespace qv {

class MainWindowView {
 public:
  virtual ~MainWindowView() = default;
  // The caption of the company panel CurrCom.
  virtual void set_company_caption(const std::string& caption) = 0;
  // Enables or disables period arrow bttnArrow(index), index 0 to 3.
  virtual void set_arrow_enabled(int index, bool enabled) = 0;
  // Shows or hides ProgressBar1.
  virtual void set_progress_bar_visible(bool visible) = 0;
};

// Keeps what was set, and every call in order as text such as
// "bttnArrow(2).Enabled = False".
class RecordingMainWindowView : public MainWindowView {
 public:
  std::string company_caption;
  std::array<bool, 4> arrows_enabled{};
  bool progress_bar_visible = false;
  std::vector<std::string> calls;

  void set_company_caption(const std::string& caption) override {
    company_caption = caption;
    calls.push_back("CurrCom.Caption = \"" + caption + "\"");
  }
  void set_arrow_enabled(int index, bool enabled) override {
    arrows_enabled.at(static_cast<size_t>(index)) = enabled;
    calls.push_back("bttnArrow(" + std::to_string(index) + ").Enabled = " + (enabled ? "True" : "False"));
  }
  void set_progress_bar_visible(bool visible) override {
    progress_bar_visible = visible;
    calls.push_back(std::string("ProgressBar1.Visible = ") + (visible ? "True" : "False"));
  }
};

}  // namespace qv

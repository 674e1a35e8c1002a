/*
 * Appends the name of a request to a calls list, so that a test can compare what was asked, and in
 * what order, with what it expects. The host owns the window and the screen it hands out. Host and
 * screen keep separate lists, so the order between a host call and a screen call cannot be read
 * from them.
 */
#pragma once
// For the adjustment tests: a main window stand-in that records what the
// commands and dialogs ask of it, and an open screen that records what is
// done to its switch boxes.

#include <string>
#include <vector>

#include "adjustment_host.h"

namespace qv::testing {

class RecordingScreen : public ChildScreen {
 public:
  std::vector<std::string> calls;
  bool boxes_enabled = true;

  QWidget* widget() override { return nullptr; }
  void display_switch_boxes(AppState&) override { calls.emplace_back("Display_Switch_Boxes"); }
  void enable_switch_boxes(bool enabled) override {
    boxes_enabled = enabled;
    calls.emplace_back(enabled ? "Enable" : "Disable");
  }
  void redisplay_after_dialog(AppState&) override { calls.emplace_back("Redisplay"); }
};

class RecordingHost : public AdjustmentHost {
 public:
  RecordingMainWindowView window;
  RecordingScreen screen;
  bool refuse = false;   // the navigation guard's answer
  bool has_screen = true;
  std::vector<std::string> calls;
  int recalculations = 0;
  AppState* state = nullptr;  // for Add_Last_Period

  MainWindowView& view() override { return window; }
  bool TotalNotBalanced() override {
    calls.emplace_back("TotalNotBalanced");
    return refuse;
  }
  void Save_Current_Display_Data() override { calls.emplace_back("Save_Current_Display_Data"); }
  // The argument is part of the entry: a call with 3 is recorded as "Update_On_Screen_CheckBoxes
  // 3", so a test has to compare the whole string.
  void Update_On_Screen_CheckBoxes(int16_t adjust) override {
    calls.push_back("Update_On_Screen_CheckBoxes " + std::to_string(adjust));
  }
  void Update_All_Adjustment() override { calls.emplace_back("Update_All_Adjustment"); }
  void Process_And_Display_Screen(ScreenCode code) override {
    calls.push_back("Process_And_Display_Screen " + std::to_string(screen_number(code)));
  }
  // Raises NumYrs only when a test has set state, so that code reading the count afterwards sees
  // the added period. Delete_Last_Period records the call and leaves the count alone.
  void Add_Last_Period() override {
    calls.emplace_back("Add_Last_Period");
    if (state) ++state->company.NumYrs;
  }
  void Delete_Last_Period() override { calls.emplace_back("Delete_Last_Period"); }
  void Show_Change_Field_Name() override { calls.emplace_back("Show_Change_Field_Name"); }
  void Show_Adjustment_Table() override { calls.emplace_back("Show_Adjustment_Table"); }
  void Show_Lock_Dialog() override { calls.emplace_back("Show_Lock_Dialog"); }
  ChildScreen* open_screen() override { return has_screen ? &screen : nullptr; }
  void Recalculate(AppState&) override {
    ++recalculations;
    calls.emplace_back("Recalculate");
  }
};

}  // namespace qv::testing

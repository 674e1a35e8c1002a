#pragma once
// For tests of the main window's screen switching and commands: a document
// area whose every screen code shows a recording fake screen, recording
// command targets, the scripted prompter and Qt's hourglass.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_state.h"
#include "busy_cursor.h"
#include "child_screen.h"
#include "main_window_view.h"
#include "qt_busy_cursor.h"
#include "qv_error.h"
#include "rec_asset_dialog.h"
#include "scripted_prompter.h"
#include "screen_host.h"
#include "screen_registry.h"
#include "statement_table_test_support.h"
#include "window_commands.h"

namespace qv::testing {

// A screen that records every hook as "form.hook" in the shared log.
class FakeScreen : public QWidget, public ChildScreen, public BalanceTotalsBoxes {
 public:
  FakeScreen(std::string name, std::vector<std::string>& log, bool& fail_unload,
             const std::function<void(AppState&)>* unload_writes = nullptr)
      : name_(std::move(name)), log_(log), fail_unload_(fail_unload), unload_writes_(unload_writes) {}
  QWidget* widget() override { return this; }
  void commit(AppState&) override { log_.push_back(name_ + ".commit"); }
  void unload(AppState& state) override {
    log_.push_back(name_ + ".unload");
    if (fail_unload_) qv::raise(kTypeMismatch);
    if (unload_writes_ && *unload_writes_) (*unload_writes_)(state);
    ChildScreen::unload(state);
  }
  void redisplay(AppState&) override { log_.push_back(name_ + ".redisplay"); }
  void refresh(AppState&) override { log_.push_back(name_ + ".refresh"); }
  void redisplay_after_dialog(AppState&) override { log_.push_back(name_ + ".redisplay_after_dialog"); }
  void save_page(AppState&) override { log_.push_back(name_ + ".save_page"); }
  void show_switches(AppState&, int16_t ticked) override {
    log_.push_back(name_ + ".show_switches(" + std::to_string(ticked) + ")");
  }
  void focus_first_year() override { log_.push_back(name_ + ".focus_first_year"); }
  void display_switch_boxes(AppState&) override { log_.push_back(name_ + ".display_switch_boxes"); }
  void enable_switch_boxes(bool enabled) override {
    log_.push_back(name_ + ".enable_switch_boxes(" + std::to_string(enabled) + ")");
  }
  void Show_Balance_Total(int16_t item, int16_t column, const std::string& text) override {
    boxes[{item, column}] = text;
  }
  std::map<std::pair<int16_t, int16_t>, std::string> boxes;

 private:
  std::string name_;
  std::vector<std::string>& log_;
  bool& fail_unload_;
  const std::function<void(AppState&)>* unload_writes_;  // what the unload stores, as a real screen's would
};

class RecordingTargets : public CommandTargets {
 public:
  std::vector<std::string> calls;
  int16_t rec_asset_answer = 1;
  bool adjustments_ok = true;
  // What the state and the view held when the save was called.
  int16_t progress_total_at_save = -1;
  std::vector<std::string> view_calls_at_save;
  MainWindowView* view = nullptr;

  void RecAsset(AppState& s) override {
    calls.push_back("frmRecAsset");
    s.company.RecAssetCmd = rec_asset_answer;
  }
  void View(AppState&) override { calls.push_back("frmView"); }
  void UnLock(AppState&) override { calls.push_back("frmUnLock"); }
  void WACC(AppState&) override { calls.push_back("frmWACC"); }
  void Print_Reports(AppState&) override { calls.push_back("Print_Reports"); }
  bool Process_Adjustment_Details(AppState&) override {
    calls.push_back("Process_Adjustment_Details");
    return adjustments_ok;
  }
  bool Save_Current_Company(AppState& s, MainWindowView& v) override {
    calls.push_back("Save_Current_Company");
    progress_total_at_save = s.company.ProgressTotal;
    if (auto* r = dynamic_cast<RecordingMainWindowView*>(&v)) view_calls_at_save = r->calls;
    s.company.DataChanged = 0;
    s.company.FileChanged = 0;
    return true;
  }
  void Save_Last_Accessed_Country(AppState&) override { calls.push_back("Save_Last_Accessed_Country"); }
  void Show_Form(AppState&, const std::string& form, bool modal) override {
    calls.push_back(form + (modal ? " (modal)" : ""));
  }
  // The delete dialog deletes the open company when this is set.
  bool deletes_open_company = false;
  bool Delete_Companies(AppState&) override {
    calls.push_back("frmDelete (modal)");
    return deletes_open_company;
  }

  // The import/export dialog; true plays an import.
  bool import_succeeds = false;
  bool Import_Export(AppState&, MainWindowView&) override {
    calls.push_back("frmImport (modal)");
    return import_succeeds;
  }
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    previous_cursor_ = set_busy_cursor(&cursor_);
    for (const ScreenCode code : kAllScreens) {
      for (bool aus : {true, false}) {
        const std::string name = Screen_Form_Name(code, aus);
        if (name.empty()) continue;
        registry_.add({code, aus ? ScreenLayout::Aus : ScreenLayout::Us, name,
                       [this, name](AppState&) -> ChildScreen* {
                         return new FakeScreen(name, log_, fail_unload_, &unload_writes_);
                       }});
      }
    }
    area_.resize(800, 600);
    state_.company.CurrDB = "work.mdb";  // a working database is nominated, as after start-up
  }
  ~WindowTest() override { set_busy_cursor(previous_cursor_); }

  // A company of `periods` periods in the layout of `country`, balanced and
  // reconciled.
  void open_company(const std::string& country, int16_t periods = 3) {
    state_.company.CurrCountry = country;
    state_.company.NumYrs = periods;
    state_.company.FirstDispPeriod = 1;
    state_.company.NumDispPeriods = 6;
    writable(state_.engine.BSArr) = Table(country == "AUS" ? 161 : 196, 44);
    writable(state_.engine.StatPLArr) = Table(country == "AUS" ? 96 : 208, 44);
    for (int p = 1; p <= 44; ++p) writable(state_.engine.CostRec_Arr)[p] = {};
  }
  // Period p does not balance.
  void unbalance(int p) {
    const bool aus = state_.company.CurrCountry == "AUS";
    writable(state_.engine.BSArr)(aus ? 140 : 79, p) = Cell(int32_t{100});
  }
  void unreconcile(int p) { writable(state_.engine.CostRec_Arr)[p].Difference = 5; }

  std::string active() const { return screens_.active_form_name(); }

  QtBusyCursor cursor_;
  BusyCursor* previous_cursor_ = nullptr;
  ScriptedPrompter prompter_;
  AppState state_;
  std::vector<std::string> log_;
  bool fail_unload_ = false;
  // Run by every fake screen's unload: stores what a screen would commit.
  std::function<void(AppState&)> unload_writes_;
  ScreenRegistry registry_;
  QMdiArea area_;
  RecordingMainWindowView view_;
  ScreenHost screens_{state_, area_, registry_, &view_};
  RecordingTargets targets_;
  WindowCommands commands_{state_, screens_, targets_, view_};
};

}  // namespace qv::testing

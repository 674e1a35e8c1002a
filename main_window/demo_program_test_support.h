#pragma once
// The running program over freshly written shipped files (the demo working
// database and its neighbours in a folder of the test's own), with the
// demo company of either layout open through File Open, as the analyst
// opens it, and the menus pressed as the analyst presses them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QModelIndex>
#include <memory>
#include <string>

#include "busy_cursor.h"
#include "main_window.h"
#include "navigation_guard.h"
#include "open_screen.h"
#include "program.h"
#include "program_end.h"
#include "qt_busy_cursor.h"
#include "scripted_prompter.h"
#include "shipped_files.h"
#include "test_dir.h"

namespace qv::testing {

class DemoProgramTest : public ::testing::Test {
 protected:
  DemoProgramTest() {
    previous_hook_ = set_terminate_hook([](int) {});
    previous_cursor_ = set_busy_cursor(&busy_cursor_);
  }
  ~DemoProgramTest() override {
    program_.reset();
    set_busy_cursor(previous_cursor_);
    set_terminate_hook(previous_hook_);
  }

  // The program over fresh shipped files with the demo company of the
  // layout open.
  MainWindow& open_demo(bool aus) {
    program_.reset();
    dir_ = std::make_unique<TestDir>();
    shipped::Write_Shipped_Files(dir_->path().string(), "Test123");
    program_ = std::make_unique<Program>(StartUpEnvironment{1280, 1024, dir_->path().string()});
    program_->start();
    program_->splash()->tick();
    MainWindow& w = *program_->main_window();
    if (!aus) w.menu_item(MainMenu::Country, 0)->trigger();  // "&United States"
    reopen_demo(w, aus);
    return w;
  }
  // File Open of the demo company of the layout in the running program;
  // whatever the company open before holds unsaved is dropped.
  MainWindow& reopen_demo(MainWindow& w, bool aus) {
    return reopen(w, aus, aus ? "Demo Company Pty Ltd" : "Demo Corporation Inc");
  }
  MainWindow& reopen(MainWindow& w, bool aus, const std::string& name) {
    if (!state().company.CurrComName.empty() && !is_true(isAssetEqtyBalance(state()))) {
      // File Open waits for the open company to balance (a period added
      // does not): the program starts again over the same folder instead.
      program_.reset();
      program_ = std::make_unique<Program>(StartUpEnvironment{1280, 1024, dir_->path().string()});
      program_->start();
      program_->splash()->tick();
      MainWindow& fresh = *program_->main_window();
      if (!aus) fresh.menu_item(MainMenu::Country, 0)->trigger();  // "&United States"
      return reopen(fresh, aus, name);
    }
    prompter_.answers = {MsgAnswer::No};  // "Save changes to the existing file ?", when asked
    w.menu_item(MainMenu::File, 1)->trigger();  // "&Open"
    prompter_.answers.clear();
    auto* open = dynamic_cast<OpenFilesScreen*>(w.screens().active_screen());
    EXPECT_NE(open, nullptr) << w.screens().active_form_name() << " " << ::testing::PrintToString(prompter_.texts());
    for (int16_t i = 1; open && open->node(i).isValid(); ++i) {
      if (open->node(i).data().toString().toStdString() == name) {
        open->MyTree_NodeClick(i);
        open->cmdOpen_Click();
      }
    }
    EXPECT_EQ(state().company.CurrComName, name);
    prompter_.messages.clear();
    return w;
  }
  AppState& state() { return program_->state(); }

  static void press(MainWindow& w, MainMenu menu, int item) {
    QAction* action = w.menu_item(menu, item);
    ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
    action->trigger();
  }
  // Types the text over the cell as the analyst does and confirms it with
  // Down.
  static void enter(QLineEdit* box, const std::string& text) {
    box->setFocus();
    box->setText(QString::fromStdString(text));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(box, &down);
    QApplication::processEvents();
  }

  ScriptedPrompter prompter_;
  std::unique_ptr<TestDir> dir_;
  TerminateHook previous_hook_;
  QtBusyCursor busy_cursor_;
  BusyCursor* previous_cursor_ = nullptr;
  std::unique_ptr<Program> program_;
};

}  // namespace qv::testing

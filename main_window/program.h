#pragma once
// The running program: the start-up, the splash screen and the main window,
// over one program state.

#include <QPointer>
#include <memory>
#include <optional>

#include "app_state.h"
#include "ending_signals.h"
#include "main_window.h"
#include "startup.h"
#include "welcome_screen.h"

namespace qv {

class Program {
 public:
  explicit Program(StartUpEnvironment environment);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The start-up sequence, then the splash screen shown with its timer
  // running. ProgramEnded reaches the caller when the program ends during
  // the start-up. From then on SIGTERM, SIGHUP and SIGINT end the program
  // through its event loop (ending_signals.h).
  void start();

  AppState& state() { return *state_; }
  WelcomeScreen* splash() const { return splash_; }
  MainWindow* main_window() const { return main_window_.get(); }
  // The status the program ended with while its event loop ran, if it did.
  std::optional<int> exit_status() const { return exit_status_; }

 private:
  // The splash's hand-over: makes and loads the main window and shows it.
  void show_main_window();
  // The program's part of ending on a signal: what Exit does without a
  // question, then the working database's connection closed.
  void end_without_questions();

  StartUpEnvironment environment_;
  std::unique_ptr<AppState> state_;
  QPointer<WelcomeScreen> splash_;
  std::unique_ptr<MainWindow> main_window_;
  std::optional<int> exit_status_;
  std::unique_ptr<EndingSignals> ending_;
};

}  // namespace qv

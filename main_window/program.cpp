/*
 * Takes the program from start-up through the splash screen to the main window over one AppState.
 * The splash holds a callback that builds the window later. A ProgramEnded thrown while that
 * happens is caught and kept as the exit status.
 */
#include "program.h"

#include "kept_connection.h"
#include "program_end.h"
#include "prompter.h"
#include "qv_error.h"

namespace qv {

Program::Program(StartUpEnvironment environment)
    : environment_(std::move(environment)), state_(std::make_unique<AppState>()) {}

Program::~Program() {
  // A QPointer turns null once its widget is destroyed, so the splash is not deleted twice.
  if (splash_) delete splash_.data();
}

void Program::start() {
  Run_StartUp(state_->company, environment_);
  splash_ = new WelcomeScreen(state_->company, [this] { show_main_window(); });
  splash_->load();
  splash_->show();
  ending_ = std::make_unique<EndingSignals>([this] { end_without_questions(); });
}

void Program::end_without_questions() {
  if (main_window_) {
    try {
      main_window_->commands().End_Without_Questions();
    } catch (...) {
      // ending all the same: what could not be written is left as it was
    }
  }
  close_working_connection(state_->working_database);
}

void Program::show_main_window() {
  try {
    auto window = std::make_unique<MainWindow>(*state_);
    try {
      window->load();
    } catch (const std::exception& e) {
      message_box(std::string("The main window could not be loaded.\n") + e.what(), MsgButtons::Ok,
                  MsgIcon::Critical, "Quarvex");
      End_Program(kExitStatusFailure);
    }
    window->show();
    // Stored only after loading and showing succeeded; until then end_without_questions finds no
    // window and skips its commands.
    main_window_ = std::move(window);
  } catch (const ProgramEnded& ended) {
    exit_status_ = ended.status;
  }
}

}  // namespace qv

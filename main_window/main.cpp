#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QScreen>

#include <clocale>
#include <cstdio>
#include <optional>

#include "display_check.h"
#include "guarded_application.h"
#include "program.h"
#include "installed_printer.h"
#include "kept_connection.h"
#include "program_end.h"
#include "qt_busy_cursor.h"
#include "qt_prompter.h"

int main(int argc, char** argv) {
  if (const auto missing = qv::Missing_Display_In_Environment()) {
    std::fprintf(stderr, "%s\n", missing->c_str());
    return 1;
  }
  std::optional<qv::DisplayStartGuard> display_guard(std::in_place);
  qv::GuardedApplication app(argc, argv);
  display_guard.reset();
  // Qt takes the user's locale; numbers are always read and written with ".".
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("Quarvex");
  // The screens are laid out for an 8-point Arial face; a wider default face
  // would cut the captions short.
  QApplication::setFont(QFont("Arial", 8));
  qv::QtPrompter prompter;
  qv::set_prompter(&prompter);
  qv::QtBusyCursor busy_cursor;
  qv::set_busy_cursor(&busy_cursor);
  // Reports go to the system's default printer until the analyst sets up another.
  qv::Install_Default_Printer();
  // Ending the program stops the event loop; the code that asked unwinds.
  qv::set_terminate_hook([](int status) { QCoreApplication::exit(status); });
  // While a database waits for a file another program has locked, the
  // windows keep drawing; no input, timer or signal is handled meanwhile.
  qv::set_database_wait_pump([] {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
  });

  qv::StartUpEnvironment environment;
  const QSize screen = QGuiApplication::primaryScreen()->size();
  environment.screen_width_px = screen.width();
  environment.screen_height_px = screen.height();
  environment.program_folder = QCoreApplication::applicationDirPath().toStdString();

  int rc = 0;
  {
    qv::Program program(environment);
    try {
      program.start();
      rc = app.exec();
      if (program.exit_status()) rc = *program.exit_status();
    } catch (const qv::ProgramEnded& ended) {
      rc = ended.status;
    }
  }
  qv::set_database_wait_pump({});
  qv::set_terminate_hook({});
  qv::Remove_Installed_Printer();
  qv::set_busy_cursor(nullptr);
  qv::set_prompter(nullptr);
  return rc;
}

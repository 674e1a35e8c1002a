#include <QApplication>

#include <clocale>

#include "main_window.h"
#include "qt_prompter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Qt takes the user's locale; numbers are always read and written with ".".
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("Quarvex");
  qv::QtPrompter prompter;
  qv::set_prompter(&prompter);
  qv::MainWindow window;
  window.showMaximized();
  const int rc = app.exec();
  qv::set_prompter(nullptr);
  return rc;
}

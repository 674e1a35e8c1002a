#include <QApplication>

#include "main_window.h"
#include "qt_prompter.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quarvex");
  qv::QtPrompter prompter;
  qv::set_prompter(&prompter);
  qv::MainWindow window;
  window.showMaximized();
  const int rc = app.exec();
  qv::set_prompter(nullptr);
  return rc;
}

#include <QApplication>

#include "main_window.h"
#include "qt_notifier.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quarvex");
  qv::QtNotifier notifier;
  qv::set_notifier(&notifier);
  qv::MainWindow window;
  window.showMaximized();
  const int rc = app.exec();
  qv::set_notifier(nullptr);
  return rc;
}

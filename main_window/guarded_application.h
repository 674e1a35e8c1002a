#pragma once
// The program's application object: every event is delivered behind the
// last guard at the event loop (event_boundary.h), so that an error no
// handler caught is reported as a command's and the program, and the
// analyst's unsaved company, go on.

#include <QApplication>

namespace qv {

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace qv

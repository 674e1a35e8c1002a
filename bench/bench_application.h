#pragma once
// The one QApplication of the benchmark program, offscreen, made by the first
// benchmark that needs it and kept until the program ends.

#include <QApplication>

namespace qv::bench {

inline QApplication& application() {
  if (auto* running = qobject_cast<QApplication*>(QApplication::instance())) return *running;
  static int argc = 1;
  static char name[] = "quarvex_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static auto* app = new QApplication(argc, argv);  // never destroyed: widgets may outlive main's statics
  return *app;
}

}  // namespace qv::bench

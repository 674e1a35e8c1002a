#pragma once
// The hourglass pointer for as long as the object lives: the pointer goes
// back to what it was on every exit from the scope, an error included.

#include <QGuiApplication>

namespace qv {

class Hourglass {
 public:
  Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace qv

#pragma once
// For screen tests: keeps a picture of a widget as it is drawn now, so a
// reviewer can look at the screens a test run produced. Pictures go to the
// folder named by QV_SCREENSHOT_DIR (the test programs set it to
// "screenshots" under the build folder); without it nothing is written.

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace qv {

// Writes <QV_SCREENSHOT_DIR>/<name>.png; returns the path written, or "" when
// no folder is set or the picture could not be saved.
inline std::string Save_Screenshot(QWidget& widget, const std::string& name) {
  const char* dir = std::getenv("QV_SCREENSHOT_DIR");
  if (dir == nullptr || *dir == '\0') return {};
  if (!QDir().mkpath(QString::fromLocal8Bit(dir))) return {};
  const QString path = QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromStdString(name) + ".png");
  if (!widget.grab().save(path, "PNG")) return {};
  return path.toStdString();
}

}  // namespace qv

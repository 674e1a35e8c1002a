#include "calculator.h"

#include <QProcess>
#include <QStandardPaths>

#include "prompter.h"

namespace qv {

const std::vector<std::string>& Calculator_Programs() {
  static const std::vector<std::string> names = {"gnome-calculator", "kcalc", "qalculate-gtk", "galculator",
                                                 "mate-calc", "xcalc"};
  return names;
}

void Start_Calculator(const std::vector<std::string>& names, const ProgramLookup& find, const ProgramStarter& start) {
  for (const std::string& name : names) {
    if (auto path = find(name)) {
      if (start(*path)) return;
      break;
    }
  }
  message_box(
      "Calculator program \"calc.exe\" is not available on your system. You need to install it into your Windows "
      "directory before you can activate it.",
      MsgButtons::Ok, MsgIcon::Critical, "Calculator");
}

void Start_Calculator() {
  Start_Calculator(
      Calculator_Programs(),
      [](const std::string& name) -> std::optional<std::string> {
        const QString path = QStandardPaths::findExecutable(QString::fromStdString(name));
        if (path.isEmpty()) return std::nullopt;
        return path.toStdString();
      },
      [](const std::string& path) { return QProcess::startDetached(QString::fromStdString(path), {}); });
}

}  // namespace qv

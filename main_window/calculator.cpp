/*
 * Launches a desktop calculator by trying program names in order, and shows one error message when
 * none gets started. The Start_Calculator without arguments passes the real path search and
 * process launch as callables to the one with three, which makes every decision. That split lets
 * the order of the search and the message be exercised without any program installed.
 */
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

std::string Calculator_Package(const std::string& program) {
  return program == "xcalc" ? "x11-apps" : program;
}

std::string Calculator_Missing_Text(const std::vector<std::string>& names) {
  // Must come before names.front(), which is undefined on an empty list.
  if (names.empty()) return "No calculator program is known on this system.";
  const std::string& first = names.front();
  std::string text = "Calculator program \"" + first +
                     "\" is not available on your system. You need to install it before you can activate it: on "
                     "this Debian system, \"sudo apt-get install " +
                     Calculator_Package(first) + "\".";
  if (names.size() > 1) {
    text += " Any of these will do as well:";
    for (size_t i = 1; i < names.size(); ++i) {
      const std::string package = Calculator_Package(names[i]);
      // A package name is added only where it differs: "kcalc" stays bare, while xcalc gives
      // "xcalc (package x11-apps)".
      text += (i == 1 ? " " : ", ") + names[i] + (package == names[i] ? "" : " (package " + package + ")");
    }
    text += ".";
  }
  return text;
}

void Start_Calculator(const std::vector<std::string>& names, const ProgramLookup& find, const ProgramStarter& start) {
  for (const std::string& name : names) {
    if (auto path = find(name)) {
      if (start(*path)) return;
      // A program that is found but fails to start ends the search: later names are not tried, and
      // the message still names the first one in the list.
      break;
    }
  }
  message_box(Calculator_Missing_Text(names), MsgButtons::Ok, MsgIcon::Critical, "Calculator");
}

void Start_Calculator() {
  Start_Calculator(
      Calculator_Programs(),
      [](const std::string& name) -> std::optional<std::string> {
        const QString path = QStandardPaths::findExecutable(QString::fromStdString(name));
        // The caller tests only whether the optional holds a value, so an empty path passed on as
        // a string would count as found.
        if (path.isEmpty()) return std::nullopt;
        return path.toStdString();
      },
      [](const std::string& path) { return QProcess::startDetached(QString::fromStdString(path), {}); });
}

}  // namespace qv

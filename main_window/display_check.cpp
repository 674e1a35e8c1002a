/*
 * Decides from the environment whether a display is named, and catches the window system's
 * messages while the application starts. The first part only looks at three variables; the second
 * swaps in a Qt message handler for the guard's lifetime. The handler reaches its state through
 * two globals, so only one guard may live at a time.
 */
#include "display_check.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace qv {

const char* const kNoDisplayMessage =
    "quarvex: no graphical display. Quarvex is a desktop program: start it in a desktop session, "
    "or set DISPLAY (X11) or WAYLAND_DISPLAY to a running display, for example with xvfb-run.";

namespace {

// A variable set to an empty string counts as not set.
bool is_set(const char* value) { return value != nullptr && *value != '\0'; }

// The messages of the window system held while the application is made.
QString* held_display_messages = nullptr;
QtMessageHandler earlier_display_handler = nullptr;

void hold_or_end(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", kNoDisplayMessage);
    // _Exit runs no destructors or exit handlers and need not flush streams, so the line is
    // flushed by hand first.
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (held_display_messages) {
    held_display_messages->append(qFormatLogMessage(type, context, text));
    held_display_messages->append('\n');
  }
}

}  // namespace

std::optional<std::string> Missing_Display(const char* platform, const char* display, const char* wayland_display) {
  const std::string_view chosen = is_set(platform) ? std::string_view(platform) : std::string_view();
  // "xcb:option=value" or "wayland-egl": the platform's name is what comes first.
  const std::string_view name = chosen.substr(0, chosen.find(':'));
  // Stays true for a platform that none of the branches names, such as offscreen.
  bool found = true;
  if (name.empty())
    found = is_set(display) || is_set(wayland_display);
  else if (name == "xcb")
    found = is_set(display);
  else if (name.substr(0, 7) == "wayland")
    found = is_set(wayland_display);
  if (found) return std::nullopt;
  return std::string(kNoDisplayMessage);
}

std::optional<std::string> Missing_Display_In_Environment() {
  return Missing_Display(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
}

DisplayStartGuard::DisplayStartGuard() {
  // Made before the handler is installed, so that the first message has somewhere to go.
  held_display_messages = new QString;
  earlier_display_handler = qInstallMessageHandler(hold_or_end);
}

DisplayStartGuard::~DisplayStartGuard() {
  // The earlier handler goes back first, so no message can reach the string while it is printed
  // and deleted.
  qInstallMessageHandler(earlier_display_handler);
  if (!held_display_messages->isEmpty()) {
    std::fputs(held_display_messages->toLocal8Bit().constData(), stderr);
  }
  delete held_display_messages;
  held_display_messages = nullptr;
}

}  // namespace qv

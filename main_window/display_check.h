#pragma once
// Whether there is a graphical display to show the windows on, told before
// the window system is asked: a desktop program started without one (over
// ssh, in a container) says so in one line and ends with status 1, instead
// of the window system's own abort.

#include <optional>
#include <string>

namespace qv {

// The line printed when no display can be reached.
extern const char* const kNoDisplayMessage;

// The message when the environment plainly names no display: no platform
// chosen (QT_QPA_PLATFORM) and neither DISPLAY nor WAYLAND_DISPLAY set, or
// the X11 or Wayland platform chosen without its variable. A platform that
// needs no display (offscreen, vnc, eglfs, linuxfb, ...) passes, as does any
// display named; whether it answers is found when it is asked.
std::optional<std::string> Missing_Display(const char* platform, const char* display, const char* wayland_display);

// The same over the process environment.
std::optional<std::string> Missing_Display_In_Environment();

// While the application object is made: a fatal message of the window system
// (no display answered, no platform could start) prints kNoDisplayMessage
// and ends the process with status 1; its other messages are held and
// printed once the application is made. Ends when it goes out of scope.
class DisplayStartGuard {
 public:
  DisplayStartGuard();
  ~DisplayStartGuard();
  DisplayStartGuard(const DisplayStartGuard&) = delete;
  DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

}  // namespace qv

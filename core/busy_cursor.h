#pragma once
// The mouse pointer during long engine work. The engine has no window system
// of its own: the program installs a BusyCursor that sets the window system's
// hourglass (an override-cursor stack), tests install one that records.
// Without one the pointer calls do nothing.

namespace qv {

class BusyCursor {
 public:
  virtual ~BusyCursor() = default;
  // Shows the hourglass on top of whatever pointer is shown now.
  virtual void push_hourglass() = 0;
  // Takes the last hourglass off again, back to the pointer before it.
  virtual void pop_hourglass() = 0;
};

// Installs the pointer control (nullptr: none); returns the previous one.
BusyCursor* set_busy_cursor(BusyCursor* cursor);

// Shows the hourglass while it lives and restores the pointer on every exit,
// an error leaving the scope included.
class HourglassGuard {
 public:
  HourglassGuard();
  ~HourglassGuard();
  HourglassGuard(const HourglassGuard&) = delete;
  HourglassGuard& operator=(const HourglassGuard&) = delete;

 private:
  BusyCursor* cursor_;  // the one it pushed on, so the pop goes to the same one
};

}  // namespace qv

#pragma once
// Ending the program when the system asks it to: SIGTERM (a shutdown, a
// logout, a kill without -9), SIGHUP (its terminal or session gone) and
// SIGINT (Ctrl+C in its terminal). The signal handler only writes the
// signal's number into a pipe; the event loop reads it and ends the program
// in its own time:
//   1. every dialog and message box shown is closed as its Close button
//      would (a question answered Cancel, or No where it has no Cancel), so
//      that each command unwinds the way it does when the analyst declines;
//   2. work on a database under way (a transaction, a wait for a locked
//      file) is let finish, nothing being cut off half-written;
//   3. `end` runs: the program does what Exit does where that asks no
//      question (unsaved changes are left unsaved) and closes its
//      connections; then the event loop ends with status 0.
// A dialog that cannot be closed (one with no Close button) is ended with
// the event loop after a few seconds.
//
// One object at a time: it installs the three handlers while it lives and
// puts the earlier ones back when it goes.

#include <QObject>

#include <chrono>
#include <functional>

class QSocketNotifier;

namespace qv {

class EndingSignals : public QObject {
 public:
  explicit EndingSignals(std::function<void()> end, QObject* parent = nullptr);
  ~EndingSignals() override;
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

  // The signal that asked the program to end; 0 while none has.
  int received() const { return received_; }

 private:
  void read_pipe();
  // One step of the ending: closes a dialog or waits, and comes back, until
  // the program can end.
  void step();

  std::function<void()> end_;
  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  int received_ = 0;
  bool ended_ = false;
  std::chrono::steady_clock::time_point asked_at_;
};

}  // namespace qv

#include "ending_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cerrno>

#include "kept_connection.h"
#include "program_end.h"

namespace qv {

namespace {

constexpr std::array<int, 3> kEndingSignals{SIGTERM, SIGHUP, SIGINT};
constexpr auto kEndingStep = std::chrono::milliseconds(50);
constexpr auto kDialogsEndedAfter = std::chrono::seconds(5);

// The pipe's writing end while an EndingSignals lives; the handlers' only state.
volatile sig_atomic_t ending_pipe = -1;
std::array<struct sigaction, kEndingSignals.size()> earlier_actions{};

extern "C" void on_ending_signal(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  if (ending_pipe >= 0) {
    [[maybe_unused]] const ssize_t written = ::write(ending_pipe, &number, 1);
  }
  errno = saved;
}

}  // namespace

EndingSignals::EndingSignals(std::function<void()> end, QObject* parent) : QObject(parent), end_(std::move(end)) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { read_pipe(); });
  ending_pipe = pipe_[1];
  struct sigaction action{};
  action.sa_handler = &on_ending_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < kEndingSignals.size(); ++i) ::sigaction(kEndingSignals[i], &action, &earlier_actions[i]);
}

EndingSignals::~EndingSignals() {
  if (pipe_[0] < 0) return;
  for (size_t i = 0; i < kEndingSignals.size(); ++i) ::sigaction(kEndingSignals[i], &earlier_actions[i], nullptr);
  ending_pipe = -1;
  delete notifier_;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void EndingSignals::read_pipe() {
  unsigned char numbers[16];
  const bool first = received_ == 0;
  for (ssize_t n; (n = ::read(pipe_[0], numbers, sizeof numbers)) > 0;) received_ = numbers[n - 1];
  if (!first || received_ == 0) return;
  asked_at_ = std::chrono::steady_clock::now();
  step();
}

void EndingSignals::step() {
  if (ended_) return;
  const bool late = std::chrono::steady_clock::now() - asked_at_ > kDialogsEndedAfter;
  auto again = [this] { QTimer::singleShot(kEndingStep, this, [this] { step(); }); };
  if (!late) {
    if (QWidget* shown = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                           : QApplication::activeModalWidget()) {
      shown->close();
      again();
      return;
    }
    if (database_work_under_way() || QThread::currentThread()->loopLevel() > 1) {
      again();
      return;
    }
  } else if (database_work_under_way() && QThread::currentThread()->loopLevel() <= 1) {
    again();  // the work ends without a dialog: it is let finish
    return;
  }
  ended_ = true;
  // The event loops are told to end first, so that a message the ending
  // itself shows (the configuration file could not be written) returns at
  // once instead of waiting for an analyst who is gone.
  QCoreApplication::exit(kExitStatusOk);
  // Late, with work still under way inside a dialog that did not close, the
  // work unwinds as the event loops end, and the program's state closes its
  // connections as it goes.
  if (!database_work_under_way()) end_();
}

}  // namespace qv

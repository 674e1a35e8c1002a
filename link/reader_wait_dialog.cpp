// Waiting for the workbook reader inside the event loop.

#include "reader_wait_dialog.h"

#include <poll.h>

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>

namespace qv {
namespace {

constexpr int kShowAfterMs = 400;  // an answer sooner shows no dialog

}  // namespace

ReaderWait Wait_For_Reader_In_Event_Loop(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  pollfd ready{fd, events, 0};
  if (poll(&ready, 1, 0) > 0) return ReaderWait::Ready;
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
  if (left <= 0) return ReaderWait::TimedOut;

  QEventLoop loop;
  ReaderWait result = ReaderWait::TimedOut;
  auto finish = [&](ReaderWait r) {
    result = r;
    loop.quit();
  };
  // A reader that ends makes its end readable (and writing fail) as well.
  QSocketNotifier notifier(fd, (events & POLLOUT) ? QSocketNotifier::Write : QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] { finish(ReaderWait::Ready); });
  QTimer limit;
  limit.setSingleShot(true);
  limit.setTimerType(Qt::PreciseTimer);
  QObject::connect(&limit, &QTimer::timeout, &loop, [&] { finish(ReaderWait::TimedOut); });
  limit.start(static_cast<int>(std::min<long long>(left, 24LL * 3600 * 1000)));

  QProgressDialog progress("Reading the workbook...", "&Cancel", 0, 0, QApplication::activeWindow());
  progress.setObjectName("ReaderProgress");
  progress.setWindowTitle("Quarvex");
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setMinimumDuration(kShowAfterMs);
  progress.setValue(0);  // shows it once the time has passed
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] { finish(ReaderWait::Cancelled); });
  loop.exec();
  return result;
}

}  // namespace qv

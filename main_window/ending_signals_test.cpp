// The program ending on SIGTERM, SIGHUP and SIGINT through its event loop:
// the dialogs shown are closed as declined, work on a database under way
// finishes, then the program's part of ending runs and the loop ends.

#include "ending_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <optional>
#include <string>

#include "database.h"
#include "store_session.h"
#include "test_dir.h"

namespace qv {
namespace {

TEST(EndingSignals, EachClosesTheDialogsLetsTheSaveFinishThenEndsTheEventLoop) {
  // The program's main window stays while its dialogs close; here there is
  // none, so the loop must not end with the last dialog.
  const bool quit_on_last = QApplication::quitOnLastWindowClosed();
  QApplication::setQuitOnLastWindowClosed(false);
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    const testing::TestDir dir;
    const std::string file = dir.file("work.mdb");
    Database::create(file).execute("CREATE TABLE Saves (N LONG)");
    std::optional<StoreSession> save;  // a save under way, in its transaction
    int ended = 0;
    bool saved_before_the_end = false;
    int answer = -1;
    EndingSignals ending([&] {
      ++ended;
      saved_before_the_end = !save.has_value() && Database::open(file).snapshot("SELECT * FROM Saves").record_count() == 1;
    });
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stop.start(10000);
    QTimer::singleShot(0, qApp, [&] {
      save.emplace(file, StoreSession::Mode::Write);
      save->database().execute("INSERT INTO Saves VALUES (1)");
      QTimer::singleShot(0, qApp, [signal] { ::raise(signal); });
      // The question the save asked before it goes on.
      QMessageBox box(QMessageBox::Question, "Save Changes", "Save changes to the existing file ?",
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      answer = box.exec();
      QTimer::singleShot(300, qApp, [&] {
        save->commit();
        save.reset();
      });
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(answer, QMessageBox::Cancel);
    EXPECT_EQ(ending.received(), signal);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(saved_before_the_end);
  }
  QApplication::setQuitOnLastWindowClosed(quit_on_last);
}

}  // namespace
}  // namespace qv

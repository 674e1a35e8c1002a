// "DBase &Link" shows the link wizard over the program state.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTimer>

#include "data_sources.h"
#include "database_schema.h"
#include "qt_command_targets.h"
#include "test_dir.h"
#include "workbook_dialog.h"
#include "workbook_run.h"
#include "window_test_support.h"
#include "working_db_schema.h"

namespace qv {
namespace {

using testing::WindowTest;

class LinkCommandWiring : public WindowTest {};

// Opens the wizard from the menu command and rejects it from a queued callback, then checks that
// the company's periods and its changed flag are as they were.
TEST_F(LinkCommandWiring, TheMenuItemShowsTheWizardAndEscChangesNothing) {
  testing::TestDir dir;
  open_company("AUS", 3);
  state_.company.CurrDB = dir.file("work.mdb");
  create_working_database(state_.company.CurrDB, working_db::tables());
  QtCommandTargets targets(screens_, nullptr);
  WindowCommands commands(state_, screens_, targets, view_);
  std::string shown;
  // The callback must be queued before the click: the command does not return while the wizard is
  // modal, so the timer fires inside the wizard's own event loop.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    // Stays empty if the callback never gets here, so the comparison after the click fails as
    // well.
    shown = modal->objectName().toStdString() + " " + modal->windowTitle().toStdString();
    QMetaObject::invokeMethod(modal, "reject");  // Esc
  });
  view_.calls.clear();
  commands.fileitem_Click(15);
  EXPECT_EQ(shown, "frmDBLink Open Database Connectivity");
  EXPECT_EQ(active(), "frmMainMenu");
  EXPECT_EQ(state_.link.LinkButtonClicked, kLinkButtonCancel);
  EXPECT_EQ(state_.company.NumYrs, 3);
  EXPECT_EQ(state_.company.FileChanged, 0);
}

// A damaged workbook picked in the wizard's workbook dialog is read by the
// reader beside the program: the message naming the file, the dialog and the
// wizard stay open, and the program goes on with nothing merged.
TEST_F(LinkCommandWiring, ADamagedWorkbookLeavesTheProgramRunning) {
  // Two modal windows are nested here, so each one's callback is queued before the call that opens
  // it, and each callback rejects its window to let that call return.
  testing::TestDir dir;
  open_company("AUS", 3);
  state_.company.CurrDB = dir.file("work.mdb");
  create_working_database(state_.company.CurrDB, working_db::tables());
  QtCommandTargets targets(screens_, nullptr);
  WindowCommands commands(state_, screens_, targets, view_);
  const std::string folder = std::string(QV_LINK_TESTDATA) + "/damaged";
  // Both start false, so a callback that never runs counts as a failure.
  bool dialog_stayed = false, wizard_stayed = false;
  QTimer::singleShot(0, [&] {
    QWidget* wizard = QApplication::activeModalWidget();
    ASSERT_NE(wizard, nullptr);
    // Queued before the source is chosen below, because that choice opens the workbook dialog and
    // blocks until it closes.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<WorkbookDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      d->set_folder(folder);
      d->select_file("one_byte_changed.xls");
      d->cmdConnect_Click();
      // Taken before the reject, which would hide the dialog whatever the connect had done.
      dialog_stayed = d->isVisible();
      d->reject();
    });
    auto* server = wizard->findChild<QComboBox*>("cboServer");
    server->setCurrentText(kWorkbookSourceName);
    // Setting the text in code does not emit activated, which Qt keeps for a user's choice, so the
    // signal is raised by hand.
    QMetaObject::invokeMethod(server, "activated", Q_ARG(int, server->currentIndex()));
    wizard_stayed = wizard->isVisible();
    QMetaObject::invokeMethod(wizard, "reject");
  });
  commands.fileitem_Click(15);
  EXPECT_TRUE(dialog_stayed);
  EXPECT_TRUE(wizard_stayed);
  // Comparing the whole list also proves that the message came up exactly once.
  EXPECT_EQ(prompter_.texts(),
            std::vector<std::string>{Workbook_Unreadable_Message(folder + "/one_byte_changed.xls")});
  EXPECT_EQ(state_.link.LinkButtonClicked, kLinkButtonCancel);
  EXPECT_EQ(state_.link.NumLinkedPeriods, 0);
  EXPECT_EQ(state_.company.NumYrs, 3);
  EXPECT_EQ(state_.company.FileChanged, 0);
}

}  // namespace
}  // namespace qv

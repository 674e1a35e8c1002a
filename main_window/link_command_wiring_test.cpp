// "DBase &Link" shows the link wizard over the program state.

#include <gtest/gtest.h>

#include <QTimer>

#include "database_schema.h"
#include "qt_command_targets.h"
#include "test_dir.h"
#include "window_test_support.h"
#include "working_db_schema.h"

namespace qv {
namespace {

using testing::WindowTest;

class LinkCommandWiring : public WindowTest {};

TEST_F(LinkCommandWiring, TheMenuItemShowsTheWizardAndEscChangesNothing) {
  testing::TestDir dir;
  open_company("AUS", 3);
  state_.company.CurrDB = dir.file("work.mdb");
  create_working_database(state_.company.CurrDB, working_db::tables());
  QtCommandTargets targets(screens_, nullptr);
  WindowCommands commands(state_, screens_, targets, view_);
  std::string shown;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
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

}  // namespace
}  // namespace qv

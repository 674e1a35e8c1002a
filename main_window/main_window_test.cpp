#include "main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>

#include "app_state.h"

TEST(MainWindow, OpensWithAnEmptyDocumentArea) {
  int argc = 1;
  char name[] = "main_window_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  qv::AppState state;
  qv::MainWindow w(state);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Quarvex");
  ASSERT_NE(w.mdi_area(), nullptr);
  EXPECT_TRUE(w.mdi_area()->subWindowList().isEmpty());
}

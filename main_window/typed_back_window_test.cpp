// A figure typed over and typed back to what the company holds leaves the
// company unchanged, in the running program over the shipped demo
// companies: once the screen is left nothing counts as changed and opening
// another company asks nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <string>

#include "demo_program_test_support.h"
#include "year_column_dialog.h"
#include "year_column_grid.h"

namespace qv {
namespace {

constexpr int kTypedBackGoToPL = 0, kTypedBackGoToMenu = 12, kTypedBackFileOpen = 1;

class TypedBack : public testing::DemoProgramTest {
 protected:
  MainWindow& open_on_pl(bool aus) {
    MainWindow& w = open_demo(aus);
    w.activateWindow();
    press(w, MainMenu::GoTo, kTypedBackGoToPL);
    QApplication::processEvents();
    return w;
  }
  static YearColumnGrid& grid_of(QWidget* w) { return *w->findChild<YearColumnGrid*>(); }
  bool unchanged() { return state().company.FileChanged == 0 && state().company.DataChanged == 0; }
  // File Open (another company, say): whether it asks to save the open one.
  bool open_asks(MainWindow& w) {
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::No};
    press(w, MainMenu::File, kTypedBackFileOpen);
    prompter_.answers.clear();
    for (const std::string& text : prompter_.texts())
      if (text.find("Save changes") != std::string::npos) return true;
    return false;
  }
};

// The US income tax typed over with 123 and typed back to what the company
// holds: unchanged, and opening another company asks nothing. Left at 123:
// changed.
TEST_F(TypedBack, TheUSIncomeTaxTypedBackLeavesTheCompanyUnchanged) {
  for (const bool back : {true, false}) {
    SCOPED_TRACE(back ? "typed back" : "left at 123");
    MainWindow& w = open_on_pl(false);
    ASSERT_TRUE(unchanged());
    YearColumnGrid& g = grid_of(w.screens().active_screen()->widget());
    const std::string stored = g.text(g.row_of("IncTax"), 0).toStdString();
    ASSERT_EQ(stored, "165,600");
    enter(g.cell("IncTax", 0), "123");
    EXPECT_EQ(g.text(g.row_of("NetIncComSh"), 0), "551,877");  // 552,000 before tax
    if (back) enter(g.cell("IncTax", 0), stored);
    press(w, MainMenu::GoTo, kTypedBackGoToMenu);
    EXPECT_EQ(unchanged(), back);
    if (back) {
      EXPECT_FALSE(open_asks(w));
    }
  }
}

// The Australian other expenses, a line typed over and typed back in their
// schedule behind the expenses: closing the schedule, the expenses and the
// P&L leaves the company unchanged.
TEST_F(TypedBack, TheAustralianOtherExpensesTypedBackLeaveTheCompanyUnchanged) {
  MainWindow& w = open_on_pl(true);
  QWidget* pl = w.screens().active_screen()->widget();
  ASSERT_TRUE(unchanged());
  pl->findChild<QPushButton*>("cmdBttn_1")->click();
  QApplication::processEvents();
  YearColumnDialog* expenses = nullptr;
  for (YearColumnDialog* d : pl->findChildren<YearColumnDialog*>())
    if (d->isVisible()) expenses = d;
  ASSERT_NE(expenses, nullptr);
  bool typed = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<YearColumnDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    YearColumnGrid& g = d->grid();
    const std::string before = g.text(g.row_of("OthInc"), 0).toStdString();
    enter(g.cell("OthInc", 0), "12345");
    enter(g.cell("OthInc", 0), before);
    d->close_button()->click();
    typed = !d->isVisible();
  });
  expenses->findChild<QPushButton*>("cmdBttn_1")->click();
  ASSERT_TRUE(typed);
  expenses->close_button()->click();
  QApplication::processEvents();
  press(w, MainMenu::GoTo, kTypedBackGoToMenu);
  EXPECT_TRUE(unchanged());
  EXPECT_FALSE(open_asks(w));
}

}  // namespace
}  // namespace qv

// Printing and the economic-value-added screens as the analyst reaches them
// in the main window: File "&Print", the toolbar's print, "tbECN" and
// "tbSpread".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include "busy_cursor.h"
#include "demo_companies.h"
#include "eva_screens.h"
#include "main_commands.h"
#include "main_window.h"
#include "period_pages.h"
#include "print_dialog.h"
#include "qt_busy_cursor.h"
#include "recalc_driver.h"
#include "report_print_test_support.h"
#include "report_test_support.h"
#include "screenshot.h"

namespace qv {
namespace {

// Each test drives a real main window over a recalculated demo company. The window works on
// state_, so the local window, destroyed when the test body ends, goes before the fixture's state.
class PrintingWindow : public testing::ReportTest {
 protected:
  // set_busy_cursor hands back the cursor that was installed. The destructor puts it back while
  // cursor_ still exists, so no pointer to a dead member stays behind.
  PrintingWindow() { previous_cursor_ = set_busy_cursor(&cursor_); }
  ~PrintingWindow() override { set_busy_cursor(previous_cursor_); }

  // The demo company of that layout, recalculated, in a shown main window.
  std::unique_ptr<MainWindow> window(const std::string& country) {
    // A second call replaces the state that a window from an earlier call still refers to, so a
    // test makes one window.
    state_ = std::make_unique<AppState>();
    shipped::Fill_Demo_Company(*state_, test_writes(*state_), {"Print Corporation", country, 6, 2001});
    state_->company.NumYrs = shipped::kDemoPeriods;
    state_->company.NumDispPeriods = 6;
    // The headings are set and the chain is run before a main window exists, so a recording view
    // stands in for it here.
    RecordingMainWindowView view;
    Set_Period_Headings(*state_, view);
    Run_Recalculation_Chain(*state_);
    auto w = std::make_unique<MainWindow>(*state_);
    w->resize(1100, 800);
    w->show();
    // press() fails on a disabled action, so the commands are enabled before the window is handed
    // out.
    Enable_Main_Commands(*state_, *w);
    Enable_MainMenu_Buttons(*w);
    Set_Period_Page_Controls(*state_, *w);
    w->set_company_caption(state_->company.CurrComName);
    QApplication::processEvents();
    return w;
  }
  // An unknown key gives a null pointer, which press() reports as a failure.
  static QAction* toolbar(MainWindow& w, const char* key) { return w.toolbar()->findChild<QAction*>(key); }
  // A failed ASSERT leaves this helper only and the calling test runs on, so the tests check the
  // resulting screen or dialog themselves.
  static void press(QAction* a) {
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    QApplication::processEvents();
  }

  std::unique_ptr<AppState> state_;
  testing::RecordingPageTarget printer_;
  QtBusyCursor cursor_;
  BusyCursor* previous_cursor_ = nullptr;
};

// The dialog is modal, yet press() returns while it is open, so the test can work its boxes and
// buttons directly.
TEST_F(PrintingWindow, FilePrintOpensTheDialogWhichPrintsTheTickedReports) {
  auto w = window("US");
  QAction* item = w->menu_item(MainMenu::File, 6);
  EXPECT_EQ(item->text(), "&Print");
  press(item);
  auto* dialog = w->findChild<frmPrint*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), dialog);
  // setChecked() changes the box without sending clicked(); click() on the next box does send it,
  // as a user's click would.
  dialog->Report(kBoxVBABS)->setChecked(true);
  dialog->Report(kBoxDetailed)->click();  // ticks the value-based P&L too
  dialog->cmdPrint()->click();
  const std::vector<testing::Job> jobs = testing::read_jobs(printer_);
  // The seven pages come from one press of the print button, the balance sheet's first and the
  // profit and loss's last.
  ASSERT_EQ(jobs.size(), 4u + 3u);
  EXPECT_EQ(jobs.front().title, "VBA BALANCE SHEET REPORT");
  EXPECT_EQ(jobs.back().title, "VBA PROFIT AND LOSS REPORT");
  EXPECT_EQ(jobs.front().periods.size(), 6u);
  Save_Screenshot(*dialog, "print_dialog_us_printed");
  dialog->cmdClose()->click();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PrintingWindow, ToolbarPrintsTheReportOnShow) {
  auto w = window("AUS");
  press(w->menu_item(MainMenu::GoTo, 6));  // the value-based balance sheet
  ASSERT_EQ(state_->company.CurrScreenType, ScreenCode::BSRep);
  press(toolbar(*w, "tbPrint"));
  const std::vector<testing::Job> jobs = testing::read_jobs(printer_);
  ASSERT_EQ(jobs.size(), 3u);
  // The pages go out last to first: of three jobs, the first one sent carries page 3.
  EXPECT_EQ(jobs.front().page, 3);  // Reverse
  EXPECT_EQ(jobs.front().title, "VBA BALANCE SHEET REPORT");

  // On the main menu screen: a beep, nothing printed.
  printer_.sent.clear();
  press(toolbar(*w, "tbMainMenu"));
  // Read after the screen change, so that only a beep from the print command can raise the count
  // by one.
  const int beeps = prompter_.beeps;
  press(toolbar(*w, "tbPrint"));
  EXPECT_EQ(prompter_.beeps, beeps + 1);
  EXPECT_TRUE(printer_.sent.empty());
  // On the graph screen, which has no printout of its own: a beep, nothing
  // printed.
  press(toolbar(*w, "tbGraph"));
  // The main menu answers print with the same beep, so without this check a failed switch to the
  // graph would pass unnoticed.
  ASSERT_EQ(state_->company.CurrScreenType, ScreenCode::Graph);
  const int graph_beeps = prompter_.beeps;
  press(toolbar(*w, "tbPrint"));
  EXPECT_EQ(prompter_.beeps, graph_beeps + 1);
  EXPECT_TRUE(printer_.sent.empty());
  press(toolbar(*w, "tbMainMenu"));
  // On the valuation screen: the valuation's own printout, once.
  printer_.sent.clear();
  press(toolbar(*w, "tbValuation"));
  ASSERT_EQ(state_->company.CurrScreenType, ScreenCode::Valuation);
  press(toolbar(*w, "tbPrint"));
  // The loop below would pass over an empty list, so at least one page is required first.
  ASSERT_FALSE(printer_.sent.empty());
  for (const testing::Job& j : testing::read_jobs(printer_)) EXPECT_NE(j.title, "VALUE REPORT");

  press(toolbar(*w, "tbMainMenu"));
}

TEST_F(PrintingWindow, TheEconomicValueAddedScreensFromTheToolbar) {
  auto w = window("AUS");
  press(toolbar(*w, "tbECN"));
  auto* framework = w->findChild<frmECNFramework*>();
  ASSERT_NE(framework, nullptr);
  EXPECT_TRUE(framework->isVisible());
  EXPECT_TRUE(framework->isModal());
  // Combo box indexes start at 0, so the last period sits one below the period count.
  EXPECT_EQ(framework->cboPeriods()->currentIndex(), shipped::kDemoPeriods - 1);  // the last period
  EXPECT_FALSE(framework->Text1(14)->text().isEmpty());
  Save_Screenshot(*framework, "eva_framework_demo");
  framework->cmdClose()->click();
  QApplication::processEvents();

  press(toolbar(*w, "tbSpread"));
  auto* spread = w->findChild<frmECNSpread*>();
  ASSERT_NE(spread, nullptr);
  EXPECT_TRUE(spread->isVisible());
  // The last actual period's NOPAT from the value report.
  EXPECT_EQ(spread->Text1(8)->text().toStdString(),
            format_number(cell_to_double(state_->engine.ValueReportArr(12, shipped::kDemoPeriods)), kPicAmount));
  Save_Screenshot(*spread, "eva_spread_demo");
  spread->cmdClose()->click();
  QApplication::processEvents();
  // Checked at the end, so it covers both screens from opening to closing.
  EXPECT_TRUE(prompter_.messages.empty());
}

}  // namespace
}  // namespace qv

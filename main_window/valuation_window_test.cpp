// The valuation screen reached as the analyst reaches it: the toolbar's and
// the main menu's Valuation, and the main window's redisplays of it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <string>
#include <vector>

#include "adjustment_host.h"
#include "busy_cursor.h"
#include "demo_companies.h"
#include "main_commands.h"
#include "main_menu_screen.h"
#include "main_window.h"
#include "main_window_view.h"
#include "number_format.h"
#include "period_pages.h"
#include "qt_busy_cursor.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "recording_page_target.h"
#include "refusal.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "valuation_screen.h"
#include "valuation_tab_controls.h"
#include "window_commands.h"

namespace qv {
namespace {

class ValuationWindow : public ::testing::Test {
 protected:
  ValuationWindow() {
    previous_cursor_ = set_busy_cursor(&cursor_);
    state_ = testing::make_empty_company("AUS", 4);  // every period balances
    CompanyState& c = state_->company;
    c.FirstDispPeriod = 1;
    c.NumDispPeriods = 4;
    c.CurrComName = "Valued Co";
    for (int p = 1; p <= 4; ++p) state_->engine.WACC_Arr(14, p) = Cell(10.0f + p);
    Run_Recalculation_Chain(*state_);
  }
  ~ValuationWindow() override { set_busy_cursor(previous_cursor_); }

  frmValHist* valuation(MainWindow& w) {
    ChildScreen* open = w.screens().active_screen();
    return open ? dynamic_cast<frmValHist*>(open->widget()) : nullptr;
  }

  QtBusyCursor cursor_;
  BusyCursor* previous_cursor_ = nullptr;
  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
};

TEST_F(ValuationWindow, ToolbarValuationShowsTheScreenAfterTheValueReport) {
  MainWindow w(*state_);
  w.show();
  Enable_Main_Commands(*state_, w);
  auto* button = w.findChild<QAction*>("tbValuation");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  button->trigger();
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  EXPECT_EQ(w.screens().active_form_name(), "frmValHist");
  EXPECT_EQ(state_->company.CurrScreenType, ScreenCode::Valuation);
  frmValHist* screen = valuation(w);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(is_true(state_->company.ValHist_Loaded));
  EXPECT_EQ(controls(screen->settings()).txtPerpWACC->text(), "14.00");  // the WACC of the last period
  EXPECT_EQ(controls(screen->settings()).cboEndDate->currentText(), "Dec - 2004");

  // Its tabs switch the window's adjustment commands.
  controls(*screen).SSTab1->setCurrentIndex(5);
  EXPECT_FALSE(w.menu_item(MainMenu::Edit, 0)->isEnabled());
  EXPECT_FALSE(w.menu_item(MainMenu::Edit, 4)->isEnabled());
  controls(*screen).SSTab1->setCurrentIndex(0);
  EXPECT_TRUE(w.menu_item(MainMenu::Edit, 1)->isEnabled());

  // The main menu's Valuation button shows it again.
  w.commands().Process_MainMenu_Cmd();
  ASSERT_NE(w.main_menu_screen(), nullptr);
  EXPECT_FALSE(is_true(state_->company.ValHist_Loaded));
  Enable_MainMenu_Buttons(w);
  QPushButton* menu_button = w.main_menu_screen()->button(8);
  ASSERT_TRUE(menu_button->isEnabled());
  menu_button->click();
  EXPECT_EQ(w.screens().active_form_name(), "frmValHist");
  EXPECT_NE(valuation(w), nullptr);
  EXPECT_TRUE(is_true(state_->company.ValHist_Loaded));
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(ValuationWindow, GrowthEqualToThePerpetuityWACCIsRefused) {
  state_->engine.ProjectionSettings.EndValueMethod = 3;  // growth in perpetuity
  state_->engine.ProjectionSettings.GrowthRate = 14;
  MainWindow w(*state_);
  w.show();
  Enable_Main_Commands(*state_, w);
  w.findChild<QAction*>("tbValuation")->trigger();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Error. The Growth % cannot be equal to the Perpetuity WACC %. Please correct.");
  frmValHist* screen = valuation(w);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(controls(screen->settings()).txtGrowth->text().isEmpty());
}

// The toolbar's Print while the valuation screen is open prints its data;
// so do the Print tab's buttons, which also print the graphs on show.
TEST_F(ValuationWindow, ToolbarPrintAndThePrintTabPrintTheValuation) {
  MainWindow w(*state_);
  w.show();
  Enable_Main_Commands(*state_, w);
  w.findChild<QAction*>("tbValuation")->trigger();
  frmValHist* screen = valuation(w);
  ASSERT_NE(screen, nullptr);
  testing::RecordingPageTarget pr;
  QAction* print = w.findChild<QAction*>("tbPrint");
  ASSERT_NE(print, nullptr);
  ASSERT_TRUE(print->isEnabled());
  print->trigger();
  ASSERT_EQ(pr.sent.size(), 1u);
  EXPECT_NE(pr.sent[0].find("VALUE-BASED DATA"), nullptr);
  EXPECT_NE(pr.sent[0].find("Company : Valued Co"), nullptr);
  EXPECT_EQ(w.screens().active_form_name(), "frmValHist");

  controls(*screen).SSTab1->setCurrentIndex(4);
  controls(screen->print()).optPrint[0]->setChecked(true);  // "Current Graph(s)"
  controls(screen->print()).cmdPrint->click();
  ASSERT_EQ(pr.sent.size(), 2u);
  EXPECT_EQ(pr.sent[1].images.size(), 1u);  // the value graph alone
  controls(screen->print()).cmdPrinterSetup->click();
  EXPECT_EQ(prompter_.printer_setups, 1);
  EXPECT_TRUE(prompter_.messages.empty());
}

// Paging, the group commands, the adjustment table and the cost of capital
// closing over the screen revalue it; a new number of periods lists the
// dates again first.
TEST_F(ValuationWindow, EveryRedisplayOfTheWindowRevaluesTheScreen) {
  MainWindow w(*state_);
  w.show();
  w.screens().Show_Screen(ScreenCode::Valuation);
  frmValHist* screen = valuation(w);
  ASSERT_NE(screen, nullptr);
  const std::vector<std::pair<const char*, std::function<void()>>> routes = {
      {"paging", [&] { w.screens().Refresh_Current_Screen_Data(); }},
      {"group command", [&] { w.screens().Update_On_Screen_CheckBoxes(1); }},
      {"adjustment table", [&] { w.adjustment_host().open_screen()->redisplay_after_dialog(*state_); }},
      {"cost of capital", [&] { w.screens().Redisplay_After_Dialog(); }},
      {"number of periods", [&] { w.screens().Display_Current_Form(); }},
  };
  for (const auto& [route, run] : routes) {
    state_->company.FileChanged = 0;
    state_->engine.ProjectionSettings.StartYear = Cell("Dec - 2002");
    screen->session().StartYearInd = 1;
    // The perpetuity WACC is worked out afresh by every revaluation.
    state_->company.PerpWACC = -1;
    run();
    EXPECT_NE(state_->company.PerpWACC, -1) << route;
    EXPECT_EQ(state_->company.FileChanged, 1) << route;
  }
  // Only the new number of periods took the indexes from the saved dates.
  EXPECT_EQ(screen->session().StartYearInd, 2);
  EXPECT_EQ(controls(screen->settings()).cboStartDate->currentText(), "Jan - 2003");
  EXPECT_TRUE(prompter_.messages.empty());
  w.screens().Unload_Current_Frm();
  EXPECT_FALSE(is_true(state_->company.ValHist_Loaded));
  EXPECT_TRUE(is_true(state_->company.FormUnloaded));
}

// Edit "Delete Last Period" with the screen open: the Target tab's range
// then starts after the new last actual period.
TEST_F(ValuationWindow, DeleteLastPeriodMovesTheTargetRangeStart) {
  MainWindow w(*state_);
  w.show();
  Enable_Main_Commands(*state_, w);
  w.findChild<QAction*>("tbValuation")->trigger();
  frmValHist* screen = valuation(w);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(controls(screen->target()).txtTargetStartDate->text(), "Jan - 2005");
  QAction* remove = w.menu_item(MainMenu::Edit, 12);
  ASSERT_TRUE(remove->isEnabled());
  remove->trigger();
  EXPECT_EQ(state_->company.NumYrs, 3);
  ASSERT_EQ(valuation(w), screen);  // still open
  controls(*screen).SSTab1->setCurrentIndex(6);
  controls(screen->target()).txtTargetNumberOfYears->setText("2");
  int16_t enter = 13;
  screen->txtTargetNumberOfYears_KeyPress(enter);
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  EXPECT_EQ(controls(screen->target()).txtTargetStartDate->text(), "Jan - 2004");
  EXPECT_EQ(controls(screen->target()).txtTargetEndDate->text(), "Dec - 2005");
  EXPECT_EQ(controls(screen->sensitivity()).txtStartDate->text(), "Jan - 2004");
  EXPECT_EQ(controls(screen->settings()).cboStartDate->currentText(), "Jan - 2004");
}

// A company of one period has nothing to value (its first period holds no
// number of shares and no cost of capital): neither the toolbar's nor the
// main menu's Valuation opens the screen, each saying why; deleting the
// second period with the screen open takes the screen away, the status bar
// saying why.
TEST_F(ValuationWindow, ACompanyOfOnePeriodIsNotValued) {
  for (const char* route : {"toolbar", "main menu"}) {
    SCOPED_TRACE(route);
    state_ = testing::make_empty_company("AUS", 1);
    state_->company.CurrComName = "Valued Co";
    state_->company.FirstDispPeriod = 1;
    state_->company.NumDispPeriods = 1;
    Run_Recalculation_Chain(*state_);
    prompter_.messages.clear();
    MainWindow w(*state_);
    w.show();
    Enable_Main_Commands(*state_, w);
    w.screens().Show_Screen(ScreenCode::MainMenu);
    if (std::string(route) == "toolbar") {
      w.findChild<QAction*>("tbValuation")->trigger();
    } else {
      auto* button = w.findChild<QPushButton*>("cmdBttn_8");
      ASSERT_NE(button, nullptr);
      button->click();
    }
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, kValuationNeedsTwoPeriods);
    EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
    EXPECT_EQ(w.screens().active_form_name(), "frmMainMenu");
    EXPECT_EQ(w.screens().open_count(), 1);
    EXPECT_FALSE(is_true(state_->company.ValHist_Loaded));
  }

  state_ = testing::make_empty_company("AUS", 2);
  state_->company.CurrComName = "Valued Co";
  state_->company.FirstDispPeriod = 1;
  state_->company.NumDispPeriods = 2;
  for (int p = 1; p <= 2; ++p) state_->engine.WACC_Arr(14, p) = Cell(10.0f + p);
  Run_Recalculation_Chain(*state_);
  prompter_.messages.clear();
  MainWindow w(*state_);
  w.show();
  Enable_Main_Commands(*state_, w);
  w.findChild<QAction*>("tbValuation")->trigger();
  ASSERT_NE(valuation(w), nullptr);
  w.menu_item(MainMenu::Edit, 12)->trigger();
  EXPECT_EQ(state_->company.NumYrs, 1);
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  EXPECT_EQ(w.screens().active_form_name(), "frmMainMenu");
  EXPECT_EQ(state_->company.CurrScreenType, ScreenCode::MainMenu);
  EXPECT_FALSE(is_true(state_->company.ValHist_Loaded));
  EXPECT_EQ(Status_Text().toStdString(), kValuationNeedsTwoPeriods);
}

// Edit "Delete Last Period" with the Target tab on show: its opening data
// are the new last actual period's, the figures its projections grow from,
// as the Sensitivity tab shows them.
TEST_F(ValuationWindow, DeleteLastPeriodShowsTheNewOpeningDataOnTheTargetTab) {
  for (const shipped::DemoCompany* demo : {&shipped::Demo_Company_AUS(), &shipped::Demo_Company_US()}) {
    SCOPED_TRACE(demo->country);
    state_ = std::make_unique<AppState>();
    shipped::Fill_Demo_Company(*state_, test_writes(*state_), *demo);
    CompanyState& c = state_->company;
    c.NumYrs = shipped::kDemoPeriods;
    c.NumDispPeriods = 6;
    c.FirstDispPeriod = 1;
    RecordingMainWindowView view;
    Set_Period_Headings(*state_, view);
    Run_Recalculation_Chain(*state_);
    MainWindow w(*state_);
    w.show();
    Enable_Main_Commands(*state_, w);
    w.findChild<QAction*>("tbValuation")->trigger();
    frmValHist* screen = valuation(w);
    ASSERT_NE(screen, nullptr);
    auto& t = controls(screen->target());
    auto& s = controls(screen->sensitivity());
    // The value report's NOPAT, closing capital and WACC % of a period.
    const int wacc_row = demo->country == "AUS" ? 71 : 69;
    auto figures = [&](int p) {
      const Table& v = state_->engine.ValueReportArr;
      return std::vector<std::string>{format_cell(v(12, p), "#,##0.00"), format_cell(v(37, p), "#,##0.00"),
                                      format_cell(v(wacc_row, p), "#,##0.00")};
    };
    auto shown = [](QLineEdit* nopat, QLineEdit* capital, QLineEdit* wacc) {
      return std::vector<std::string>{nopat->text().toStdString(), capital->text().toStdString(),
                                      wacc->text().toStdString()};
    };
    // As opened: the figures the value report handed on, its closing capital
    // (not the average) in both layouts.
    const std::vector<std::string> before = figures(6);
    EXPECT_EQ(shown(s.txtNopat1, s.txtCapital1, s.txtWACC1), before);
    EXPECT_NE(before[1], format_cell(state_->engine.ValueReportArr(38, 6), "#,##0.00"));
    controls(*screen).SSTab1->setCurrentIndex(6);
    EXPECT_EQ(shown(t.txtTargetOpenNopat, t.txtTargetOpenCapital, t.txtTargetOpenWACC), before);
    w.menu_item(MainMenu::Edit, 12)->trigger();
    ASSERT_EQ(c.NumYrs, 5);
    ASSERT_EQ(valuation(w), screen);
    EXPECT_EQ(controls(*screen).SSTab1->currentIndex(), 6);
    const std::vector<std::string> after = figures(5);
    EXPECT_NE(after, before);
    EXPECT_NE(after[0], "0.00");
    EXPECT_EQ(shown(t.txtTargetOpenNopat, t.txtTargetOpenCapital, t.txtTargetOpenWACC), after);
    EXPECT_EQ(shown(s.txtNopat1, s.txtCapital1, s.txtWACC1), after);
    controls(*screen).SSTab1->setCurrentIndex(5);
    controls(*screen).SSTab1->setCurrentIndex(6);
    EXPECT_EQ(shown(t.txtTargetOpenNopat, t.txtTargetOpenCapital, t.txtTargetOpenWACC), after);
    EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  }
}

}  // namespace
}  // namespace qv

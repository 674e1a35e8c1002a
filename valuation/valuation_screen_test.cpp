/*
 * Opens the valuation screen on a made-up company and checks what its boxes, lists, tabs and flags
 * hold after start-up, a tab switch, a revaluation, an unload and a failing pick. A test first
 * builds the data with company(), then changes the stored settings or opening figures that
 * start-up is to read, and calls open() last. It then works the widgets through controls() and
 * compares them with the engine tables and the session. Handler runs are recorded by name in the
 * screen's call list, and notes, error messages and menu states in info_, prompter_ and view_. The
 * graph arithmetic is tested without a screen.
 */
#include "valuation_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <string>
#include <vector>

#include "busy_cursor.h"
#include "report_grid.h"
#include "notifier.h"
#include "number_format.h"
#include "qv_error.h"
#include "screenshot.h"
#include "spin_button.h"
#include "statement_table_test_support.h"
#include "valuation_test_support.h"

namespace qv {
namespace {

using testing::locked_cyan;
using testing::locked_red;
using testing::text;
using testing::unlocked_white;
using testing::ValuationScreenTest;

// Reads row 14 of the valuation table as text with two decimals, the form the perpetuity WACC box
// shows, so that box and table can be compared as strings.
std::string wacc_of(const AppState& s, int period) { return format_cell(s.engine.ValuationArr(14, period), "#0.00"); }

// Widgets are looked up by object name and class together, so a control that is renamed or built
// as another class comes back null. The captions are compared with their leading and trailing
// spaces.
TEST_F(ValuationScreenTest, BuildsSevenTabsWithTheirControls) {
  company();
  frmValHist& s = open();
  const char* const captions[] = {"Settings", " Graph", " Report", " Projection", " Print", "Sensitivity", "Target"};
  ASSERT_EQ(controls(s).SSTab1->count(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(controls(s).SSTab1->tabText(i).toStdString(), captions[i]);
  EXPECT_EQ(s.windowTitle(), "VALUATIONS");
  for (const char* name : {"cboStartDate", "cboEndDate", "cboSWCMethod", "cboNameList", "cboGraphType",
                           "cboGraphStyle", "cboPrintData"})
    EXPECT_NE(s.findChild<QComboBox*>(name), nullptr) << name;
  for (const char* name : {"txtPerpWACC", "txtGrowth", "txtValEV", "txtStatEV", "txtVBANominatedSWC",
                           "txtStatNominatedSWC", "txtSharePrice_0", "txtSharePrice_1", "Text1_0", "Text1_11", "Text2",
                           "Text3", "txtNumYears", "txtNopat", "txtCapital", "txtNumYearToProject",
                           "txtNumberOfYears", "txtPercentChange", "txtTargetedPrice", "txtTargetActualWACC"})
    EXPECT_NE(s.findChild<QLineEdit*>(name), nullptr) << name;
  for (const char* name : {"optPerpetuity_3", "optReportType_2", "optProjection_1", "optProjectionMethod_1",
                           "optPrint_1"})
    EXPECT_NE(s.findChild<QRadioButton*>(name), nullptr) << name;
  for (const char* name : {"spnNopatInc", "spnGlobalInc", "spnWACCTarget"})
    EXPECT_NE(s.findChild<SpinButton*>(name), nullptr) << name;
  EXPECT_EQ(controls(s.sensitivity()).cmdClose->text(), "&Close");
  EXPECT_EQ(controls(s.target()).cmdExit->text(), "&Close");
  EXPECT_EQ(controls(s.settings()).optReportType[2]->text(), "Statutory ");
}

TEST_F(ValuationScreenTest, StartUpRunsItsStepsInOrder) {
  company();
  // The stored method counts from 1 and the option buttons from 0, so method 2 must select option
  // 1, seen below as optPerpetuity_Click(1).
  settings().EndValueMethod = 2;
  auto& s = open();
  std::vector<std::string> seen;
  // Graph calls and Display_End_Values are left out of the sequence because revaluations run them
  // too. What stays is the order of the start-up's own steps.
  for (const std::string& c : s.calls)
    if (c != "Update_Graph" && c.rfind("cboGraph", 0) != 0 && c != "Display_End_Values") seen.push_back(c);
  // The list must match in full: an extra handler run, a missing one or another order fails here.
  // The 7 is the CCode handed to the loading of the stored target results.
  EXPECT_EQ(seen, std::vector<std::string>({"optProjection_Click(0)", "optPerpetuity_Click(1)",
                                            "Load_Projection_Table(7)"}));
  EXPECT_GE(s.count("Display_End_Values"), 2);  // the start-up's own, and every revaluation's
  EXPECT_EQ(state_->company.CurrScreenType, ScreenCode::Valuation);
  EXPECT_TRUE(is_true(state_->company.ValHist_Loaded));
  EXPECT_EQ(controls(s).SSTab1->currentIndex(), 0);
  // Only "Value Data" to print, whatever the report type, until a report-type option is left.
  EXPECT_EQ(controls(s.print()).cboPrintData->count(), 1);
  EXPECT_EQ(controls(s.print()).cboPrintData->currentText(), "Value Data");
  EXPECT_TRUE(controls(s.print()).optPrint[1]->isChecked());
  EXPECT_EQ(state_->company.FileChanged, 1);

  // No stored target results while an import runs.
  state_->company.Importing = kTrue;
  // Start-up runs again on the same company, now with Importing set, and must leave the stored
  // target results alone.
  EXPECT_EQ(open().count("Load_Projection_Table"), 0);
}

// Covers both sources of the perpetuity WACC: the valuation table while nothing is overwritten,
// and the nominated rate once the stored settings say so.
TEST_F(ValuationScreenTest, PerpetuityWACCAtStartUp) {
  company();
  {
    auto& s = open();
    EXPECT_EQ(text(controls(s.settings()).txtPerpWACC), wacc_of(*state_, 4));
    EXPECT_TRUE(locked_cyan(*controls(s.settings()).txtPerpWACC));
    EXPECT_FALSE(controls(s.settings()).chkOverwriteWACC->isChecked());
    EXPECT_FALSE(is_true(s.session().WACCOverwritten));
    // The default is the number read back from the two-decimal text, so it carries the rounding of
    // the box and not the full precision of the table cell.
    EXPECT_EQ(s.session().DefaultPerpWACC, parse_numeric_text(wacc_of(*state_, 4)).value());
  }
  settings().OverwriteDefaultWACC = kTrue;
  // 7.125 is held exactly in a float, so the \"7.13\" expected below shows that a half is rounded
  // away from zero; rounding to even would give 7.12.
  settings().NominatedWacc = 7.125f;
  auto& s = open();
  EXPECT_EQ(text(controls(s.settings()).txtPerpWACC), "7.13");
  EXPECT_TRUE(controls(s.settings()).chkOverwriteWACC->isChecked());
  EXPECT_TRUE(is_true(s.session().WACCOverwritten));
  EXPECT_FALSE(is_true(s.session().SettingWACCOption));
  EXPECT_EQ(s.count("chkOverwriteWACC_Click"), 0);  // ticking it at start-up runs no click handling
}

// The constant projection's boxes at start-up show its rates as the screen
// shows every rate.
TEST_F(ValuationScreenTest, ConstantProjectionAtStartUp) {
  company();
  // The stored projection method counts from 1 as well: 1 stands for the button at index 0.
  settings().ProjectionMethod = 1;
  settings().numprojyears = 3;
  settings().Nopat = 2.5;
  settings().Capital = -1.125;
  auto& s = open();
  EXPECT_TRUE(controls(s.projection()).optProjectionMethod[0]->isChecked());
  EXPECT_EQ(text(controls(s.projection()).txtNumYears), "3");
  // Rates show at least two decimals but keep a third: 2.5 is padded to 2.50, while -1.125 stays
  // whole instead of being rounded.
  EXPECT_EQ(text(controls(s.projection()).txtNopat), "2.50");
  EXPECT_EQ(text(controls(s.projection()).txtCapital), "-1.125");
}

// The nominated end values show under method 4 alone of the three methods tried. Under 1 and 3 the
// boxes show 0 and are locked.
TEST_F(ValuationScreenTest, EstimatedEndValuesAtStartUp) {
  company();
  // Set once, before the loop: the last pass, with method 4, therefore also shows that opening the
  // screen under methods 1 and 3 did not overwrite the nominated amounts.
  settings().VBANomSWC = 1234.5;
  settings().StatNomSWC = -20;
  for (uint8_t method : {1, 3, 4}) {
    settings().EndValueMethod = method;
    auto& s = open();
    if (method == 4) {
      EXPECT_EQ(text(controls(s.settings()).txtValEV), "1,234.5");  // grouped, with its cents
      EXPECT_EQ(text(controls(s.settings()).txtStatEV), "-20");
      EXPECT_TRUE(unlocked_white(*controls(s.settings()).txtValEV));
      EXPECT_TRUE(unlocked_white(*controls(s.settings()).txtStatEV));
      // With the end values typed in by the analyst, the perpetuity WACC box stays locked.
      EXPECT_TRUE(locked_cyan(*controls(s.settings()).txtPerpWACC));
    } else {
      for (const QLineEdit* box : {controls(s.settings()).txtValEV, controls(s.settings()).txtStatEV}) {
        EXPECT_EQ(text(box), "0") << int(method);
        EXPECT_TRUE(locked_cyan(*box)) << int(method);
      }
    }
    EXPECT_TRUE(controls(s.settings()).optPerpetuity[method - 1u]->isChecked());
  }
}

TEST_F(ValuationScreenTest, NegativeOpeningDataTurnsItsBoxesRed) {
  struct Case {
    double nopat, capital;
  };
  // The cases sit on the edge of the rule: zero is not negative, one cent below zero is. NOPAT and
  // capital turn negative in separate cases, so a mark put on the wrong group of boxes is caught.
  for (const Case c : {Case{0, 0}, Case{-0.01, 5000}, Case{1000, -0.01}}) {
    // The company is built anew for each case, so no mark or flag is carried over from the case
    // before.
    company();
    state_->company.ValRep_Nopat = c.nopat;
    state_->company.ValRep_Capital = c.capital;
    auto& s = open();
    const bool nopat_red = c.nopat < 0, capital_red = c.capital < 0;
    EXPECT_EQ(is_true(s.session().NegativeNopat), nopat_red);
    EXPECT_EQ(is_true(s.session().NegativeCapital), capital_red);
    // Six boxes follow the sign of NOPAT, three on the Sensitivity tab and three on the Target
    // tab; six others follow capital below. The two tabs must agree.
    for (const QLineEdit* box : {controls(s.sensitivity()).txtNopat1, controls(s.sensitivity()).txtNopatChange,
                                 controls(s.sensitivity()).txtNopatInc, controls(s.target()).txtTargetOpenNopat,
                                 controls(s.target()).txtTargetChangeNopat, controls(s.target()).txtTargetNopat})
      EXPECT_EQ(locked_red(*box), nopat_red) << box->objectName().toStdString() << " " << c.nopat;
    for (const QLineEdit* box : {controls(s.sensitivity()).txtCapital1, controls(s.sensitivity()).txtCapitalChange,
                                 controls(s.sensitivity()).txtCapitalInc, controls(s.target()).txtTargetOpenCapital,
                                 controls(s.target()).txtTargetChangeCapital, controls(s.target()).txtTargetCapital})
      EXPECT_EQ(locked_red(*box), capital_red) << box->objectName().toStdString() << " " << c.capital;
    // A red group also loses its spin button, so the change cannot be stepped up or down from a
    // negative opening figure.
    EXPECT_EQ(controls(s.sensitivity()).spnNopatInc->isEnabled(), !nopat_red);
    EXPECT_EQ(controls(s.target()).spnNopatTarget->isEnabled(), !nopat_red);
    EXPECT_EQ(controls(s.sensitivity()).spnCapitalInc->isEnabled(), !capital_red);
    EXPECT_EQ(controls(s.target()).spnCapitalTarget->isEnabled(), !capital_red);
    // Red boxes still show their figure, here -0.01, and the opening WACC reads 10.00 whatever the
    // signs are.
    EXPECT_EQ(text(controls(s.sensitivity()).txtNopat1), format_number(c.nopat, "#,##0.00"));
    EXPECT_EQ(text(controls(s.target()).txtTargetOpenWACC), "10.00");
  }
}

TEST_F(ValuationScreenTest, HelpTopicsOfTheCountry) {
  struct Case {
    const char* country;
    std::vector<int> topics;  // screen, cboEndDate, txtNopat, cboPrintData, txtPercentChange
  };
  // Topics stand in the order in which F1 is pressed below. Each US topic is the AUS one plus 5,
  // and 77 occurs in both lists for different places, so a topic taken from the wrong country
  // shows up.
  const Case cases[] = {{"AUS", {72, 73, 75, 76, 77}}, {"US", {77, 78, 80, 81, 82}}};
  for (const Case& c : cases) {
    company(c.country);
    state_->company.HelpFileName = std::string(c.country) + ".chm";
    auto& s = open();
    // Qt gives keyboard focus to a control only in a visible, active window, so the screen is
    // shown and its pending events are handled before F1 is tried.
    s.show();
    s.activateWindow();
    QApplication::processEvents();
    std::vector<int> shown;
    // The help handler is shared by the whole program and this one captures locals of the loop by
    // reference, so the previous handler is put back before the pass ends.
    const HelpHandler previous = set_help_handler([&](const std::string& file, int topic) {
      EXPECT_EQ(file, state_->company.HelpFileName);
      shown.push_back(topic);
    });
    // F1 with the focus in a control (on its tab), or with none.
    auto press_f1 = [&](QWidget* focus) {
      if (focus) {
        // A control on a hidden page cannot take the focus, so the page that contains it is
        // brought forward first.
        for (int i = 0; i < controls(s).SSTab1->count(); ++i)
          if (controls(s).SSTab1->widget(i)->isAncestorOf(focus)) controls(s).SSTab1->setCurrentIndex(i);
        focus->setFocus();
      }
      // sendEvent delivers the key at once, so the topic is already in the list when the call
      // returns. With no control given, the key goes to the screen itself.
      QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
      QApplication::sendEvent(focus ? focus : static_cast<QWidget*>(&s), &f1);
    };
    press_f1(nullptr);
    for (QWidget* w :
         std::initializer_list<QWidget*>{controls(s.settings()).cboEndDate, controls(s.projection()).txtNopat,
                                         controls(s.print()).cboPrintData, controls(s.sensitivity()).txtPercentChange})
      press_f1(w);
    set_help_handler(previous);
    EXPECT_EQ(shown, c.topics) << c.country;
  }
}

TEST_F(ValuationScreenTest, EditCommandsAndGraphFlagFollowTheTab) {
  company();
  auto& s = open();
  // The order starts away from tab 0, where the screen opens, so each step is a real change of
  // tab; selecting the tab already shown would run nothing. It also goes from 6 back to 1, which
  // must enable the commands again after they were disabled.
  for (int tab : {4, 5, 6, 1, 0, 3, 2}) {
    controls(s).SSTab1->setCurrentIndex(tab);
    for (int item : {0, 1, 2, 4}) {
      const bool* enabled = view_.enabled(MainMenu::Edit, item);
      ASSERT_NE(enabled, nullptr);
      EXPECT_EQ(*enabled, tab <= 3) << "tab " << tab << " item " << item;
    }
    // Tab 0 follows tab 1 in the order, so the flag is seen to be cleared on leaving the graph as
    // well as set on arriving.
    EXPECT_EQ(is_true(state_->company.ValHistTab1), tab == 1) << tab;
    EXPECT_TRUE(is_true(s.session().ProjectFromTab));
  }
  // Visiting the Sensitivity and Target tabs with nothing entered must not bring up a message.
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(ValuationScreenTest, SensitivityTabTakesTheOpeningDataAgain) {
  for (const char* country : {"AUS", "US"}) {
    company(country);
    auto& s = open();
    const Table& r = state_->engine.ValueReportArr;
    // The WACC row of the value report depends on the country, while NOPAT (row 12) and capital
    // (row 37) keep their rows. Column 4 is the last actual period.
    const int wacc_row = std::string(country) == "AUS" ? 71 : 69;
    // The projection option and the WACC flag are moved off their resting values first, so the
    // checks below show that the tab switch itself resets them.
    controls(s.projection()).optProjection[1]->setChecked(true);
    state_->engine.RunFlags.WACCChangeSet = kTrue;
    s.calls.clear();
    controls(s).SSTab1->setCurrentIndex(5);
    EXPECT_EQ(text(controls(s.sensitivity()).txtNopat1), format_cell(r(12, 4), "#,##0.00"));
    EXPECT_EQ(text(controls(s.sensitivity()).txtCapital1), format_cell(r(37, 4), "#,##0.00"));
    EXPECT_EQ(text(controls(s.sensitivity()).txtWACC1), format_cell(r(wacc_row, 4), "#,##0.00"));
    EXPECT_TRUE(controls(s.projection()).optProjection[0]->isChecked());
    EXPECT_FALSE(is_true(state_->engine.RunFlags.WACCChangeSet));
    EXPECT_EQ(s.calls, std::vector<std::string>{"optProjection_Click(0)"}) << "empty periods: no recomputation";

    // The screen must leave tab 5 before it can arrive there again; the boxes are filled while
    // another tab is shown.
    controls(s).SSTab1->setCurrentIndex(0);
    controls(s.sensitivity()).txtNumberOfYears->setText("5");
    controls(s.sensitivity()).txtStartDate->setText("Jan - 2003");
    s.calls.clear();
    controls(s).SSTab1->setCurrentIndex(5);
    // 13 is the Enter key: arriving with a number of periods acts as if Enter were pressed in that
    // box. The projection option does not appear this time, as option 0 is already selected and
    // its handler runs only on a change.
    EXPECT_EQ(s.calls, std::vector<std::string>{"txtNumberOfYears_KeyPress(13)"});
    EXPECT_EQ(controls(s.settings()).cboStartDate->currentText(), "Jan - 2003");
  }
}

TEST_F(ValuationScreenTest, TargetTabRecomputesOnlyWithPeriodsAndAnotherPrice) {
  company();
  auto& s = open();
  // Taken from the screen, not written as a literal, so the second case holds exactly the text
  // that the tab compares its own price box with.
  const QString price = controls(s.settings()).txtSharePrice[0]->text();
  struct Case {
    const char* what;
    QString periods, current;
    bool recomputes;
  };
  // Both conditions are needed to recompute: periods alone, with a price box equal to the share
  // price, leave the tab as it is.
  const Case cases[] = {{"no periods", "", "1.00", false},
                        {"a price box shows the share price", "5", price, false},
                        {"periods and other prices", "5", "1.00", true}};
  for (const Case& c : cases) {
    controls(s).SSTab1->setCurrentIndex(0);
    controls(s.target()).txtTargetNumberOfYears->setText(c.periods);
    controls(s.target()).txtTargetCurrentPrice->setText(c.current);
    // Serves as a marker: a recomputation empties this box, otherwise the 3.00 is still there.
    controls(s.target()).txtTargetChangeNopat->setText("3.00");
    s.calls.clear();
    controls(s).SSTab1->setCurrentIndex(6);
    EXPECT_EQ(s.count("txtTargetNumberOfYears_KeyPress(13)"), c.recomputes ? 1 : 0) << c.what;
    EXPECT_EQ(controls(s.target()).txtTargetChangeNopat->text().isEmpty(), c.recomputes) << c.what;
    if (c.recomputes) {
      EXPECT_TRUE(unlocked_white(*controls(s.target()).txtTargetActualWACC));
    }
    // Checked outside the condition: the flag is set on showing the tab whether or not anything is
    // recomputed.
    EXPECT_TRUE(is_true(state_->engine.RunFlags.RestoreTargetStart));
  }
  // Opening boxes by sign, 0 counting as positive.
  state_->engine.ValueReportArr(12, 4) = Cell(0.0);
  state_->engine.ValueReportArr(37, 4) = Cell(-3.0);
  // The altered report cells reach the boxes when the tab is shown, so the screen leaves the
  // Target tab and comes back.
  controls(s).SSTab1->setCurrentIndex(0);
  controls(s).SSTab1->setCurrentIndex(6);
  EXPECT_TRUE(locked_cyan(*controls(s.target()).txtTargetOpenNopat));
  EXPECT_TRUE(locked_cyan(*controls(s.target()).txtTargetChangeNopat));
  EXPECT_TRUE(locked_red(*controls(s.target()).txtTargetOpenCapital));
  EXPECT_TRUE(locked_red(*controls(s.target()).txtTargetChangeCapital));
}

TEST_F(ValuationScreenTest, CloseButtonsShowTheSaveNoteAndGoBackToSettings) {
  company();
  auto& s = open();
  for (QPushButton* button : {controls(s.sensitivity()).cmdClose, controls(s.target()).cmdExit}) {
    controls(s).SSTab1->setCurrentIndex(button == controls(s.sensitivity()).cmdClose ? 5 : 6);
    info_.clear();
    // Zeroed after the tab is shown, so what is measured is the click alone: neither the note nor
    // the return to tab 0 may revalue, which would set the flag to 1.
    state_->company.FileChanged = 0;
    button->click();
    EXPECT_EQ(info_, std::vector<std::string>{kValuationSaveNote});
    EXPECT_EQ(controls(s).SSTab1->currentIndex(), 0);
    EXPECT_EQ(state_->company.FileChanged, 0);
  }
  EXPECT_EQ(std::string(kValuationSaveNote),
            "If you want to save the above changes (data) you do so by using the File/Save, File/SaveAs menu options "
            "or the Save button.");
}

TEST_F(ValuationScreenTest, EveryRefreshMarksTheCompanyChanged) {
  company();
  auto& s = open();
  for (bool overwrite : {false, true}) {
    // The settings are written directly, without the tick box and its handler, so Update_Details
    // has to take the overwrite from the settings.
    settings().OverwriteDefaultWACC = overwrite ? kTrue : kFalse;
    settings().NominatedWacc = 8.5f;
    state_->company.FileChanged = 0;
    // No rate shown here is -1, so finding the box's number in PerpWACC afterwards proves that
    // this call stored it.
    state_->company.PerpWACC = -1;
    s.Update_Details();
    EXPECT_EQ(state_->company.FileChanged, 1);
    EXPECT_EQ(text(controls(s.settings()).txtPerpWACC), overwrite ? "8.50" : wacc_of(*state_, 4));
    EXPECT_EQ(state_->company.PerpWACC, parse_numeric_text(text(controls(s.settings()).txtPerpWACC)).value());
  }
}

TEST_F(ValuationScreenTest, RedisplayTakesTheIndexesAndListsFirst) {
  company("AUS", 6);
  auto& s = open();
  settings().StartYear = Cell("Dec - 2002");
  settings().EndYear = Cell("Dec - 2005");
  s.calls.clear();
  // The checks run at the moment the graphs are drawn, inside redisplay. Checked only at the end,
  // indexes and lists set too late for the drawing would pass unnoticed.
  s.on_call = [&](const std::string& call) {
    if (call == "Update_Graph") {
      // The saved start label names the period after which the valuation begins: Dec - 2002 is
      // period 2, and the start list shows the following month, Jan - 2003. The end label is shown
      // as saved.
      EXPECT_EQ(s.session().StartYearInd, 2);
      EXPECT_EQ(s.session().EndYearInd, 5);
      EXPECT_EQ(controls(s.settings()).cboStartDate->currentText(), "Jan - 2003");
      EXPECT_EQ(controls(s.settings()).cboEndDate->currentText(), "Dec - 2005");
    }
  };
  state_->company.FileChanged = 0;
  s.redisplay();
  // One redisplay draws once. The count also proves that the checks in the callback were reached.
  EXPECT_EQ(s.count("Update_Graph"), 1);
  EXPECT_EQ(state_->company.FileChanged, 1);
}

TEST_F(ValuationScreenTest, UnloadClearsTheScreenFlags) {
  company();
  settings().OverwriteDefaultWACC = kTrue;
  auto& s = open();
  // Showing the graph tab raises ValHistTab1, as the overwrite setting raised WACCOverwritten at
  // opening, so the unload has both flags to clear.
  controls(s).SSTab1->setCurrentIndex(1);
  ASSERT_TRUE(is_true(s.session().WACCOverwritten));
  s.Form_Unload();
  EXPECT_FALSE(is_true(s.session().WACCOverwritten));
  EXPECT_FALSE(is_true(state_->company.ValHist_Loaded));
  EXPECT_TRUE(is_true(state_->company.FormUnloaded));
  EXPECT_FALSE(is_true(state_->company.ValHistTab1));
}

// An engine step failing in the analyst's pick is reported once; the
// pointer comes back and the change flags stay as they were.
TEST_F(ValuationScreenTest, FailingStepInAPickIsReportedOnce) {
  // shown is the balance of pushes and pops and must end at 0; pushes counts upwards only, which
  // tells a pointer that was shown and restored from one that was never shown.
  struct CountingCursor : BusyCursor {
    int shown = 0, pushes = 0;
    void push_hourglass() override {
      ++shown;
      ++pushes;
    }
    void pop_hourglass() override { --shown; }
  } cursor;
  BusyCursor* previous = set_busy_cursor(&cursor);
  company("AUS", 6);
  auto& s = open();
  state_->company.FileChanged = 0;
  state_->company.DataChanged = 0;
  writable(state_->engine.StatPLArr)(2, 6) = Cell("twelve");  // the months of the last period no longer read
  state_->engine.ValuationArr(146, 6) = Cell("twelve");
  // Messages from the opening are dropped, so the single one expected below comes from the pick.
  prompter_.messages.clear();
  controls(s.settings()).cboStartDate->setCurrentIndex(2);  // after period 3: accepted, revalued
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  EXPECT_NE(prompter_.messages[0].text.find("Error [13]"), std::string::npos) << prompter_.messages[0].text;
  // A revaluation that completes sets this flag to 1. Still 0, it shows that the error left the
  // work before that point and that reporting it changed nothing.
  EXPECT_EQ(state_->company.FileChanged, 0);
  EXPECT_EQ(state_->company.DataChanged, 0);
  EXPECT_GT(cursor.pushes, 0);
  EXPECT_EQ(cursor.shown, 0);
  set_busy_cursor(previous);
}

TEST(ValuationGraphs, ArrangedByTheTabWidth) {
  // The arguments are the tab's width, the top of the graphs and the tab's height. Width: 10000
  // less a margin of 100 on both sides is 9800. Two graphs of 2750 with a gap of 100 fill the
  // combined 5600, and the lower one ends at 3150 + 2750 = 5900, one margin above the bottom.
  const GraphPlaces p = Arrange_Graphs(10000, 300, 6000);
  EXPECT_EQ(p.margin, 100);
  EXPECT_EQ(p.width, 9800);
  EXPECT_EQ(p.combined_height, 5600);  // A = (6000 - 100) - 300
  EXPECT_EQ(p.height, 2750);           // h = A / 2 - m / 2
  EXPECT_EQ(p.stat_top, 300 + 2750 + 100);
}

// Pictures of the Settings tab and of the Report tab with eight periods of
// both blocks, for a reviewer to look at (written when QV_SCREENSHOT_DIR is
// set).
TEST_F(ValuationScreenTest, Screenshots) {
  company("AUS", 8);
  settings().ValuationMethod = 1;
  settings().ReportType = 2;
  auto& s = open();
  // A fixed size keeps the pictures comparable and is narrow enough for the eight periods to need
  // the horizontal scroll bar checked below.
  s.resize(1100, 760);
  s.show();
  QApplication::processEvents();
  EXPECT_EQ(controls(s).MSFlexGrid1->rows(), 67);
  EXPECT_EQ(controls(s).MSFlexGrid1->cols(), 10);  // captions, periods 1 to 8, "Future"
  EXPECT_EQ(controls(s).MSFlexGrid1->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  // Visible is true only if the parents are shown too, so this is checked while the Settings tab
  // is still in front.
  EXPECT_TRUE(controls(s.settings()).txtSharePrice[1]->isVisible());
  Save_Screenshot(s, "valuation_settings_tab");
  controls(s).SSTab1->setCurrentIndex(2);
  QApplication::processEvents();
  // Scrolled to the "Future" column: the captions stay in view.
  QScrollBar* across = controls(s).MSFlexGrid1->horizontalScrollBar();
  EXPECT_GT(across->maximum(), 0);
  across->setValue(across->maximum());
  QApplication::processEvents();
  EXPECT_EQ(controls(s).MSFlexGrid1->text(0, 9), "Future");
  EXPECT_TRUE(controls(s).MSFlexGrid1->bold(5, 0));
  Save_Screenshot(s, "valuation_report_tab");
  // Indexed by tab number; the empty names are tabs 0 and 2, whose pictures were saved above.
  const char* const others[] = {"", "graph", "", "projection", "print", "sensitivity", "target"};
  for (int tab : {1, 3, 4, 5, 6}) {
    controls(s).SSTab1->setCurrentIndex(tab);
    QApplication::processEvents();
    Save_Screenshot(s, std::string("valuation_") + others[tab] + "_tab");
  }
}

}  // namespace
}  // namespace qv

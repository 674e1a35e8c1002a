// The end-value settings: the current end values, the end-value method, the
// perpetuity WACC with its override, the growth rate and the realised end
// values, as the analyst sets them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "number_format.h"
#include "valuation_test_support.h"

namespace qv {
namespace {

using testing::locked_cyan;
using testing::text;
using testing::unlocked_white;
using testing::ValuationScreenTest;
using testing::WatchedValHist;

// The tests compare these texts whole with what the prompter received, so a change of wording on
// the screen must be made here too.
const char* const kWaccMessage =
    "Error. Cost of Capital (WACC) cannot be null(0) or be equal to the Growth rate. Please correct.";
const char* const kGrowthMessage =
    "Error. Growth rate cannot be equal to or greater than the Cost of Capital (WACC). Please correct.";
// Growth equal to the WACC is refused in two wordings: pressing Enter gives kGrowthMessage, which
// covers "equal to or greater", while leaving the box gives this one.
const char* const kGrowthEqualMessage =
    "Error. Growth rate cannot be equal to the Cost of Capital (WACC). Please correct.";
const char* const kPercentMessage = "The percentage need to be between 0 and 100 inclusive. Please correct.";

// Drives the end-value boxes through real Qt events, so a test sees the text, the colours, the
// stored setting and the number of revaluations that one action of the analyst causes.
class EndValueTest : public ValuationScreenTest {
 protected:
  // Opens a company and its screen, then shows and activates the window. Qt gives a widget focus
  // only in the active window, so without the activation and the processed events the hasFocus()
  // checks could fail.
  WatchedValHist& screen() {
    company();
    WatchedValHist& s = open_watched();
    s.show();
    s.activateWindow();
    QApplication::processEvents();
    return s;
  }
  // Types the text into the box (replacing it) and presses Enter, as the analyst does.
  void type_enter(QLineEdit& box, const std::string& typed) {
    // Focus comes first, as it would for the analyst. setText replaces the whole content without
    // key presses, so the per-key filter is not exercised here, and sendEvent delivers Enter at
    // once: its effects are complete on return.
    box.setFocus();
    box.setText(QString::fromStdString(typed));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(&box, &press);
  }
  // Sends just the focus-out event and waits for its handler. The application's focus does not
  // move by this, so a test that needs the box focused beforehand must set that itself.
  void leave(QLineEdit& box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &out);
  }
  // The growth option chosen, without its handler.
  void choose_quietly(frmValHist& s, int index) {
    // Blocks the signals of the button group, not those of the button, until the function returns.
    // The exclusive group still unticks the other options.
    const QSignalBlocker quiet(controls(s.settings()).perpetuity_group);
    controls(s.settings()).optPerpetuity[static_cast<size_t>(index)]->setChecked(true);
  }
};

// Checks the perpetuity sum on a flow of 100: at WACC 10 without growth 100 / 0.10 = 1000, with
// growth 2 it is 100 * 1.02 / (0.10 - 0.02) = 1275. A zero WACC, or growth that reaches or passes
// the WACC, gives 0 instead of a division by zero or a negative value.
TEST_F(EndValueTest, CurrentEndValuesFromTheWaccAndGrowth) {
  struct Case {
    const char* what;
    double wacc;          // of the end period
    float growth;         // GrowthRate
    bool growth_chosen;   // "Growth in perpetuity (%)"
    const char* overwritten;  // txtPerpWACC when the WACC is overwritten, else nullptr
    // Expected VBA and statutory end values. They part in "growth set directly": the VBA value
    // takes growth only when its option is chosen (1000), the statutory one follows GrowthRate
    // whatever the option (1275).
    double value, stat;
  };
  const Case cases[] = {
      {"growth chosen", 10, 2, true, nullptr, 1275, 1275},
      {"growth not chosen", 10, 0, false, nullptr, 1000, 1000},
      {"growth set directly", 10, 2, false, nullptr, 1000, 1275},
      {"no WACC", 0, 2, true, nullptr, 0, 0},
      {"WACC equals growth", 10, 10, true, nullptr, 0, 0},
      {"growth above WACC", 10, 12, true, nullptr, 0, 0},
      {"overwritten WACC", 10, 0, false, "20.00", 500, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    company();
    WatchedValHist& s = open_watched();
    const int16_t E = s.session().EndYearInd;
    Table& v = state_->engine.ValuationArr;
    // The WACC is read at the end period itself, the flows one column later, in the first year
    // after it. Both rows hold 100, so the two results can differ only by their treatment of
    // growth.
    v(14, E) = Cell(c.wacc);
    v(58, E + 1) = Cell(100.0);
    v(122, E + 1) = Cell(100.0);
    settings().GrowthRate = c.growth;
    choose_quietly(s, c.growth_chosen ? 2 : 0);
    // The flag makes the calculation take its rate from the text of txtPerpWACC: "20.00" gives 100
    // / 0.20 = 500 although the table still says 10.
    s.session().WACCOverwritten = c.overwritten ? kTrue : kFalse;
    if (c.overwritten) controls(s.settings()).txtPerpWACC->setText(c.overwritten);
    // Called directly, once all inputs stand, because the option was chosen without its handler.
    s.Display_End_Values();
    EXPECT_NEAR(settings().VBACurrRealEndVal, c.value, 1e-3);
    EXPECT_NEAR(settings().StatCurrRealEndVal, c.stat, 1e-3);
    EXPECT_EQ(text(controls(s.settings()).txtVBANominatedSWC), format_number(c.value, "###,###,##0"));
    EXPECT_EQ(text(controls(s.settings()).txtStatNominatedSWC), format_number(c.stat, "###,###,##0"));
  }
  // The loop formats its expected texts with the same function as the screen might; this literal
  // pins the thousands separator independently.
  EXPECT_EQ(format_number(1275, "###,###,##0"), "1,275");
}

// The option's index plus one is the stored EndValueMethod: index 2 gives 3, indexes 0 and 1 give
// 1 and 2. Choosing growth waits for a rate before anything is revalued, whereas the other two are
// complete at once.
TEST_F(EndValueTest, EndValueMethodSetsTheBoxes) {
  WatchedValHist& s = screen();
  auto& opt = controls(s.settings()).optPerpetuity;
  // Growth: the growth box opens, nothing is revalued.
  controls(s.settings()).txtGrowth->setText("4.00");
  opt[2]->click();
  EXPECT_EQ(settings().EndValueMethod, 3);
  EXPECT_TRUE(unlocked_white(*controls(s.settings()).txtGrowth));
  EXPECT_EQ(text(controls(s.settings()).txtGrowth), "4.00");
  EXPECT_EQ(s.refreshes, 0);
  // NOPAT and EcROCE: growth 0, shown "0.00" as every rate box, locked, one
  // revaluation each.
  for (int i : {0, 1}) {
    // Set to 4 again on each pass, so the zero found below is the work of this click and not left
    // over from the one before.
    settings().GrowthRate = 4;
    s.refreshes = 0;
    opt[static_cast<size_t>(i)]->click();
    EXPECT_EQ(settings().EndValueMethod, i + 1);
    EXPECT_EQ(text(controls(s.settings()).txtGrowth), "0.00");
    EXPECT_TRUE(locked_cyan(*controls(s.settings()).txtGrowth));
    EXPECT_EQ(settings().GrowthRate, 0);
    EXPECT_TRUE(locked_cyan(*controls(s.settings()).txtValEV));
    EXPECT_EQ(s.refreshes, 1);
  }
}

TEST_F(EndValueTest, RealisedEndValueUnticksTheOverwriteAndRevaluesTwice) {
  WatchedValHist& s = screen();
  // Stored before the option is chosen, so the boxes can get these amounts only from the click.
  // The half in 4000.5 shows that decimals survive the formatting.
  settings().VBANomSWC = 5000;
  settings().StatNomSWC = 4000.5;
  controls(s.settings()).chkOverwriteWACC->click();
  type_enter(*controls(s.settings()).txtPerpWACC, "12");
  // Stops here unless an overwritten WACC is really in force; otherwise the unticking checked
  // below would prove nothing.
  ASSERT_EQ(settings().NominatedWacc, 12);
  s.refreshes = 0;
  controls(s.settings()).optPerpetuity[3]->click();
  EXPECT_EQ(settings().EndValueMethod, 4);
  EXPECT_TRUE(unlocked_white(*controls(s.settings()).txtValEV));
  EXPECT_EQ(text(controls(s.settings()).txtValEV), "5,000");
  EXPECT_EQ(text(controls(s.settings()).txtStatEV), "4,000.5");
  EXPECT_FALSE(controls(s.settings()).chkOverwriteWACC->isEnabled());
  EXPECT_FALSE(controls(s.settings()).chkOverwriteWACC->isChecked());
  EXPECT_FALSE(is_true(settings().OverwriteDefaultWACC));
  EXPECT_TRUE(locked_cyan(*controls(s.settings()).txtPerpWACC));
  // With the overwrite gone, the box returns to the WACC of the end period, row 14 of the table,
  // and not to the 12 typed before.
  EXPECT_EQ(text(controls(s.settings()).txtPerpWACC),
            format_cell(state_->engine.ValuationArr(14, s.session().EndYearInd), "#0.00"));
  // Unticking the box alone revalues once, as OverwriteBoxOpensAndRestoresTheWacc shows; choosing
  // the option adds the other.
  EXPECT_EQ(s.refreshes, 2);
  // Back to NOPAT: the box can be ticked again.
  controls(s.settings()).optPerpetuity[0]->click();
  EXPECT_TRUE(controls(s.settings()).chkOverwriteWACC->isEnabled());
}

// Ticking only opens an empty, focused box and sets both the session's flag and the stored
// setting; nothing is revalued until a rate is entered. Unticking has a rate at hand, the
// session's DefaultPerpWACC, so it revalues at once.
TEST_F(EndValueTest, OverwriteBoxOpensAndRestoresTheWacc) {
  WatchedValHist& s = screen();
  QLineEdit& wacc = *controls(s.settings()).txtPerpWACC;
  controls(s.settings()).chkOverwriteWACC->click();
  EXPECT_TRUE(unlocked_white(wacc));
  EXPECT_EQ(text(&wacc), "");
  EXPECT_TRUE(wacc.hasFocus());
  EXPECT_TRUE(is_true(s.session().WACCOverwritten));
  EXPECT_TRUE(is_true(settings().OverwriteDefaultWACC));
  EXPECT_EQ(s.refreshes, 0);
  controls(s.settings()).chkOverwriteWACC->click();
  EXPECT_TRUE(locked_cyan(wacc));
  EXPECT_FALSE(is_true(settings().OverwriteDefaultWACC));
  EXPECT_EQ(text(&wacc), format_number(s.session().DefaultPerpWACC, "#0.00"));
  EXPECT_EQ(s.refreshes, 1);
}

// Zero, a lone "-" and a rate equal to the growth are refused with the box emptied, while 120
// fails the range check and stays in the box to be corrected. A WACC below the growth passes here,
// since only equality is tested.
TEST_F(EndValueTest, PerpetuityWaccIsCheckedWhenApplied) {
  struct Case {
    const char* typed;
    const char* growth;
    const char* message;  // nullptr: accepted
    const char* shown;
  };
  const Case cases[] = {
      {"12", "0.00", nullptr, "12.00"},
      {"2", "3.00", nullptr, "2.00"},  // below the growth: accepted here
      {"0", "0.00", kWaccMessage, ""},
      {"-", "0.00", kWaccMessage, ""},
      {"5", "5.00", kWaccMessage, ""},
      {"120", "0.00", kPercentMessage, "120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    prompter_.messages.clear();
    // A fresh screen for each case, so the counts of revaluations below start from nothing.
    WatchedValHist& s = screen();
    controls(s.settings()).chkOverwriteWACC->click();
    // Set as text only, without Enter: the WACC check compares with what the growth box shows, as
    // "5" against "5.00" proves.
    controls(s.settings()).txtGrowth->setText(c.growth);
    const float before = settings().NominatedWacc;
    type_enter(*controls(s.settings()).txtPerpWACC, c.typed);
    EXPECT_EQ(text(controls(s.settings()).txtPerpWACC), c.shown);
    if (c.message) {
      ASSERT_EQ(prompter_.texts(), std::vector<std::string>{c.message});
      EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
      EXPECT_EQ(settings().NominatedWacc, before);
      EXPECT_EQ(s.refreshes, 0);
      // An expected empty text means the refusal cleared the box, and then the focus must be back
      // in it for a new entry.
      if (c.shown[0] == '\0') {
        EXPECT_TRUE(controls(s.settings()).txtPerpWACC->hasFocus());
      }
    } else {
      EXPECT_TRUE(prompter_.texts().empty());
      EXPECT_EQ(settings().NominatedWacc, static_cast<float>(std::stod(c.typed)));
      EXPECT_EQ(s.refreshes, 1);
    }
  }
}

// While the overwrite is not ticked, text in the box does not count: leaving it puts the end
// period's WACC back and revalues once, without a message.
TEST_F(EndValueTest, LeavingTheLockedWaccBoxRunsItsCheck) {
  WatchedValHist& s = screen();
  QLineEdit& wacc = *controls(s.settings()).txtPerpWACC;
  ASSERT_TRUE(locked_cyan(wacc));
  wacc.setText("11.5");
  leave(wacc);
  // the end period's again
  EXPECT_EQ(text(&wacc), format_cell(state_->engine.ValuationArr(14, s.session().EndYearInd), "#0.00"));
  EXPECT_EQ(s.refreshes, 1);
  EXPECT_TRUE(prompter_.texts().empty());
}

// On Enter the growth must lie strictly below the WACC shown: against 10.00, 3 is applied and both
// 10 and 12 are refused. A rate of -1 passes that comparison but fails the percentage range, and
// its text stays in the box.
TEST_F(EndValueTest, GrowthIsCheckedAgainstTheWacc) {
  struct Case {
    const char* typed;
    const char* message;  // nullptr: applied
    const char* shown;
  };
  const Case cases[] = {
      {"3", nullptr, "3.00"},
      {"10", kGrowthMessage, ""},
      {"12", kGrowthMessage, ""},
      {"-1", kPercentMessage, "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    prompter_.messages.clear();
    WatchedValHist& s = screen();
    controls(s.settings()).optPerpetuity[2]->click();
    // Put in after the option is clicked and never entered, so the comparison is with the box's
    // text and not with a stored WACC.
    controls(s.settings()).txtPerpWACC->setText("10.00");
    type_enter(*controls(s.settings()).txtGrowth, c.typed);
    EXPECT_EQ(text(controls(s.settings()).txtGrowth), c.shown);
    if (c.message) {
      EXPECT_EQ(prompter_.texts(), std::vector<std::string>{c.message});
      EXPECT_EQ(settings().GrowthRate, 0);
      EXPECT_EQ(s.refreshes, 0);
    } else {
      EXPECT_TRUE(prompter_.texts().empty());
      EXPECT_EQ(settings().GrowthRate, 3);
      EXPECT_EQ(s.session().LastGrowth, 3);
      EXPECT_EQ(s.refreshes, 2);  // its own revaluation, then the end date's
    }
  }
}

TEST_F(EndValueTest, LeavingTheGrowthBox) {
  WatchedValHist& s = screen();
  controls(s.settings()).optPerpetuity[2]->click();
  QLineEdit& growth = *controls(s.settings()).txtGrowth;
  // Left empty: the last accepted rate again.
  controls(s.settings()).txtPerpWACC->setText("10.00");
  // Stands in for an earlier accepted entry: leaving the empty box takes this rate back, both in
  // the text and in GrowthRate.
  s.session().LastGrowth = 3;
  growth.setText("");
  leave(growth);
  EXPECT_EQ(text(&growth), "3.00");
  EXPECT_EQ(settings().GrowthRate, 3);
  EXPECT_TRUE(prompter_.texts().empty());
  // Equal to the WACC: the message on equality; refused, the valuation
  // stays on the rate in force and nothing else is applied.
  controls(s.settings()).txtPerpWACC->setText("10.00");
  growth.setText("10");
  s.refreshes = 0;
  leave(growth);
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{kGrowthEqualMessage});
  EXPECT_EQ(text(&growth), "");
  EXPECT_EQ(settings().GrowthRate, 3);
  EXPECT_EQ(s.refreshes, 0);
  // The rate in force left as it stands, though the perpetuity WACC shown
  // is no longer above it: nothing the analyst did not type changes, and no
  // message.
  prompter_.messages.clear();
  growth.setText("3.00");
  // 3.00 against 3.00 would be refused as equal if it were newly typed; it passes because the box
  // still holds the rate in force.
  controls(s.settings()).txtPerpWACC->setText("3.00");
  leave(growth);
  EXPECT_TRUE(prompter_.texts().empty());
  EXPECT_EQ(text(&growth), "3.00");
  EXPECT_EQ(settings().GrowthRate, 3);
  EXPECT_EQ(s.refreshes, 0);
}

// After a refused growth rate has emptied the box, changing tab leaves the
// box showing the rate still applied, whether it was typed in this session
// or came with the company.
TEST_F(EndValueTest, GrowthBoxShowsTheRateInForceAfterARefusal) {
  for (bool typed_here : {false, true}) {
    SCOPED_TRACE(typed_here ? "typed here" : "kept with the company");
    company();
    // Stored before the screen opens, so that opening itself must show the rate. This is why the
    // test does not use screen(), which opens at once.
    settings().EndValueMethod = 3;
    settings().GrowthRate = 3;
    WatchedValHist& s = open_watched();
    s.show();
    s.activateWindow();
    QApplication::processEvents();
    QLineEdit& growth = *controls(s.settings()).txtGrowth;
    ASSERT_EQ(text(&growth), "3.00");
    // Entering 3 makes it the session's last accepted rate too; the other pass leaves that
    // untouched, so both sources of the rate are tried.
    if (typed_here) type_enter(growth, "3");
    prompter_.messages.clear();
    controls(s.settings()).txtPerpWACC->setText("10.00");
    type_enter(growth, "15");
    EXPECT_EQ(prompter_.texts(), std::vector<std::string>{kGrowthMessage});
    EXPECT_EQ(text(&growth), "");
    // Leaving the tab must restore the text, and coming back must not disturb it. The refused 15
    // never reaches GrowthRate.
    controls(s).SSTab1->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(text(&growth), "3.00");
    EXPECT_EQ(settings().GrowthRate, 3);
    controls(s).SSTab1->setCurrentIndex(0);
    EXPECT_EQ(text(&growth), "3.00");
  }
}

TEST_F(EndValueTest, RefusedKeysBeepAndAreDropped) {
  WatchedValHist& s = screen();
  for (QLineEdit* box : {controls(s.settings()).txtGrowth, controls(s.settings()).txtPerpWACC}) {
    // The beeps are counted from here, since the prompter's counter runs on from one box to the
    // next.
    const int beeps = prompter_.beeps;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(box, &press);
    EXPECT_EQ(prompter_.beeps, beeps + 1);
    EXPECT_EQ(text(box).find('a'), std::string::npos);
  }
}

// The typed amount is stored only under the realised-value option, index 3. Each accepted Enter
// revalues once, a thousands separator is allowed in the input ("6,500" gives 6500), and text that
// is no number leaves both the amount and the count as they were.
TEST_F(EndValueTest, RealisedEndValuesApplyOnEnter) {
  WatchedValHist& s = screen();
  // Under another method Enter does nothing.
  type_enter(*controls(s.settings()).txtValEV, "7000");
  EXPECT_EQ(settings().VBANomSWC, 0);
  EXPECT_EQ(s.refreshes, 0);
  controls(s.settings()).optPerpetuity[3]->click();
  // Choosing the option has itself revalued, so the count restarts before the entries.
  s.refreshes = 0;
  type_enter(*controls(s.settings()).txtValEV, "7000");
  EXPECT_EQ(settings().VBANomSWC, 7000);
  EXPECT_EQ(text(controls(s.settings()).txtValEV), "7,000");  // shown as the screen shows amounts
  EXPECT_EQ(s.refreshes, 1);
  type_enter(*controls(s.settings()).txtStatEV, "6,500");
  EXPECT_EQ(settings().StatNomSWC, 6500);
  EXPECT_EQ(s.refreshes, 2);
  // Not a number: a beep, the focus stays, nothing changes.
  const int beeps = prompter_.beeps;
  type_enter(*controls(s.settings()).txtValEV, "abc");
  EXPECT_EQ(prompter_.beeps, beeps + 1);
  EXPECT_EQ(settings().VBANomSWC, 7000);
  EXPECT_EQ(s.refreshes, 2);
  EXPECT_TRUE(controls(s.settings()).txtValEV->hasFocus());
}

// Blanks count as zero when the box is left, while text that is no number beeps and brings the
// focus back to the box.
TEST_F(EndValueTest, StatutoryCurrentEndValueBox) {
  WatchedValHist& s = screen();
  QLineEdit& box = *controls(s.settings()).txtStatNominatedSWC;
  box.setText("  ");
  leave(box);
  EXPECT_EQ(text(&box), "0");
  box.setText("x");
  const int beeps = prompter_.beeps;
  leave(box);
  EXPECT_EQ(prompter_.beeps, beeps + 1);
  EXPECT_TRUE(box.hasFocus());
}

}  // namespace
}  // namespace qv

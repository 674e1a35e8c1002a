// The Sensitivity and Target tabs, driven as the analyst drives them: keys
// typed into their boxes, spinner arrows pressed, boxes double-clicked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "database.h"
#include "form_helpers.h"
#include "number_format.h"
#include "price_run.h"
#include "price_tab_reasons.h"
#include "price_tab_support.h"
#include "projection_screen.h"
#include "quarvel_dbase.h"
#include "recalc_test_support.h"
#include "refusal.h"
#include "screenshot.h"
#include "spin_button.h"
#include "projection_tables.h"
#include "target_solver.h"
#include "valuation_projection.h"
#include "valuation_session.h"
#include "valuation_shell.h"
#include "valuation_test_support.h"
#include "value_based_rows.h"

namespace qv {
namespace {

using testing::locked_cyan;
using testing::locked_red;
using testing::text;

using PriceTabScreen = testing::ValHistWithoutStore;

class PriceTabs : public testing::ValuationScreenTest {
 protected:
  // A company whose last actual NOPAT, capital and share price are
  // positive: statutory figures only, with large sales.
  PriceTabScreen& open_screen(int periods = 4) {
    state_ = testing::make_priced_company(static_cast<int16_t>(periods));
    screen_ = std::make_unique<PriceTabScreen>(*state_, view_);
    screen_->resize(1100, 760);
    screen_->Form_Load();
    screen_->show();
    return *screen_;
  }

  // Typing into a box: each character, then Enter when asked.
  void type(QLineEdit* box, const std::string& keys, bool enter = true) {
    box->setFocus();
    for (char ch : keys) {
      const QString t(QChar::fromLatin1(ch));
      QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, t);
      QApplication::sendEvent(box, &down);
    }
    if (enter) {
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
      QApplication::sendEvent(box, &down);
    }
  }
  // Replaces the box's text and presses Enter in it.
  void enter(QLineEdit* box, const std::string& value) {
    box->setText(QString::fromStdString(value));
    type(box, "", true);
  }
  void leave(QLineEdit* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
  }
  static void press(SpinButton* spin, bool up) { (up ? spin->up_arrow() : spin->down_arrow())->click(); }

  void choose_tab(int tab) { controls(*screen_).SSTab1->setCurrentIndex(tab); }

  bool flags_down() const {
    const Valuation_Run_Flags& f = state_->engine.RunFlags;
    return !is_true(f.SensitivityRun) && !is_true(f.SensWACCRun) && !is_true(f.SensYearsChanged) &&
           !is_true(f.NumYearsTyped) && !is_true(f.TargetPeriodsTyped) && !is_true(f.TargetWACCRun) &&
           !is_true(f.TargetActualRun) && !is_true(f.TargetProjRun) && !is_true(f.TargetBaseRun) &&
           !is_true(f.TargetSolving) && !is_true(f.TargetWACCFloor) && !is_true(f.ResetWACCGrowth);
  }
  std::string last_message() const { return prompter_.messages.empty() ? "" : prompter_.messages.back().text; }
  double wacc_of_projected(int j) const {
    return cell_to_double(state_->engine.ProjectionSettings.SpecificProjArr(12, j));
  }

  std::unique_ptr<PriceTabScreen> screen_;
};

// ---- Sensitivity ----

TEST_F(PriceTabs, NumberOfPeriodsProjectsOnePercentOfEveryItem) {
  PriceTabScreen& s = open_screen();
  choose_tab(5);
  auto& t = controls(s.sensitivity());
  type(t.txtNumberOfYears, "5");
  EXPECT_TRUE(prompter_.messages.empty()) << last_message();
  EXPECT_EQ(text(t.txtStartDate), "Jan - 2005");
  EXPECT_EQ(text(t.txtEndDate), "Dec - 2009");
  EXPECT_EQ(text(t.txtPercentChange), "1.00");
  EXPECT_EQ(text(t.txtNopatChange), "1.00");
  EXPECT_EQ(text(t.txtCapitalChange), "-1.00");
  EXPECT_EQ(text(t.txtWACCChange), "-1.00");
  for (QLineEdit* price : {t.txtCurrentSharePrice, t.txtNopatInc, t.txtCapitalInc, t.txtWACCInc, t.txtNewSharePrice})
    EXPECT_TRUE(parse_numeric_text(text(price)).has_value()) << price->objectName().toStdString();
  // Each change alone raises the price; together they raise it most.
  const double current = *parse_numeric_text(text(t.txtCurrentSharePrice));
  for (QLineEdit* price : {t.txtNopatInc, t.txtCapitalInc, t.txtWACCInc})
    EXPECT_GT(*parse_numeric_text(text(price)), current) << price->objectName().toStdString();
  EXPECT_GT(*parse_numeric_text(text(t.txtNewSharePrice)), *parse_numeric_text(text(t.txtCapitalInc)));
  // The combined pass is the valuation left behind: five periods, the
  // percentages and the WACC down 1 % a year.
  const Projection_Settings& ps = settings();
  EXPECT_EQ(ps.ProjectionMethod, 2);
  EXPECT_EQ(ps.numprojyears, 5);
  EXPECT_DOUBLE_EQ(cell_to_double(ps.SpecificProjArr(1, 3)), 1);
  EXPECT_DOUBLE_EQ(cell_to_double(ps.SpecificProjArr(2, 3)), -1);
  const double w = cell_to_double(state_->engine.ValuationArr(14, state_->company.NumYrs));
  for (int j = 1; j <= 5; ++j) EXPECT_NEAR(wacc_of_projected(j), w * std::pow(0.99, j), 1e-6 * w) << j;
  EXPECT_TRUE(flags_down());
  EXPECT_FALSE(view_.progress_bar_visible);
  Save_Screenshot(s, "valuation_sensitivity_five_periods");
}

TEST_F(PriceTabs, NumberOfPeriodsOutsideTwoToTwentyProjectsNothing) {
  PriceTabScreen& s = open_screen();
  choose_tab(5);
  for (const char* n : {"0", "1", "21"}) {
    prompter_.messages.clear();
    controls(s.sensitivity()).txtNumberOfYears->clear();
    type(controls(s.sensitivity()).txtNumberOfYears, n);
    EXPECT_EQ(last_message(), "The minimum/maximum period to project is 2 to 20. Please re-enter.") << n;
    EXPECT_EQ(text(controls(s.sensitivity()).txtNumberOfYears), "0");
    EXPECT_EQ(text(controls(s.sensitivity()).txtEndDate), "");
    EXPECT_EQ(text(controls(s.sensitivity()).txtCurrentSharePrice), "");
    EXPECT_EQ(settings().numprojyears, 0);
    EXPECT_TRUE(flags_down());
  }
  // Only digits, Enter and Backspace reach the box.
  const int beeps = prompter_.beeps;
  type(controls(s.sensitivity()).txtNumberOfYears, "a-", false);
  EXPECT_EQ(prompter_.beeps, beeps + 2);
}

TEST_F(PriceTabs, WaccPathFollowsTheTypedChange) {
  PriceTabScreen& s = open_screen();
  choose_tab(5);
  type(controls(s.sensitivity()).txtNumberOfYears, "3");
  enter(controls(s.sensitivity()).txtWACCChange, "-10");
  EXPECT_TRUE(prompter_.messages.empty()) << last_message();
  const double w = cell_to_double(state_->engine.ValuationArr(14, state_->company.NumYrs));
  for (int j = 1; j <= 3; ++j) EXPECT_NEAR(wacc_of_projected(j), w * std::pow(0.9, j), 1e-6 * w) << j;
  // Shown as the other changes are.
  EXPECT_EQ(text(controls(s.sensitivity()).txtWACCChange), "-10.00");
  EXPECT_EQ(s.session().LastWACCChange, "-10.00");
  // The % box and the other changes keep their texts.
  EXPECT_EQ(text(controls(s.sensitivity()).txtPercentChange), "1.00");
  EXPECT_EQ(text(controls(s.sensitivity()).txtNopatChange), "1.00");
  EXPECT_TRUE(flags_down());
}

TEST_F(PriceTabs, RefusedChangesProjectNothing) {
  PriceTabScreen& s = open_screen();
  choose_tab(5);
  auto& t = controls(s.sensitivity());
  type(t.txtNumberOfYears, "5");
  const std::string new_price = text(t.txtNewSharePrice);
  const std::string min = "-99.9999999 is the smallest adjustment allowed. Please re-enter.";
  struct Case {
    QLineEdit* box;
    const char* typed;
    std::string message;
  };
  const Case cases[] = {
      {t.txtNopatChange, "-", "This is not a valid number. Please re-enter."},
      {t.txtCapitalChange, "1.2.3", "This is not a valid number. Please re-enter."},
      {t.txtWACCChange, "5-", "This is not a valid number. Please re-enter."},
      {t.txtPercentChange, "-", "This is not a valid number. Please re-enter."},
      {t.txtNopatChange, "-100", min},
      {t.txtPercentChange, "-100", min},
      {t.txtWACCChange, "", "This cannot be a blank field."},
  };
  for (const Case& c : cases) {
    prompter_.messages.clear();
    enter(c.box, c.typed);
    EXPECT_EQ(last_message(), c.message) << c.typed;
    EXPECT_EQ(text(t.txtNewSharePrice), new_price) << c.typed;
    EXPECT_TRUE(flags_down()) << c.typed;
  }
  // The smallest adjustment itself is accepted.
  prompter_.messages.clear();
  enter(t.txtNopatChange, "-99.9999999");
  EXPECT_TRUE(prompter_.messages.empty()) << last_message();
  EXPECT_NE(text(t.txtNopatInc), "");
}

// Every box of the Sensitivity tab with its text.
std::vector<std::pair<QLineEdit*, std::string>> sensitivity_texts(SensitivityTab& tab) {
  const auto& t = controls(tab);
  std::vector<std::pair<QLineEdit*, std::string>> texts;
  for (QLineEdit* box : {t.txtNumberOfYears, t.txtStartDate, t.txtEndDate, t.txtNopatChange, t.txtCapitalChange,
                         t.txtWACCChange, t.txtPercentChange, t.txtNopatInc, t.txtCapitalInc, t.txtWACCInc,
                         t.txtCurrentSharePrice, t.txtNewSharePrice})
    texts.emplace_back(box, text(box));
  return texts;
}

// The WACC change at which the WACC of the last of n 12-month projected
// periods comes down to the lowest perpetuity WACC.
float zero_wacc_limit(const AppState& state, int n) {
  const float w = cell_to_single(state.engine.ValuationArr(14, state.company.NumYrs));
  return static_cast<float>(WACC_Floor_Limit(w, n, 12));
}

std::string zero_wacc_message(float limit) {
  return "The maximum reduction in WACC % is  " + fixed_number_text(limit, 7) +
         ". This is because the WACC % cannot come down to 0.";
}

TEST_F(PriceTabs, RefusedEntryChangesNoBoxAndRunsNoProjection) {
  PriceTabScreen& s = open_screen();
  choose_tab(5);
  auto& t = controls(s.sensitivity());
  type(t.txtNumberOfYears, "5");
  const std::string min = "-99.9999999 is the smallest adjustment allowed. Please re-enter.";
  const std::string zero = zero_wacc_message(zero_wacc_limit(*state_, 5));
  struct Case {
    QLineEdit* box;
    const char* typed;
    std::string message;
  };
  const Case cases[] = {
      {t.txtPercentChange, "100", zero},   // capital and WACC -100: the WACC would reach 0
      {t.txtPercentChange, "99.99", zero},
      {t.txtPercentChange, "-100", min},
      {t.txtWACCChange, "-99", zero},
      {t.txtWACCChange, "-100", min},
      {t.txtNumberOfYears, "1", "The minimum/maximum period to project is 2 to 20. Please re-enter."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box->objectName().toStdString()) + " " + c.typed);
    const auto before = sensitivity_texts(s.sensitivity());
    const Projection_Settings kept = settings();
    const Table valuation = state_->engine.ValuationArr;
    int projections = 0;
    s.projection_run = [&projections] { ++projections; };
    prompter_.messages.clear();
    enter(c.box, c.typed);
    EXPECT_EQ(last_message(), c.message);
    leave(c.box);
    for (const auto& [box, was] : before) {
      // The refused count shows "0" and no end date, as its message says.
      if (c.box == t.txtNumberOfYears && box == t.txtNumberOfYears) EXPECT_EQ(text(box), "0");
      else if (c.box == t.txtNumberOfYears && box == t.txtEndDate) EXPECT_EQ(text(box), "");
      else EXPECT_EQ(text(box), was) << box->objectName().toStdString();
    }
    EXPECT_EQ(projections, 0);
    EXPECT_EQ(settings().numprojyears, kept.numprojyears);
    EXPECT_EQ(settings().ProjectionMethod, kept.ProjectionMethod);
    EXPECT_TRUE(testing::same_table(settings().SpecificProjArr, kept.SpecificProjArr));
    EXPECT_TRUE(testing::same_table(state_->engine.ValuationArr, valuation));
    EXPECT_TRUE(flags_down());
    s.projection_run = nullptr;
  }
}

TEST_F(PriceTabs, SteppedWaccPathToTheGrowthRateOrZeroIsRefused) {
  PriceTabScreen& s = open_screen();
  choose_tab(5);
  auto& t = controls(s.sensitivity());
  type(t.txtNumberOfYears, "5");
  const float w = cell_to_single(state_->engine.ValuationArr(14, state_->company.NumYrs));
  struct Case {
    const char* what;
    bool growth;       // "Growth in perpetuity (%)" at 3 %
    QLineEdit* box;    // typed to the last accepted step before the limit
    SpinButton* spin;  // whose up arrow lowers the WACC one more point
  };
  const Case cases[] = {
      {"WACC to 0", false, t.txtWACCChange, t.spnWACCInc},
      {"% change to 0", false, t.txtPercentChange, t.spnGlobalInc},
      {"WACC to the growth rate", true, t.txtWACCChange, t.spnWACCInc},
      {"% change to the growth rate", true, t.txtPercentChange, t.spnGlobalInc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.growth) {
      controls(s.settings()).optPerpetuity[2]->setChecked(true);
      controls(s.settings()).txtGrowth->setText("3.00");
    }
    const float limit = c.growth ? static_cast<float>(Growth_Limit(w, 3, 5, 12)) : zero_wacc_limit(*state_, 5);
    const double last = std::ceil(limit);  // the WACC change still allowed
    prompter_.messages.clear();
    enter(c.box, number_text(c.box == t.txtWACCChange ? last : -last));
    ASSERT_TRUE(prompter_.messages.empty()) << last_message();
    // The WACC falls as far as allowed: the WACC-alone price rises.
    EXPECT_GT(*parse_numeric_text(text(t.txtWACCInc)), *parse_numeric_text(text(t.txtCurrentSharePrice)));
    const std::string new_price = text(t.txtNewSharePrice);
    const Table kept = settings().SpecificProjArr;
    int projections = 0;
    s.projection_run = [&projections] { ++projections; };
    press(c.spin, true);
    EXPECT_EQ(last_message(), c.growth ? "The maximum reduction in WACC % is  " + fixed_number_text(limit, 7) +
                                             ". This is because Perpetuity WACC % cannot be less than or equal to "
                                             "Growth %."
                                       : zero_wacc_message(limit));
    EXPECT_EQ(projections, 0);
    EXPECT_TRUE(testing::same_table(settings().SpecificProjArr, kept));
    EXPECT_EQ(text(t.txtNewSharePrice), new_price);
    // No projected WACC came down to the floor.
    const double floor = c.growth ? 3 : kLowestPerpetuityWACC;
    for (int j = 1; j <= 5; ++j) EXPECT_GT(wacc_of_projected(j), floor) << j;
    s.projection_run = nullptr;
    EXPECT_TRUE(flags_down());
  }
  // The Target tab's typed and stepped WACC change likewise.
  controls(s.settings()).optPerpetuity[0]->setChecked(true);
  controls(s.settings()).txtGrowth->setText("0");
  choose_tab(6);
  auto& g = controls(s.target());
  type(g.txtTargetNumberOfYears, "5");
  enter(g.txtTargetedPrice, text(g.txtTargetCurrentPrice));
  const float limit = zero_wacc_limit(*state_, 5);
  prompter_.messages.clear();
  enter(g.txtTargetActualWACC, "-99");
  EXPECT_EQ(last_message(), zero_wacc_message(limit));
  EXPECT_EQ(text(g.txtTargetWACC), "");
  enter(g.txtTargetActualWACC, number_text(std::ceil(limit)));
  prompter_.messages.clear();
  const std::string individual = text(g.txtTargetWACC);
  press(g.spnWACCTarget, true);
  EXPECT_EQ(last_message(), zero_wacc_message(limit));
  EXPECT_EQ(text(g.txtTargetWACC), individual);
  EXPECT_TRUE(flags_down());
}

TEST_F(PriceTabs, SpinnersStepByOnePoint) {
  PriceTabScreen& s = open_screen();
  choose_tab(5);
  auto& t = controls(s.sensitivity());
  type(t.txtNumberOfYears, "2");
  // Capital up from 0 gives -1, shown as every rate box shows a rate.
  enter(t.txtCapitalChange, "0");
  press(t.spnCapitalInc, true);
  EXPECT_EQ(text(t.txtCapitalChange), "-1.00");
  // % down from 1: every item 0.
  press(t.spnGlobalInc, false);
  EXPECT_EQ(text(t.txtPercentChange), "0.00");
  EXPECT_EQ(text(t.txtNopatChange), "0.00");
  EXPECT_EQ(text(t.txtCapitalChange), "0.00");
  EXPECT_EQ(text(t.txtWACCChange), "0.00");
  EXPECT_DOUBLE_EQ(state_->engine.RunFlags.SensitivityNopatPct, 0);
  // NOPAT down from -99 gives -100 without a message.
  enter(t.txtNopatChange, "-99");
  prompter_.messages.clear();
  press(t.spnNopatInc, false);
  EXPECT_EQ(text(t.txtNopatChange), "-100.00");
  EXPECT_TRUE(prompter_.messages.empty());
  // A step keeps every decimal of the change it steps from.
  enter(t.txtNopatChange, "7.752213");
  press(t.spnNopatInc, true);
  EXPECT_EQ(text(t.txtNopatChange), "8.752213");
  EXPECT_DOUBLE_EQ(state_->engine.RunFlags.SensitivityNopatPct, 8.752213);
  // Capital up past the floor is refused and empties the box.
  enter(t.txtCapitalChange, "-99");
  press(t.spnCapitalInc, true);
  EXPECT_EQ(last_message(), "-99.9999999 is the smallest adjustment allowed. Please re-enter.");
  EXPECT_EQ(text(t.txtCapitalChange), "");
  // A blank box cannot be stepped.
  press(t.spnCapitalInc, false);
  EXPECT_EQ(last_message(), "A value must be present before this feature is enabled.");
  EXPECT_TRUE(flags_down());
}

TEST_F(PriceTabs, BlankNumberOfPeriodsAndUnconfirmedTexts) {
  PriceTabScreen& s = open_screen();
  choose_tab(5);
  auto& t = controls(s.sensitivity());
  enter(t.txtNopatChange, "2");
  EXPECT_EQ(last_message(),
            "This feature is only enabled when figures are present in the 'Number of Periods' and 'Percent "
            "Change' boxes. ");
  EXPECT_EQ(text(t.txtNopatChange), "");
  enter(t.txtPercentChange, "2");
  EXPECT_EQ(last_message(), "This feature is only enabled when a figure is present in the 'Number of Periods' box ");
  EXPECT_EQ(text(t.txtPercentChange), "");
  // A text typed without Enter goes back to the last accepted one.
  type(t.txtNumberOfYears, "2");
  type(t.txtNopatChange, "7", false);
  leave(t.txtNopatChange);
  EXPECT_EQ(text(t.txtNopatChange), "1.00");
  EXPECT_TRUE(flags_down());
}

TEST_F(PriceTabs, GrowthInPerpetuityLimitsTheWaccReduction) {
  PriceTabScreen& s = open_screen();
  choose_tab(5);
  auto& t = controls(s.sensitivity());
  controls(s.settings()).optPerpetuity[2]->setChecked(true);
  controls(s.settings()).txtGrowth->setText("3.00");
  type(t.txtNumberOfYears, "5");
  const float w = cell_to_single(state_->engine.ValuationArr(14, state_->company.NumYrs));
  const float limit = static_cast<float>(Growth_Limit(w, 3, 5, 12));
  const std::string message = "The maximum reduction in WACC % is  " + fixed_number_text(limit, 7) +
                              ". This is because Perpetuity WACC % cannot be less than or equal to Growth %.";
  prompter_.messages.clear();
  enter(t.txtWACCChange, number_text(std::floor(limit)));
  EXPECT_EQ(last_message(), message);
  EXPECT_EQ(text(t.txtWACCChange), "");
  prompter_.messages.clear();
  enter(t.txtWACCChange, number_text(std::ceil(limit)));
  EXPECT_TRUE(prompter_.messages.empty()) << last_message();
  enter(t.txtPercentChange, number_text(-std::floor(limit)));
  EXPECT_EQ(last_message(), message);
  prompter_.messages.clear();
  enter(t.txtPercentChange, number_text(-std::ceil(limit)));
  EXPECT_TRUE(prompter_.messages.empty()) << last_message();
  EXPECT_FLOAT_EQ(s.session().MaxWACCReduction, limit);
}

// ---- Target ----

TEST_F(PriceTabs, TargetedPriceSolvesEveryDriver) {
  PriceTabScreen& s = open_screen();
  choose_tab(6);
  auto& t = controls(s.target());
  type(t.txtTargetNumberOfYears, "5");
  EXPECT_TRUE(prompter_.messages.empty()) << last_message();
  const double current = *parse_numeric_text(text(t.txtTargetCurrentPrice));
  const double T = std::round((current + 0.5) * 100) / 100;
  enter(t.txtTargetedPrice, number_text(T));
  EXPECT_TRUE(prompter_.messages.empty()) << last_message();
  EXPECT_EQ(text(t.txtTargetedPrice), format_number(T, kPicRate));
  EXPECT_EQ(text(t.txtTargetIncrement), format_number(T - current, kPicRate));
  for (QLineEdit* change : {t.txtTargetChangeNopat, t.txtTargetChangeCapital, t.txtTargetChangeWACC}) {
    EXPECT_TRUE(parse_numeric_text(text(change)).has_value()) << change->objectName().toStdString();
    EXPECT_TRUE(locked_cyan(*change));
  }
  EXPECT_GT(*parse_numeric_text(text(t.txtTargetChangeNopat)), 0);
  EXPECT_LT(*parse_numeric_text(text(t.txtTargetChangeCapital)), 0);
  EXPECT_LT(*parse_numeric_text(text(t.txtTargetChangeWACC)), 0);
  // The report frame's target results, kept for the save.
  EXPECT_EQ(text(controls(s.settings()).Text1[6]), format_number(T, kPicRate));
  EXPECT_EQ(text(controls(s.settings()).Text2), "5");
  EXPECT_EQ(text(controls(s.settings()).Text3), text(t.txtTargetChangeNopat));
  ASSERT_TRUE(state_->company.ValResults.tgprice.has_value());
  EXPECT_DOUBLE_EQ(*state_->company.ValResults.tgprice, T);
  EXPECT_TRUE(flags_down());
  EXPECT_FALSE(view_.progress_bar_visible);

  // Double-clicking a required change applies it: its result comes near T.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(t.txtTargetChangeNopat, &dbl);
  EXPECT_EQ(text(t.txtTargetActualNopat), text(t.txtTargetChangeNopat));
  EXPECT_NEAR(*parse_numeric_text(text(t.txtTargetNopat)), T, 0.011);
  EXPECT_EQ(text(t.txtTargetActualCapital), "0.00");
  EXPECT_TRUE(parse_numeric_text(text(t.txtTargetNewSharePrice)).has_value());
  EXPECT_TRUE(flags_down());
}

// The value of future growth of a targeted price comes from the base
// projection of the range, whatever an "Actual %" run or an earlier solve
// left behind.
TEST_F(PriceTabs, SameTargetedPriceHasOneValueOfFutureGrowth) {
  PriceTabScreen& s = open_screen();
  choose_tab(6);
  auto& t = controls(s.target());
  type(t.txtTargetNumberOfYears, "5");
  const double current = *parse_numeric_text(text(t.txtTargetCurrentPrice));
  const std::string first = number_text(std::round((current + 0.3) * 100) / 100);
  enter(t.txtTargetedPrice, first);
  const std::string vfg_first = text(controls(s.settings()).Text1[7]);
  const std::string percent_first = text(controls(s.settings()).Text1[8]);
  // Apply the required NOPAT change, then an actual WACC change of -2.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(t.txtTargetChangeNopat, &dbl);
  enter(t.txtTargetActualWACC, "-2");
  ASSERT_TRUE(prompter_.messages.empty()) << last_message();
  const std::string second = number_text(std::round((current + 1) * 100) / 100);
  enter(t.txtTargetedPrice, second);
  const std::string vfg_after_actual = text(controls(s.settings()).Text1[7]);
  const std::string percent_after_actual = text(controls(s.settings()).Text1[8]);
  enter(t.txtTargetedPrice, second);
  EXPECT_EQ(text(controls(s.settings()).Text1[7]), vfg_after_actual);
  EXPECT_EQ(text(controls(s.settings()).Text1[8]), percent_after_actual);
  EXPECT_EQ(text(t.txtTargetIncrement), format_number(std::round((current + 1) * 100) / 100 - current, kPicRate));
  // And the first price, typed again, has the VFG it had at first.
  enter(t.txtTargetedPrice, first);
  EXPECT_EQ(text(controls(s.settings()).Text1[7]), vfg_first);
  EXPECT_EQ(text(controls(s.settings()).Text1[8]), percent_first);
  EXPECT_TRUE(flags_down());
}

// After Edit "Delete Last Period" the screen's redisplay moves the range
// start back with the last actual period.
TEST_F(PriceTabs, RangeStartFollowsTheNumberOfPeriods) {
  PriceTabScreen& s = open_screen(4);
  EXPECT_EQ(text(controls(s.target()).txtTargetStartDate), "Jan - 2005");
  state_->company.NumYrs = 3;
  Run_Recalculation_Chain(*state_);
  s.redisplay();
  EXPECT_EQ(text(controls(s.sensitivity()).txtStartDate), "Jan - 2004");
  choose_tab(6);
  type(controls(s.target()).txtTargetNumberOfYears, "2");
  EXPECT_EQ(text(controls(s.target()).txtTargetStartDate), "Jan - 2004");
  EXPECT_EQ(text(controls(s.target()).txtTargetEndDate), "Dec - 2005");
}

TEST_F(PriceTabs, TargetEntriesAreChecked) {
  PriceTabScreen& s = open_screen();
  choose_tab(6);
  auto& t = controls(s.target());
  enter(t.txtTargetedPrice, "5");
  EXPECT_EQ(last_message(),
            "This feature is only enabled when figures are present in the 'Number of Periods' and 'Targeted Price' "
            "boxes. ");
  for (const char* n : {"1", "21"}) {
    t.txtTargetNumberOfYears->clear();
    type(t.txtTargetNumberOfYears, n);
    EXPECT_EQ(last_message(), "The minimum/maximum period to target is 2 to 20. Please re-enter.");
    EXPECT_EQ(text(t.txtTargetNumberOfYears), "0");
    EXPECT_EQ(text(t.txtTargetEndDate), "");
  }
  const int beeps = prompter_.beeps;
  type(t.txtTargetNumberOfYears, " ", false);
  EXPECT_EQ(prompter_.beeps, beeps + 1);
  t.txtTargetNumberOfYears->clear();
  type(t.txtTargetNumberOfYears, "3");
  enter(t.txtTargetedPrice, "-0.01");
  EXPECT_EQ(last_message(), "You cannot target a negative price.Please re-enter.");
  enter(t.txtTargetedPrice, "-");
  EXPECT_EQ(last_message(), "This is not a valid number. Please re-enter.");
  // A letter beeps and refreshes the report's target results.
  t.txtTargetedPrice->setText("4.5");
  type(t.txtTargetedPrice, "x", false);
  EXPECT_EQ(text(controls(s.settings()).Text1[6]), "4.5");
  // A letter in an "Actual %" box beeps and shows the share price as the new one.
  type(t.txtTargetActualNopat, "x", false);
  EXPECT_EQ(text(t.txtTargetNewSharePrice), text(controls(s.settings()).txtSharePrice[0]));
  // A price of 0 is a target like any other.
  prompter_.messages.clear();
  enter(t.txtTargetedPrice, "0");
  EXPECT_TRUE(prompter_.messages.empty()) << last_message();
  EXPECT_EQ(text(t.txtTargetedPrice), "0.00");
  // Texts the key filter lets through but that are no number.
  for (QLineEdit* box : {t.txtTargetActualNopat, t.txtTargetActualCapital, t.txtTargetActualWACC}) {
    const std::string new_price = text(t.txtTargetNewSharePrice);
    enter(box, "1.2.3");
    EXPECT_EQ(last_message(), "This is not a valid number. Please re-enter.");
    EXPECT_EQ(text(box), "");
    EXPECT_EQ(text(t.txtTargetNewSharePrice), new_price);
  }
  EXPECT_TRUE(flags_down());
}

TEST_F(PriceTabs, CapitalUpArrowNeverReachesMinusOneHundred) {
  PriceTabScreen& s = open_screen();
  choose_tab(6);
  auto& t = controls(s.target());
  type(t.txtTargetNumberOfYears, "2");
  enter(t.txtTargetedPrice, text(t.txtTargetCurrentPrice));
  t.txtTargetActualCapital->setText("-99.5");
  prompter_.messages.clear();
  press(t.spnCapitalTarget, true);
  EXPECT_EQ(last_message(), "-99.9999999 is the smallest adjustment allowed. Please re-enter.");
  EXPECT_EQ(text(t.txtTargetActualCapital), "");
  EXPECT_TRUE(flags_down());
}

TEST_F(PriceTabs, NegativeOpeningNopatIsNotSolved) {
  open_screen();
  // The value report and the opening data show a loss.
  state_->company.ValRep_Nopat = -1000;
  state_->engine.ValueReportArr(12, state_->company.NumYrs) = Cell(-1000.0);
  screen_ = std::make_unique<PriceTabScreen>(*state_, view_);
  screen_->resize(1100, 760);
  screen_->Form_Load();
  screen_->show();
  PriceTabScreen& s = *screen_;
  choose_tab(6);
  auto& t = controls(s.target());
  type(t.txtTargetNumberOfYears, "4");
  const double current = *parse_numeric_text(text(t.txtTargetCurrentPrice));
  enter(t.txtTargetedPrice, number_text(std::round((current + 1) * 100) / 100));
  EXPECT_EQ(text(t.txtTargetChangeNopat), "");
  EXPECT_TRUE(locked_red(*t.txtTargetChangeNopat));
  EXPECT_TRUE(locked_red(*t.txtTargetOpenNopat));
  EXPECT_TRUE(parse_numeric_text(text(t.txtTargetChangeWACC)).has_value());
  EXPECT_TRUE(locked_cyan(*t.txtTargetChangeWACC));
  EXPECT_TRUE(flags_down());
  controls(s).SSTab1->setCurrentIndex(6);
  Save_Screenshot(s, "valuation_target_negative_nopat");
  // The Sensitivity tab leaves the NOPAT out: its change stays blank and the
  // combined pass takes 0 %.
  state_->engine.RunFlags.SensitivityNopatPct = 7;
  choose_tab(5);
  type(controls(s.sensitivity()).txtNumberOfYears, "3");
  EXPECT_EQ(text(controls(s.sensitivity()).txtNopatChange), "");
  EXPECT_EQ(text(controls(s.sensitivity()).txtNopatInc), "");
  EXPECT_DOUBLE_EQ(cell_to_double(settings().SpecificProjArr(1, 1)), 0);
  EXPECT_FALSE(controls(s.sensitivity()).spnNopatInc->isEnabled());
}

// A loss in the last actual period: NOPAT is neither varied nor solved, and
// an actual WACC change, typed or stepped, stays in place for the re-solve of
// capital that follows it: the capital change found, applied beside it,
// reaches the targeted price.
TEST_F(PriceTabs, CapitalReSolveKeepsTheActualWaccBesideANegativeOpeningNopat) {
  for (const bool stepped : {false, true}) {
    SCOPED_TRACE(stepped ? "stepped" : "typed");
    state_ = testing::make_priced_company(4, 900000, -300000);
    CompanyState& c = state_->company;
    c.ValRep_Nopat = cell_to_double(state_->engine.ValueReportArr(value_report::Nopat, c.NumYrs));
    ASSERT_LT(c.ValRep_Nopat, 0);
    screen_ = std::make_unique<PriceTabScreen>(*state_, view_);
    screen_->resize(1100, 760);
    screen_->Form_Load();
    screen_->show();
    PriceTabScreen& s = *screen_;
    controls(s.settings()).optPerpetuity[3]->click();  // "Realised End Capital Value"
    enter(controls(s.settings()).txtValEV, "500000000");
    choose_tab(6);
    auto& t = controls(s.target());
    type(t.txtTargetNumberOfYears, "5");
    const double current = *parse_numeric_text(text(t.txtTargetCurrentPrice));
    const double T = std::round(current * 111) / 100;
    enter(t.txtTargetedPrice, number_text(T));
    EXPECT_EQ(text(t.txtTargetChangeNopat), "");
    if (stepped) {
      t.txtTargetActualWACC->setText("0");
      press(t.spnWACCTarget, true);
    } else {
      enter(t.txtTargetActualWACC, "-1");
    }
    ASSERT_DOUBLE_EQ(*parse_numeric_text(text(t.txtTargetActualWACC)), -1);
    const std::string capital = text(t.txtTargetChangeCapital);
    ASSERT_TRUE(parse_numeric_text(capital).has_value());
    EXPECT_TRUE(locked_cyan(*t.txtTargetChangeCapital));
    EXPECT_TRUE(flags_down());

    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(t.txtTargetChangeCapital, &dbl);
    EXPECT_EQ(text(t.txtTargetActualCapital), capital);
    EXPECT_DOUBLE_EQ(*parse_numeric_text(text(t.txtTargetActualWACC)), -1);
    EXPECT_NEAR(*parse_numeric_text(text(t.txtTargetNewSharePrice)), T, 0.011);
    EXPECT_TRUE(flags_down());
    prompter_.messages.clear();
  }
}

// The runs of the Sensitivity and Target tabs end on the period-by-period
// projection: their constant passes and a solve's trials (a capital change
// of -99.9999999 for a target out of reach) leave the constant projection's
// growth rates as they stood when the run began (the analyst's, or the
// Target tab's base projection of its number of periods), and Project takes
// those.
TEST_F(PriceTabs, RunsLeaveTheConstantRatesAsTheyStoodBefore) {
  for (const int tab : {5, 6}) {
    SCOPED_TRACE(tab == 5 ? "Sensitivity" : "Target");
    PriceTabScreen& s = open_screen();
    auto& p = controls(s.projection());
    choose_tab(3);
    p.optProjectionMethod[0]->setChecked(true);
    p.txtNumYears->setText("3");
    p.txtNopat->setText("2.50");
    p.txtCapital->setText("1.00");
    p.cmdProject->click();
    choose_tab(tab);
    if (tab == 6) type(controls(s.target()).txtTargetNumberOfYears, "3");
    const std::pair<std::string, std::string> before{text(p.txtNopat), text(p.txtCapital)};
    const std::pair<double, double> applied{settings().Nopat, settings().Capital};
    if (tab == 5) {
      type(controls(s.sensitivity()).txtNumberOfYears, "3");
    } else {
      auto& t = controls(s.target());
      const double current = *parse_numeric_text(text(t.txtTargetCurrentPrice));
      enter(t.txtTargetedPrice, number_text(std::round(current * 5000) / 100));
      EXPECT_EQ(text(t.txtTargetChangeCapital), "");  // out of reach: its trials went down to -99.9999999
    }
    EXPECT_TRUE(prompter_.messages.empty()) << last_message();
    EXPECT_EQ(settings().ProjectionMethod, 2);
    EXPECT_EQ(std::make_pair(text(p.txtNopat), text(p.txtCapital)), before);
    EXPECT_EQ(std::make_pair(settings().Nopat, settings().Capital), applied);
    choose_tab(3);
    p.optProjectionMethod[0]->setChecked(true);
    p.cmdProject->click();
    EXPECT_EQ(settings().ProjectionMethod, 1);
    EXPECT_EQ(std::make_pair(settings().Nopat, settings().Capital), applied);
  }
}

// A number of periods typed without Enter is not taken by a change (its
// constant passes would take the periods applied, its WACC pass the ones
// typed): the change is refused, the periods box framed, saying why, and
// nothing is projected; what was typed stays.
TEST_F(PriceTabs, AChangeWaitsForTheNumberOfPeriodsTypedToBeApplied) {
  QMainWindow main;  // whose status bar says why
  main.show();
  PriceTabScreen& s = open_screen();
  auto& n = controls(s.sensitivity());
  auto& g = controls(s.target());
  choose_tab(5);
  type(n.txtNumberOfYears, "3");
  choose_tab(6);
  type(g.txtTargetNumberOfYears, "3");
  const double current = *parse_numeric_text(text(g.txtTargetCurrentPrice));
  const std::string targeted = number_text(std::round((current + 0.5) * 100) / 100);
  struct Case {
    const char* what;
    int tab;
    std::function<void()> change;
    QLineEdit* box;  // the change's box, its text kept
  };
  const Case cases[] = {
      {"Sensitivity's % change typed", 5, [&] { enter(n.txtPercentChange, "2"); }, n.txtPercentChange},
      {"Sensitivity's NOPAT change typed", 5, [&] { enter(n.txtNopatChange, "3"); }, n.txtNopatChange},
      {"Sensitivity's WACC change stepped", 5, [&] { press(n.spnWACCInc, true); }, n.txtWACCChange},
      {"Target's actual capital typed", 6, [&] { enter(g.txtTargetActualCapital, "-2"); }, g.txtTargetActualCapital},
      {"Target's actual WACC stepped", 6, [&] { press(g.spnWACCTarget, true); }, g.txtTargetActualWACC},
      {"targeted price", 6, [&] { enter(g.txtTargetedPrice, "9"); }, g.txtTargetedPrice},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    choose_tab(k.tab);  // the Target tab shown again works its number of periods out afresh
    if (k.tab == 6) {
      enter(g.txtTargetedPrice, targeted);
      g.txtTargetActualWACC->setText("0");
    }
    QLineEdit& years = k.tab == 5 ? *n.txtNumberOfYears : *g.txtTargetNumberOfYears;
    years.setText("25");
    const Projection_Settings before = settings();
    const std::string price = text(k.tab == 5 ? n.txtNewSharePrice : g.txtTargetNewSharePrice);
    prompter_.messages.clear();
    k.change();
    const std::string typed = text(k.box);
    EXPECT_TRUE(prompter_.messages.empty()) << last_message();
    EXPECT_TRUE(Is_Marked_Refused(&years));
    EXPECT_EQ(years.toolTip().toStdString(), price_tabs::kPeriodsNotApplied);
    EXPECT_EQ(Status_Text().toStdString(), price_tabs::kPeriodsNotApplied);
    EXPECT_EQ(text(&years), "25");
    EXPECT_EQ(settings().numprojyears, before.numprojyears);
    EXPECT_EQ(settings().ProjectionMethod, before.ProjectionMethod);
    EXPECT_EQ(text(k.tab == 5 ? n.txtNewSharePrice : g.txtTargetNewSharePrice), price);
    leave(k.box);
    EXPECT_EQ(text(k.box), typed);
    EXPECT_TRUE(flags_down());
    years.setText("3");  // the periods applied again: the frame goes
    EXPECT_FALSE(Is_Marked_Refused(&years));
  }
}

// A key a box refuses frames the box; the box's entry accepted afterwards
// (Enter, or leaving a Projection tab box) takes the frame off, also when
// its text ("1.00") is the one it held.
TEST_F(PriceTabs, AnAcceptedEntryLosesTheFrameOfAKeyRefusedBefore) {
  PriceTabScreen& s = open_screen();
  s.activateWindow();
  QApplication::setActiveWindow(&s);
  auto& n = controls(s.sensitivity());
  auto& g = controls(s.target());
  auto& p = controls(s.projection());
  choose_tab(5);
  type(n.txtNumberOfYears, "3");
  struct Case {
    const char* what;
    int tab;
    QLineEdit* box;
    const char* text;
    bool leaves;  // accepted when left, not on Enter
  };
  const Case cases[] = {
      {"Sensitivity's % change", 5, n.txtPercentChange, "1.00", false},
      {"Sensitivity's NOPAT change", 5, n.txtNopatChange, "1.00", false},
      {"Sensitivity's number of periods", 5, n.txtNumberOfYears, "3", false},
      {"Target's number of periods", 6, g.txtTargetNumberOfYears, "3", false},
      {"targeted price", 6, g.txtTargetedPrice, "", false},
      {"actual NOPAT change", 6, g.txtTargetActualNopat, "1.00", false},
      {"Projection's NOPAT rate", 3, p.txtNopat, "1.00", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    choose_tab(k.tab);
    const std::string typed =
        *k.text ? k.text : number_text(std::round(*parse_numeric_text(text(g.txtTargetCurrentPrice)) * 101) / 100);
    k.box->setText(QString::fromStdString(typed));
    k.box->setFocus();
    QApplication::processEvents();
    type(k.box, "x", false);
    ASSERT_TRUE(Is_Marked_Refused(k.box));
    if (k.leaves)
      leave(k.box);
    else
      type(k.box, "", true);
    EXPECT_TRUE(prompter_.messages.empty()) << last_message();
    EXPECT_FALSE(Is_Marked_Refused(k.box));
    EXPECT_EQ(*parse_numeric_text(text(k.box)), *parse_numeric_text(typed));
  }
}

// Every red box says why, in its tip and in the status bar: an opening
// figure below 0, a required change that cannot be found. A refused box's
// frame goes when the program writes a figure into it.
TEST_F(PriceTabs, RedBoxesSayWhyAndAWrittenFigureTakesTheFrameOff) {
  QMainWindow main;  // whose status bar says why
  main.show();
  open_screen();
  state_->company.ValRep_Nopat = -1000;
  state_->engine.ValueReportArr(12, state_->company.NumYrs) = Cell(-1000.0);
  screen_ = std::make_unique<PriceTabScreen>(*state_, view_);
  screen_->resize(1100, 760);
  screen_->Form_Load();
  screen_->show();
  PriceTabScreen& s = *screen_;
  const std::string negative = price_tabs::Negative_Opening_Reason(TargetDriver::Nopat);
  for (QLineEdit* box : {controls(s.sensitivity()).txtNopat1, controls(s.sensitivity()).txtNopatChange,
                         controls(s.sensitivity()).txtNopatInc}) {
    EXPECT_TRUE(locked_red(*box)) << box->objectName().toStdString();
    EXPECT_EQ(box->toolTip().toStdString(), negative) << box->objectName().toStdString();
  }
  Show_Status_Text({});
  choose_tab(6);
  auto& t = controls(s.target());
  EXPECT_TRUE(locked_red(*t.txtTargetOpenNopat));
  EXPECT_EQ(t.txtTargetOpenNopat->toolTip().toStdString(), negative);
  EXPECT_EQ(Status_Text().toStdString(), negative);
  EXPECT_TRUE(t.txtTargetOpenCapital->toolTip().isEmpty());
  // A price no change reaches: each required change red, saying which.
  type(t.txtTargetNumberOfYears, "3");
  enter(t.txtTargetedPrice, "1000000");
  EXPECT_EQ(Red_Reason(*t.txtTargetChangeNopat).toStdString(), negative);
  for (const auto& [box, driver] : {std::pair{t.txtTargetChangeCapital, TargetDriver::Capital},
                                    std::pair{t.txtTargetChangeWACC, TargetDriver::WACC}}) {
    EXPECT_EQ(text(box), "");
    EXPECT_TRUE(locked_red(*box));
    EXPECT_EQ(box->toolTip().toStdString(), price_tabs::Unreachable_Reason(driver));
  }
  // A reachable price: the boxes cyan again, their reasons gone.
  enter(t.txtTargetedPrice, text(t.txtTargetCurrentPrice));
  EXPECT_TRUE(locked_cyan(*t.txtTargetChangeCapital));
  EXPECT_TRUE(t.txtTargetChangeCapital->toolTip().isEmpty());

  // A text the Projection tab's rate box refuses when it is left frames it;
  // a run of the Sensitivity tab, whose passes go through that box, leaves
  // the analyst's text as typed and framed.
  choose_tab(3);
  QLineEdit* rate = controls(s.projection()).txtNopat;
  rate->setText("1.2.3");
  leave(rate);
  ASSERT_TRUE(Is_Marked_Refused(rate));
  choose_tab(5);
  type(controls(s.sensitivity()).txtNumberOfYears, "3");
  EXPECT_EQ(text(rate), "1.2.3");
  EXPECT_TRUE(Is_Marked_Refused(rate));
  EXPECT_EQ(rate->toolTip().toStdString(), kNumberRule);
  EXPECT_TRUE(flags_down());
}

TEST_F(PriceTabs, AFailingValuationLeavesNoRunFlagRaised) {
  PriceTabScreen& s = open_screen();
  choose_tab(5);
  type(controls(s.sensitivity()).txtNumberOfYears, "3");
  // The last actual WACC turned into text: the specific projection fails.
  state_->engine.ValuationArr(14, state_->company.NumYrs) = Cell("x");
  prompter_.messages.clear();
  enter(controls(s.sensitivity()).txtWACCChange, "-2");
  EXPECT_FALSE(prompter_.messages.empty());
  EXPECT_TRUE(flags_down());
  EXPECT_FALSE(view_.progress_bar_visible);
}

// ---- Stored target results ----

// ---- The price run on numbers ----

// A later period-by-period trial of a solve runs on numbers: after a trial
// through the screen at another change it prices exactly as the screen's
// own trial at the same change.
TEST_F(PriceTabs, APeriodByPeriodTrialOnNumbersPricesAsTheScreensTrial) {
  PriceTabScreen& s = open_screen(6);
  choose_tab(6);
  type(controls(s.target()).txtTargetNumberOfYears, "5");
  ASSERT_TRUE(prompter_.messages.empty()) << last_message();
  EngineState& e = state_->engine;
  Valuation_Run_Flags& f = e.RunFlags;
  // The Target tab's WACC run, as its solver starts it after the NOPAT and
  // capital solves (which restored the range's start).
  f.RestoreTargetStart = kFalse;
  f.TargetWACCRun = kTrue;
  f.WACCChangeSet = kTrue;
  s.session().ProjectFromTab = kTrue;
  controls(s.projection()).optProjectionMethod[1]->setChecked(true);
  controls(s.projection()).txtNumYearToProject->setText("5");
  const auto screen_trial = [&](double change) {
    e.GrowRate = change;
    s.projection().Process_Specific_Projection();
    s.settings().cboEndDate_Click();
    s.settings().cboStartDate_Click();
    return s.valuation_price();
  };
  PriceRun& run = s.price_run();
  ASSERT_TRUE(run.Specific_Trial_On_Numbers());
  for (const double change : {-1.5, -0.25, 2.0}) {
    const double through_screen = screen_trial(change);
    const Table table = e.ValuationArr;
    const Table dates = e.Valuation_Dates;
    screen_trial(change / 2 - 1);
    e.GrowRate = change;
    EXPECT_EQ(run.Specific_Trial(5, 0, 0, 1), through_screen) << change;
    EXPECT_EQ(run.Price(), through_screen) << change;
    // The whole table and its dates as the screen's trial left them.
    EXPECT_TRUE(testing::same_table(e.ValuationArr, table)) << change;
    EXPECT_TRUE(testing::same_table(e.Valuation_Dates, dates)) << change;
  }
  f.TargetWACCRun = kFalse;
  f.WACCChangeSet = kFalse;
  s.session().ProjectFromTab = kFalse;
}

// The capital change's pass of a % change runs on numbers after the NOPAT
// change's pass: its price is the one the same pass through the screen
// shows, for every company, number of periods and change.
TEST_F(PriceTabs, ACapitalPassOnNumbersPricesAsTheScreensPass) {
  struct Case {
    int periods;
    const char* years;
    const char* percent;
  };
  const Case cases[] = {{4, "3", "2"}, {6, "5", "3.5"}, {6, "2", "0.25"}, {24, "20", "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.years) + " periods of " + c.percent + " %");
    PriceTabScreen& s = open_screen(c.periods);
    auto& ui = controls(s.sensitivity());
    choose_tab(5);
    type(ui.txtNumberOfYears, c.years);
    enter(ui.txtPercentChange, c.percent);
    ASSERT_TRUE(prompter_.messages.empty()) << last_message();
    const std::string nopat = text(ui.txtNopatInc);
    const std::string on_numbers = text(ui.txtCapitalInc);
    ASSERT_FALSE(on_numbers.empty());
    // The two passes through the screen, under the % change's run flags.
    Valuation_Run_Flags& f = state_->engine.RunFlags;
    f.SensitivityRun = kTrue;
    f.SensWACCRun = kTrue;
    ui.txtCapitalInc->clear();
    s.sensitivity().Apply_Nopat_Change();
    s.sensitivity().Apply_Capital_Change();
    f.SensitivityRun = kFalse;
    f.SensWACCRun = kFalse;
    EXPECT_EQ(text(ui.txtNopatInc), nopat);
    EXPECT_EQ(text(ui.txtCapitalInc), on_numbers);
    EXPECT_EQ(text(controls(s.projection()).txtCapital), text(ui.txtCapitalChange));
  }
}

// A later constant trial of a solve runs on numbers, leaving the periods,
// their dates and the range as the trial before left them: the whole
// valuation table and its dates are those the screen's trial at the same
// rates leaves.
TEST_F(PriceTabs, AConstantTrialOnNumbersLeavesTheTableOfTheScreensTrial) {
  PriceTabScreen& s = open_screen(6);
  choose_tab(6);
  type(controls(s.target()).txtTargetNumberOfYears, "5");
  ASSERT_TRUE(prompter_.messages.empty()) << last_message();
  const EngineState& e = state_->engine;
  const auto screen_trial = [&](double nopat, double capital) {
    s.session().events.constant_rates_set(price_tabs::exact_text(nopat), price_tabs::exact_text(capital));
    s.target().Revalue_Constant_Projection();
  };
  PriceRun& run = s.price_run();
  struct Case {
    double nopat, capital;
  };
  for (const Case c : {Case{2.5, 0}, Case{0, -1.75}, Case{12.125, 0}, Case{0, 30}}) {
    screen_trial(c.nopat, c.capital);
    const Table table = e.ValuationArr;
    const Table dates = e.Valuation_Dates;
    const double price = s.valuation_price();
    screen_trial(c.nopat / 2 + 1, c.capital / 2 - 1);
    ASSERT_NE(s.valuation_price(), price);  // the trial before priced otherwise
    EXPECT_EQ(run.Constant_Trial(c.nopat, c.capital), price) << c.nopat << " " << c.capital;
    EXPECT_TRUE(testing::same_table(e.ValuationArr, table)) << c.nopat << " " << c.capital;
    EXPECT_TRUE(testing::same_table(e.Valuation_Dates, dates)) << c.nopat << " " << c.capital;
  }
}

// A trial runs on numbers only while the projection's OK asks nothing but
// the revaluation: a run from the Target tab, unseen, with no price to show
// and no combined pass or base projection under way.
TEST_F(PriceTabs, ATrialRunsOnNumbersOnlyWhenTheProjectionsOkJustRevalues) {
  PriceTabScreen& s = open_screen();
  Valuation_Run_Flags& f = state_->engine.RunFlags;
  struct Case {
    const char* what;
    bool from_tab, wacc_run, actual_run, base_run, solving, combined, sens_wacc, restore_start, on_numbers;
  };
  const Case cases[] = {
      {"a WACC solve", true, true, false, false, false, false, false, false, true},
      {"an Actual % re-solve", true, false, true, false, true, false, false, false, true},
      {"the Project button's projection", false, true, false, false, false, false, false, false, false},
      {"no Target run", true, false, false, false, false, false, false, false, false},
      {"an Actual % run's base projection", true, false, true, true, true, false, false, false, false},
      {"an Actual % run showing its new price", true, false, true, false, false, false, false, false, false},
      {"the combined sensitivity pass", true, true, false, false, false, true, false, false, false},
      {"a sensitivity WACC run", true, true, false, false, false, false, true, false, false},
      {"the range's start to restore", true, true, false, false, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    s.session().ProjectFromTab = to_vb(c.from_tab);
    f.TargetWACCRun = to_vb(c.wacc_run);
    f.TargetActualRun = to_vb(c.actual_run);
    f.TargetBaseRun = to_vb(c.base_run);
    f.TargetSolving = to_vb(c.solving);
    f.CombinedPass = to_vb(c.combined);
    f.SensWACCRun = to_vb(c.sens_wacc);
    f.RestoreTargetStart = to_vb(c.restore_start);
    EXPECT_EQ(s.price_run().Specific_Trial_On_Numbers(), c.on_numbers) << c.what;
  }
  s.session().ProjectFromTab = kFalse;
  f = Valuation_Run_Flags{};
}

// The runs of the Sensitivity and Target tabs set the constant projection's
// rates trial after trial on numbers: the Projection tab's boxes show the
// rates a run ends with, each box written once at most, and they are the
// rates the constant projection takes.
TEST_F(PriceTabs, ARunWritesTheProjectionsRateBoxesOnceAtMost) {
  PriceTabScreen& s = open_screen();
  auto& p = controls(s.projection());
  auto& n = controls(s.sensitivity());
  auto& g = controls(s.target());
  int writes[2] = {0, 0};
  QObject::connect(p.txtNopat, &QLineEdit::textChanged, [&writes] { ++writes[0]; });
  QObject::connect(p.txtCapital, &QLineEdit::textChanged, [&writes] { ++writes[1]; });
  const auto targeted = [&] {
    return number_text(std::round(*parse_numeric_text(text(g.txtTargetCurrentPrice)) * 110) / 100);
  };
  struct Case {
    const char* what;
    int tab;
    QLineEdit* box;
    std::function<std::string()> typed;
  };
  const Case cases[] = {
      {"Sensitivity's number of periods", 5, n.txtNumberOfYears, [] { return "4"; }},
      {"Sensitivity's % change", 5, n.txtPercentChange, [] { return "2"; }},
      {"Sensitivity's capital change", 5, n.txtCapitalChange, [] { return "-3"; }},
      {"Target's number of periods", 6, g.txtTargetNumberOfYears, [] { return "4"; }},
      {"targeted price", 6, g.txtTargetedPrice, targeted},
      {"actual NOPAT change", 6, g.txtTargetActualNopat, [] { return "2"; }},
      {"actual capital change", 6, g.txtTargetActualCapital, [] { return "-2"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    choose_tab(c.tab);
    const std::string typed = c.typed();
    writes[0] = writes[1] = 0;
    enter(c.box, typed);
    EXPECT_TRUE(prompter_.messages.empty()) << last_message();
    EXPECT_LE(writes[0], 1);
    EXPECT_LE(writes[1], 1);
    EXPECT_EQ(text(p.txtNopat), s.session().ConstantNopatText);
    EXPECT_EQ(text(p.txtCapital), s.session().ConstantCapitalText);
    EXPECT_TRUE(flags_down());
  }
}

// While the screen holds its redraws, the constant projection takes the
// rates set through the session, not what the boxes show; the boxes show
// them when the hold ends. A box's mark goes when another rate is set, as
// writing it would take it off, and comes back when the refused text is
// shown again.
TEST_F(PriceTabs, WhileRedrawsAreHeldTheProjectionTakesTheRatesSet) {
  PriceTabScreen& s = open_screen();
  auto& p = controls(s.projection());
  choose_tab(3);
  p.optProjectionMethod[0]->setChecked(true);
  p.txtNumYears->setText("3");
  ValuationEvents& events = s.session().events;
  struct Case {
    const char* nopat;
    const char* capital;
    double nopat_rate, capital_rate;
  };
  for (const Case c : {Case{"0", "-1.75", 0, -1.75}, Case{"12.125", "0.00", 12.125, 0}}) {
    {
      ValuationShell::RedrawOnce held(s);
      events.constant_rates_set("7", "7");  // an earlier trial
      events.constant_rates_set(c.nopat, c.capital);
      events.constant_projection_asked();
      EXPECT_EQ(settings().Nopat, c.nopat_rate) << c.nopat;
      EXPECT_EQ(settings().Capital, c.capital_rate) << c.capital;
    }
    EXPECT_TRUE(prompter_.messages.empty()) << last_message();
    EXPECT_EQ(text(p.txtNopat), c.nopat);
    EXPECT_EQ(text(p.txtCapital), c.capital);
  }

  choose_tab(3);
  p.txtNopat->setText("1.2.3");
  leave(p.txtNopat);
  ASSERT_TRUE(Is_Marked_Refused(p.txtNopat));
  int writes = 0;
  QObject::connect(p.txtNopat, &QLineEdit::textChanged, [&writes] { ++writes; });
  {
    ValuationShell::RedrawOnce held(s);
    events.constant_rates_set("0.00", "0.00");
    EXPECT_FALSE(Is_Marked_Refused(p.txtNopat));
    events.constant_rates_set("1.2.3", "0.00");
  }
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(text(p.txtNopat), "1.2.3");
  EXPECT_TRUE(Is_Marked_Refused(p.txtNopat));
  EXPECT_EQ(p.txtNopat->toolTip().toStdString(), kNumberRule);
}

class StoredTargetResultsOnScreen : public testing::ValuationScreenTest {
 protected:
  // The screen of company 7 over a working database whose Projection_Table
  // row holds `fields` (no row when there are none); `priced`: a company
  // whose last actual period has shares and a positive share price.
  frmValHist& open_with_row(const std::vector<std::pair<std::string, Cell>>& fields, bool priced = false) {
    if (priced)
      state_ = testing::make_priced_company(4);
    else
      company();
    state_->company.CurrDB = dir_.filePath("work.mdb").toStdString();
    plain_.reset();
    QFile::remove(dir_.filePath("work.mdb"));  // a fresh one for each screen
    QuarvelDBase().Create_Database(state_->company.CurrDB);
    if (!fields.empty()) {
      Database db = Database::open(state_->company.CurrDB);
      RecordSet rs = db.dynaset("Projection_Table");
      rs.add_new();
      rs.set_field("CCode", Cell(int32_t{7}));
      rs.set_field("SCode", Cell(int32_t{0}));
      for (const auto& [name, value] : fields) rs.set_field(name, value);
      rs.update();
    }
    plain_ = std::make_unique<frmValHist>(*state_, view_);
    plain_->Form_Load();
    return *plain_;
  }
  QTemporaryDir dir_;
  std::unique_ptr<frmValHist> plain_;
};

TEST_F(StoredTargetResultsOnScreen, NoRowLeavesTheBoxes) {
  frmValHist& s = open_with_row({});
  EXPECT_EQ(text(controls(s.settings()).Text1[6]), "");
  EXPECT_EQ(text(controls(s.settings()).Text2), "");
  EXPECT_FALSE(state_->company.ValResults.tgprice.has_value());
}

TEST_F(StoredTargetResultsOnScreen, TheRowFillsTheReportBoxesAndAnEmptyFieldLeavesItsBoxEmpty) {
  frmValHist& s = open_with_row({{"tgprice", Cell(5.0)},
                                 {"vfg", Cell(1000000.0)},
                                 {"vfgpercent", Cell(33.333)},
                                 {"NoOfPeriods", Cell(int32_t{5})},
                                 {"capgrprempercent", Cell(14.2857)},
                                 {"MarketValue", Cell(7000000.0)}});
  const std::array<QLineEdit*, 12>& t = controls(s.settings()).Text1;
  EXPECT_EQ(text(t[6]), "5.00");
  EXPECT_EQ(text(t[7]), "1,000,000");
  EXPECT_EQ(text(t[9]), "");
  EXPECT_EQ(text(t[8]), "33.33");
  EXPECT_EQ(text(controls(s.settings()).Text2), "5");
  EXPECT_EQ(text(controls(s.settings()).Text3), "");
  EXPECT_EQ(text(t[10]), "14.29");
  EXPECT_EQ(text(t[11]), "7,000,000");
  const ValuationResults& kept = state_->company.ValResults;
  EXPECT_EQ(kept.tgprice, 5.0);
  EXPECT_EQ(kept.vfgpercent, 33.333);
  EXPECT_FALSE(kept.MVA.has_value());
}

// A targeted price worked out and not yet saved outlives the screen: leaving
// and reopening it shows it again and the save stores it; opening the
// company anew (its changes discarded) brings the stored results back.
TEST_F(StoredTargetResultsOnScreen, ComputedResultsStandUntilTheCompanyIsOpenedAgain) {
  frmValHist* s = &open_with_row({{"tgprice", Cell(7.0)}, {"vfg", Cell(1000.0)}, {"MVA", Cell(3000.0)},
                                  {"vfgpercent", Cell(33.333)}, {"capgrprempercent", Cell(14.2857)},
                                  {"MarketValue", Cell(7000000.0)}});
  EXPECT_EQ(text(controls(s->settings()).Text1[6]), "7.00");
  controls(*s).SSTab1->setCurrentIndex(6);
  controls(s->target()).txtTargetNumberOfYears->setText("3");
  int16_t enter = 13;
  s->txtTargetNumberOfYears_KeyPress(enter);
  controls(s->target()).txtTargetedPrice->setText("8");
  enter = 13;
  s->target().txtTargetedPrice_KeyPress(enter);
  std::vector<std::string> computed;
  for (QLineEdit* box :
       {controls(s->settings()).Text1[6], controls(s->settings()).Text1[7], controls(s->settings()).Text1[8],
        controls(s->settings()).Text1[9], controls(s->settings()).Text1[10], controls(s->settings()).Text1[11],
        controls(s->settings()).Text2, controls(s->settings()).Text3})
    computed.push_back(text(box));
  EXPECT_EQ(computed[0], "8.00");
  EXPECT_EQ(computed[6], "3");

  // Leave the screen and come back.
  s->Form_Unload();
  plain_ = std::make_unique<frmValHist>(*state_, view_);
  plain_->Form_Load();
  s = plain_.get();
  std::vector<std::string> shown;
  for (QLineEdit* box :
       {controls(s->settings()).Text1[6], controls(s->settings()).Text1[7], controls(s->settings()).Text1[8],
        controls(s->settings()).Text1[9], controls(s->settings()).Text1[10], controls(s->settings()).Text1[11],
        controls(s->settings()).Text2, controls(s->settings()).Text3})
    shown.push_back(text(box));
  EXPECT_EQ(shown, computed);
  // What the save stores.
  ASSERT_TRUE(state_->company.ValResults.tgprice.has_value());
  EXPECT_DOUBLE_EQ(*state_->company.ValResults.tgprice, 8);
  EXPECT_EQ(state_->company.ValResults.vfg, parse_numeric_text(computed[1]));

  // The company opened anew: the stored results again.
  CompanyState& c = state_->company;
  c.ValResults = Saved_Valuation_Results(Load_Stored_Target_Results(c.CurrDB, 7, 0));
  s->Form_Unload();
  plain_ = std::make_unique<frmValHist>(*state_, view_);
  plain_->Form_Load();
  EXPECT_EQ(text(controls(plain_->settings()).Text1[6]), "7.00");
  EXPECT_EQ(text(controls(plain_->settings()).Text1[9]), "3,000");
  EXPECT_DOUBLE_EQ(*c.ValResults.tgprice, 7);
}

// Target results stand on the projection they were worked out on: the
// analyst's own projection with another number of shares or another method
// clears them on every tab and from what the save stores, so that the
// company opened again shows none; the same projection applied again keeps
// them.
TEST_F(StoredTargetResultsOnScreen, ResultsFollowTheProjectionTheyWereWorkedOutOn) {
  struct Case {
    const char* what;
    double shares_factor;  // the projection's shares over those of the run; 0: a constant projection
    bool cleared;
  };
  const Case cases[] = {
      {"shares doubled", 2, true},
      {"the same projection again", 1, false},
      {"a constant projection of as many periods", 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    frmValHist* s = &open_with_row({}, true);
    controls(*s).SSTab1->setCurrentIndex(6);
    auto& t = controls(s->target());
    t.txtTargetNumberOfYears->setText("5");
    int16_t enter = 13;
    s->txtTargetNumberOfYears_KeyPress(enter);
    const double current = *parse_numeric_text(text(t.txtTargetCurrentPrice));
    t.txtTargetedPrice->setText(QString::fromStdString(number_text(std::round((current + 1) * 100) / 100)));
    enter = 13;
    s->target().txtTargetedPrice_KeyPress(enter);
    auto& r = controls(s->settings());
    const std::array<QLineEdit*, 8> results{r.Text1[6], r.Text1[7], r.Text1[8], r.Text1[9],
                                            r.Text1[10], r.Text1[11], r.Text2, r.Text3};
    std::vector<std::string> worked_out;
    for (QLineEdit* box : results) worked_out.push_back(text(box));
    ASSERT_TRUE(parse_numeric_text(worked_out[1]).has_value());  // VFG
    const int32_t shares = Price_Run_Shares(*state_);
    ASSERT_GT(shares, 0);

    if (k.shares_factor > 0) {
      testing::Project_With_Shares(*s, 5, number_text(shares * k.shares_factor));
    } else {
      controls(*s).SSTab1->setCurrentIndex(3);
      controls(s->projection()).optProjectionMethod[0]->setChecked(true);
      controls(s->projection()).txtNumYears->setText("5");
      controls(s->projection()).cmdProject->click();
    }
    EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
    EXPECT_EQ(Price_Run_Shares(*state_), static_cast<int32_t>(shares * std::max(k.shares_factor, 1.0)));
    std::vector<std::string> shown;
    for (QLineEdit* box : results) shown.push_back(text(box));
    const ValuationResults& kept = state_->company.ValResults;
    if (!k.cleared) {
      EXPECT_EQ(shown, worked_out);
      EXPECT_EQ(kept.vfg, parse_numeric_text(worked_out[1]));
      continue;
    }
    EXPECT_EQ(shown, std::vector<std::string>(8)) << shown[1] << " " << shown[3];
    EXPECT_EQ(r.Text1[7]->toolTip().toStdString(), price_tabs::kTargetResultsCleared);
    for (QLineEdit* box : {t.txtTargetCurrentPrice, t.txtTargetChangeCapital, t.txtTargetChangeWACC})
      EXPECT_EQ(text(box), "") << box->objectName().toStdString();
    EXPECT_FALSE(kept.tgprice || kept.vfg || kept.MVA || kept.vfgpercent);
    EXPECT_EQ(state_->company.FileChanged, 1);

    // Saved and opened again: no target results.
    CompanyState& c = state_->company;
    Save_Valuation_Results(c, 7, 0);
    const std::optional<StoredTargetResults> stored = Load_Stored_Target_Results(c.CurrDB, 7, 0);
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->tgprice || stored->vfg || stored->MVA || stored->vfgpercent);
    c.ValResults = Saved_Valuation_Results(stored);
    s->Form_Unload();
    plain_ = std::make_unique<frmValHist>(*state_, view_);
    plain_->Form_Load();
    for (QLineEdit* box : {controls(plain_->settings()).Text1[6], controls(plain_->settings()).Text1[7],
                           controls(plain_->settings()).Text1[9]})
      EXPECT_EQ(text(box), "");
  }
}

}  // namespace
}  // namespace qv

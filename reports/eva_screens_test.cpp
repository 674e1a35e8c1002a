// The economic value added framework and spread model: the figures of each
// box by layout, period and capital base, the "Opening" entry, the edge
// cases of the spread, and the screens offscreen.
#include "eva_screens.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QKeyEvent>

#include "eva_framework.h"
#include "eva_spread.h"
#include "notifier.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "screenshot.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using testing::make_empty_company;

// Framework boxes: 6 Revenue, 1 Cost of Sales, 7 Gross Profit, 2 Expense,
// 3 Tax, 8 NOPAT, 4 Current Assets, 5 Current Liabilities, 10 Working
// Capital, 9 Fixed Assets, 13 Total Capital, 12 WACC, 11 Capital Charge,
// 14 Economic Value Added.
std::unique_ptr<AppState> framework_company(const std::string& country) {
  // Fills three periods with round figures in the rows of the chosen layout, so that both layouts
  // must give the same boxes.
  auto s = make_empty_company(country, 3);
  EngineState& e = s->engine;
  const bool aus = country == "AUS";
  const int cost = aus ? 8 : 7, expense = aus ? 9 : 8, ca = aus ? 13 : 16, cl = aus ? 25 : 31, fa = aus ? 49 : 63;
  const int wacc = aus ? 71 : 69;
  for (int p = 1; p <= 3; ++p) {
    // Halving the earlier periods keeps the bases apart: for period 3 total capital is 6,000 at
    // closing, 3,000 at opening and 4,500 on average.
    const double k = p == 3 ? 1 : 0.5;  // period 3 holds the figures, the others half of them
    e.VBAPL_Arr(4, p) = Cell(5000 * k);
    e.VBAPL_Arr(cost, p) = Cell(2000 * k);
    e.VBAPL_Arr(expense, p) = Cell(500 * k);
    e.VBAPL_Arr(expense + 1, p) = Cell(300 * k);
    e.VBAPL_Arr(expense + 2, p) = Cell(200 * k);
    e.ValueReportArr(10, p) = Cell(600 * k);
    e.VBABS_Arr(ca, p) = Cell(2000 * k);
    e.VBABS_Arr(cl, p) = Cell(800 * k);
    e.VBABS_Arr(fa, p) = Cell(4800 * k);
    // The rate is the same in each period, so a capital charge that changes with the base can only
    // come from the capital.
    e.ValueReportArr(wacc, p) = Cell(10.0);
  }
  return s;
}

// Holds the prompter from which the tests read the messages raised by the models. Each test gets a
// fresh one, so the message counts start at zero.
class Eva : public ::testing::Test {
 protected:
  testing::ScriptedPrompter prompter_;
};

// Closing figures of period 3: 5,000 - 2,000 - 1,000 - 600 leaves a NOPAT of 1,400; 2,000 - 800 +
// 4,800 makes 6,000 of capital; 10 per cent of that is 600, which leaves 800.
TEST_F(Eva, FrameworkByLayoutAndCapitalBase) {
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    auto s = framework_company(country);
    EvaFramework f(*s);
    EXPECT_EQ(f.Period_List(), (std::vector<std::string>{"Opening", "Dec - 2002", "Dec - 2003"}));
    f.Load();
    EXPECT_EQ(f.entry(), 2);
    EXPECT_EQ(f.base(), CapitalBase::Opening);
    f.Base_Click(CapitalBase::Closing);
    // A reference to the model's own boxes, so the checks after each later Base_Click see the new
    // figures through it.
    const FrameworkBoxes& b = f.boxes();
    const std::vector<std::pair<int, std::string>> closing = {
        {6, "5,000"}, {1, "2,000"}, {7, "3,000"}, {2, "1,000"}, {3, "600"},   {8, "1,400"}, {4, "2,000"},
        {5, "800"},   {10, "1,200"}, {9, "4,800"}, {13, "6,000"}, {12, "10"}, {11, "600"},  {14, "800"}};
    for (const auto& [box, text] : closing) EXPECT_EQ(b.get(box), text) << "closing box " << box;
    // Opening: period 2's balance sheet; the P&L side stays.
    f.Base_Click(CapitalBase::Opening);
    // Capital is now 1,000 - 400 + 2,400 = 3,000, the charge 300, and 1,400 - 300 = 1,100.
    EXPECT_EQ(b.get(4), "1,000");
    EXPECT_EQ(b.get(13), "3,000");
    EXPECT_EQ(b.get(11), "300");
    EXPECT_EQ(b.get(14), "1,100");
    EXPECT_EQ(b.get(8), "1,400");
    // Average: the means of both periods.
    f.Base_Click(CapitalBase::Average);
    // Each capital item is averaged, such as (2,000 + 1,000) / 2 = 1,500; the total of 4,500 gives
    // a charge of 450, and 1,400 - 450 = 950.
    EXPECT_EQ(b.get(4), "1,500");
    EXPECT_EQ(b.get(5), "600");
    EXPECT_EQ(b.get(9), "3,600");
    EXPECT_EQ(b.get(13), "4,500");
    EXPECT_EQ(b.get(11), "450");
    EXPECT_EQ(b.get(14), "950");
    EXPECT_TRUE(prompter_.messages.empty());
  }
}

// Changes the engine's revenue and WACC after the load, then clicks a base. The old 5,000 and 10
// must stay, because a base click reloads the capital side only.
TEST_F(Eva, FrameworkOpeningKeepsTheProfitSideAsShown) {
  auto s = framework_company("AUS");
  EvaFramework f(*s);
  f.Load();
  f.Base_Click(CapitalBase::Average);
  s->engine.VBAPL_Arr(4, 3) = Cell(9999.0);
  s->engine.ValueReportArr(71, 3) = Cell(20.0);
  f.Base_Click(CapitalBase::Opening);
  EXPECT_EQ(f.boxes().get(6), "5,000");
  EXPECT_EQ(f.boxes().get(12), "10");
  // Period 2's current assets, which shows that the click did take effect on the capital side.
  EXPECT_EQ(f.boxes().get(4), "1,000");
  // A period choice reads the P&L again.
  f.Period_Click(2);
  EXPECT_EQ(f.boxes().get(6), "9,999");
}

TEST_F(Eva, FrameworkChargeIgnoresTheMonthsAndTheOpeningEntryBlanksEverything) {
  auto s = framework_company("US");
  EngineState& e = s->engine;
  // A six here must not scale the charge: a half-year share would give 50,000 instead of the
  // 100,000 expected below.
  writable(e.StatPLArr)(2, 3) = Cell(6.0);
  e.VBABS_Arr(16, 3) = Cell(1000000.0);
  // With liabilities and fixed assets at zero, total capital is exactly the 1,000,000 of current
  // assets.
  e.VBABS_Arr(31, 3) = Cell(0.0);
  e.VBABS_Arr(63, 3) = Cell(0.0);
  EvaFramework f(*s);
  f.Load();
  f.Base_Click(CapitalBase::Closing);
  EXPECT_EQ(f.boxes().get(11), "100,000");
  // Entry 0 is "Opening", which has no figures to show: one message, and boxes filled by the
  // earlier choices must go blank.
  f.Period_Click(0);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, kFrameworkOpeningMessage);
  EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Information);
  for (int box = 1; box <= kFrameworkBoxes; ++box) EXPECT_EQ(f.boxes().get(box), "") << box;

  // A company of one period: the message at the list and again at the base.
  prompter_.messages.clear();
  // With one period the list holds only "Opening", so the load's period choice and its base choice
  // each raise the message.
  auto one = make_empty_company("AUS", 1);
  EvaFramework single(*one);
  single.Load();
  EXPECT_EQ(prompter_.texts(), (std::vector<std::string>{kFrameworkOpeningMessage, kFrameworkOpeningMessage}));
}

// Spread: four actual periods and three projected ones.
std::unique_ptr<AppState> spread_company(const std::string& country) {
  auto s = make_empty_company(country, 4);
  EngineState& e = s->engine;
  // Periods 1 to 4 are actual and 5 to 7 projected, so the last actual entry (3) differs from the
  // last entry (6).
  e.NumValPeriods = 7;
  for (int t = 1; t <= 7; ++t) e.ValuationArr(1, t) = Cell("Dec - " + std::to_string(2000 + t));
  return s;
}

// Writes one actual period into the value report: NOPAT, closing capital and WACC, whose row
// depends on the layout.
void actual(AppState& s, int t, double nopat, double capital, double wacc) {
  EngineState& e = s.engine;
  e.ValueReportArr(12, t) = Cell(nopat);
  e.ValueReportArr(37, t) = Cell(capital);
  e.ValueReportArr(s.company.CurrCountry == "AUS" ? 71 : 69, t) = Cell(wacc);
}

// Writes one projected period. The column counts from 1 after the last actual period, so with four
// years column 1 is period 5.
void projected(AppState& s, int col, double nopat, double capital, double wacc) {
  EngineState& e = s.engine;
  e.ProjectionSettings.SpecificProjArr(3, col) = Cell(nopat);
  e.ProjectionSettings.SpecificProjArr(4, col) = Cell(capital);
  e.ProjectionSettings.SpecificProjArr(12, col) = Cell(wacc);
}

// Checks one period on its closing base for ordinary, negative and zero figures, in both layouts.
TEST_F(Eva, SpreadFigures) {
  struct Case {
    const char* name;
    double nopat, capital, wacc;
    const char *roce, *spread, *eva;
  };
  // The "read back" case pins down the rounding: 100,000 / 300,000 shows as 33.33, less 10 is
  // 23.33, and 300,000 x 23.33 per cent is 69,990. Unrounded steps would give 70,000.
  const std::vector<Case> cases = {
      {"positive", 150000, 1000000, 12, "15.00", "3.00", "30,000"},
      {"negative spread", 50000, 1000000, 12, "5.00", "-7.00", "-70,000"},
      {"read back", 100000, 300000, 10, "33.33", "23.33", "69,990"},
      {"NOPAT 0", 0, 500000, 8, "0.00", "-8.00", "-40,000"},
      {"net assets 0", 150000, 0, 12, "", "", ""},
  };
  for (const char* country : {"AUS", "US"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(country) + " " + c.name);
      auto s = spread_company(country);
      // The load uses this capital of 1 as the opening base and so fills the return, spread and
      // value boxes. The case with no net assets then proves that they are blanked again.
      actual(*s, 3, 1, 1, 1);  // an earlier choice leaves nothing behind
      actual(*s, 4, c.nopat, c.capital, c.wacc);
      EvaSpread m(*s);
      m.Load();
      EXPECT_EQ(m.entry(), 3);  // the last actual period
      m.Base_Click(CapitalBase::Closing);
      const SpreadBoxes& b = m.boxes();
      EXPECT_EQ(b.get(kSpreadNopat), format_number(c.nopat, kPicAmount));
      EXPECT_EQ(b.get(kSpreadNetAssets), format_number(c.capital, kPicAmount));
      EXPECT_EQ(b.get(kSpreadEcnROCE), c.roce);
      EXPECT_EQ(b.get(kSpreadPercent), c.spread);
      EXPECT_EQ(b.get(kSpreadEVA), c.eva);
    }
}

// Follows the capital across the border between actual and projected periods, then past the last
// projected column, and ends on the "Opening" entry.
TEST_F(Eva, SpreadCapitalAcrossActualAndProjectedPeriods) {
  auto s = spread_company("US");
  actual(*s, 3, 100, 800000, 9);
  actual(*s, 4, 150000, 1000000, 12);
  projected(*s, 1, 200000, 1200000, 11);
  EvaSpread m(*s);
  m.Load();
  // Last actual period, opening base: the period before's closing capital.
  EXPECT_EQ(m.boxes().get(kSpreadNetAssets), "800,000");
  EXPECT_EQ(m.boxes().get(kSpreadNopat), "150,000");
  // First projected period, average: projected capital and last actual closing.
  m.Period_Click(4);
  m.Base_Click(CapitalBase::Average);
  EXPECT_EQ(m.boxes().get(kSpreadNopat), "200,000");
  EXPECT_EQ(m.boxes().get(kSpreadWACC), "11.00");
  EXPECT_EQ(m.boxes().get(kSpreadNetAssets), "1,100,000");
  // Two periods under one heading: the last actual period is still NumYrs.
  s->engine.ValuationArr(1, 2) = s->engine.ValuationArr(1, 4);
  EvaSpread again(*s);
  EXPECT_EQ(again.Last_Actual_Entry(), 3);
  // A projected column beyond the twentieth shows blank boxes.
  s->engine.NumValPeriods = 25;
  for (int t = 8; t <= 25; ++t) s->engine.ValuationArr(1, t) = Cell(std::string("P") + std::to_string(t));
  EvaSpread far(*s);
  far.Load();
  far.Period_Click(24);  // period 25: projected column 21
  // Relies on the box numbers from NOPAT to the spread percentage being consecutive.
  for (int box = kSpreadNopat; box <= kSpreadPercent; ++box) EXPECT_EQ(far.boxes().get(box), "") << box;
  EXPECT_TRUE(prompter_.messages.empty());
  // "Opening" entry.
  far.Period_Click(0);
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{kSpreadOpeningMessage});
}

// sendEvent delivers straight to the widget and returns when it is handled, so the test needs no
// keyboard focus and can check the topic at once.
void press_f1(QWidget& w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&w, &press);
}

class EvaScreens : public Eva {
 protected:
};

TEST_F(EvaScreens, FrameworkScreenShowsTheFlowchart) {
  auto s = framework_company("AUS");
  int help_topic = 0;
  // The handler writes to a local variable of this test, so the previous one must be put back
  // before the test ends.
  auto previous = set_help_handler([&](const std::string&, int topic) { help_topic = topic; });
  frmECNFramework d(*s, nullptr);
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.windowTitle(), "The Economic Value Added Framework");
  EXPECT_EQ(d.cboPeriods()->currentIndex(), 2);
  EXPECT_TRUE(d.Option1()->isChecked());
  EXPECT_EQ(d.Text1(14)->text(), "1,100");
  EXPECT_TRUE(d.Text1(14)->isReadOnly());
  // Four columns: Cost of Sales left of Revenue left of Capital Charge left of EVA.
  EXPECT_LT(d.Text1(1)->x(), d.Text1(6)->x());
  EXPECT_LT(d.Text1(6)->x(), d.Text1(11)->x());
  EXPECT_LT(d.Text1(11)->x(), d.Text1(14)->x());
  EXPECT_EQ(d.Text1(8)->y(), d.Text1(14)->y());
  // click() emits the button's clicked signal, so this runs through the connection made in
  // set_periods, unlike the model tests.
  d.Option3()->click();
  EXPECT_EQ(d.Text1(14)->text(), "800");
  // Stands in for a user's choice, as setCurrentIndex alone would not emit activated. Entry 1 is
  // period 2, with half the revenue.
  emit d.cboPeriods()->activated(1);
  EXPECT_EQ(d.Text1(6)->text(), "2,500");
  press_f1(d);
  // The topic depends on the country: 79 for this AUS company.
  EXPECT_EQ(help_topic, 79);
  Save_Screenshot(d, "eva_framework");
  set_help_handler(previous);
}

TEST_F(EvaScreens, SpreadScreenShowsSixLightCyanBoxes) {
  auto s = spread_company("US");
  // Period 3 supplies only the opening capital for period 4: 150,000 / 1,000,000 is 15.00, less 12
  // is 3.00, and 3 per cent of the capital is 30,000.
  actual(*s, 3, 0, 1000000, 12);
  actual(*s, 4, 150000, 1000000, 12);
  int help_topic = 0;
  auto previous = set_help_handler([&](const std::string&, int topic) { help_topic = topic; });
  frmECNSpread d(*s, nullptr);
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.windowTitle(), "The Economic Value Added Spread Model");
  // "Opening" and the headings of periods 2 to 7.
  EXPECT_EQ(d.cboPeriods()->count(), 7);
  EXPECT_EQ(d.cboPeriods()->currentIndex(), 3);
  for (int box = 8; box <= 13; ++box) {
    ASSERT_NE(d.Text1(box), nullptr);
    EXPECT_EQ(d.Text1(box)->palette().color(QPalette::Base), QColor(0x80, 0xFF, 0xFF)) << box;
  }
  // This screen places only boxes 8 to 13, so a lower index gives null.
  EXPECT_EQ(d.Text1(1), nullptr);
  EXPECT_EQ(d.Text1(11)->text(), "15.00");
  EXPECT_EQ(d.Text1(13)->text(), "3.00");
  EXPECT_EQ(d.Text1(10)->text(), "30,000");
  press_f1(d);
  EXPECT_EQ(help_topic, 85);
  Save_Screenshot(d, "eva_spread");
  set_help_handler(previous);
}

}  // namespace
}  // namespace qv

// The answers of the Target and Sensitivity tabs on two companies, pinned to
// the texts the screen showed when every trial still revalued through the
// report grid, the graphs and the projection screen: the three required
// changes (rising and falling targets), the target results, the re-solves
// after an actual NOPAT and WACC change, and the sensitivity prices.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "busy_cursor.h"
#include "number_format.h"
#include "report_grid.h"
#include "valuation_test_support.h"

namespace qv {
namespace {

// One company and the trace it must give, line by line in the order the test notes it. With
// 700,000 of sales, a rise of 60,000 and 6 periods, the last period sells 1,000,000.
struct Company {
  const char* name;
  int16_t periods;
  int32_t sales;       // sales of the first period; each later one adds `rise`
  int32_t rise;
  double growth;       // "Growth in perpetuity (%)" when not 0
  std::vector<std::string> expected;
};

// The screen counting its graph redraws (each redraw of the report draws
// the graphs, then the grid).
class CountingScreen : public testing::ValHistWithoutStore {
 public:
  // The counter is connected once the base screen is built, so redraws during its construction are
  // not counted.
  template <class... Args>
  explicit CountingScreen(Args&&... args) : testing::ValHistWithoutStore(std::forward<Args>(args)...) {
    session().events.graphs_drawn.connect([this] { ++redraws; });
  }
  int redraws = 0;
};

// The pointer's hourglasses, counted.
class CountingCursor : public BusyCursor {
 public:
  // `pushes` counts the hourglasses asked for, `depth` those still up. A depth of 0 after a run
  // shows that each push was matched by a pop.
  int pushes = 0, depth = 0;
  void push_hourglass() override { ++pushes, ++depth; }
  void pop_hourglass() override { --depth; }
};

class PriceTabAnswers : public testing::ValuationScreenTest {
 protected:
  // Builds the company's state, then a screen on it, loaded and shown as in use. The growth rate
  // goes in through the Settings tab's own option, box and Enter key (13), so that its handler
  // runs. A growth of 0 skips this and leaves the end value the form loads with.
  CountingScreen& open_company(const Company& co) {
    state_ = testing::make_priced_company(co.periods, co.sales, co.rise);
    screen_ = std::make_unique<CountingScreen>(*state_, view_);
    screen_->resize(1100, 760);
    screen_->Form_Load();
    screen_->show();
    if (co.growth != 0) {
      controls(screen_->settings()).optPerpetuity[2]->setChecked(true);
      controls(screen_->settings()).txtGrowth->setText(QString::fromStdString(number_text(co.growth)));
      int16_t enter = 13;
      screen_->settings().txtGrowth_KeyPress(enter);
    }
    return *screen_;
  }
  // sendEvent delivers the key before it returns, so what the handler does directly is finished
  // and the caller can read the resulting boxes at once. The box takes its text and the focus
  // first, because the handler acts on what the box holds when Enter arrives.
  void enter(QLineEdit* box, const std::string& value) {
    box->setText(QString::fromStdString(value));
    box->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(box, &down);
  }
  void note(const std::string& what, const QLineEdit* box) { trace_.push_back(what + "=" + box->text().toStdString()); }
  // Every text of the report grid, as one checksum (FNV-1a).
  void note_grid() {
    const ReportGrid& grid = *controls(*screen_).MSFlexGrid1;
    uint64_t h = 1469598103934665603ull;
    for (int row = 0; row < grid.rows(); ++row) {
      for (int col = 0; col < grid.cols(); ++col) {
        // The tab after each cell keeps the cell borders in the checksum: cells "1" and "23" would
        // otherwise hash like "12" and "3".
        for (const char ch : grid.text(row, col) + "\t") {
          // Without the cast, a byte above 127 could be sign-extended where char is signed and
          // change the upper bits of the hash. The multiplication is meant to wrap at 64 bits.
          h ^= static_cast<unsigned char>(ch);
          h *= 1099511628211ull;
        }
      }
    }
    trace_.push_back("grid " + std::to_string(grid.rows()) + "x" + std::to_string(grid.cols()) + "=" +
                     std::to_string(h));
  }

  // Members of this class are destroyed before those of the base fixture, so the last screen goes
  // before the state it was built on.
  std::unique_ptr<CountingScreen> screen_;
  std::vector<std::string> trace_;
};

// Plays one session per company through the boxes and compares the whole trace at the end. The
// entries build on each other, so moving one changes the answers after it. In the expected texts
// the price and the grid checksum are the same after the rising and the falling target: a solve
// has to leave the report on the base projection, not on its last trial.
TEST_F(PriceTabAnswers, AsTheScreenDrivenSolversGaveThem) {
  const Company companies[] = {
      {"24 periods, flat sales",
       24,
       900000,
       0,
       0,
       {"current=466.18",
        "targeted=512.80",
        "increment=46.62",
        "nopat=7.75221",
        "capital=-0.42365",
        "wacc=-7.062587",
        "price=466.18",
        "result6=512.80",
        "result7=20,093",
        "result8=0.10",
        "result9=-20,375,731",
        "result10=8.85",
        "result11=226,978",
        "progress=163",
        "grid 24x23=17838091074262829164",
        "targeted=419.56",
        "increment=-46.62",
        "nopat=-8.040359",
        "capital=0.422859",
        "wacc=8.902261",
        "price=466.18",
        "result6=419.56",
        "result7=-20,093",
        "result8=-0.10",
        "result9=-20,415,918",
        "result10=-10.76",
        "result11=186,791",
        "progress=162",
        "grid 24x23=17838091074262829164",
        "actual nopat: individual=478.05",
        "capital=0.530338",
        "wacc=11.115473",
        "new price=478.05",
        "actual wacc: individual=472.17",
        "nopat=-8.942513",
        "capital=0.579262",
        "new price=484.25",
        "progress=181",
        "grid 24x23=13385242820771628288",
        "sensitivity txtCurrentSharePrice=466.18",
        "sensitivity txtNopatInc=478.04",
        "sensitivity txtCapitalInc=685.41",
        "sensitivity txtWACCInc=478.35",
        "sensitivity txtNewSharePrice=715.35",
        "price=715.35",
        "grid 24x8=17704138043937783706"}},
      {"6 periods, rising sales, growth 2 %",
       6,
       700000,
       60000,
       2,
       {"current=281.43",
        "targeted=309.57",
        "increment=28.14",
        "nopat=6.422769",
        "capital=-2.291931",
        "wacc=-5.831906",
        "price=281.43",
        "result6=309.57",
        "result7=49,611",
        "result8=1.30",
        "result9=-3,830,077",
        "result10=9.05",
        "result11=548,025",
        "progress=118",
        "grid 24x23=9081243555366160838",
        "targeted=253.29",
        "increment=-28.14",
        "nopat=-6.865069",
        "capital=2.241516",
        "wacc=7.617347",
        "price=281.43",
        "result6=253.29",
        "result7=-49,611",
        "result8=-1.26",
        "result9=-3,929,299",
        "result10=-11.05",
        "result11=448,803",
        "progress=148",
        "grid 24x23=9081243555366160838",
        "actual nopat: individual=290.00",
        "capital=2.913666",
        "wacc=9.833159",
        "new price=290.00",
        "actual wacc: individual=285.76",
        "nopat=-7.764835",
        "capital=3.218842",
        "new price=294.55",
        "progress=178",
        "grid 24x23=13843419552861378739",
        "sensitivity txtCurrentSharePrice=281.47",
        "sensitivity txtNopatInc=290.00",
        "sensitivity txtCapitalInc=305.96",
        "sensitivity txtWACCInc=290.27",
        "sensitivity txtNewSharePrice=324.46",
        "price=324.46",
        "grid 24x8=17666390651459955871"}},
  };
  for (const Company& co : companies) {
    SCOPED_TRACE(co.name);
    // The trace is compared per company, so the lines of the one before must go.
    trace_.clear();
    CountingScreen& s = open_company(co);
    auto& t = controls(s.target());
    // Tab 6 is the Target tab and 5 the Sensitivity tab. The tab must be on show before its boxes
    // are used, because the shared routines send prices and dates to the tab on show.
    controls(s).SSTab1->setCurrentIndex(6);
    enter(t.txtTargetNumberOfYears, "20");
    note("current", t.txtTargetCurrentPrice);
    // Kept as a number before the loop, so both targets are measured from the base price and the
    // second does not build on the first.
    const double current = *parse_numeric_text(t.txtTargetCurrentPrice->text().toStdString());
    // For the first company 466.18 * 1.1 = 512.798 is typed as 512.80, an increment of 46.62, and
    // 466.18 * 0.9 = 419.562 as 419.56, an increment of -46.62.
    for (const double factor : {1.1, 0.9}) {
      enter(t.txtTargetedPrice, format_number(current * factor, kPicRate));
      note("targeted", t.txtTargetedPrice);
      note("increment", t.txtTargetIncrement);
      note("nopat", t.txtTargetChangeNopat);
      note("capital", t.txtTargetChangeCapital);
      note("wacc", t.txtTargetChangeWACC);
      note("price", controls(s.settings()).txtSharePrice[0]);
      for (int i = 6; i <= 11; ++i)
        note("result" + std::to_string(i), controls(s.settings()).Text1[static_cast<size_t>(i)]);
      trace_.push_back("progress=" + number_text(state_->company.ProgressValue));
      note_grid();
    }
    // The falling target still stands here, so the remaining drivers are solved again for 419.56
    // in the first company. With one actual change entered, its individual price and the new price
    // agree, at 478.05.
    enter(t.txtTargetActualNopat, "2");
    note("actual nopat: individual", t.txtTargetNopat);
    note("capital", t.txtTargetChangeCapital);
    note("wacc", t.txtTargetChangeWACC);
    note("new price", t.txtTargetNewSharePrice);
    // Entered on top of the NOPAT change. The individual price, 472.17, is that of the WACC change
    // alone, while the new price, 484.25, holds both. The price is now further above the target,
    // so the capital change needed grows from 0.530338 to 0.579262.
    enter(t.txtTargetActualWACC, "-1");
    note("actual wacc: individual", t.txtTargetWACC);
    note("nopat", t.txtTargetChangeNopat);
    note("capital", t.txtTargetChangeCapital);
    note("new price", t.txtTargetNewSharePrice);
    trace_.push_back("progress=" + number_text(state_->company.ProgressValue));
    note_grid();

    auto& n = controls(s.sensitivity());
    controls(s).SSTab1->setCurrentIndex(5);
    // Five periods here against twenty on the Target tab, so the current price need not be the
    // same: the second company shows 281.47 instead of 281.43.
    enter(n.txtNumberOfYears, "5");
    enter(n.txtPercentChange, "2");
    for (QLineEdit* box : {n.txtCurrentSharePrice, n.txtNopatInc, n.txtCapitalInc, n.txtWACCInc, n.txtNewSharePrice})
      note("sensitivity " + box->objectName().toStdString(), box);
    // The report must end on the combined projection, so this price equals the tab's new share
    // price, 715.35 for the first company.
    note("price", controls(s.settings()).txtSharePrice[0]);
    note_grid();
    EXPECT_TRUE(prompter_.messages.empty());

    // Prints the trace as lines that fit the expected lists above. It stands before the
    // comparison, though a failed EXPECT would not stop the test either.
    if (std::getenv("QV_PRINT_ANSWERS")) {
      for (const std::string& line : trace_) std::cout << "\"" << line << "\",\n";
    }
    EXPECT_EQ(trace_, co.expected);
  }
}

// However many revaluations a handler runs, the report grid and the graphs
// are redrawn once, at its end, under one hourglass that comes up with the
// first revaluation; a refused entry redraws nothing and shows no
// hourglass over its message.
TEST_F(PriceTabAnswers, EachRunRedrawsTheReportOnceUnderOneHourglass) {
  CountingScreen& s = open_company({"24 periods", 24, 900000, 0, 0, {}});
  // Installed once the company is open, so the hourglasses of loading are not counted. The cursor
  // lives on this function's stack, which is why the one before is put back at the end.
  CountingCursor cursor;
  BusyCursor* const before = set_busy_cursor(&cursor);
  auto& t = controls(s.target());
  auto& n = controls(s.sensitivity());
  // One entry in one box. `refused` tells whether the screen must answer it with a message instead
  // of a run.
  struct Step {
    const char* what;
    int tab;
    QLineEdit* box;
    std::string value;
    bool refused;
  };
  // The steps share one screen and run in this order, each starting from what the earlier ones
  // left: the target price follows its number of periods, and the actual changes follow the
  // target.
  const Step steps[] = {
      {"number of periods to target", 6, t.txtTargetNumberOfYears, "20", false},
      {"targeted price", 6, t.txtTargetedPrice, "500", false},
      {"actual NOPAT change", 6, t.txtTargetActualNopat, "2", false},
      {"actual WACC change", 6, t.txtTargetActualWACC, "-1", false},
      {"actual capital change below the smallest", 6, t.txtTargetActualCapital, "-100", true},
      {"number of periods to project", 5, n.txtNumberOfYears, "20", false},
      {"% change", 5, n.txtPercentChange, "2", false},
      {"NOPAT change", 5, n.txtNopatChange, "3", false},
      {"one period to project", 5, n.txtNumberOfYears, "1", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // The tab is changed before the counters are cleared, so that whatever a change of tab redraws
    // is not charged to the entry.
    if (controls(s).SSTab1->currentIndex() != step.tab) controls(s).SSTab1->setCurrentIndex(step.tab);
    s.redraws = 0;
    cursor.pushes = 0;
    prompter_.messages.clear();
    enter(step.box, step.value);
    EXPECT_EQ(prompter_.messages.size(), step.refused ? 1u : 0u);
    EXPECT_EQ(s.redraws, step.refused ? 0 : 1);
    EXPECT_EQ(cursor.pushes, step.refused ? 0 : 1);
    // The depth is not cleared between steps, so an hourglass left up in one step also fails the
    // steps after it.
    EXPECT_EQ(cursor.depth, 0);
    // Checked after refused entries too: the price shown must still agree with the valuation's own
    // figure, whether or not anything was redrawn.
    EXPECT_EQ(controls(s.settings()).txtSharePrice[0]->text().toStdString(),
              format_number(s.valuation_price(), kPicRate));
  }
  set_busy_cursor(before);
}

}  // namespace
}  // namespace qv

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "aus_pl_sections.h"
#include "aus_rows.h"
#include "company_document.h"
#include "document_edit.h"
#include "expenses_schedule.h"
#include "interest_schedule.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "statpl_screen.h"
#include "three_line_schedule.h"

namespace qv {
namespace {

using C = Y1Costs;

class Expenses : public ::testing::Test {
 protected:
  void open(int16_t periods, int16_t first = 1) {
    screen_.reset();
    state_ = testing::make_empty_company("AUS", periods);
    CompanyState& c = state_->company;
    c.FirstDispPeriod = first;
    c.NumDispPeriods = periods < 6 ? periods : int16_t{6};
    for (int p = 1; p <= periods; ++p) pl(1, p) = Cell("Jun - " + std::to_string(2000 + p));
  }
  StatPLFrm& screen() {
    if (!screen_) screen_ = std::make_unique<StatPLFrm>(*state_, view_, StatPLLinks{.page_back = [] {}});
    return *screen_;
  }
  std::unique_ptr<Y1Costs> expenses(ReconcileAnswer answer = ReconcileAnswer::Continue) {
    return std::make_unique<Y1Costs>(*state_, screen(), Y1CostsLinks{.reconcile = [this, answer] {
                                       ++asked_;
                                       return answer;
                                     }});
  }
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  CostRec& rec(int p) { return writable(state_->engine.CostRec_Arr)[p]; }
  static double num(const Cell& c) { return cell_leading_number(c); }
  // The cells of a section's lines that differ from `before`, in line order.
  std::vector<std::pair<int, int>> changed_lines(SectionLines lines, const Table& before) {
    std::vector<std::pair<int, int>> changed;
    for (const SectionLine& line : lines)
      for (int p = 1; p <= before.cols(); ++p)
        if (!(before(line.item, p) == pl(line.item, p))) changed.emplace_back(line.item, p);
    return changed;
  }
  QColor strip() { return screen().lblOpProfBckgrnd()->palette().color(QPalette::Window); }

  testing::ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<StatPLFrm> screen_;
  int asked_ = 0;
};

TEST_F(Expenses, FollowModeDrivesTheStatutoryScreen) {
  open(2);
  pl(15, 1) = Cell(5000.0);
  pl(43, 1) = Cell(1000.0);
  pl(62, 1) = Cell(1000.0);
  rec(1) = {1000, 1000, 0};
  screen().grid().set_text(StatPLFrm::kOthInc, 0, "9,999");  // not what the follow mode reads
  auto d = expenses();
  EXPECT_FALSE(d->DiffAtLoad());
  d->show();
  QApplication::processEvents();
  d->grid().cell(C::kVC, 0)->setFocus();
  d->grid().set_text(C::kVC, 0, "1500");
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(d->grid().cell(C::kVC, 0), &down);
  EXPECT_EQ(d->grid().text(C::kTC, 0), "1,500");
  EXPECT_EQ(d->grid().text(C::kAutoCosts, 0), "1,500");
  EXPECT_EQ(d->grid().text(C::kDiffCost, 0), "0");
  EXPECT_EQ(screen().grid().text(StatPLFrm::kCost, 0), "1,500");
  EXPECT_EQ(screen().grid().text(StatPLFrm::kOpProf, 0), "3,500");
  // The record as shown; the document's until the column is stored.
  EXPECT_EQ(company_document(*state_).shown_cost_record(1), (CostRec{1500, 1500, 0}));
  EXPECT_EQ(rec(1), (CostRec{1000, 1000, 0}));
  EXPECT_EQ(state_->company.DataChanged, 1);
}

TEST_F(Expenses, DifferenceOffThePageOpensReconcileModeAndCloseAsks) {
  open(10);
  rec(9) = {100, 0, 100};
  pl(62, 1) = Cell(77.0);  // a stored total that is not the sum of its lines
  auto d = expenses(ReconcileAnswer::OK);
  EXPECT_TRUE(d->DiffAtLoad());
  EXPECT_TRUE(d->cmdInfo()->isHidden());
  EXPECT_EQ(d->grid().text(C::kTC, 0), "77");
  d->grid().press_default();
  EXPECT_EQ(d->grid().text(C::kTC, 0), "0");
  EXPECT_EQ(screen().grid().text(StatPLFrm::kCost, 0), "0");
  EXPECT_FALSE(d->cmdClose_Click());  // OK: the analyst reconciles here
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(state_->company.CmdSel, 1);
  EXPECT_EQ(num(pl(62, 1)), 0);
}

// Opened on a difference, the expenses keep the automatic expenses and the
// operating profit until they close, even once the figures typed bring every
// period to agree and a schedule then moves the total.
TEST_F(Expenses, ReconcileModeHoldsUntilCloseWhateverTheRecordsSay) {
  open(2);
  pl(15, 1) = Cell(5000.0);
  pl(43, 1) = Cell(1000.0);
  pl(62, 1) = Cell(1000.0);
  pl(64, 1) = Cell(4100.0);
  rec(1) = {1000, 900, 100};
  Y1Costs d(*state_, screen(),
            {.reconcile = [] { return ReconcileAnswer::Other; },
             .open_schedule =
                 [this](int) {
                   // The cost of goods sold schedule's close.
                   DocumentEdit edit(company_document(*state_));
                   edit.set_amount(Statement::ProfitLoss, aus::pl::VCS, 1, 50);
                   edit.commit();
                 }});
  ASSERT_TRUE(d.DiffAtLoad());
  d.show();
  QApplication::processEvents();
  d.grid().cell(C::kVC, 0)->setFocus();
  d.grid().set_text(C::kVC, 0, "900");
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(d.grid().cell(C::kVC, 0), &down);
  ASSERT_EQ(d.grid().text(C::kDiffCost, 0), "0");
  d.cmdBttn_Click(0);
  EXPECT_EQ(num(pl(aus::pl::COGS, 1)), 50);
  EXPECT_EQ(rec(1).Automatic, 900);
  EXPECT_EQ(num(pl(aus::pl::Prof_BTax, 1)), 4100);
  EXPECT_EQ(d.grid().text(C::kAutoCosts, 0), "900");
  EXPECT_EQ(d.grid().text(C::kDiffCost, 0), "50");
  EXPECT_EQ(screen().grid().text(StatPLFrm::kOpProf, 0), "4,100");
}

TEST_F(Expenses, CloseActsOnTheAnswerJustGiven) {
  struct Case {
    const char* name;
    bool difference;
    bool other_ticked;
    ReconcileAnswer answer;
    bool closes;
    int asked;
    bool green;
  };
  const Case cases[] = {
      {"agreeing", false, false, ReconcileAnswer::Continue, true, 0, false},
      {"other ticked", true, true, ReconcileAnswer::Continue, true, 0, true},
      {"continue", true, false, ReconcileAnswer::Continue, true, 1, false},
      {"ok", true, false, ReconcileAnswer::OK, false, 1, true},
      {"other", true, false, ReconcileAnswer::Other, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(2);
    asked_ = 0;
    pl(43, 1) = Cell(500.0);
    pl(45, 1) = Cell(400.0);
    rec(1) = c.difference ? CostRec{900, 1000, -100} : CostRec{900, 900, 0};
    state_->company.DataChanged = 0;
    auto d = expenses(c.answer);
    d->show();
    if (c.other_ticked) d->chkOther()->setChecked(true);
    EXPECT_EQ(d->cmdClose_Click(), c.closes);
    EXPECT_EQ(asked_, c.asked);
    EXPECT_EQ(d->isVisible(), !c.closes);
    EXPECT_EQ(strip(), c.green ? QColor(0, 255, 0) : QColor(192, 192, 192));
    if (c.asked) {
      EXPECT_EQ(state_->company.CmdSel, static_cast<int16_t>(c.answer));
    }
    if (std::string(c.name) == "continue") {
      EXPECT_EQ(num(pl(45, 1)), 500);
      EXPECT_EQ(num(pl(62, 1)), 1000);
      EXPECT_EQ(rec(1), (CostRec{1000, 1000, 0}));
      EXPECT_EQ(state_->company.DataChanged, 1);
    } else {
      EXPECT_EQ(num(pl(62, 1)), 900);  // the close stored the shown period
    }
  }
}

TEST_F(Expenses, CloseDuringAnImportStoresNothing) {
  open(2);
  rec(1) = {900, 1000, -100};
  auto d = expenses();
  d->grid().set_text(C::kVC, 0, "5000");
  state_->company.Importing = kTrue;
  EXPECT_TRUE(d->cmdClose_Click());
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(num(pl(43, 1)), 0);
  EXPECT_EQ(rec(1), (CostRec{900, 1000, -100}));
  EXPECT_FALSE(is_true(state_->company.Importing));
}

TEST_F(Expenses, StatutoryButtonReplacesTheOpenScheduleAndItsUnloadClosesIt) {
  open(2);
  screen().cmdBttn_Click(1);
  QPointer<Y1Costs> first = screen().expenses();
  ASSERT_TRUE(first);
  first->grid().set_text(C::kVC, 0, "70");
  screen().cmdBttn_Click(1);
  QApplication::processEvents();
  EXPECT_FALSE(first);  // closed through its close, which stored its cells
  EXPECT_EQ(num(pl(43, 1)), 70);
  ASSERT_TRUE(screen().expenses());
  EXPECT_TRUE(screen().Form_QueryUnload());
  QApplication::processEvents();
  EXPECT_EQ(screen().expenses(), nullptr);
}

// The statutory screen's button opens the expenses; the variable expenses
// typed (none: closed untouched) go to the document alone, which works out
// the total, and in follow mode the operating profit and the column from it;
// the statutory screen shows them as the document holds them.
TEST_F(Expenses, CloseHandsTheDocumentTheTypedExpensesAlone) {
  namespace apl = aus::pl;
  struct Case {
    const char* name;
    bool differs;  // a period's expenses differ at load: reconcile mode
    const char* typed;
    std::vector<std::pair<int, double>> stored;  // lines of period 1 and what they hold after
    const char* operating_profit_shown;
  };
  const Case cases[] = {
      {"follow, untouched", false, nullptr, {}, "1,300"},
      {"follow, variable", false, "600",
       {{apl::V_Costs, 600}, {apl::Tot_Costs, 800}, {apl::Prof_BTax, 1200}, {apl::Net_Prof, 1200}}, "1,200"},
      {"reconcile, untouched", true, nullptr, {}, "1,300"},
      {"reconcile, variable", true, "600", {{apl::V_Costs, 600}, {apl::Tot_Costs, 800}, {apl::Prof_BTax, 1300}},
       "1,300"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    open(2);
    pl(apl::Tot_Sales, 1) = Cell(2000.0);
    pl(apl::V_Costs, 1) = Cell(500.0);
    pl(apl::F_Costs, 1) = Cell(std::string("200"));
    pl(apl::Tot_Costs, 1) = Cell(700.0);
    pl(apl::Prof_BTax, 1) = Cell(1300.0);
    rec(1) = t.differs ? CostRec{700, 800, -100} : CostRec{700, 700, 0};
    // In reconcile mode the second period still differs after the close.
    if (t.differs) rec(2) = {0, 100, -100};
    for (int16_t p = 1; p <= 2; ++p) company_document(*state_).work_out_column(p);
    const Table pl_before = state_->engine.StatPLArr.table();
    screen().cmdBttn(1)->click();
    QPointer<Y1Costs> costs = screen().expenses();
    ASSERT_TRUE(costs);
    EXPECT_EQ(costs->DiffAtLoad(), t.differs);
    if (t.typed) costs->grid().cell(C::kVC, 0)->setText(t.typed);
    ASSERT_TRUE(costs->cmdClose_Click());
    std::vector<std::pair<int, int>> changed;
    for (int r = 1; r <= pl_before.rows(); ++r)
      for (int p = 1; p <= pl_before.cols(); ++p)
        if (!(pl_before(r, p) == pl(r, p))) changed.emplace_back(r, p);
    if (t.stored.empty()) {
      EXPECT_TRUE(changed.empty());
    }
    for (const auto& [item, amount] : t.stored) EXPECT_EQ(num(pl(item, 1)), amount) << item;
    EXPECT_EQ(pl(apl::F_Costs, 1), Cell(std::string("200")));  // nobody typed it
    EXPECT_EQ(screen().grid().text(StatPLFrm::kOpProf, 0).toStdString(), t.operating_profit_shown);
    EXPECT_EQ(screen().grid().text(StatPLFrm::kNetProfAT, 0).toStdString(), t.operating_profit_shown);
  }
}

using T = frmInterest;

TEST_F(Expenses, InterestTotalsStoreAndParent) {
  open(24, 19);
  state_->engine.Switches.CapInt = -1;
  auto costs = expenses();
  bool closed = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<frmInterest*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->grid().text(T::kYear, 0), "Jun - 2019");
    d->grid().set_text(T::kODInt, 0, "100");
    d->grid().set_text(T::kSTInt, 0, "200");
    d->grid().set_text(T::kLTInt, 0, "300");
    d->grid().set_text(T::kCapInt, 0, "50");
    d->grid().set_text(T::kODInt, 1, "100");
    d->grid().set_text(T::kCapInt, 1, "150");
    d->Calc_TotInt(1);
    EXPECT_EQ(d->grid().text(T::kNetInt, 1), "-50");
    closed = d->cmdClose_Click();
  });
  costs->cmdBttn_Click(2);
  ASSERT_TRUE(closed);
  const std::pair<int, double> stored[] = {{26, 100}, {27, 200}, {28, 300}, {30, 600}, {31, 50}, {33, 550}};
  for (const auto& [row, value] : stored) EXPECT_EQ(num(pl(row, 19)), value) << row;
  // The expenses show the net interest as the table holds it, and recompute
  // their columns from it.
  EXPECT_EQ(costs->grid().text(C::kNetInterest, 0), "550");
  EXPECT_EQ(num(pl(33, 24)), 0);
  EXPECT_EQ(num(pl(33, 18)), 0);
  EXPECT_EQ(state_->engine.Switches.CapInt, 1);
  EXPECT_EQ(costs->grid().text(C::kTC, 0), "550");
}

// The figures typed into the interest schedule (none: closed untouched) go
// to the document alone, which works out the total and the net interest,
// and the expenses' total that counts it.
TEST_F(Expenses, InterestCloseStoresTheTypedLineAlone) {
  namespace apl = aus::pl;
  struct Case {
    const char* name;
    int row;  // typed into in the first column, -1 for none
    const char* typed;
    std::vector<std::pair<int, double>> stored;  // the lines of period 1 that change
    const char* net_shown;
  };
  const Case cases[] = {
      {"untouched", -1, "", {}, "300"},
      {"short-term", T::kSTInt, "250", {{apl::STInt, 250}, {apl::Tot_Int, 580}, {apl::Net_Int, 550}}, "550"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    open(2);
    pl(apl::ODInt, 1) = Cell(100.4);
    pl(apl::LTInt, 1) = Cell(std::string("230"));
    pl(apl::CapInt, 1) = Cell(30.0);
    pl(apl::Tot_Int, 1) = Cell(330.0);
    pl(apl::Net_Int, 1) = Cell(300.0);
    const Table before = state_->engine.StatPLArr.table();
    auto costs = expenses();
    bool closed = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<frmInterest*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      if (t.row >= 0) d->grid().cell(t.row, 0)->setText(t.typed);
      closed = d->cmdClose_Click();
    });
    costs->cmdBttn_Click(2);
    ASSERT_TRUE(closed);
    std::vector<std::pair<int, int>> expected;
    for (const auto& [item, amount] : t.stored) {
      EXPECT_EQ(num(pl(item, 1)), amount) << item;
      expected.emplace_back(item, 1);
    }
    EXPECT_EQ(changed_lines(aus::pl::kInterest, before), expected);
    if (!t.stored.empty()) {
      EXPECT_EQ(num(pl(apl::Tot_Costs, 1)), num(pl(apl::Net_Int, 1)));
    }
    EXPECT_EQ(costs->grid().text(C::kNetInterest, 0).toStdString(), t.net_shown);
  }
}

using L = frmCOGS;

// A parent screen of the US uses: the cells the schedule writes by name.
struct FakeParent {
  explicit FakeParent(AppState& state)
      : grid(state, {{.name = "Year", .caption = "YEAR", .kind = CellKind::Heading},
                     {.name = "OthNCA", .caption = "Other Assets", .kind = CellKind::Computed},
                     {.name = "TNCA", .caption = "Total", .kind = CellKind::Computed},
                     {.name = "NonOpCost", .caption = "Non-op", .kind = CellKind::Computed},
                     {.name = "NetCumEff", .caption = "Cum. effect", .kind = CellKind::Computed}}) {
    grid.Display_TextBoxes();
  }
  YearColumnGrid grid;
};

TEST_F(Expenses, ThreeLineScheduleByUseAndCountry) {
  struct Case {
    int16_t use;
    const char* country;
    int rows[4];
    bool bs;
    double total;
    const char* parent_row;  // none: the document works out the section's total and what counts it
    const char* window;
  };
  const Case cases[] = {
      {0, "AUS", {19, 20, 21, 23}, false, 750, "COGS", "Cost of Goods Sold"},
      {1, "AUS", {36, 38, 39, 41}, false, 250, "NonOpCost", "Non-Operating Expenses"},
      {1, "US", {95, 97, 98, 100}, false, 250, "NonOpCost", "Non-Operating Expenses"},
      {2, "US", {57, 58, 59, 61}, true, 750, nullptr, "Other Non-Current Assets"},
      {3, "US", {197, 198, 199, 201}, false, 250, nullptr, "Non-Operating Expenses"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.use << " " << c.country);
    screen_.reset();
    state_ = testing::make_empty_company(c.country, 2);
    state_->company.NumDispPeriods = 2;
    Table& t = c.bs ? writable(state_->engine.BSArr) : writable(state_->engine.StatPLArr);
    const int untouched = c.use == 1 ? (std::string(c.country) == "AUS" ? 37 : 96) : 0;
    if (untouched) {
      t(untouched, 1) = Cell(9.0);
      t(untouched + 3, 1) = Cell(9.0);
    }
    FakeParent fake(*state_);
    std::unique_ptr<Y1Costs> costs;
    if (std::string(c.country) == "AUS") costs = expenses();
    YearColumnGrid& parent = costs ? costs->grid() : fake.grid;
    frmCOGS d(*state_, c.use, parent);
    EXPECT_EQ(d.windowTitle(), c.window);
    EXPECT_EQ(d.chkDepExp() != nullptr, c.use == 0);
    EXPECT_EQ(d.Frame1() != nullptr, c.use == 3);
    d.grid().set_text(L::kVCOS, 0, "500");
    d.grid().set_text(L::kFCOS, 0, "200");
    d.grid().set_text(L::kDepAmort, 0, "50");
    ASSERT_TRUE(d.cmdClose_Click());
    const double lines[] = {500, 200, 50, c.total};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(num(t(c.rows[i], 1)), lines[i]) << c.rows[i];
    if (c.parent_row) {
      EXPECT_EQ(parent.text(parent.row_of(c.parent_row), 0).toStdString(), c.total == 750 ? "750" : "250");
    } else if (c.bs) {
      EXPECT_EQ(parent.text(parent.row_of("OthNCA"), 0), "");
      EXPECT_EQ(num(t(77, 1)), 750);  // the other assets' total counts it
    } else {
      EXPECT_EQ(parent.text(parent.row_of("NetCumEff"), 0), "");
      EXPECT_EQ(num(t(203, 1)), 250);  // the P&L column's net income counts it
    }
    if (untouched) {
      EXPECT_EQ(num(t(untouched, 1)), 9);
      EXPECT_EQ(num(t(untouched + 3, 1)), 9);
    }
  }
}

// Presses the expenses schedule's button `index`, types into the first
// column of the three-line schedule it opens and closes that; true when it
// closed.
bool press_three_line_button(Y1Costs& costs, int index, int row, const char* typed) {
  bool closed = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<frmCOGS*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    if (row >= 0) d->grid().cell(row, 0)->setText(typed);
    closed = d->cmdClose_Click();
  });
  costs.cmdBttn(index)->click();
  return closed;
}

TEST_F(Expenses, ThreeLineTotalsMoveTheirParents) {
  open(2);
  rec(1) = {5000, 4000, 1000};
  pl(aus::pl::VCS, 1) = Cell(1000.0);
  pl(aus::pl::COGS, 1) = Cell(1000.0);
  pl(aus::pl::V_Costs, 1) = Cell(4000.0);
  pl(aus::pl::Tot_Costs, 1) = Cell(5000.0);
  auto costs = expenses();
  ASSERT_TRUE(press_three_line_button(*costs, 0, L::kVCOS, "1200"));
  EXPECT_EQ(costs->grid().text(C::kCOGS, 0), "1,200");
  EXPECT_EQ(costs->grid().text(C::kTC, 0), "5,200");
  EXPECT_EQ(costs->grid().text(C::kDiffCost, 0), "1,200");
  EXPECT_EQ(rec(1), (CostRec{5200, 4000, 1200}));

  auto us = testing::make_empty_company("US", 2);
  us->company.NumDispPeriods = 2;
  FakeParent fake(*us);
  frmCOGS cum(*us, 3, fake.grid);
  EXPECT_TRUE(cum.Option1(0)->isChecked());
  cum.Option1(1)->click();
  ASSERT_TRUE(cum.cmdClose_Click());
  EXPECT_EQ(us->engine.Switches.AccumEffAlloc, 1);
}

// The figures typed into the cost of goods sold or the net non-operating
// expenses (none: closed untouched) go to the document alone, which works
// out the total and the expenses' total that counts it; the expenses
// schedule shows them, and in follow mode the statutory screen's expenses
// and operating profit follow.
TEST_F(Expenses, ThreeLineCloseStoresTheTypedLineAloneAndTheExpensesCountTheTotal) {
  namespace apl = aus::pl;
  struct Case {
    const char* name;
    int button;
    int row;  // typed into in the first column, -1 for none
    const char* typed;
    std::vector<std::pair<int, double>> stored;  // the lines of period 1 that change
    const char* total_shown;                     // in the button's row
    const char* expenses_shown;                  // the total expenses
  };
  const Case cases[] = {
      {"cost of goods sold untouched", 0, -1, "", {}, "300", "360"},
      {"variable cost of sales", 0, L::kVCOS, "250", {{apl::VCS, 250}, {apl::COGS, 530}}, "530", "590"},
      {"non-operating untouched", 3, -1, "", {}, "60", "360"},
      {"other gains", 3, L::kFCOS, "30", {{apl::OthGains, 30}, {apl::NonOpCost, 50}}, "50", "350"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    open(2);
    pl(apl::Tot_Sales, 1) = Cell(1000.0);
    pl(apl::VCS, 1) = Cell(20.4);
    pl(apl::FCS, 1) = Cell(std::string("280"));
    pl(apl::COGS, 1) = Cell(300.0);
    pl(apl::OthLoss, 1) = Cell(100.0);
    pl(apl::OthGains, 1) = Cell(20.0);
    pl(apl::NonOpInc, 1) = Cell(20.0);
    pl(apl::NonOpCost, 1) = Cell(60.0);
    pl(apl::Tot_Costs, 1) = Cell(360.0);
    pl(apl::Prof_BTax, 1) = Cell(640.0);
    rec(1) = {360, 360, 0};
    const Table pl_before = state_->engine.StatPLArr.table();
    auto costs = expenses();
    ASSERT_TRUE(press_three_line_button(*costs, t.button, t.row, t.typed));
    std::vector<std::pair<int, int>> expected;
    for (const auto& [item, amount] : t.stored) {
      EXPECT_EQ(num(pl(item, 1)), amount) << item;
      expected.emplace_back(item, 1);
    }
    EXPECT_EQ(
        changed_lines(t.button == 0 ? SectionLines(apl::kCostOfGoodsSold) : SectionLines(apl::kNonOperatingExpenses),
                      pl_before),
        expected);
    EXPECT_EQ(amount_of_text(t.expenses_shown), num(pl(apl::Tot_Costs, 1)));
    EXPECT_EQ(num(pl(apl::Prof_BTax, 1)), 1000 - num(pl(apl::Tot_Costs, 1)));
    EXPECT_EQ(costs->grid().text(t.button == 0 ? C::kCOGS : C::kNonOpCost, 0).toStdString(), t.total_shown);
    EXPECT_EQ(costs->grid().text(C::kTC, 0).toStdString(), t.expenses_shown);
    EXPECT_EQ(screen().grid().text(StatPLFrm::kCost, 0).toStdString(), t.expenses_shown);
  }
}

TEST_F(Expenses, DepreciationTrioBoxAsksBeforeItChanges) {
  open(2);
  auto costs = expenses();
  AdjustmentSwitches& s = state_->engine.Switches;
  frmCOGS d(*state_, 0, costs->grid());
  // On, cancelled: nothing changes.
  prompter_.answers = {MsgAnswer::Cancel};
  d.chkDepExp()->click();
  EXPECT_EQ(s.DepExp_COGS, 0);
  EXPECT_FALSE(d.chkDepExp()->isChecked());
  // On, accepted: the trio and the long message with its help topic.
  prompter_.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
  d.chkDepExp()->click();
  EXPECT_NE(s.DepExp_COGS, 0);
  EXPECT_NE(s.DepExp_OC, 0);
  EXPECT_NE(s.ProvDep, 0);
  EXPECT_TRUE(d.chkDepExp()->isChecked());
  EXPECT_EQ(state_->company.FileChanged, 1);
  ASSERT_FALSE(prompter_.messages.empty());
  EXPECT_EQ(prompter_.messages.back().title, "Capitalisation Adjustments");
  EXPECT_EQ(prompter_.messages.back().help_topic, 29);
  // Off, accepted: all three off.
  state_->company.DataChanged = 0;
  prompter_.answers = {MsgAnswer::Ok};
  d.chkDepExp()->click();
  EXPECT_EQ(s.DepExp_COGS + s.DepExp_OC + s.ProvDep, 0);
  EXPECT_FALSE(d.chkDepExp()->isChecked());
  EXPECT_EQ(state_->company.DataChanged, 1);
  // A rolled-over first asset disables the box.
  state_->engine.Asset_Recs[1].RollOver = -1;
  frmCOGS rolled(*state_, 0, costs->grid());
  EXPECT_FALSE(rolled.chkDepExp()->isEnabled());
}

}  // namespace
}  // namespace qv

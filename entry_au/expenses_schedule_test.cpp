#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "expenses_schedule.h"
#include "interest_schedule.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statpl_screen.h"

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
  Cell& pl(int r, int p) { return state_->engine.StatPLArr(r, p); }
  CostRec& rec(int p) { return state_->engine.CostRec_Arr[p]; }
  static double num(const Cell& c) { return cell_leading_number(c); }
  QColor strip() { return screen().lblOpProfBckgrnd()->palette().color(QPalette::Window); }

  int argc_ = 1;
  char name_[16] = "expenses_test";
  char* argv_[2] = {name_, nullptr};
  QApplication app_{argc_, argv_};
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
  EXPECT_EQ(rec(1), (CostRec{1500, 1500, 0}));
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

using T = frmInterest;

TEST_F(Expenses, InterestTotalsStoreAndParent) {
  open(24, 19);
  state_->engine.Switches.CapInt = -1;
  auto costs = expenses();
  frmInterest d(*state_, costs->grid());
  EXPECT_EQ(d.grid().text(T::kYear, 0), "Jun - 2019");
  d.grid().set_text(T::kODInt, 0, "100");
  d.grid().set_text(T::kSTInt, 0, "200");
  d.grid().set_text(T::kLTInt, 0, "300");
  d.grid().set_text(T::kCapInt, 0, "50");
  d.grid().set_text(T::kODInt, 1, "100");
  d.grid().set_text(T::kCapInt, 1, "150");
  d.Calc_TotInt(1);
  EXPECT_EQ(d.grid().text(T::kNetInt, 1), "-50");
  ASSERT_TRUE(d.cmdClose_Click());
  const std::pair<int, double> stored[] = {{26, 100}, {27, 200}, {28, 300}, {30, 600}, {31, 50}, {33, 550}};
  for (const auto& [row, value] : stored) EXPECT_EQ(num(pl(row, 19)), value) << row;
  EXPECT_EQ(costs->grid().text(C::kNetInterest, 0), "550");
  EXPECT_EQ(num(pl(33, 24)), 0);
  EXPECT_EQ(num(pl(33, 18)), 0);
  EXPECT_EQ(state_->engine.Switches.CapInt, 1);
  costs->cmdBttn_Click(-1);  // the parent recomputes its columns
  EXPECT_EQ(costs->grid().text(C::kTC, 0), "550");
}

}  // namespace
}  // namespace qv

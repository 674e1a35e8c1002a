#include "other_costs_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "aus_pl_sections.h"
#include "aus_rows.h"
#include "expenses_schedule.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "statpl_screen.h"

namespace qv {
namespace {

using O = frmOthCost;

// The cells (row, period) of `after` that differ from `before`.
// The cells of the other expenses' lines that differ.
std::vector<std::pair<int, int>> other_costs_changed_cells(const Table& before, const Table& after) {
  std::vector<std::pair<int, int>> changed;
  for (const SectionLine& line : aus::pl::kOtherCosts)
    for (int p = 1; p <= before.cols(); ++p)
      if (!(before(line.item, p) == after(line.item, p))) changed.emplace_back(line.item, p);
  std::sort(changed.begin(), changed.end());
  return changed;
}

class OtherCosts : public ::testing::Test {
 protected:
  void open(int16_t periods, int16_t first = 1) {
    costs_.reset();
    screen_.reset();
    state_ = testing::make_empty_company("AUS", periods);
    CompanyState& c = state_->company;
    c.FirstDispPeriod = first;
    c.NumDispPeriods = periods - first + 1 < 6 ? static_cast<int16_t>(periods - first + 1) : int16_t{6};
    for (int p = 1; p <= periods; ++p) pl(1, p) = Cell("Jun - " + std::to_string(2000 + p));
    screen_ = std::make_unique<StatPLFrm>(*state_, view_, StatPLLinks{.page_back = [] {}});
    open_costs();
  }
  // The expenses schedule beside the statutory screen, loaded afresh.
  void open_costs() {
    costs_ = std::make_unique<Y1Costs>(*state_, *screen_, Y1CostsLinks{.reconcile = [] { return ReconcileAnswer::Other; }});
  }
  std::unique_ptr<O> schedule() {
    return std::make_unique<O>(*state_, costs_->grid(), OthCostLinks{
        .show_info = [this](const std::string& text) { info_.push_back(text); },
        .open_capital = [this](int16_t item, const std::string& list) {
          capital_.emplace_back(item, list);
          wo_at_capital_ = state_->engine.CapExp_CAPEXP.WO_CapExp[state_->company.FirstDispPeriod];
        }});
  }
  // Presses the expenses schedule's button of the other expenses, runs `act`
  // on the schedule it opens, then closes that; true when it closed.
  bool through_button(const std::function<void(O& d)>& act) {
    bool closed = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<O*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      act(*d);
      closed = d->cmdClose_Click();
    });
    costs_->cmdBttn(1)->click();
    return closed;
  }
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  static double num(const Cell& c) { return cell_leading_number(c); }
  AdjustmentSwitches& sw() { return state_->engine.Switches; }

  testing::ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<StatPLFrm> screen_;
  std::unique_ptr<Y1Costs> costs_;
  std::vector<std::string> info_;
  std::vector<std::pair<int16_t, std::string>> capital_;
  int32_t wo_at_capital_ = 0;
};

TEST_F(OtherCosts, TotalsAndCloseStoreTheShownPeriods) {
  open(10, 5);
  ASSERT_TRUE(through_button([](O& d) {
    EXPECT_EQ(d.windowTitle(), "Other Expenses");
    ASSERT_EQ(d.grid().n(), 6);
    EXPECT_EQ(d.grid().text(O::kYear, 0), "Jun - 2005");
    for (int c = 0; c < 6; ++c) {
      for (int r = O::kNonCash2; r <= O::kWOExp; ++r) d.grid().set_text(r, c, QString::number(10 * r + c));
      d.grid().set_text(O::kTaxBen, c, "500");
    }
    d.grid().set_text(O::kTaxBen, 0, "");  // a blank tax benefit reads 0
  }));
  for (int c = 0; c < 6; ++c) {
    const int p = 5 + c;
    int total = 0;
    for (int r = O::kNonCash2; r <= O::kWOExp; ++r) total += 10 * r + c;
    EXPECT_TRUE(pl(48, p).is_number());  // the typed figures as numbers
    EXPECT_EQ(num(pl(48, p)), 10 + c);
    EXPECT_EQ(num(pl(58, p)), total);  // the tax benefit stays outside
    EXPECT_EQ(num(pl(60, p)), c == 0 ? 0 : 500);
    EXPECT_EQ(state_->engine.CapExp_RESDEV.WO_CapExp[p], 70 + c);
    EXPECT_EQ(state_->engine.CapExp_CAPEXP.WO_CapExp[p], 80 + c);
    EXPECT_EQ(state_->engine.CapExp_FUREXP.WO_CapExp[p], 90 + c);
    // The expenses show the total as the table holds it.
    EXPECT_EQ(costs_->grid().text(Y1Costs::kOC, c).toStdString(), format_number(total, kPicAmount));
  }
  EXPECT_TRUE(pl(48, 4) == Cell() || cell_leading_number(pl(48, 4)) == 0);  // periods off the page untouched
  EXPECT_EQ(pl(57, 5), Cell());
  EXPECT_EQ(pl(59, 5), Cell());
}

TEST_F(OtherCosts, OnlyTaxBenefitGivesAZeroTotal) {
  open(1);
  ASSERT_TRUE(through_button([](O& d) { d.grid().set_text(O::kTaxBen, 0, "500"); }));
  EXPECT_EQ(num(pl(60, 1)), 500);
  EXPECT_EQ(num(pl(58, 1)), 0);
  EXPECT_EQ(costs_->grid().text(Y1Costs::kOC, 0), "0");
}

// The figures typed into the schedule (none: closed untouched) go to the
// document alone, which works out the total, the expenses' total that counts
// it and the operating profit that follows the expenses; the expenses show
// them.
TEST_F(OtherCosts, CloseStoresTheTypedLineAloneAndTheExpensesCountTheTotal) {
  namespace apl = aus::pl;
  struct Case {
    const char* name;
    int row;  // typed into in the first column, -1 for none
    const char* typed;
    std::vector<std::pair<int, double>> stored;  // the lines of period 1 that change
    const char* total_shown;
    int32_t written_off;  // the other projects' write-off of the capitalisation record
  };
  const Case cases[] = {
      {"untouched", -1, "", {}, "330", 0},
      {"a write-off", O::kOthProjWO, "250", {{apl::Oth_Proj_WO, 250}, {apl::Oth_Costs, 580}}, "580", 250},
      {"the tax benefit", O::kTaxBen, "40", {{apl::Tax_Abn_NR_Loss, 40}}, "330", 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    open(2);
    pl(apl::DepExpense, 1) = Cell(100.4);
    pl(apl::OthExpense, 1) = Cell(std::string("230"));
    pl(apl::Oth_Costs, 1) = Cell(330.0);
    pl(apl::Tot_Costs, 1) = Cell(330.0);
    pl(apl::Prof_BTax, 1) = Cell(-330.0);
    writable(state_->engine.CostRec_Arr)[1] = {330, 330, 0};
    open_costs();
    const Table pl_before = state_->engine.StatPLArr.table();
    ASSERT_TRUE(through_button([&t](O& d) {
      if (t.row >= 0) d.grid().cell(t.row, 0)->setText(t.typed);
    }));
    std::vector<std::pair<int, int>> expected;
    for (const auto& [item, amount] : t.stored) {
      EXPECT_EQ(num(pl(item, 1)), amount) << item;
      expected.emplace_back(item, 1);
    }
    EXPECT_EQ(other_costs_changed_cells(pl_before, state_->engine.StatPLArr), expected);
    const double total = num(pl(apl::Oth_Costs, 1));
    EXPECT_EQ(num(pl(apl::Tot_Costs, 1)), total);
    EXPECT_EQ(num(pl(apl::Prof_BTax, 1)), -total);
    EXPECT_EQ(state_->engine.CostRec_Arr[1], (CostRec{static_cast<int32_t>(total), static_cast<int32_t>(total), 0}));
    EXPECT_EQ(state_->engine.CapExp_CAPEXP.WO_CapExp[1], t.written_off);
    EXPECT_EQ(costs_->grid().text(Y1Costs::kOC, 0).toStdString(), t.total_shown);
    EXPECT_EQ(costs_->grid().text(Y1Costs::kTC, 0).toStdString(), t.total_shown);
  }
}

TEST_F(OtherCosts, BoxesShowTheirSwitchesAndTheirEnabling) {
  open(2);
  sw().DepExp_OC = -1;
  sw().Gr_Abn_NR_Loss = 0;
  sw().Tax_Abn_NR_Loss = -1;
  state_->engine.CapExp_CAPEXP.Method = "SL";
  {
    auto d = schedule();
    EXPECT_TRUE(d->chkBox(0)->isChecked());
    EXPECT_FALSE(d->chkBox(1)->isChecked());
    EXPECT_TRUE(d->chkBox(8)->isChecked());
    EXPECT_TRUE(d->chkBox(5)->isEnabled());
    EXPECT_FALSE(d->chkBox(6)->isEnabled());  // capitalised: the dialog decides
    EXPECT_EQ(d->InfoBttn(1)->text(), "...");
    ASSERT_TRUE(d->cmdClose_Click());
    EXPECT_EQ(sw().Tax_Abn_NR_Loss, 1);  // -1 comes back as 1
    EXPECT_EQ(sw().DepExp_OC, 1);
  }
  state_->engine.Asset_Recs[1].RollOver = -1;
  EXPECT_FALSE(schedule()->chkBox(0)->isEnabled());
  state_->company.AdjLocked = 1;
  auto locked = schedule();
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(locked->chkBox(i)->isEnabled()) << i;
  EXPECT_TRUE(locked->InfoBttn(2)->isEnabled());
}

TEST_F(OtherCosts, DepreciationBoxAsksBeforeItChanges) {
  open(2);
  auto d = schedule();
  // Off, cancelled: nothing.
  prompter_.answers = {MsgAnswer::Cancel};
  d->chkBox(0)->click();
  EXPECT_EQ(sw().DepExp_OC, 0);
  EXPECT_FALSE(d->chkBox(0)->isChecked());
  // Off, accepted but refused by a rolled-over asset: its message only.
  state_->engine.Asset_Recs[3].RollOver = -1;
  state_->company.FileChanged = 0;
  prompter_.messages.clear();
  prompter_.answers = {MsgAnswer::Ok};
  d->chkBox(0)->click();
  EXPECT_EQ(sw().DepExp_OC, 0);
  EXPECT_EQ(state_->company.FileChanged, 0);
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_NE(prompter_.messages[1].text.find("Consolidated"), std::string::npos);
  // Accepted: the trio on, the boxes of the switches turned on ticked and kept by Close.
  state_->engine.Asset_Recs[3].RollOver = 0;
  prompter_.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
  d->chkBox(0)->click();
  EXPECT_NE(sw().DepExp_COGS, 0);
  EXPECT_NE(sw().ProvDep, 0);
  EXPECT_TRUE(d->chkBox(0)->isChecked());
  EXPECT_EQ(state_->company.FileChanged, 1);
  EXPECT_EQ(prompter_.messages.back().help_topic, 29);
  const bool rd_on = sw().RD_WO != 0;
  EXPECT_EQ(d->chkBox(5)->isChecked(), rd_on);
  // On, accepted: the trio off.
  state_->company.DataChanged = 0;
  prompter_.answers = {MsgAnswer::Ok};
  d->chkBox(0)->click();
  EXPECT_EQ(sw().DepExp_OC + sw().DepExp_COGS + sw().ProvDep, 0);
  EXPECT_EQ(state_->company.DataChanged, 1);
  ASSERT_TRUE(d->cmdClose_Click());
  EXPECT_EQ(sw().DepExp_OC, 0);
  EXPECT_EQ(sw().RD_WO != 0, rd_on);
}

TEST_F(OtherCosts, InfoButtons) {
  open(2);
  auto d = schedule();
  d->InfoBttn(0)->click();
  d->InfoBttn(4)->click();
  ASSERT_EQ(info_.size(), 2u);
  EXPECT_NE(info_[0].find("Intangibles & Goodwill"), std::string::npos);
  EXPECT_NE(info_[1].find("for VBA purposes only"), std::string::npos);
  d->grid().set_text(O::kOthProjWO, 0, "250");
  d->InfoBttn(2)->click();
  ASSERT_EQ(capital_.size(), 1u);
  EXPECT_EQ(capital_[0], (std::pair<int16_t, std::string>{2, "W/Off of Other Proj.and Cap."}));
  EXPECT_EQ(wo_at_capital_, 250);  // stored before the dialog opened
}

}  // namespace
}  // namespace qv

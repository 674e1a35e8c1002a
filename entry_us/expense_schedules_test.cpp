#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "company_document.h"
#include "deferred_compensation_schedule.h"
#include "expense_schedule_test_support.h"
#include "help_layer.h"
#include "number_format.h"
#include "pension_retirement_schedule.h"
#include "qt_prompter.h"
#include "screenshot.h"
#include "sell_gen_admin_schedule.h"
#include "unrealised_losses_schedule.h"
#include "us_pl_sections.h"
#include "us_cost_of_sales_schedule.h"
#include "us_other_expenses_schedule.h"
#include "variable_and_fixed_expenses.h"

namespace qv {
namespace {

using Cell_ = ExpenseParent::Cell;

enum class CloseRule { Always, OnlyEdited, OnlyEditedFlagsAlways };

struct Schedule {
  const char* name;
  std::function<std::unique_ptr<USExpenseSchedule>(AppState&, ExpenseParent&, ExpenseScheduleLinks)> make;
  int k;
  std::vector<std::pair<int, double>> lines;  // grid row, amount typed (a StatPLArr row each, in order)
  std::vector<int> pl_rows;                   // the lines' StatPLArr rows
  int total_pl_row;
  const char* total;  // as shown
  Cell_ cell;
  CloseRule rule;
  SectionLines section;  // the lines the schedule shows
};

template <class S>
std::function<std::unique_ptr<USExpenseSchedule>(AppState&, ExpenseParent&, ExpenseScheduleLinks)> maker() {
  return [](AppState& state, ExpenseParent& parent, ExpenseScheduleLinks links) -> std::unique_ptr<USExpenseSchedule> {
    if constexpr (std::is_constructible_v<S, AppState&, ExpenseParent&, QWidget*, ExpenseScheduleLinks>)
      return std::make_unique<S>(state, parent, nullptr, std::move(links));
    else
      return std::make_unique<S>(state, parent, nullptr);
  };
}

std::vector<Schedule> schedules() {
  using SGA = frmSellGenAdmin_US;
  using C = frmCOGS_US;
  using V = frmVarExp;
  using F = frmFixExp_US;
  using P = frmPenRet_US;
  using D = frmDefdComp_US;
  using O = frmOthCost_US;
  using U = frmUnreal_US;
  std::vector<std::pair<int, double>> cogs = {{C::kFCOS, 1000}, {C::kDepExp, 200}};
  std::vector<int> cogs_rows = {20, 21};
  for (int i = 0; i < 10; ++i) {
    cogs.push_back({C::kCost1 + i, 10.0 * (i + 1)});
    cogs_rows.push_back(22 + i);
  }
  return {
      {"frmSellGenAdmin_US", maker<SGA>(), 4, {{SGA::kSGA_VarExp, 700}, {SGA::kSGA_FixExp, 300}}, {36, 37}, 39,
       "1,000", Cell_::SellGenAdmin, CloseRule::Always, us::pl::kSellGenAdmin},
      {"frmCOGS_US", maker<C>(), 15, cogs, cogs_rows, 33, "1,750", Cell_::COGS, CloseRule::OnlyEditedFlagsAlways,
       us::pl::kCostOfSales},
      {"frmVarExp", maker<V>(), 10,
       {{V::kOthTax, 1000}, {V::kESOPCompExp, 250}, {V::kVarExp1, 100}, {V::kVarExp2, 200}, {V::kVarExp3, 300},
        {V::kVarExp4, 400}, {V::kOthVarExp, 50}},
       {42, 43, 44, 45, 46, 47, 48}, 50, "2,300", Cell_::VC, CloseRule::OnlyEdited, us::pl::kVariableExpenses},
      {"frmFixExp_US", maker<F>(), 11,
       {{F::kOthTax, 500}, {F::kESOPCompExp, 100}, {F::kFixExp1, 1000}, {F::kFixExp2, 2000}, {F::kFixExp3, 3000},
        {F::kFixExp4, 4000}, {F::kOthFixExp, 250}, {F::kDepExp, 1500}},
       {53, 54, 55, 56, 57, 58, 59, 60}, 62, "12,350", Cell_::FC, CloseRule::OnlyEdited, us::pl::kFixedExpenses},
      // The net cost: the five costs (1,650) less the return on plan assets.
      {"frmPenRet_US", maker<P>(), 9,
       {{P::kServCost, 1000}, {P::kIntProjBenOblig, 500}, {P::kUnrecPriorServCost, 200}, {P::kUnrecGains, -100},
        {P::kUnrecPriorNetOblig, 50}, {P::kRetPlanAsset, 2000}},
       {65, 66, 67, 68, 69, 72}, 74, "-350", Cell_::PenRetCost, CloseRule::Always, us::pl::kPensionRetirement},
      {"frmDefdComp_US", maker<D>(), 4, {{D::kServCost, 2500}, {D::kInterest, 300}}, {77, 78}, 80, "2,800",
       Cell_::DefComp, CloseRule::OnlyEdited, us::pl::kDeferredCompensation},
      {"frmOthCost_US", maker<O>(), 10,
       {{O::kRestruct, 100}, {O::kOthExp, 200}, {O::kForExLoss, 300}, {O::kRevalDecr, 400}, {O::kResDevWO, 500},
        {O::kOthProjWO, 600}, {O::kWOExp, 700}},
       {84, 85, 86, 87, 88, 89, 90}, 92, "2,800", Cell_::OC, CloseRule::OnlyEdited, us::pl::kOtherExpenses},
      {"frmUnreal_US", maker<U>(), 11,
       {{U::kUnrealSecTrad, 10}, {U::kUnrealPPE, 20}, {U::kUnrealInvest, 30}, {U::kRealPPE, 40},
        {U::kRealSecTrad, 50}, {U::kRealOthCA, 60}, {U::kRealInvest, 70}},
       {104, 105, 106, 111, 112, 113, 114}, 118, "280", Cell_::UnrealRealLoss, CloseRule::OnlyEdited,
       us::pl::kUnrealisedLosses},
  };
}

class ExpenseSchedules : public testing::ExpenseScheduleFixture {
 protected:
  USExpenseSchedule& show(const Schedule& s) {
    return ExpenseScheduleFixture::show(
        s.make(*state_, summary_, {.show_info = [this](const std::string& t) { info_.push_back(t); }}));
  }
  template <class S>
  S& shown() {
    return *static_cast<S*>(dialog_.get());
  }
};

TEST_F(ExpenseSchedules, TypedLinesAreTotalledStoredAndHandedToTheSummary) {
  for (const Schedule& s : schedules()) {
    SCOPED_TRACE(s.name);
    open(2);
    summary_.cells.clear();
    pl(1, 2) = Cell("Dec - 2002");
    USExpenseSchedule& d = show(s);
    EXPECT_EQ(d.objectName(), s.name);
    EXPECT_EQ(d.grid().k(), s.k);
    EXPECT_EQ(text(0, 1), "Dec - 2002");
    company().DataChanged = 0;
    company().FileChanged = 0;
    for (const auto& [row, amount] : s.lines) type(row, 1, QString::number(amount));
    EXPECT_EQ(text(d.total_row(), 1), s.total);
    EXPECT_EQ(company().DataChanged, 1);
    ASSERT_TRUE(d.cmdClose_Click());
    EXPECT_FALSE(d.isVisible());
    for (size_t i = 0; i < s.lines.size(); ++i) {
      EXPECT_TRUE(pl(s.pl_rows[i], 2).is_number()) << s.pl_rows[i];
      EXPECT_EQ(pl(s.pl_rows[i], 2).number(), s.lines[i].second) << s.pl_rows[i];
    }
    EXPECT_EQ(cell_leading_number(pl(s.total_pl_row, 2)), amount_of_text(s.total));
    // The summary follows the document: no text is handed to it.
    EXPECT_TRUE(summary_.cells.empty());
    const bool sga = s.rule == CloseRule::Always;
    EXPECT_EQ(company().DataChanged, sga ? 1 : 0);
    EXPECT_EQ(company().FileChanged, sga ? 0 : 1);
  }
}

// The schedules show their section through the company's document: a close
// hands it the figure typed and nothing else; the document works out the
// schedule's totals. A line as loaded (a fraction) stays as the table holds
// it, and a column nobody typed into is left cell for cell as it was.
TEST_F(ExpenseSchedules, ACloseHandsTheDocumentOnlyTheTypedFigure) {
  for (const Schedule& s : schedules()) {
    SCOPED_TRACE(s.name);
    open(2);
    const int kept_row = s.pl_rows[0];
    const int typed_row = s.pl_rows[1];
    for (int16_t p = 1; p <= 2; ++p) {
      pl(kept_row, p) = Cell(100.4);
      company_document(*state_).work_out(Statement::ProfitLoss, s.section, p);
    }
    USExpenseSchedule& d = show(s);
    const Table loaded = state_->engine.StatPLArr.table();
    QList<int> announced;
    const QMetaObject::Connection watch = QObject::connect(
        &company_document(*state_), &CompanyDocument::changed,
        [&announced](const QList<int>& items, const QList<int>& periods, Statement) {
          for (int p : periods)
            if (p == 2) announced += items;
        });
    EXPECT_EQ(text(s.lines[0].first, 0), "100");
    type(s.lines[1].first, 0, "45");
    EXPECT_EQ(text(d.total_row(), 0), "145");
    ASSERT_TRUE(d.cmdClose_Click());
    QObject::disconnect(watch);
    EXPECT_TRUE(pl(typed_row, 1) == Cell(45.0));
    EXPECT_TRUE(pl(kept_row, 1) == Cell(100.4));
    EXPECT_EQ(cell_leading_number(pl(s.total_pl_row, 1)), 145);
    EXPECT_TRUE(announced.isEmpty());
    for (int r = 1; r <= loaded.rows(); ++r) EXPECT_TRUE(pl(r, 2) == loaded(r, 2)) << r;
    EXPECT_TRUE(summary_.cells.empty());
  }
}

// A close with nothing typed writes nothing, whatever the close sequence:
// lines loaded as fractions and totals as the document works them out stay
// cell for cell.
TEST_F(ExpenseSchedules, ACloseWithoutAnEditWritesNothing) {
  for (const Schedule& s : schedules()) {
    SCOPED_TRACE(s.name);
    open(2);
    for (int16_t p = 1; p <= 2; ++p) {
      for (size_t i = 0; i < s.pl_rows.size(); ++i) pl(s.pl_rows[i], p) = Cell(10.4 * static_cast<double>(i + p));
      company_document(*state_).work_out(Statement::ProfitLoss, s.section, p);
    }
    USExpenseSchedule& d = show(s);
    const Table loaded = state_->engine.StatPLArr.table();
    company().DataChanged = 1;  // an edit elsewhere: every close sequence stores
    ASSERT_TRUE(d.cmdClose_Click());
    for (int16_t p = 1; p <= 2; ++p)
      for (int r = 1; r <= loaded.rows(); ++r) EXPECT_TRUE(pl(r, p) == loaded(r, p)) << r << " " << p;
  }
}

// A stale stored total with nothing typed: the selling, general and
// administrative schedule corrects it at any close; cost of goods sold and
// the variable and fixed expenses leave everything. A close that stores no
// other figure leaves the company unmarked.
TEST_F(ExpenseSchedules, CloseWithNothingTypedFollowsEachScreensRule) {
  for (const Schedule& s : schedules()) {
    SCOPED_TRACE(s.name);
    open(1);
    summary_.cells.clear();
    pl(s.pl_rows[0], 1) = Cell(700.0);
    pl(s.pl_rows[1], 1) = Cell(300.0);
    pl(s.total_pl_row, 1) = Cell(999.0);
    USExpenseSchedule& d = show(s);
    EXPECT_EQ(text(d.total_row(), 0), "999");  // shown as stored
    company().DataChanged = 0;
    company().FileChanged = 0;
    ASSERT_TRUE(d.cmdClose_Click());
    const bool stores = s.rule == CloseRule::Always;
    EXPECT_EQ(cell_leading_number(pl(s.total_pl_row, 1)), stores ? 1000 : 999);
    EXPECT_TRUE(summary_.cells.empty());
    EXPECT_EQ(company().DataChanged, 0);
    EXPECT_EQ(company().FileChanged, 0);
  }
}

// Edits already pending on the screens beneath make a close store.
TEST_F(ExpenseSchedules, PendingEditsBeneathMakeTheCloseStore) {
  const Schedule s = schedules()[2];
  open(1);
  pl(42, 1) = Cell(5.0);
  USExpenseSchedule& d = show(s);
  company().DataChanged = 1;
  ASSERT_TRUE(d.cmdClose_Click());
  EXPECT_EQ(pl(50, 1), Cell(5.0));
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_EQ(company().FileChanged, 1);
}

TEST_F(ExpenseSchedules, EntriesAreReadAsWholeAmountsAndBadOnesStopTheClose) {
  const std::vector<Schedule> all = schedules();
  open(1);
  USExpenseSchedule& v = show(all[2]);
  type(frmVarExp::kOthTax, 0, "12.6");
  EXPECT_EQ(text(frmVarExp::kOthTax, 0), "13");
  EXPECT_EQ(text(frmVarExp::kTVC, 0), "13");
  ASSERT_TRUE(v.cmdClose_Click());
  EXPECT_EQ(pl(42, 1), Cell(13.0));

  // A negative depreciation lowers the fixed expenses.
  show(all[3]);
  type(frmFixExp_US::kOthTax, 0, "500");
  type(frmFixExp_US::kDepExp, 0, "-1,500");
  EXPECT_EQ(text(frmFixExp_US::kTFC, 0), "-1,000");

  // Text that is no number: the close beeps, focuses it and stores nothing.
  open(1);
  summary_.cells.clear();
  USExpenseSchedule& d = show(all[2]);
  type(frmVarExp::kOthTax, 0, "5");
  cell(frmVarExp::kVarExp2, 0)->setText("12abc");
  prompter_.beeps = 0;
  EXPECT_FALSE(d.cmdClose_Click());
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(focused(), cell(frmVarExp::kVarExp2, 0));
  EXPECT_EQ(cell_leading_number(pl(42, 1)), 0);
  EXPECT_TRUE(d.isVisible());
  // A total beyond 32 bits: beep, the old total kept, nothing stored, and
  // the schedule stays open with the typed figures.
  cell(frmVarExp::kVarExp2, 0)->setText("2,000,000,000");
  cell(frmVarExp::kVarExp3, 0)->setText("2,000,000,000");
  EXPECT_FALSE(d.cmdClose_Click());
  EXPECT_EQ(prompter_.beeps, 2);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(text(frmVarExp::kTVC, 0), "5");
  EXPECT_EQ(text(frmVarExp::kVarExp3, 0), "2,000,000,000");
  EXPECT_EQ(cell_leading_number(pl(42, 1)), 0);
  EXPECT_TRUE(summary_.cells.empty());
}

TEST_F(ExpenseSchedules, NavigationRunsDownTheColumns) {
  for (const Schedule& s : schedules()) {
    SCOPED_TRACE(s.name);
    open(2);
    USExpenseSchedule& d = show(s);
    cell(0, 1)->setFocus();
    QApplication::processEvents();
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), cell(s.k - 1, 0));
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), cell(0, 1));
    key(Qt::Key_Left);
    EXPECT_EQ(focused(), cell(0, 0));
    (void)d;

    open(1);
    show(s);
    cell(s.lines[0].first, 0)->setFocus();
    QApplication::processEvents();
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right}) {
      key(k);
      EXPECT_EQ(focused(), cell(s.lines[0].first, 0));
    }
    cell(s.k - 1, 0)->setFocus();
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), cell(s.k - 1, 0));
  }
}

// Cost of goods sold builds its columns when first shown, once per opening.
TEST_F(ExpenseSchedules, CostOfSalesBuildsItsColumnsOnceWhenShown) {
  open(3);
  pl(20, 3) = Cell(70.0);
  frmCOGS_US d(*state_, summary_, nullptr);
  EXPECT_LT(d.grid().n(), 3);
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.grid().n(), 3);
  EXPECT_EQ(d.grid().text(frmCOGS_US::kFCOS, 2), "70");
  d.grid().set_text(frmCOGS_US::kFCOS, 2, "75");
  d.hide();
  d.resize(d.width() + 40, d.height() + 40);
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.grid().n(), 3);
  EXPECT_EQ(d.grid().text(frmCOGS_US::kFCOS, 2), "75");
}

TEST_F(ExpenseSchedules, NamedLinesShowTheAnalystsNamesTrimmed) {
  open(1);
  Update_COS_Labels(*state_, "  Freight in  ", 10);
  Update_VarExp_Labels(*state_, "Commissions", 20);
  Update_FixExp_Labels(*state_, "Rent", 27);
  const std::vector<Schedule> all = schedules();
  show(all[1]);
  EXPECT_EQ(dialog_->grid().label(frmCOGS_US::kCost1)->text(), "Freight in");
  EXPECT_EQ(dialog_->grid().label(frmCOGS_US::kCost10)->text(), "Cost10");
  EXPECT_EQ(dialog_->grid().label(frmCOGS_US::kDepExp)->text(), "Depreciation & Amort.Exp.");
  show(all[2]);
  EXPECT_EQ(dialog_->grid().label(frmVarExp::kVarExp1)->text(), "Commissions");
  EXPECT_EQ(dialog_->grid().label(frmVarExp::kVarExp2)->text(), "Var.Expense2");
  show(all[3]);
  EXPECT_EQ(dialog_->grid().label(frmFixExp_US::kFixExp4)->text(), "Rent");
  EXPECT_EQ(dialog_->grid().label(frmFixExp_US::kOthFixExp)->text(), "Fixed Expenses Other");
  // Names are shown, never written.
  EXPECT_EQ(state_->engine.StatPL_Labels(55 + 3), "  Rent");
}

// The box of the depreciation trio on cost of goods sold (DepExp_COGS, its
// questions plain) and on fixed expenses (DepExp_OC, its questions with
// Help on topic 29).
TEST_F(ExpenseSchedules, DepreciationBoxAsksBeforeTheTrioChanges) {
  const std::vector<Schedule> all = schedules();
  for (const Schedule* s : {&all[1], &all[3]}) {
    SCOPED_TRACE(s->name);
    const bool fixed = s == &all[3];
    const char* const off_question =
        "Turning this adjustment OFF will cause the other two CVA adjustments to be turned OFF.";
    const char* const on_question = "Turning this adjustment ON will turn other adjustments ON as well.";
    auto box = [this] { return dialog_->chkDepExp(); };
    auto check_question = [&](const MessageRequest& m, const char* text) {
      EXPECT_EQ(m.text, text);
      EXPECT_EQ(m.title, "Quarvex");
      EXPECT_EQ(m.icon, MsgIcon::None);
      EXPECT_EQ(m.buttons, fixed ? MsgButtons::OkCancelHelp : MsgButtons::OkCancel);
      EXPECT_EQ(m.help_topic, fixed ? 29 : 0);
      EXPECT_EQ(m.help_file, fixed ? "Quarvex_us.chm" : "");
    };

    // On, confirmed off: the three switches, the box, DataChanged; Close stores.
    open(1);
    sw().DepExp_COGS = sw().DepExp_OC = sw().ProvDep = -1;
    pl(20, 1) = pl(53, 1) = Cell(1.0);  // what a store overwrites
    show(*s);
    ASSERT_TRUE(box()->isEnabled());
    EXPECT_TRUE(box()->isChecked());
    company().DataChanged = 0;
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::Ok};
    box()->click();
    ASSERT_EQ(prompter_.messages.size(), 1u);
    check_question(prompter_.messages[0], off_question);
    EXPECT_EQ(sw().DepExp_COGS, 0);
    EXPECT_EQ(sw().DepExp_OC, 0);
    EXPECT_EQ(sw().ProvDep, 0);
    EXPECT_FALSE(box()->isChecked());
    EXPECT_EQ(company().DataChanged, 1);
    // The line typed over: a Close stores the figures typed.
    type(dialog_->grid().row_of(fixed ? "OthTax" : "FCOS"), 0, "0");
    ASSERT_TRUE(dialog_->cmdClose_Click());
    EXPECT_EQ(cell_leading_number(pl(fixed ? 53 : 20, 1)), 0);
    EXPECT_EQ(sw().DepExp_COGS, 0);

    // Off, confirmed on: the setter's switches, the notice, FileChanged, the tick.
    open(1);
    state_->engine.Asset_Recs[2].AssetAdjOn = 1;
    show(*s);
    EXPECT_FALSE(box()->isChecked());
    company().DataChanged = 0;
    company().FileChanged = 0;
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
    box()->click();
    ASSERT_EQ(prompter_.messages.size(), 2u);
    check_question(prompter_.messages[0], on_question);
    const MessageRequest& notice = prompter_.messages[1];
    EXPECT_EQ(notice.title, "Capitalisation Adjustments");
    EXPECT_EQ(notice.buttons, MsgButtons::OkHelp);
    EXPECT_EQ(notice.help_topic, 29);
    EXPECT_EQ(sw().DepExp_COGS, 1);
    EXPECT_EQ(sw().DepExp_OC, 1);
    EXPECT_EQ(sw().ProvDep, 1);
    EXPECT_NE(sw().FE_Losses_PL, 0);  // the P&L group on
    EXPECT_EQ(state_->engine.Asset_Recs[2].AssetAdjOn, 0);
    EXPECT_TRUE(box()->isChecked());
    EXPECT_EQ(company().FileChanged, 1);
    EXPECT_EQ(company().DataChanged, 0);
    // With nothing edited the close stores nothing.
    pl(s->pl_rows[0], 1) = Cell(4.0);
    pl(s->total_pl_row, 1) = Cell(9.0);
    ASSERT_TRUE(dialog_->cmdClose_Click());
    EXPECT_EQ(cell_leading_number(pl(s->total_pl_row, 1)), 9);

    // A refusal: only its message after the question; Cancel: nothing.
    for (const bool refused : {true, false}) {
      open(1);
      if (refused) state_->engine.Asset_Recs[3].RollOver = -1;
      show(*s);
      company().DataChanged = 0;
      company().FileChanged = 0;
      prompter_.messages.clear();
      prompter_.answers = {refused ? MsgAnswer::Ok : MsgAnswer::Cancel, MsgAnswer::Ok};
      box()->click();
      ASSERT_EQ(prompter_.messages.size(), refused ? 2u : 1u);
      if (refused) {
        EXPECT_EQ(prompter_.messages[1].text,
                  "This is a Consolidated file. Changes to Asset Depreciation adjustments not possible.");
      }
      EXPECT_EQ(sw().DepExp_COGS + sw().DepExp_OC + sw().ProvDep, 0);
      EXPECT_FALSE(box()->isChecked());
      EXPECT_EQ(company().DataChanged, 0);
      EXPECT_EQ(company().FileChanged, 0);
    }

    // Space on the box asks the same question.
    open(1);
    show(*s);
    prompter_.messages.clear();
    box()->setFocus();
    QApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(box(), &press);
    QApplication::sendEvent(box(), &release);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    check_question(prompter_.messages[0], on_question);
    EXPECT_FALSE(box()->isChecked());

    // Locked, or the first asset rolled over: the box only shows the switch.
    for (const bool locked : {true, false}) {
      open(1);
      sw().DepExp_COGS = sw().DepExp_OC = 1;
      if (locked)
        company().AdjLocked = 1;
      else
        state_->engine.Asset_Recs[1].RollOver = -1;
      show(*s);
      EXPECT_FALSE(box()->isEnabled());
      EXPECT_TRUE(box()->isChecked());
    }

    // "..." explains the depreciation line.
    info_.clear();
    dialog_->depreciation_info()->click();
    ASSERT_EQ(info_.size(), 1u);
    EXPECT_EQ(info_[0],
              "Include Amortisation of leased assets here. Do not include Amortisation of Intangibles & Goodwill, "
              "Deferred Expenditure & Charges and Patents & Trade Marks, as these amounts will be adjusted from the "
              "Balance Sheet if selected for adjustment.");
  }
}

// The help buttons of the fixed-expenses box's question and of the notice
// open topic 29 of the country's help file.
TEST_F(ExpenseSchedules, FixedExpensesQuestionsOpenTheirHelpTopic) {
  struct RecordingHelp : HelpLayer {
    std::vector<std::pair<std::string, int>> shown;
    void show(const std::string& file, HelpCommand, int topic) override { shown.emplace_back(file, topic); }
  } help;
  HelpLayer* previous_help = set_help_layer(&help);
  QtPrompter boxes;
  Prompter* previous = set_prompter(&boxes);
  open(1);
  show(schedules()[3]);
  // Each box: Help first, then OK.
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&help] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    const size_t wanted = box->windowTitle() == "Capitalisation Adjustments" ? 2 : 1;
    if (help.shown.size() < wanted)
      box->button(QMessageBox::Help)->click();
    else
      box->button(QMessageBox::Ok)->click();
  });
  timer.start();
  dialog_->chkDepExp()->click();
  timer.stop();
  set_prompter(previous);
  set_help_layer(previous_help);
  EXPECT_EQ(help.shown, (std::vector<std::pair<std::string, int>>{{"Quarvex_us.chm", 29}, {"Quarvex_us.chm", 29}}));
  EXPECT_EQ(sw().DepExp_OC, 1);
}

// The schedules as the analyst sees them, kept as pictures: cost of goods
// sold with renamed cost lines, fixed expenses with the box and "...".
TEST_F(ExpenseSchedules, Screenshots) {
  open(3);
  Update_COS_Labels(*state_, "Raw materials", 10);
  Update_COS_Labels(*state_, "Direct labour", 11);
  Update_FixExp_Labels(*state_, "Rent", 24);
  sw().DepExp_COGS = sw().DepExp_OC = 1;
  for (int p = 1; p <= 3; ++p) {
    pl(20, p) = Cell(1000.0 * p);
    pl(21, p) = Cell(200.0);
    pl(22, p) = Cell(350.0);
    pl(33, p) = Cell(1000.0 * p + 550);
    pl(55, p) = Cell(400.0);
    pl(60, p) = Cell(1500.0);
    pl(62, p) = Cell(1900.0);
  }
  const std::vector<Schedule> all = schedules();
  for (const Schedule* s : {&all[1], &all[3], &all[0], &all[2]}) {
    USExpenseSchedule& d = show(*s);
    QWidget* box = d.chkDepExp();
    if (box) {
      QToolButton* info = d.depreciation_info();
      const int row = s == &all[1] ? int{frmCOGS_US::kDepExp} : int{frmFixExp_US::kDepExp};
      QLineEdit* first = d.grid().cell(row, 0);
      EXPECT_EQ(info->text(), "...");
      // On the depreciation line: caption, "...", box, first cell.
      EXPECT_LT(d.grid().label(row)->geometry().left(), info->geometry().left());
      EXPECT_LE(info->geometry().right(), box->geometry().left());
      EXPECT_LE(box->geometry().right(), first->geometry().left());
      EXPECT_LT(std::abs(box->geometry().center().y() - first->geometry().center().y()), 6);
    }
    for (int r = 0; r < d.grid().k(); ++r) {
      if (QLabel* l = d.grid().label(r)) {
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
      }
    }
    Save_Screenshot(d, s->name);
  }
}

}  // namespace
}  // namespace qv

// The own rules of the pension and retirement, deferred compensation, other
// expenses and losses schedules, beyond what every expense schedule does
// (expense_schedules_test.cpp).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "allocation_options.h"
#include "capitalisation_dialog.h"
#include "deferred_compensation_schedule.h"
#include "expense_schedule_test_support.h"
#include "number_format.h"
#include "pension_retirement_schedule.h"
#include "screenshot.h"
#include "unrealised_losses_schedule.h"
#include "us_other_expenses_schedule.h"

namespace qv {
namespace {


class ExpenseScheduleRules : public testing::ExpenseScheduleFixture {
 protected:
  double number(int r, int p) { return cell_leading_number(pl(r, p)); }
  // A press of Space on a box, as from the keyboard.
  void space(QWidget* w) {
    w->setFocus();
    QApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
  }
};

// ---- Pension and retirement costs ----

// An untouched close has the document work out the shown periods' totals
// again (the summary follows the document) and stores the allocation; no
// flag moves.
TEST_F(ExpenseScheduleRules, PensionCloseRewritesTheShownPeriodsAndTheAllocation) {
  open(12);
  company().FirstDispPeriod = 5;
  company().NumDispPeriods = 6;
  for (int p = 4; p <= 11; ++p) {
    pl(65, p) = Cell(100.0 * p);
    pl(72, p) = Cell(50.0);
    pl(71, p) = Cell(1.0);  // stale totals
    pl(74, p) = Cell(2.0);
  }
  sw().PenRetAlloc = -1;  // as loaded from its yes/no field
  company().DataChanged = 0;
  company().FileChanged = 0;
  auto& d = show_new<frmPenRet_US>();
  EXPECT_EQ(text(frmPenRet_US::kYear, 0), "Dec - 2005");
  EXPECT_EQ(text(frmPenRet_US::kNetPenRetCost, 0), "2");  // shown as stored
  EXPECT_TRUE(d.Option1(1)->isChecked());
  EXPECT_TRUE(d.Option1(1)->isEnabled());
  EXPECT_EQ(d.grid().label(frmPenRet_US::kTotal1)->text(), "");
  ASSERT_TRUE(d.cmdClose_Click());
  for (int p = 5; p <= 10; ++p) {
    EXPECT_EQ(number(71, p), 100.0 * p) << p;
    EXPECT_EQ(number(74, p), 100.0 * p - 50) << p;
  }
  EXPECT_TRUE(summary_.cells.empty());
  for (int p : {4, 11}) EXPECT_EQ(number(74, p), 2.0) << p;  // off the page
  EXPECT_EQ(sw().PenRetAlloc, 1);
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_EQ(company().FileChanged, 0);

  // Choosing "Variable Expenses" marks the edit and stores 0.
  open(1);
  sw().PenRetAlloc = 1;
  auto& v = show_new<frmPenRet_US>();
  company().DataChanged = 0;
  v.Option1(0)->click();
  EXPECT_EQ(company().DataChanged, 1);
  ASSERT_TRUE(v.cmdClose_Click());
  EXPECT_EQ(sw().PenRetAlloc, 0);

  // Locked: the options only show the allocation, which the close keeps.
  open(1);
  company().AdjLocked = 1;
  sw().PenRetAlloc = 1;
  auto& l = show_new<frmPenRet_US>();
  EXPECT_FALSE(l.Option1(0)->isEnabled());
  EXPECT_FALSE(l.Option1(1)->isEnabled());
  EXPECT_TRUE(l.Option1(1)->isChecked());
  ASSERT_TRUE(l.cmdClose_Click());
  EXPECT_EQ(sw().PenRetAlloc, 1);
}

// Thousands commas are read; blanks become "0"; refused text and a total
// beyond 32 bits beep and keep the focus.
TEST_F(ExpenseScheduleRules, PensionEntriesAndTheirRefusals) {
  open(2);
  auto& d = show_new<frmPenRet_US>();
  type(frmPenRet_US::kServCost, 0, "12,345");
  EXPECT_EQ(text(frmPenRet_US::kTotal1, 0), "12,345");
  EXPECT_EQ(focused(), cell(frmPenRet_US::kIntProjBenOblig, 0));
  EXPECT_EQ(text(frmPenRet_US::kServCost, 0), "12,345");
  type(frmPenRet_US::kIntProjBenOblig, 0, "");
  EXPECT_EQ(text(frmPenRet_US::kIntProjBenOblig, 0), "0");

  prompter_.beeps = 0;
  cell(frmPenRet_US::kUnrecGains, 0)->setFocus();
  cell(frmPenRet_US::kUnrecGains, 0)->setText("12x");
  key(Qt::Key_Down);
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(focused(), cell(frmPenRet_US::kUnrecGains, 0));
  cell(frmPenRet_US::kUnrecGains, 0)->setText("2,147,483,647");
  key(Qt::Key_Down);  // 12,345 + 2,147,483,647 leaves 32 bits
  EXPECT_EQ(prompter_.beeps, 2);
  EXPECT_EQ(focused(), cell(frmPenRet_US::kUnrecGains, 0));
  EXPECT_EQ(text(frmPenRet_US::kTotal1, 0), "12,345");
  cell(frmPenRet_US::kUnrecGains, 0)->setText("0");
  key(Qt::Key_Down);
  // The net cost at the top of the 32-bit range, then beyond it.
  type(frmPenRet_US::kRetPlanAsset, 0, "-2,147,471,302");
  EXPECT_EQ(text(frmPenRet_US::kNetPenRetCost, 0), "2,147,483,647");
  cell(frmPenRet_US::kRetPlanAsset, 0)->setFocus();
  cell(frmPenRet_US::kRetPlanAsset, 0)->setText("-2,147,471,303");
  key(Qt::Key_Down);
  EXPECT_EQ(prompter_.beeps, 3);
  EXPECT_EQ(focused(), cell(frmPenRet_US::kRetPlanAsset, 0));
  EXPECT_EQ(text(frmPenRet_US::kTotal1, 0), "12,345");
  EXPECT_EQ(text(frmPenRet_US::kNetPenRetCost, 0), "2,147,483,647");
  (void)d;
}

// ---- Deferred compensation ----

TEST_F(ExpenseScheduleRules, DeferredCompensationStoresFiguresOnlyWhenEditedAndItsSwitchesAlways) {
  // Nothing edited: no row, no summary cell, no flag; both switches stored.
  open(1);
  pl(77, 1) = Cell(5.0);
  pl(80, 1) = Cell(9.0);
  sw().DefCompLiab_CL = -1;
  sw().DefCompAlloc = -1;
  company().DataChanged = 0;
  company().FileChanged = 0;
  auto& d = show_new<frmDefdComp_US>();
  EXPECT_TRUE(d.chkInterest()->isChecked());
  EXPECT_TRUE(d.chkInterest()->isEnabled());
  EXPECT_TRUE(d.Option1(1)->isChecked());
  ASSERT_TRUE(d.cmdClose_Click());
  EXPECT_EQ(number(80, 1), 9.0);
  EXPECT_TRUE(summary_.cells.empty());
  EXPECT_EQ(company().FileChanged, 0);
  EXPECT_EQ(sw().DefCompLiab_CL, 1);
  EXPECT_EQ(sw().DefCompAlloc, 1);

  // A choice of option alone marks nothing, and is stored.
  open(1);
  company().DataChanged = 0;
  auto& o = show_new<frmDefdComp_US>();
  EXPECT_TRUE(o.Option1(0)->isChecked());
  o.Option1(1)->click();
  EXPECT_EQ(company().DataChanged, 0);
  ASSERT_TRUE(o.cmdClose_Click());
  EXPECT_EQ(sw().DefCompAlloc, 1);
  EXPECT_EQ(company().FileChanged, 0);

  // A click on the box: the document works out every shown column's total;
  // the lines nobody typed stay as the table holds them.
  open(2);
  pl(77, 1) = Cell(5.0);
  pl(78, 2) = Cell(7.0);
  company().DataChanged = 0;
  company().FileChanged = 0;
  auto& e = show_new<frmDefdComp_US>();
  e.chkInterest()->click();
  EXPECT_EQ(company().DataChanged, 1);
  ASSERT_TRUE(e.cmdClose_Click());
  EXPECT_EQ(pl(77, 1), Cell(5.0));
  EXPECT_EQ(pl(78, 2), Cell(7.0));
  EXPECT_EQ(number(80, 1), 5);
  EXPECT_EQ(number(80, 2), 7);
  EXPECT_TRUE(summary_.cells.empty());
  EXPECT_EQ(sw().DefCompLiab_CL, 1);
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_EQ(company().FileChanged, 1);

  // Space on the box is a change too.
  open(1);
  company().DataChanged = 0;
  auto& k = show_new<frmDefdComp_US>();
  space(k.chkInterest());
  EXPECT_TRUE(k.chkInterest()->isChecked());
  EXPECT_EQ(company().DataChanged, 1);
  ASSERT_TRUE(k.cmdClose_Click());
  EXPECT_EQ(sw().DefCompLiab_CL, 1);
  EXPECT_EQ(company().FileChanged, 1);

  // Locked: box and options only show the switches.
  open(1);
  company().AdjLocked = 1;
  sw().DefCompLiab_CL = 1;
  auto& l = show_new<frmDefdComp_US>();
  EXPECT_FALSE(l.chkInterest()->isEnabled());
  EXPECT_FALSE(l.Option1(0)->isEnabled());
  EXPECT_FALSE(l.Option1(1)->isEnabled());
  ASSERT_TRUE(l.cmdClose_Click());
  EXPECT_EQ(sw().DefCompLiab_CL, 1);
  EXPECT_EQ(sw().DefCompAlloc, 0);
}

// Text that is no number at Close: refused, nothing stored, the screen open.
TEST_F(ExpenseScheduleRules, DeferredCompensationRefusesTextAtClose) {
  open(1);
  auto& d = show_new<frmDefdComp_US>();
  company().DataChanged = 1;
  cell(frmDefdComp_US::kInterest, 0)->setText("abc");
  prompter_.beeps = 0;
  EXPECT_FALSE(d.cmdClose_Click());
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(focused(), cell(frmDefdComp_US::kInterest, 0));
  EXPECT_TRUE(pl(78, 1).is_empty() || number(78, 1) == 0);
  EXPECT_TRUE(summary_.cells.empty());
}

// ---- Other expenses ----

struct CapitalCall {
  int16_t ItemType;
  std::string ItemList;
};

class OtherExpenses : public ExpenseScheduleRules {
 protected:
  frmOthCost_US& show_other() {
    ExpenseScheduleLinks links;
    links.open_capital = [this](int16_t item, const std::string& list, std::function<void(int16_t)> enable) {
      calls_.push_back({item, list});
      if (capital_action_) capital_action_(enable);
    };
    return show_new<frmOthCost_US>(std::move(links));
  }
  std::vector<CapitalCall> calls_;
  std::function<void(const std::function<void(int16_t)>&)> capital_action_;
};

TEST_F(OtherExpenses, ACloseStoresTheWriteOffsIntoTheCapitalisedItems) {
  open(2);
  company().DataChanged = 0;
  auto& d = show_other();
  type(frmOthCost_US::kResDevWO, 1, "500");
  type(frmOthCost_US::kOthProjWO, 1, "600");
  type(frmOthCost_US::kWOExp, 1, "700");
  ASSERT_TRUE(d.cmdClose_Click());
  const EngineState& e = state_->engine;
  EXPECT_EQ(e.CapExp_RESDEV.WO_CapExp[2], 500);
  EXPECT_EQ(e.CapExp_CAPEXP.WO_CapExp[2], 600);
  EXPECT_EQ(e.CapExp_FUREXP.WO_CapExp[2], 700);
  EXPECT_EQ(number(92, 2), 1800);
  EXPECT_TRUE(summary_.cells.empty());
}

// Each "..." hands the document the figures typed (it works out the total)
// and opens its item; nothing else.
TEST_F(OtherExpenses, CapitalisationButtonsStoreTheCellsAndOpenTheirItem) {
  const CapitalCall expected[] = {
      {1, "W/off of Research and Dev."}, {2, "W/Off of Other Proj.and Cap."}, {3, "W/Off of Expenditure"}};
  for (int k = 2; k <= 4; ++k) {
    SCOPED_TRACE(k);
    open(2);
    sw().RD_WO = 1;
    company().DataChanged = 0;
    company().FileChanged = 0;
    calls_.clear();
    auto& d = show_other();
    QToolButton* b = d.InfoBttn(k);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "...");
    EXPECT_EQ(b->toolTip(), "Click to access Capitalisation window");
    // Typed without leaving the cells: the document works out the total.
    d.grid().set_text(frmOthCost_US::kRestruct, 0, "40");
    d.grid().set_text(frmOthCost_US::kOthProjWO, 1, "600");
    d.chkBox(2)->setChecked(false);
    b->click();
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].ItemType, expected[k - 2].ItemType);
    EXPECT_EQ(calls_[0].ItemList, expected[k - 2].ItemList);
    EXPECT_EQ(number(84, 1), 40);
    EXPECT_EQ(number(92, 1), 40);
    EXPECT_EQ(number(89, 2), 600);
    EXPECT_EQ(state_->engine.CapExp_CAPEXP.WO_CapExp[2], 600);
    EXPECT_EQ(sw().RD_WO, 1);
    EXPECT_EQ(company().DataChanged, 0);
    EXPECT_EQ(company().FileChanged, 0);
    EXPECT_TRUE(summary_.cells.empty());
    EXPECT_TRUE(d.isVisible());
  }

  // Text that is no number: the button beeps, stores nothing, opens nothing.
  open(1);
  calls_.clear();
  auto& d = show_other();
  d.grid().set_text(frmOthCost_US::kOthExp, 0, "1O0");
  prompter_.beeps = 0;
  d.InfoBttn(3)->click();
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(focused(), cell(frmOthCost_US::kOthExp, 0));
}

// Without a stand-in the button shows the capitalisation dialog itself, on
// the item of its line and the amounts just stored.
TEST_F(OtherExpenses, TheButtonShowsTheCapitalisationDialog) {
  open(2);
  company().DataChanged = 0;
  auto& d = show_new<frmOthCost_US>();
  d.grid().set_text(frmOthCost_US::kOthProjWO, 1, "600");
  bool seen = false;
  QTimer::singleShot(0, [&seen] {
    auto* capital = qobject_cast<frmCapital*>(QApplication::activeModalWidget());
    ASSERT_NE(capital, nullptr);
    seen = true;
    EXPECT_EQ(capital->ItemType(), 2);
    EXPECT_EQ(capital->ItemList()->currentText(), "W/Off of Other Proj.and Cap.");
    EXPECT_EQ(capital->CapExp(1)->text(), "600");
    capital->optRDFC()->click();
    capital->cmdClose()->click();
  });
  d.InfoBttn(3)->click();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(d.isVisible());
}

TEST_F(OtherExpenses, TheBoxesFollowTheLockAndTheRolledOverItems) {
  // A rolled-over item keeps its write-off switch until "None" frees it.
  open(1);
  state_->engine.CapExp_CAPEXP.RollOver = -1;
  auto& d = show_other();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(d.chkBox(i)->isEnabled(), i != 3) << i;
  capital_action_ = [](const std::function<void(int16_t)>& enable) { enable(3); };
  d.InfoBttn(3)->click();
  EXPECT_TRUE(d.chkBox(3)->isEnabled());

  // Locked: all five disabled, and "None" frees none.
  open(1);
  company().AdjLocked = 1;
  state_->engine.CapExp_CAPEXP.RollOver = -1;
  auto& l = show_other();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(l.chkBox(i)->isEnabled()) << i;
  l.InfoBttn(3)->click();
  EXPECT_FALSE(l.chkBox(3)->isEnabled());

  // A box changed from the keyboard marks the edit; the close stores it.
  open(1);
  company().DataChanged = 0;
  capital_action_ = nullptr;
  auto& k = show_other();
  space(k.chkBox(0));
  EXPECT_EQ(company().DataChanged, 1);
  ASSERT_TRUE(k.cmdClose_Click());
  EXPECT_EQ(sw().FE_Losses_PL, 1);
  EXPECT_EQ(company().FileChanged, 1);

  // The boxes are stored only with the figures.
  open(1);
  company().DataChanged = 0;
  auto& u = show_other();
  u.chkBox(1)->setChecked(true);
  ASSERT_TRUE(u.cmdClose_Click());
  EXPECT_EQ(sw().Rev_Decr_PL, 0);
}

// ---- Unrealised and realised losses ----

TEST_F(ExpenseScheduleRules, LossesTotalsAndSwitches) {
  open(1);
  company().DataChanged = 0;
  auto& d = show_new<frmUnreal_US>();
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(d.chkBox(i)->isEnabled()) << i;
  type(frmUnreal_US::kUnrealSecTrad, 0, "10");
  type(frmUnreal_US::kUnrealPPE, 0, "20");
  type(frmUnreal_US::kUnrealInvest, 0, "30");
  type(frmUnreal_US::kRealPPE, 0, "40");
  type(frmUnreal_US::kRealSecTrad, 0, "50");
  type(frmUnreal_US::kRealOthCA, 0, "60");
  type(frmUnreal_US::kRealInvest, 0, "70");
  EXPECT_EQ(text(frmUnreal_US::kTotUnrealLoss, 0), "60");
  EXPECT_EQ(text(frmUnreal_US::kTotRealLoss, 0), "220");
  EXPECT_EQ(text(frmUnreal_US::kTotUnrealRealLoss, 0), "280");
  d.chkBox(3)->click();
  ASSERT_TRUE(d.cmdClose_Click());
  EXPECT_EQ(number(108, 1), 60);
  EXPECT_EQ(number(116, 1), 220);
  EXPECT_EQ(number(118, 1), 280);
  EXPECT_EQ(sw().LossAsset, 1);
  EXPECT_EQ(sw().RealLoss_SecTrad, 0);
  EXPECT_EQ(company().DataChanged, 0);

  open(1);
  company().AdjLocked = 1;
  auto& l = show_new<frmUnreal_US>();
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(l.chkBox(i)->isEnabled()) << i;
}

// The screens as the analyst sees them, kept as pictures.
TEST_F(ExpenseScheduleRules, Screenshots) {
  open(6);
  for (int p = 1; p <= 6; ++p) {
    pl(65, p) = Cell(1000.0 * p);
    pl(66, p) = Cell(500.0);
    pl(71, p) = Cell(1000.0 * p + 500);
    pl(72, p) = Cell(2000.0);
    pl(74, p) = Cell(1000.0 * p - 1500);
  }
  auto& pen = show_new<frmPenRet_US>();
  EXPECT_EQ(pen.grid().n(), 6);
  EXPECT_EQ(pen.Frame1()->title(), "Allocate Net Pension && Retirement Cost to...");
  EXPECT_GT(pen.Frame1()->geometry().top(), pen.grid().geometry().top());
  Save_Screenshot(pen, "frmPenRet_US");

  auto& def = show_new<frmDefdComp_US>();
  EXPECT_LT(def.chkInterest()->geometry().right(), def.grid().cell(frmDefdComp_US::kInterest, 0)->geometry().left());
  Save_Screenshot(def, "frmDefdComp_US");

  open(3);
  for (int p = 1; p <= 3; ++p) {
    pl(88, p) = Cell(250.0);
    pl(92, p) = Cell(250.0);
  }
  auto& oth = show_new<frmOthCost_US>();
  EXPECT_EQ(oth.heading()->text(), "From Continuing Operations:");
  EXPECT_TRUE(oth.heading()->font().underline());
  EXPECT_LT(oth.heading()->geometry().bottom(), oth.grid().cell(frmOthCost_US::kRestruct, 0)->geometry().top());
  for (int i = 0; i < 5; ++i) {
    QCheckBox* box = oth.chkBox(i);
    QLineEdit* first = oth.grid().cell(frmOthCost_US::kForExLoss + i, 0);
    EXPECT_LE(box->geometry().right(), first->geometry().left());
    EXPECT_LT(std::abs(box->geometry().center().y() - first->geometry().center().y()), 6);
  }
  for (int k = 2; k <= 4; ++k) {
    EXPECT_LE(oth.InfoBttn(k)->geometry().right(), oth.chkBox(k)->geometry().left());
    EXPECT_LT(oth.grid().label(frmOthCost_US::kRestruct + k + 2)->geometry().left(),
              oth.InfoBttn(k)->geometry().left());
  }
  for (int r = 0; r < oth.grid().k(); ++r) {
    if (QLabel* l = oth.grid().label(r)) {
      EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    }
  }
  Save_Screenshot(oth, "frmOthCost_US");

  auto& unr = show_new<frmUnreal_US>();
  EXPECT_EQ(unr.heading(0)->text(), "Unrealized Losses :");
  EXPECT_EQ(unr.heading(1)->text(), "Realized Losses :");
  EXPECT_EQ(unr.grid().label(frmUnreal_US::kTotUnrealRealLoss)->text(), "Tot.Unrealiz.& Realiz.Losses");
  for (int r = 0; r < unr.grid().k(); ++r) {
    if (QLabel* l = unr.grid().label(r)) {
      EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    }
  }
  Save_Screenshot(unr, "frmUnreal_US");
}

}  // namespace
}  // namespace qv

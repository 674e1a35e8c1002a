// The US P&L's income-side schedules and the net investment gains schedule
// reached as the analyst reaches them in the main window: the row buttons
// of the statutory P&L and the equity statement's button.
#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "change_equity_screen.h"
#include "main_window.h"
#include "net_investment_schedule.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "statpl_us_screen.h"
#include "us_ext_items_schedule.h"
#include "us_other_income_schedule.h"

namespace qv {
namespace {

class USIncomeWindow : public ::testing::Test {
 protected:
  // A US company of two periods; the statutory P&L shown in the main window.
  frmStatPL_US& open() {
    state_ = testing::make_empty_company("US", 2);
    state_->company.NumDispPeriods = 2;
    window_ = std::make_unique<MainWindow>(*state_);
    window_->show();
    window_->commands().Process_StatPL_Cmd();
    auto* statpl = dynamic_cast<frmStatPL_US*>(window_->screens().active_screen()->widget());
    EXPECT_NE(statpl, nullptr);
    return *statpl;
  }
  static void enter(YearColumnGrid& g, int row, const char* text) {
    QLineEdit* box = g.cell(row, 0);
    box->setFocus();
    box->setText(text);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(box, &down);
  }
  double pl(int r, int p) { return cell_leading_number(state_->engine.StatPLArr(r, p)); }

  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;
};

// "Other &Income" shows the schedule beside the P&L with the main window
// disabled; Close brings the total to the P&L, which stores it when left.
TEST_F(USIncomeWindow, OtherIncomeBesideTheDisabledMainWindow) {
  frmStatPL_US& statpl = open();
  ASSERT_TRUE(statpl.cmdBttn(2)->isEnabled());
  statpl.cmdBttn(2)->click();
  QPointer<frmOthInc_US> other = statpl.findChild<frmOthInc_US*>();
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->isVisible());
  EXPECT_FALSE(window_->isEnabled());
  EXPECT_TRUE(other->isEnabled());
  enter(other->grid(), frmOthInc_US::kOthInc, "300");
  enter(other->grid(), frmOthInc_US::kFEGains, "45");
  other->chkBox(1)->click();
  Save_Screenshot(*window_, "main_window_frmOthInc_US");
  other->close_button()->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(other.isNull());
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_EQ(statpl.grid().text(frmStatPL_US::kOthInc, 0), "345");
  EXPECT_EQ(statpl.grid().text(frmStatPL_US::kNetIncComSh, 0), "345");
  EXPECT_EQ(state_->engine.Switches.FEGains, 1);

  window_->toolbar_item(10)->trigger();  // tbMainMenu: the P&L commits
  EXPECT_NE(window_->screens().active_form_name(), "frmStatPL_US");
  EXPECT_EQ(pl(136, 1), 345);
  EXPECT_EQ(pl(128, 1), 45);
  EXPECT_EQ(state_->company.FileChanged, 1);
}

// The extraordinary-income button waits for its schedule, which carries the
// company's label in every caption.
TEST_F(USIncomeWindow, ExtraordinaryIncomeUnderTheCompanysLabel) {
  frmStatPL_US& statpl = open();
  state_->engine.StatPL_Labels(186) = "Unusual Items";
  std::string line;
  std::string title;
  QTimer::singleShot(0, [&] {
    auto* ext = qobject_cast<frmExtItems_US*>(QApplication::activeModalWidget());
    ASSERT_NE(ext, nullptr);
    title = ext->windowTitle().toStdString();
    line = ext->grid().label(frmExtItems_US::kTotNetExtInc)->text().toStdString();
    enter(ext->grid(), frmExtItems_US::kExtInc, "1000");
    enter(ext->grid(), frmExtItems_US::kExtIncTax, "300");
    ext->close_button()->click();
  });
  statpl.cmdBttn(5)->click();
  EXPECT_EQ(title, "UNUSUAL ITEMS");
  EXPECT_EQ(line, "Total Net Unusual Items");
  EXPECT_EQ(statpl.grid().text(frmStatPL_US::kNetExtInc, 0), "700");
  EXPECT_EQ(pl(194, 1), 700);
  EXPECT_TRUE(window_->isEnabled());
}

// The equity statement's "Net &Investment Gains(Loss)" waits for the
// schedule and shows the stored total.
TEST_F(USIncomeWindow, NetInvestmentGainsFromTheEquityStatement) {
  open();
  window_->menu_item(MainMenu::GoTo, 10)->trigger();  // "Statement of Changes in S/H &Eqty"
  ASSERT_EQ(window_->screens().active_form_name(), "frmChangeSHEqty");
  auto* equity = dynamic_cast<frmChangeSHEqty*>(window_->screens().active_screen()->widget());
  ASSERT_NE(equity, nullptr);
  ASSERT_TRUE(equity->cmdNetInvest()->isEnabled());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* inv = qobject_cast<frmNetInv_US*>(QApplication::activeModalWidget());
    ASSERT_NE(inv, nullptr);
    seen = true;
    enter(inv->grid(), frmNetInv_US::kInvGain, "500");
    enter(inv->grid(), frmNetInv_US::kTaxInvGain, "100");
    Save_Screenshot(*inv, "main_window_frmNetInv_US");
    inv->close_button()->click();
  });
  equity->cmdNetInvest()->click();
  EXPECT_TRUE(seen);
  EXPECT_EQ(equity->grid().text(frmChangeSHEqty::kNetInvestGain, 0), "400");
  EXPECT_EQ(cell_leading_number(state_->engine.ChangeEqtyArr(35, 1)), 400);
  EXPECT_EQ(cell_leading_number(state_->engine.BSArr(157, 1)), 400);
}

}  // namespace
}  // namespace qv

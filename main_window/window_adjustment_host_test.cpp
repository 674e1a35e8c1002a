#include "window_adjustment_host.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "edit_menu.h"
#include "lock_dialogs.h"
#include "qt_command_targets.h"
#include "recalc_fixture.h"
#include "wacc_dialog.h"
#include "window_test_support.h"

namespace qv {
namespace {

class EditMenuTest : public testing::WindowTest {
 protected:
  // A balanced company, every switch off, the P&L screen open.
  void open_company_screen(const char* country) {
    state_ = std::move(*testing::make_empty_company(country, 6));
    testing::switch_everything_off(state_);
    state_.company.FirstDispPeriod = 1;
    state_.company.HelpFileName = "help.chm";
    screens_.Show_Screen(ScreenCode::StatPL);
    log_.clear();
    prompter_.messages.clear();
  }
  // Answers the next modal dialog: `fill` runs on it once it shows.
  static void when_modal(std::function<void(QWidget*)> fill) {
    QTimer::singleShot(0, [fill] {
      QWidget* w = QApplication::activeModalWidget();
      ASSERT_NE(w, nullptr);
      fill(w);
    });
  }
  // The lock dialog: the password typed, OK; when locking, the confirmation
  // typed the same and OK.
  static void answer_lock_dialog(const QString& password, bool confirm) {
    when_modal([password, confirm](QWidget* w) {
      auto* d = qobject_cast<frmUnLock*>(w);
      ASSERT_NE(d, nullptr);
      d->txtPassWord()->setText(password);
      if (confirm) {
        when_modal([password](QWidget* c) {
          auto* confirming = qobject_cast<frmConfirmPWD*>(c);
          ASSERT_NE(confirming, nullptr);
          confirming->ConfirmPWD()->setText(password);
          confirming->cmdOK()->click();
        });
      }
      d->cmdOK()->click();
    });
  }
  bool logged(const std::string& entry) const { return std::find(log_.begin(), log_.end(), entry) != log_.end(); }

  WindowAdjustmentHost host_{state_, screens_, commands_, view_, nullptr};
};

// The group commands reach the open screen through the window; a guard
// refusal stops them before the question.
TEST_F(EditMenuTest, GroupCommandsSwitchAndRefreshTheOpenScreen) {
  open_company_screen("AUS");
  prompter_.answers.push_back(MsgAnswer::Yes);
  edititem_Click(state_, host_, 0);
  EXPECT_TRUE(logged("StatPLFrm.show_switches(1)")) << ::testing::PrintToString(log_);
  EXPECT_NE(state_.engine.Switches.ExtItems, 0);
  EXPECT_EQ(state_.company.FileChanged, 1);

  unbalance(2);
  log_.clear();
  prompter_.messages.clear();
  edititem_Click(state_, host_, 2);
  EXPECT_FALSE(logged("StatBSFrm.show_switches(0)"));
  EXPECT_NE(state_.engine.Switches.ExtItems, 0);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text.find("Turn all"), std::string::npos);
}

// Edit 6 locks through the lock dialog and its confirmation: the open
// screen's boxes are disabled, the items swap, the group commands are refused;
// Edit 7 unlocks with the same password. The lock goes the same way from the
// toolbar, through the window's command targets.
TEST_F(EditMenuTest, LockAndUnlockThroughTheEditMenu) {
  open_company_screen("AUS");
  answer_lock_dialog("abc1", true);
  edititem_Click(state_, host_, kEditLockItem);
  EXPECT_EQ(state_.company.AdjLocked, 1);
  EXPECT_TRUE(logged("StatPLFrm.enable_switch_boxes(0)")) << ::testing::PrintToString(log_);
  EXPECT_FALSE(view_.menu_enabled.at({MainMenu::Edit, kEditLockItem}));
  EXPECT_TRUE(view_.menu_enabled.at({MainMenu::Edit, kEditUnlockItem}));

  edititem_Click(state_, host_, 1);
  ASSERT_FALSE(prompter_.messages.empty());
  EXPECT_EQ(prompter_.messages.back().text, "Adjustment File is locked. Changes not possible.");

  QtCommandTargets targets(screens_, nullptr);
  targets.set_adjustment_host(&host_);
  log_.clear();
  answer_lock_dialog("abc1", false);
  targets.UnLock(state_);
  EXPECT_EQ(state_.company.AdjLocked, 0);
  EXPECT_TRUE(logged("StatPLFrm.enable_switch_boxes(1)")) << ::testing::PrintToString(log_);
  for (const MessageRequest& m : prompter_.messages) EXPECT_EQ(m.text.find("abc1"), std::string::npos);
}

// The cost of capital closes over every screen of the registry in both
// layouts: the open screen is redisplayed through its one route, and only
// the value report, the analysis and the valuation screens.
TEST_F(EditMenuTest, CostOfCapitalRedisplaysEveryRegisteredScreenThroughTheOneRoute) {
  QtCommandTargets targets(screens_, nullptr);
  for (const std::string country : {"AUS", "US"}) {
    open_company_screen(country.c_str());
    // Every WACC in range, so that the close goes through.
    for (int p = 1; p <= 6; ++p) state_.engine.WACC_Arr(14, p) = Cell(9.0 + p);
    for (const ScreenCode code : kAllScreens) {
      const ScreenRegistration* r = registry_.find(code, country);
      if (!r) continue;
      ASSERT_NE(screens_.Show_Screen(code), nullptr) << r->form_name;
      log_.clear();
      bool closed = false;
      when_modal([&closed](QWidget* w) {
        auto* dialog = qobject_cast<frmWACC*>(w);
        ASSERT_NE(dialog, nullptr);
        closed = dialog->cmdClose_Click();
      });
      targets.WACC(state_);
      EXPECT_TRUE(closed) << r->form_name;
      EXPECT_EQ(logged(r->form_name + ".redisplay_after_dialog"),
                code == ScreenCode::ValueReport || code == ScreenCode::Graph || code == ScreenCode::Valuation)
          << r->form_name;
      for (const std::string& entry : log_) EXPECT_EQ(entry.find(".refresh"), std::string::npos) << entry;
    }
  }
}

// Unlocked, the reconciliation before a save lets the save go on unasked.
TEST_F(EditMenuTest, UnlockedSaveNeedsNoReconciliation) {
  open_company_screen("US");
  QtCommandTargets targets(screens_, nullptr);
  EXPECT_TRUE(targets.Process_Adjustment_Details(state_));
  EXPECT_TRUE(prompter_.messages.empty());
}

// The adjustment table opens after the open screen committed its edits; the
// guard's refusal opens nothing.
TEST_F(EditMenuTest, AdjustmentTableCommitsTheOpenScreenFirst) {
  open_company_screen("AUS");
  bool shown = false;
  when_modal([&shown](QWidget* w) {
    shown = true;
    qobject_cast<QDialog*>(w)->reject();
  });
  edititem_Click(state_, host_, 4);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(logged("StatPLFrm.commit")) << ::testing::PrintToString(log_);

  unbalance(1);
  log_.clear();
  edititem_Click(state_, host_, 4);
  EXPECT_FALSE(logged("StatPLFrm.commit"));
}

}  // namespace
}  // namespace qv

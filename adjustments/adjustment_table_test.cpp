/*
 * Drives the adjustment table without showing it, over an empty company, a recording host and
 * scripted message boxes. Each test opens a company, builds the dialog on its state, works the
 * boxes and buttons, and checks switches, flags, messages or recalculations. Ordinary boxes are
 * changed with setChecked, but the trio needs real mouse or key events, because its rule runs from
 * the event filter. Answers are queued before the press that asks for them.
 */
#include "adjustment_table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>

#include "adjustment_test_support.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "test_dir.h"

namespace qv {
namespace {

using testing::RecordingHost;
using testing::ScriptedPrompter;
using Strings = std::vector<std::string>;

class AdjustmentTable : public ::testing::Test {
 protected:
  // Replaces state_, and a dialog keeps a reference to the state it was built on, so an earlier
  // dialog must be gone before this is called again.
  void open(const std::string& country) {
    state_ = testing::make_empty_company(country, 3);
    // The analyst's label for the extraordinary line, which the caption tests expect to find
    // inside the box texts.
    state_->engine.StatPL_Labels(country == "AUS" ? 68 : 186) = "Abnormals";
    state_->company.HelpFileName = "help.chm";
    host_.state = state_.get();
  }
  // Every switch of the set on as loaded from the database.
  void all_on() {
    // With -1 a test can tell an untouched switch from one the dialog wrote, which holds 1 or 0.
    set_every_switch(state_->engine, -1);
  }
  std::unique_ptr<frmAdjSt> dialog() {
    auto d = std::make_unique<frmAdjSt>(*state_, host_);
    return d;
  }
  // sendEvent delivers at once and passes through the event filter, so the trio rule, its
  // questions included, has finished when this returns.
  static void press(QCheckBox* box) {
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(box, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(box, &up);
  }
  static void space(QCheckBox* box) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(box, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(box, &up);
  }
  static int shown_boxes(const frmAdjSt& d) {
    int n = 0;
    for (int i = 0; i <= 88; ++i)
      if (i != 31 && !d.chkStatus(i)->isHidden()) ++n;
    return n;
  }
  ScriptedPrompter prompter_;
  RecordingHost host_;
  std::unique_ptr<AppState> state_;
};

TEST_F(AdjustmentTable, BoxesAndCaptionsOfEachLayout) {
  struct Case {
    const char* country;
    int shown;
    int box;
    const char* caption;
  };
  // The cases on boxes 5 and 13 to 16 carry the label set in open; box 12 keeps its doubled
  // ampersand, since text() returns the caption as it was set.
  const Case cases[] = {
      {"AUS", 50, 0, "Profit on Sale of Assets"}, {"AUS", 50, 5, "Abnormals"},
      {"AUS", 50, 12, "Research && Development W/O"}, {"AUS", 50, 73, "Decr. Fixed Expenses (Incr.to NCA)"},
      {"US", 88, 0, "Foreign Exchange Gains"}, {"US", 88, 13, "Abnormals"}, {"US", 88, 14, "Tax on Abnormals"},
      {"US", 88, 15, "Other Abnormals"}, {"US", 88, 16, "Tax Other Abnormals"},
      {"US", 88, 73, "Decr. Fixed Expenses (Incr.to OA)"}, {"US", 88, 88, "Depreciation of Asset5"},
  };
  for (const Case& c : cases) {
    open(c.country);
    const auto d = dialog();
    EXPECT_EQ(shown_boxes(*d), c.shown) << c.country;
    EXPECT_EQ(d->chkStatus(c.box)->text().toStdString(), c.caption) << c.country << " " << c.box;
    EXPECT_EQ(d->windowTitle(), "Quarvel ADJUSTMENTS");
    EXPECT_EQ(d->SSTab1()->tabText(0), "Statutory &P&&L");
  }
  EXPECT_THROW(dialog()->chkStatus(31), QvError);
}

TEST_F(AdjustmentTable, ShowsTheSwitchesAndDepreciationOfSalesClearsTheAssets) {
  open("US");
  all_on();
  state_->engine.Switches.TransPrice = 0;
  state_->engine.Switches.GrssGainSaleDiscOper = 0;
  auto d = dialog();
  for (int i = 0; i <= 88; ++i) {
    if (i == 31) continue;
    // TransPrice at 0 clears box 78, GrssGainSaleDiscOper at 0 clears the pair 9 and 10, and
    // DepExp_COGS at -1 clears the asset boxes from 84 up.
    const bool clear = i == 78 || i == 9 || i == 10 || i >= 84;
    EXPECT_EQ(d->chkStatus(i)->isChecked(), !clear) << i;
    EXPECT_TRUE(d->chkStatus(i)->isEnabled()) << i;
  }
}

TEST_F(AdjustmentTable, LockedDisablesEveryBox) {
  open("AUS");
  state_->company.AdjLocked = 1;
  auto d = dialog();
  for (int i = 0; i <= 88; ++i) {
    if (i != 31) {
      EXPECT_FALSE(d->chkStatus(i)->isEnabled()) << i;
    }
  }
  press(d->chkStatus(6));  // a disabled trio box takes no press
  EXPECT_TRUE(prompter_.messages.empty());
}

// In the US layout, ticking 10 ticks 9 and ticking 68 ticks 69; the one switch checked for each
// pair becomes 1, while GrssLossSaleDiscOper stays 0. In the Australian layout, boxes 7 and 8 each
// own a switch, so ticking 8 leads OK to write both.
TEST_F(AdjustmentTable, PairsMirrorAndOnlyTheFirstBoxIsWritten) {
  open("US");
  {
    auto d = dialog();
    d->chkStatus(10)->setChecked(true);
    EXPECT_TRUE(d->chkStatus(9)->isChecked());
    d->chkStatus(68)->setChecked(true);
    EXPECT_TRUE(d->chkStatus(69)->isChecked());
    d->cmdBttn(0)->click();
  }
  EXPECT_EQ(state_->engine.Switches.GrssGainSaleDiscOper, 1);
  EXPECT_EQ(state_->engine.Switches.InvGain, 1);
  EXPECT_EQ(state_->engine.Switches.GrssLossSaleDiscOper, 0);

  open("AUS");
  state_->engine.Switches.Gr_Abn_NR_Loss = -1;  // Tax_Abn_NR_Loss off: both open clear
  auto a = dialog();
  EXPECT_FALSE(a->chkStatus(7)->isChecked());
  a->chkStatus(8)->setChecked(true);
  EXPECT_TRUE(a->chkStatus(7)->isChecked());
  a->cmdBttn(0)->click();
  // The box opened clear although this switch was -1, so the 1 comes from the mirrored tick.
  EXPECT_EQ(state_->engine.Switches.Gr_Abn_NR_Loss, 1);
  EXPECT_EQ(state_->engine.Switches.Tax_Abn_NR_Loss, 1);
}

TEST_F(AdjustmentTable, LeaseBoxWritesBothLeaseSwitches) {
  open("AUS");
  state_->engine.Switches.Tot_PV_L = -1;
  auto d = dialog();
  EXPECT_TRUE(d->chkStatus(79)->isChecked());
  // Box 79 opens ticked and stays so, which counts as no change. Without this tick OK would save
  // nothing, and Int_Chrge would not be written.
  d->chkStatus(75)->setChecked(true);  // a real change elsewhere
  d->cmdBttn(0)->click();
  EXPECT_EQ(state_->engine.Switches.Tot_PV_L, 1);
  EXPECT_EQ(state_->engine.Switches.Int_Chrge, 1);

  auto again = dialog();
  // Clearing box 79 is itself a change, so this OK saves without help from another box.
  again->chkStatus(79)->setChecked(false);
  again->cmdBttn(0)->click();
  EXPECT_EQ(state_->engine.Switches.Tot_PV_L, 0);
  EXPECT_EQ(state_->engine.Switches.Int_Chrge, 0);
}

// Ticking box 75 makes OK take the saving path in every case. Codes 1 and 3 are the ones that
// depend on the country, so code 1 appears with both. DataChanged must end at 0 although the tick
// had set it to 1.
TEST_F(AdjustmentTable, ApplyingRecalculatesOnceAndRefreshesTheOpenScreen) {
  struct Case {
    int16_t code;
    const char* country;
    const char* refresh;  // nullptr: nothing
  };
  const Case cases[] = {
      {1, "AUS", "Display_Switch_Boxes"}, {1, "US", nullptr}, {2, "AUS", nullptr},
      {3, "US", "Display_Switch_Boxes"}, {4, "AUS", "Display_Switch_Boxes"}, {4, "US", "Display_Switch_Boxes"},
      {5, "US", "Display_Switch_Boxes"}, {6, "AUS", "Redisplay"}, {7, "AUS", "Redisplay"},
      {8, "US", "Redisplay"}, {9, "AUS", "Redisplay"}, {10, "AUS", nullptr}, {11, "AUS", nullptr},
      {12, "AUS", nullptr}, {13, "US", "Redisplay"}, {14, "AUS", nullptr}, {15, "AUS", "Redisplay"},
  };
  for (const Case& c : cases) {
    open(c.country);
    state_->company.CurrScreenType = static_cast<ScreenCode>(c.code);
    state_->company.DataChanged = 0;
    state_->company.FileChanged = 0;
    host_.screen.calls.clear();
    host_.recalculations = 0;
    auto d = dialog();
    d->chkStatus(75)->setChecked(true);
    d->cmdBttn(0)->click();
    EXPECT_EQ(host_.recalculations, 1);
    EXPECT_EQ(host_.screen.calls, c.refresh ? Strings{c.refresh} : Strings{}) << c.code << c.country;
    EXPECT_EQ(state_->company.DataChanged, 0);
    EXPECT_EQ(state_->company.FileChanged, 1);
  }
}

// The switch still holding -1 shows that nothing was written, as a save would have left 1 or 0.
// DataChanged returns to 0, its value at opening, although drawing the boxes had set it to 1.
TEST_F(AdjustmentTable, CancelEscapeAndUnchangedOkDiscard) {
  enum class Way { Cancel, Escape, OkUnchanged };
  for (Way way : {Way::Cancel, Way::Escape, Way::OkUnchanged}) {
    open("AUS");
    all_on();
    state_->company.CurrScreenType = ScreenCode::AuditTrail;
    state_->company.DataChanged = 0;
    host_.recalculations = 0;
    auto d = dialog();
    if (way != Way::OkUnchanged) d->chkStatus(75)->setChecked(false);
    if (way == Way::Cancel) d->cmdBttn(1)->click();
    if (way == Way::Escape) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(d.get(), &esc);
    }
    if (way == Way::OkUnchanged) d->cmdBttn(0)->click();
    EXPECT_EQ(state_->engine.Switches.MN_IncrInc, -1);
    EXPECT_EQ(host_.recalculations, 0);
    EXPECT_EQ(state_->company.DataChanged, 0);
    EXPECT_EQ(state_->company.FileChanged, 0);
  }
}

// All switches start at -1, so DepExp_OC is on and the press offers to turn the trio off.
TEST_F(AdjustmentTable, TrioTurnedOffOnOk) {
  open("AUS");
  all_on();
  state_->company.FileChanged = 0;
  prompter_.answers = {MsgAnswer::Ok};
  auto d = dialog();
  press(d->chkStatus(16));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text,
            "Turning this adjustment OFF will cause the other two CVA adjustments to be turned OFF.");
  EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  const AdjustmentSwitches& w = state_->engine.Switches;
  EXPECT_EQ(w.DepExp_COGS + w.DepExp_OC + w.ProvDep, 0);
  EXPECT_EQ(state_->engine.Asset_Recs[1].AssetAdjOn, -1);
  for (int box : {6, 16, 42}) EXPECT_FALSE(d->chkStatus(box)->isChecked()) << box;
  // With DepExp_COGS now 0, the asset boxes follow AssetAdjOn again, and asset 1 still holds -1.
  EXPECT_TRUE(d->chkStatus(84)->isChecked());
  EXPECT_EQ(state_->company.FileChanged, 1);
  // Cancel still recalculates: the switches were written.
  d->cmdBttn(1)->click();
  EXPECT_EQ(host_.recalculations, 1);
}

// The switches start off, so one press brings the question and, after OK, the notice as a second
// message. The pass by space and the pass by mouse must end alike.
TEST_F(AdjustmentTable, TrioTurnedOnWithTheNoticeBySpaceOrMouse) {
  for (bool by_space : {false, true}) {
    open("US");
    state_->company.FileChanged = 0;
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::Ok};
    auto d = dialog();
    by_space ? space(d->chkStatus(23)) : press(d->chkStatus(23));
    EXPECT_EQ(prompter_.texts().at(0), "Turning this adjustment ON will turn other adjustments ON as well.");
    ASSERT_EQ(prompter_.messages.size(), 2u);
    EXPECT_EQ(prompter_.messages[1].title, "Capitalisation Adjustments");
    EXPECT_EQ(prompter_.messages[1].help_topic, 29);
    const AdjustmentSwitches& w = state_->engine.Switches;
    // Three switches at 1 each give 3.
    EXPECT_EQ(w.DepExp_COGS + w.DepExp_OC + w.ProvDep, 3);
    EXPECT_EQ(w.Lifo, 1);
    for (int box : {3, 23, 44}) EXPECT_TRUE(d->chkStatus(box)->isChecked()) << box;
    // DepExp_COGS is on now, which clears the asset boxes.
    for (int box = 84; box <= 88; ++box) EXPECT_FALSE(d->chkStatus(box)->isChecked()) << box;
    EXPECT_EQ(state_->company.FileChanged, 1);
  }
}

// The trio boxes follow asset 1, so a rollover on asset 3 does not stop the press. The question is
// asked, OK then meets the refusal, and the switches and FileChanged stay as they were. The redraw
// disables box 86, which is 83 + 3, and leaves box 85 enabled.
TEST_F(AdjustmentTable, TrioRefusedForARolledOverAsset) {
  open("AUS");
  state_->engine.Asset_Recs[3].RollOver = -1;
  state_->company.FileChanged = 0;
  prompter_.answers = {MsgAnswer::Ok};
  auto d = dialog();
  press(d->chkStatus(6));
  EXPECT_EQ(prompter_.texts(), (Strings{"Turning this adjustment ON will turn other adjustments ON as well.",
                                        "This is a Consolidated file. Changes to Asset Depreciation adjustments not "
                                        "possible."}));
  EXPECT_EQ(state_->engine.Switches.DepExp_OC, 0);
  EXPECT_EQ(state_->company.FileChanged, 0);
  EXPECT_FALSE(d->chkStatus(86)->isEnabled());
  EXPECT_TRUE(d->chkStatus(85)->isEnabled());
}

// Clearing box 78 is an edit not yet saved. The trio rule redraws from the switches even after
// Cancel, so the tick comes back, and as no switch was written, leaving the dialog does not
// recalculate.
TEST_F(AdjustmentTable, TrioCancelShowsTheBoxesAgainFromTheSwitches) {
  open("AUS");
  all_on();
  auto d = dialog();
  d->chkStatus(78)->setChecked(false);
  prompter_.answers = {MsgAnswer::Cancel};
  press(d->chkStatus(42));
  EXPECT_TRUE(d->chkStatus(78)->isChecked());
  EXPECT_TRUE(d->chkStatus(42)->isChecked());
  EXPECT_EQ(state_->engine.Switches.ProvDep, -1);
  d->cmdBttn(1)->click();
  EXPECT_EQ(host_.recalculations, 0);
}

TEST_F(AdjustmentTable, F1OpensItsHelpTopic) {
  open("AUS");
  std::vector<std::pair<std::string, int>> shown;
  const HelpHandler previous = set_help_handler([&shown](const std::string& file, int topic) {
    shown.emplace_back(file, topic);
  });
  auto d = dialog();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(d.get(), &f1);
  // Put back before the check, because the handler refers to the local list and must not outlive
  // this test.
  set_help_handler(previous);
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"help.chm", 31}}));
}

TEST_F(AdjustmentTable, PrintScreenWritesAPdf) {
  open("AUS");
  testing::TestDir dir;
  const std::string file = dir.file("table.pdf");
  auto d = dialog();
  // A printer that writes to a PDF file lets the test run without a device. The factory is called
  // on the click, so it can still be replaced after the dialog is built.
  d->set_printer_factory([file] {
    auto p = std::make_unique<QPrinter>();
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(QString::fromStdString(file));
    return p;
  });
  d->cmdBttn(2)->click();
  EXPECT_GT(QFileInfo(QString::fromStdString(file)).size(), 0);
  EXPECT_TRUE(prompter_.messages.empty());
}

}  // namespace
}  // namespace qv

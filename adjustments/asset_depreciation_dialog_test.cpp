/*
 * Drives the asset depreciation dialog through its own widgets, against an empty company built by
 * the recalculation fixture. Each test seeds the engine records, opens the dialog, clicks or types
 * as an analyst would, and then checks the boxes, the records or the report tables. The
 * recalculation and redisplay hooks are counters here, so a test can tell whether Close acted
 * without running the engine. A scripted prompter records the messages and supplies the answers to
 * questions.
 */
#include "asset_depreciation_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;

// Sends the key press straight to the box. setText raises no key event, so a test that must look
// like typing sends a key first and then sets the text it wants.
void type_key(QWidget* box, Qt::Key key = Qt::Key_1, const QString& text = "1") {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
}

class Assets : public ::testing::Test {
 protected:
  Assets() { use("AUS", 6); }
  // Replaces the whole state. A dialog opened before this call refers to the old one, so the
  // looping tests let each dialog go out of scope before the next call. At most six periods are
  // displayed.
  void use(const std::string& country, int16_t periods) {
    state_ = testing::make_empty_company(country, periods);
    state_->company.FirstDispPeriod = 1;
    state_->company.NumDispPeriods = std::min<int16_t>(periods, 6);
  }
  EngineState& e() { return state_->engine; }
  CompanyState& c() { return state_->company; }
  // The hooks capture the fixture, and the dialog is told to disable main_, so the returned dialog
  // must not outlive the test body.
  std::unique_ptr<frmWOCap> open() {
    AssetDialogHooks hooks;
    hooks.recalculate = [this](AppState&) { ++recalculations_; };
    hooks.redisplay = [this](AppState&) { ++redisplays_; };
    return std::make_unique<frmWOCap>(*state_, hooks, &main_);
  }
  ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  int recalculations_ = 0;
  int redisplays_ = 0;
  QWidget main_;
};

// Boxes count from 0 and periods from 1, so with the first displayed period at 1 the amount seeded
// in period 2 appears in box 1. Closing untouched must not recalculate.
TEST_F(Assets, LoadingDisablesTheMainWindowUntilClose) {
  e().Asset_Recs[1].ItemName = "PLANT";
  e().Asset_Recs[1].Cap_WO[2] = 1234;
  auto d = open();
  EXPECT_FALSE(main_.isEnabled());
  EXPECT_TRUE(d->isEnabled());
  EXPECT_EQ(e().WOCap_Loaded, kTrue);
  EXPECT_EQ(d->CurrAssetNum(), 1);
  EXPECT_EQ(d->txtItemName()->text(), "PLANT");
  EXPECT_EQ(d->lstItem()->count(), 5);
  EXPECT_EQ(d->WOCapExp(1)->text(), "1234");
  d->cmdClose()->click();
  EXPECT_TRUE(main_.isEnabled());
  EXPECT_EQ(e().WOCap_Loaded, kFalse);
  EXPECT_EQ(recalculations_, 0);  // nothing changed
}

// The result tells whether the key was used up, which also holds for Up from position 0. Code 65
// is the letter A, which must be left for the box.
TEST_F(Assets, ArrowsMoveColumnByColumn) {
  auto d = open();
  struct Case {
    int from;
    int16_t key;
    bool used;
  };
  for (const Case& k : {Case{3, 37, true}, Case{20, 39, true}, Case{0, 38, true}, Case{23, 40, true},
                        Case{5, 65, false}})
    EXPECT_EQ(d->GoToNextCntrl(k.from, k.key), k.used) << k.from << " " << k.key;
}

// Whole years from 0 to 10 and rates from 0 to 100 pass, both ends included. A refused text brings
// exactly one message, an accepted one none.
TEST_F(Assets, YearAndRateChecks) {
  e().Asset_Recs[1].Method = "DIM";
  auto d = open();
  struct Case {
    QLineEdit* box;
    const char* text;
    bool ok;
  };
  for (const Case& k : {Case{d->StatYr(0), "-1", false}, Case{d->StatYr(0), "11", false},
                        Case{d->VBAYr(0), "x", false}, Case{d->VBAYr(0), "0", true}, Case{d->StatYr(0), "10", true},
                        Case{d->StatPercent(), "0", true}, Case{d->StatPercent(), "100", true},
                        Case{d->VBAPercent(), "100.5", false}, Case{d->VBAPercent(), "-0.1", false}}) {
    SCOPED_TRACE(k.box->objectName().toStdString() + " " + k.text);
    k.box->setText(k.text);
    // Messages accumulate over the cases, so each case compares against the count just before it.
    const size_t before = prompter_.messages.size();
    EXPECT_EQ(d->leave(k.box), k.ok);
    EXPECT_EQ(prompter_.messages.size(), before + (k.ok ? 0 : 1));
    if (!k.ok) {
      EXPECT_EQ(prompter_.messages.back().title, "Depreciation");
    }
  }
}

// On 1000 of capital at 20 % the charge is 200, then 20 % of the remaining 800 = 160, then 20 % of
// 640 = 128. The value-based rate of 10 % gives 100, 90 and 81 in the same way.
TEST_F(Assets, ComputeWorksOutBothDiminishingValueSchedules) {
  Asset_Record& a = e().Asset_Recs[1];
  a.Cap_WO[1] = 1000;
  a.Method = "DIM";
  a.Stat_Percent_Dep = 20;
  a.VBA_Percent_Dep = 10;
  auto d = open();
  d->show();
  // A rate above 100 must stop Compute before any schedule is worked out: the focus goes to the
  // rate box and the first charge still reads 0.0.
  d->StatPercent()->setText("200");
  d->cmdCECompute()->click();
  EXPECT_EQ(d->focusWidget(), d->StatPercent());
  EXPECT_EQ(d->DepWB(0)->text(), "0.0");
  d->StatPercent()->setText("20");
  d->cmdCECompute()->click();
  const char* stat[] = {"200.0", "160.0", "128.0"};
  const char* vba[] = {"100.0", "90.0", "81.0"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(d->DepWB(k)->text().toStdString(), stat[k]);
    EXPECT_EQ(d->VBACE(k)->text().toStdString(), vba[k]);
  }
  EXPECT_EQ(d->EditState(), frmWOCap::kToCommit);
  EXPECT_EQ(e().WOCapComputing, kFalse);
}

// Screen codes 1, 4 and 5 are recalculated but not redisplayed; those from 6 up get both. The grid
// values belong to asset 2 while asset 1 is shown, which proves that Close fills the grid from
// more than the asset on screen.
TEST_F(Assets, CloseFillsTheReportGridRecalculatesAndRedisplaysReportScreens) {
  for (int16_t code : {1, 4, 5, 6, 7, 8, 9, 13, 15}) {
    SCOPED_TRACE(code);
    use("AUS", 6);
    redisplays_ = 0;
    recalculations_ = 0;
    c().CurrScreenType = static_cast<ScreenCode>(code);
    e().Asset_Recs[2].Cap_WO[6] = 777;
    e().Asset_Recs[2].VBA_Dep[3] = 5.5;
    e().Asset_Recs[2].ItemName = "MILL";
    auto d = open();
    // Choosing an allocation is change enough for Close to store and recalculate.
    d->optCEFCOS()->click();
    d->cmdClose()->click();
    EXPECT_EQ(recalculations_, 1);
    const bool report = code >= 6;
    EXPECT_EQ(redisplays_, report ? 1 : 0);
    EXPECT_EQ(c().FileChanged, 1);
    EXPECT_EQ(e().Asset_Recs[1].Allocation, "FCOS");
    EXPECT_EQ(cell_to_int32(e().Cap_WO_Arr(5, 6)), 777);
    EXPECT_DOUBLE_EQ(cell_to_double(e().Cap_WO_Arr(7, 3)), 5.5);
    EXPECT_EQ(e().Cap_WO_Labels(5), "MILL");
    EXPECT_EQ(e().Cap_WO_Labels(6), "Depreciation W/B of MILL");
    EXPECT_EQ(e().Cap_WO_Labels(7), "VBA Depreciation of MILL");
  }
}

// List entry 1 is asset 2. Enter puts the name as typed into the list, the label, the record and
// the audit captions, whose rows differ by country; Close then turns the stored name into
// capitals.
TEST_F(Assets, RenamingRewritesTheListTheRecordAndTheAuditCaptions) {
  struct Case {
    std::string country;
    std::vector<int> plain_rows, indented_rows;
  };
  for (const Case& k : {Case{"AUS", {29}, {59, 152, 203}}, Case{"US", {17, 302}, {68, 532}}}) {
    SCOPED_TRACE(k.country);
    use(k.country, 6);
    auto d = open();
    prompter_.answers = {};
    d->lstItem_Click(1);
    type_key(d->txtItemName());
    d->txtItemName()->setText("Crane");
    d->Command1_Click();
    EXPECT_EQ(d->lstItem()->itemText(1), "Crane");
    EXPECT_EQ(d->lblItemDesc()->text(), "Crane");
    EXPECT_EQ(e().Asset_Recs[2].ItemName, "Crane");
    for (int row : k.plain_rows) EXPECT_EQ(e().Audit_Labels(row), "Dep. of Crane Adjusted by") << row;
    for (int row : k.indented_rows) EXPECT_EQ(e().Audit_Labels(row), "    Dep. of Crane Adjusted by") << row;
    d->cmdClose()->click();
    EXPECT_EQ(e().Asset_Recs[2].ItemName, "CRANE");  // stored in capitals
  }
}

// Both assets carry the same name, so the choice must go by list position and not by text. The
// amount "4,500" must arrive as 4500 in asset 2 and leave asset 1 at 0.
TEST_F(Assets, EditsStayWithTheShownAssetAndNamesKeep25Characters) {
  e().Asset_Recs[1].ItemName = "SAME";
  e().Asset_Recs[2].ItemName = "SAME";
  auto d = open();
  d->lstItem_Click(1);
  EXPECT_EQ(d->CurrAssetNum(), 2);
  type_key(d->WOCapExp(0));
  d->WOCapExp(0)->setText("4,500");
  d->optCESL()->click();
  prompter_.answers = {MsgAnswer::Yes};
  d->cmdClose()->click();
  EXPECT_EQ(e().Asset_Recs[2].Cap_WO[1], 4500);
  EXPECT_EQ(e().Asset_Recs[1].Cap_WO[1], 0);
  EXPECT_EQ(c().SLMethodSelected, kTrue);

  auto again = open();
  for (int i = 0; i < 30; ++i) type_key(again->txtItemName(), Qt::Key_A, "a");
  EXPECT_LE(again->txtItemName()->text().size(), 25);
}

// Enter after typing in the name box counts as an edit even if the name ends up unchanged.
TEST_F(Assets, EnterAfterRetypingTheSameNameMakesCloseCommit) {
  auto d = open();
  type_key(d->txtItemName());
  d->txtItemName()->setText(d->txtItemName()->text());
  d->Command1_Click();
  EXPECT_EQ(d->EditState(), frmWOCap::kToCommit);
  d->cmdClose()->click();
  EXPECT_EQ(recalculations_, 1);
}

TEST_F(Assets, LockedAdjustmentsDisableTheSwitchBox) {
  c().AdjLocked = 1;
  auto d = open();
  EXPECT_FALSE(d->chkAsset()->isEnabled());
}

// Years of -1 mark a consolidated asset. Its method, allocation and Compute controls are off and
// its years are read-only, yet the capital amount can still be edited, and saving it must write -1
// back for the years.
TEST_F(Assets, ConsolidatedAssetsKeepTheirMark) {
  for (int16_t n = 1; n <= kNumAssets; ++n)
    for (int p = 1; p <= 6; ++p) e().Asset_Recs[n].Stat_Years_To_Dep[p] = e().Asset_Recs[n].VBA_Years_To_Dep[p] = -1;
  auto d = open();
  for (QWidget* w : std::initializer_list<QWidget*>{d->optCESL(), d->optCEDim(), d->optNone(), d->optCEFCOS(),
                                                     d->optCEFC(), d->cmdCECompute()})
    EXPECT_FALSE(w->isEnabled());
  EXPECT_TRUE(d->StatYr(0)->isReadOnly());
  type_key(d->WOCapExp(0));
  d->WOCapExp(0)->setText("10");
  prompter_.answers = {MsgAnswer::Yes};
  d->cmdClose()->click();
  EXPECT_EQ(e().Asset_Recs[1].Cap_WO[1], 10);
  EXPECT_EQ(e().Asset_Recs[1].Stat_Years_To_Dep[1], -1);
  EXPECT_EQ(e().Asset_Recs[1].VBA_Years_To_Dep[1], -1);
}

// With three periods, boxes 3 to 5 stand for periods that do not exist. The 99 seeded in period 4
// must survive Close, so empty boxes must not be written back as zeros.
TEST_F(Assets, ColumnsPastTheLastPeriodStayEmpty) {
  use("AUS", 3);
  e().Asset_Recs[1].Cap_WO[4] = 99;
  auto d = open();
  for (int k = 3; k < 6; ++k) {
    EXPECT_TRUE(d->WOCapExp(k)->text().isEmpty());
    EXPECT_FALSE(d->WOCapExp(k)->isEnabled());
  }
  d->optCEFC()->click();
  d->cmdClose()->click();
  EXPECT_EQ(e().Asset_Recs[1].Cap_WO[4], 99);
}

}  // namespace
}  // namespace qv

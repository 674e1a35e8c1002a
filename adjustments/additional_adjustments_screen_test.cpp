/*
 * Runs every test once for "AUS" and once for "US", with the expected rows and switches listed
 * here separately from the screen's own tables. The fixture makes eight periods and shows the
 * first six, so column c is period c + 1 and periods 7 and 8 serve as a control that must not
 * change. show() builds a new screen over the same state, so whatever a test wants the screen to
 * start with must be set before it. Helpers that use the grid or the focus work only after show().
 */
#include "additional_adjustments_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "adjustment_switches.h"
#include "entry_refused.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

// The AdjArr row of every amount cell, top to bottom, and the switch of every
// box, per layout.
const std::vector<int> kAusRows = {2, 3, 4, 5, 8, 12, 13, 16, 17, 20};
// Entry i belongs to grid row i + 2, below Year and Month.
const std::vector<int> kUsRows = {1, 2, 3, 4, 6, 9, 10, 13, 17, 18, 21, 22, 25};
const std::vector<std::string> kAusSwitches = {"DecrFixExp_NCA", "MN_IncrInc",    "MN_IncrARR", "MN_IncrARRRes",
                                               "DecrFixExp_CA",  "TransPrice",    "Lifo"};
// Entry i is the switch of chkBox(i), so the order counts.
const std::vector<std::string> kUsSwitches = {"DecrFixExp_NCA",      "MN_IncrInc",          "MN_IncrARR",
                                              "MN_IncrARRRes",       "DecrFixExp_CA",       "DecrESOPCompExp_Var",
                                              "DecrESOPCompExp_Fix", "DecrPlanAssetVal",    "TransPrice", "Lifo"};

class AdditionalAdjustments : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    state_ = testing::make_empty_company(GetParam(), 8);
    state_->company.FirstDispPeriod = 1;
    state_->company.NumDispPeriods = 6;
  }
  bool aus() const { return GetParam() == "AUS"; }
  const std::vector<int>& rows() const { return aus() ? kAusRows : kUsRows; }
  const std::vector<std::string>& switches() const { return aus() ? kAusSwitches : kUsSwitches; }
  AdditionalAdjustmentsScreen& show() {
    screen_ = std::make_unique<AdditionalAdjustmentsScreen>(*state_, testing::recalculate_tables);
    screen_->show();
    // The window must be active and its events handled, or no widget has the focus that key() and
    // the leave checks depend on.
    screen_->activateWindow();
    QApplication::processEvents();
    return *screen_;
  }
  YearColumnGrid& grid() { return screen_->grid(); }
  // Goes to whichever widget has the focus, so a cell must be focused first.
  void key(Qt::Key k) {
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &ev);
    QApplication::processEvents();
  }
  // The name is looked up and the result used directly, so it must be a switch that exists.
  int16_t& sw(const std::string& name) { return switch_ref(state_->engine, *find_switch(name)); }

  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<AdditionalAdjustmentsScreen> screen_;
};

TEST_P(AdditionalAdjustments, CommitStoresEveryCellInItsRowOnly) {
  show();
  // Ten or thirteen amount cells plus Year and Month.
  ASSERT_EQ(grid().k(), aus() ? 12 : 15);
  ASSERT_EQ(screen_->box_count(), aus() ? 7 : 10);
  const Table before = state_->engine.AdjArr;
  // Makes each amount unique, so a value stored in the wrong row or period shows up: column 2, row
  // 5 holds 3005, expected in period 3.
  for (int c = 0; c < grid().n(); ++c)
    for (int r = 2; r < grid().k(); ++r) grid().set_text(r, c, QString::number(1000 * (c + 1) + r));
  grid().set_text(2, 0, "1234");
  // Set by hand because the US screen stores nothing on a commit without an edit.
  state_->company.DataChanged = 1;
  screen_->commit(*state_);
  EXPECT_EQ(state_->company.DataChanged, 0);
  EXPECT_EQ(state_->company.FileChanged, 1);
  const std::set<int> written(rows().begin(), rows().end());
  const Table& adj = state_->engine.AdjArr;
  for (int p = 1; p <= 8; ++p) {
    for (int r = 1; r <= adj.rows(); ++r) {
      // Turns the AdjArr row back into its grid row. For a row the screen does not own the result
      // is meaningless, but the next branch catches that case first.
      const int pos = static_cast<int>(std::find(rows().begin(), rows().end(), r) - rows().begin()) + 2;
      // Hidden periods and rows without a cell must keep what they held before the commit.
      if (p > 6 || !written.count(r)) {
        EXPECT_EQ(adj(r, p), before(r, p)) << r << "," << p;
      } else if (p == 1 && pos == 2) {
        EXPECT_EQ(adj(r, p), aus() ? Cell(std::string("1234")) : Cell(1234.0));
      } else {
        const int v = 1000 * p + pos;
        EXPECT_EQ(adj(r, p), aus() ? Cell(std::to_string(v)) : Cell(static_cast<double>(v))) << r << "," << p;
      }
    }
  }
}

TEST_P(AdditionalAdjustments, EachBoxWritesOnlyItsSwitch) {
  for (size_t b = 0; b < switches().size(); ++b) {
    // Clears what the previous round stored, so the click below ticks an empty box and one switch
    // alone is expected to be 1.
    testing::switch_everything_off(*state_);
    show();
    screen_->chkBox(static_cast<int>(b))->click();
    EXPECT_EQ(state_->company.DataChanged, 1);
    EXPECT_EQ(sw(switches()[b]), 0) << "only the store writes the switch";
    screen_->commit(*state_);
    for (size_t s = 0; s < switches().size(); ++s) EXPECT_EQ(sw(switches()[s]), s == b ? 1 : 0) << b << " " << s;
    // This switch has no box on the screen and stands for those that must stay untouched.
    EXPECT_EQ(sw("Tot_PV_L"), 0);
  }
}

TEST_P(AdditionalAdjustments, ArrowsCrossColumnsAndLeavingFormatsByCell) {
  show();
  // LifoRes is the last row in both layouts, so Down has to move on to the top of the next column.
  QLineEdit* lifo = grid().cell("LifoRes", 0);
  lifo->setFocus();
  QApplication::processEvents();
  key(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), grid().cell("Year", 1));
  // Leaving a cell: the seven US cells keep the digits as typed.
  const std::set<std::string> keeps = {"IncrInc", "IncrARR", "IncrARRRes", "IncrOthDebt", "IncrBank", "IncrOthCred",
                                       "LifoRes"};
  for (int r = 2; r < grid().k(); ++r) {
    QLineEdit* box = grid().cell(r, 0);
    box->setFocus();
    QApplication::processEvents();
    box->setText("1234");
    // Moving the focus away is what triggers the formatting; setText alone does not count as
    // leaving the cell.
    grid().cell("Year", 0)->setFocus();
    QApplication::processEvents();
    const bool kept = !aus() && keeps.count(grid().row(r).name);
    EXPECT_EQ(box->text().toStdString(), kept ? "1234" : "1,234") << grid().row(r).name;
  }
}

TEST_P(AdditionalAdjustments, LockedBoxesAndUneditedCommit) {
  state_->company.AdjLocked = 1;
  show();
  for (int b = 0; b < screen_->box_count(); ++b) EXPECT_FALSE(screen_->chkBox(b)->isEnabled());
  // The lock covers the boxes, while the amounts can still be typed.
  EXPECT_FALSE(grid().cell("IncrBank", 0)->isReadOnly());
  state_->company.DataChanged = 0;
  state_->company.FileChanged = 0;
  screen_->commit(*state_);
  // A commit without edits still stores in the Australian layout and so marks the file changed;
  // the US one returns early.
  EXPECT_EQ(state_->company.FileChanged, aus() ? 1 : 0);
}

TEST_P(AdditionalAdjustments, PagingStoreKeepsFlagsAndRefusedTextNeverReachesTheTable) {
  show();
  state_->company.DataChanged = 1;
  // Row 3 of column 1 is the second amount of period 2: AdjArr row 3 for "AUS" and row 2 for "US".
  grid().set_text(3, 1, "77");
  ASSERT_TRUE(screen_->Save_ManAdj_Details());
  EXPECT_EQ(state_->company.DataChanged, 1);
  // Reads the number out of either cell type, as the Australian table holds text.
  EXPECT_EQ(cell_leading_number(state_->engine.AdjArr(rows()[1], 2)), 77);

  const Table before = state_->engine.AdjArr;
  grid().set_text(4, 2, "12a");
  // The commit reports the refusal by throwing, while the direct store returns false; neither may
  // change the table.
  EXPECT_THROW(screen_->commit(*state_), EntryRefused);
  EXPECT_FALSE(screen_->Save_ManAdj_Details());
  EXPECT_EQ(QApplication::focusWidget(), grid().cell(4, 2));
  for (int r = 1; r <= before.rows(); ++r)
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(state_->engine.AdjArr(r, p), before(r, p));
  // The edit is still pending after a refusal, so the mark must stay.
  EXPECT_EQ(state_->company.DataChanged, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AdditionalAdjustments, ::testing::Values("AUS", "US"));

}  // namespace
}  // namespace qv

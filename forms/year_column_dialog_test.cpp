/*
 * Exercises the close sequences, refusals, switch boxes and lock of the year-column dialog through
 * a small concrete screen. ProbeDialog fills its grid from the statement table, adds two lines
 * into a total and counts its stores, while the fixture supplies a company showing three periods
 * and a vector that takes the pushed totals. The tests change cells either as the screen does,
 * with set_text on the grid, or as an analyst does, with text and key events sent to the cell,
 * because the dialog treats the two differently. They then close it and check the table, the
 * pushed texts, the flags and the status bar.
 */
#include "year_column_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "int16.h"
#include "recalc_fixture.h"
#include "refusal.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// A probe schedule: two lines and their total over PL rows 26, 27 and 30, a
// parent whose cells take the total's text, and two switch boxes, the second
// lock-exempt.
class ProbeDialog : public YearColumnDialog {
 public:
  ProbeDialog(AppState& state, CloseSequence sequence, std::vector<QString>& parent_cells)
      : YearColumnDialog(state,
                         {{.name = "Year", .caption = "YEAR", .kind = CellKind::Heading},
                          {.name = "LineA", .caption = "Line A"},
                          {.name = "LineB", .caption = "Line B"},
                          {.name = "Total", .caption = "Total", .kind = CellKind::Computed}},
                         sequence),
        parent_cells_(parent_cells) {
    add_switch_box("chkA", state.engine.Switches.CapInt, 1);
    add_switch_box("chkB", state.engine.Switches.WOExp, 2, true);
    // Load has to run from this constructor: virtual calls made while the base is being
    // constructed would not reach display and the other overrides below.
    Load();
  }
  int stores = 0;

 protected:
  void display() override {
    Table& pl = writable(state().engine.StatPLArr);
    for (int c = 0; c < grid().n(); ++c) {
      const int p = grid().period(c);
      grid().set_text(0, c, QString::fromStdString(cell_text(pl(1, p))));
      grid().set_amount(1, c, cell_leading_number(pl(26, p)));
      grid().set_amount(2, c, cell_leading_number(pl(27, p)));
      grid().set_amount(3, c, cell_leading_number(pl(30, p)));
    }
  }
  void recompute_column(int col) override {
    // The sum goes through add32 so that a total past the 32-bit range is refused instead of
    // wrapping; RefusalsSayWhyAndKeepTheTypedFigure depends on it.
    grid().set_amount(3, col, add32(grid().amount(1, col), grid().amount(2, col)));
  }
  void store_column(int col, int16_t period) override {
    ++stores;
    Table& pl = writable(state().engine.StatPLArr);
    pl(26, period) = Cell(static_cast<double>(grid().amount(1, col)));
    pl(27, period) = Cell(static_cast<double>(grid().amount(2, col)));
    pl(30, period) = Cell(static_cast<double>(grid().amount(3, col)));
  }
  // The vector needs an entry per shown column, as at() throws for a column beyond it.
  void push_column(int col) override { parent_cells_.at(static_cast<size_t>(col)) = grid().text(3, col); }

 private:
  std::vector<QString>& parent_cells_;
};

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    // Three columns starting at period 2 put columns 0, 1 and 2 on periods 2, 3 and 4, which is
    // where the tests look in the table.
    state_->company.NumDispPeriods = 3;
    state_->company.FirstDispPeriod = 2;
  }
  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_ = testing::make_empty_company("AUS", 10);
  std::vector<QString> parent_{3};
};

TEST_F(DialogTest, BoxesShowSwitchesAndLockDisablesAllButExemptOnes) {
  // A switch of -1 shows that a value other than 1 still ticks the box; the close then stores it
  // as 1.
  state_->engine.Switches.CapInt = -1;
  state_->company.AdjLocked = 1;
  ProbeDialog d(*state_, CloseSequence::Plain, parent_);
  auto* a = d.findChild<QCheckBox*>("chkA");
  auto* b = d.findChild<QCheckBox*>("chkB");
  EXPECT_TRUE(a->isChecked());
  EXPECT_FALSE(b->isChecked());
  EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(b->isEnabled());
  ASSERT_TRUE(d.cmdClose_Click());
  EXPECT_EQ(state_->engine.Switches.CapInt, 1);
  EXPECT_EQ(state_->engine.Switches.WOExp, 0);
}

TEST_F(DialogTest, EscAndTheWindowCloseDoNothing) {
  ProbeDialog d(*state_, CloseSequence::Plain, parent_);
  d.show();
  QApplication::processEvents();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&d, &esc);
  EXPECT_TRUE(d.isVisible());
  d.close();
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
  d.close_button()->click();
  EXPECT_FALSE(d.isVisible());
}

TEST_F(DialogTest, CloseSequencesStoreAndMarkByKind) {
  struct Case {
    CloseSequence sequence;
    int16_t data_changed_before;
    bool stores;
    int16_t data_changed_after;
    int16_t file_changed_after;
  };
  // Guarded with DataChanged 0 stores nothing although the cells are filled below: set_text is the
  // screen's own write and does not count as typing.
  const Case cases[] = {
      {CloseSequence::Section, 0, true, 1, 0},
      {CloseSequence::Guarded, 0, false, 0, 0},
      {CloseSequence::Guarded, 1, true, 0, 1},
      {CloseSequence::Plain, 0, true, 0, 0},
      {CloseSequence::Plain, 1, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.sequence));
    auto state = testing::make_empty_company("AUS", 10);
    state->company.NumDispPeriods = 3;
    state->company.FirstDispPeriod = 2;
    state->company.DataChanged = c.data_changed_before;
    std::vector<QString> parent(3);
    ProbeDialog d(*state, c.sequence, parent);
    for (int col = 0; col < 3; ++col) {
      // Column 0 gets 100 and 1234.6, the latter read as 1235, so its total is 1335; column 2 gets
      // 300 + 1235 = 1535.
      d.grid().set_text(1, col, QString::number(100 * (col + 1)));
      d.grid().set_text(2, col, "1234.6");
    }
    ASSERT_TRUE(d.cmdClose_Click());
    EXPECT_EQ(d.stores, c.stores ? 3 : 0);
    const Table& pl = state->engine.StatPLArr;
    if (c.stores) {
      EXPECT_EQ(cell_to_double(pl(30, 2)), 1335);
      EXPECT_EQ(cell_to_double(pl(30, 4)), 1535);
      EXPECT_EQ(parent[2], "1,535");
    } else {
      EXPECT_EQ(cell_leading_number(pl(30, 2)), 0);
      EXPECT_EQ(parent[2], "");
    }
    EXPECT_EQ(state->company.DataChanged, c.data_changed_after);
    EXPECT_EQ(state->company.FileChanged, c.file_changed_after);
  }
}

TEST_F(DialogTest, RefusedCellKeepsTheDialogOpenAndStoresNothing) {
  ProbeDialog d(*state_, CloseSequence::Section, parent_);
  d.show();
  QApplication::processEvents();
  d.grid().set_text(2, 1, "12a");
  EXPECT_FALSE(d.cmdClose_Click());
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(d.stores, 0);
  EXPECT_EQ(state_->company.DataChanged, 0);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), d.grid().cell(2, 1));
}

// Each refusal of the dialog says why in the main window's status bar and
// marks its cell; a column whose total would pass the 32-bit range keeps
// the dialog open with the typed figure until it is corrected.
TEST_F(DialogTest, RefusalsSayWhyAndKeepTheTypedFigure) {
  QMainWindow main;
  main.show();
  ProbeDialog d(*state_, CloseSequence::Section, parent_);
  d.show();
  QApplication::processEvents();
  QLineEdit* a = d.grid().cell(1, 1);
  QLineEdit* b = d.grid().cell(2, 1);
  auto down = [](QLineEdit* box, const char* text) {
    // The focus comes first because the grid works out where an arrow leads from the application's
    // focus widget, not from the box that got the key.
    box->setFocus();
    box->setText(text);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(box, &key);
  };
  const struct {
    const char* typed;
    // The last two are well-formed numbers just outside what 32 bits hold, so they meet the same
    // rule as "12a".
    const char* rule;
  } arrows[] = {{"12a", kAmountRule}, {"3000000000", kAmountRule}, {"-2147483649", kAmountRule}};
  for (const auto& c : arrows) {
    SCOPED_TRACE(c.typed);
    down(b, c.typed);
    EXPECT_EQ(Status_Text().toStdString(), c.rule);
    EXPECT_TRUE(Is_Marked_Refused(b));
    EXPECT_EQ(b->text(), c.typed);
    // Trying to close replaces the arrow key's message with the close's own one, while the cell
    // keeps its text.
    EXPECT_FALSE(d.cmdClose_Click());
    EXPECT_EQ(Status_Text().toStdString(), kRefusedCellRule);
    EXPECT_TRUE(d.isVisible());
  }
  // The accepted 7 stays in Line B of column 1 and takes part in both totals tried below.
  down(b, "7");
  EXPECT_FALSE(Is_Marked_Refused(b));
  EXPECT_EQ(Status_Text(), "");

  // This figure fits 32 bits by itself, but 2147483647 + 7 does not, so the total's rule is
  // reported instead of the amount's.
  down(a, "2147483647");
  EXPECT_EQ(Status_Text().toStdString(), kTotalRule);
  EXPECT_TRUE(Is_Marked_Refused(a));
  const int beeps = prompter_.beeps;
  d.close_button()->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.stores, 0);
  EXPECT_GT(prompter_.beeps, beeps);
  EXPECT_EQ(Status_Text().toStdString(), kTotalRule);
  EXPECT_EQ(a->text(), "2147483647");  // not dropped

  // 2147483640 + 7 = 2147483647 is the largest total that still fits.
  down(a, "2147483640");
  EXPECT_FALSE(Is_Marked_Refused(a));
  EXPECT_TRUE(d.cmdClose_Click());
  EXPECT_EQ(d.stores, 3);
  EXPECT_EQ(state_->engine.StatPLArr(30, 3), Cell(2147483647.0));
}

TEST_F(DialogTest, AnalystsBoxChangeMarksTheScreen) {
  ProbeDialog d(*state_, CloseSequence::Plain, parent_);
  auto* a = d.findChild<QCheckBox*>("chkA");
  // setChecked emits toggled but not clicked, while click() also emits clicked, as a press by the
  // user does.
  a->setChecked(true);  // the screen's own change
  EXPECT_EQ(state_->company.DataChanged, 0);
  a->click();  // the analyst's
  EXPECT_EQ(state_->company.DataChanged, 1);
}

}  // namespace
}  // namespace qv

#include "year_column_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "int16.h"
#include "recalc_fixture.h"
#include "refusal.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

class GridTest : public ::testing::Test {
 protected:
  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_ = testing::make_empty_company("AUS", 10);
};

// A probe screen: row 0 a heading, row 1 a computed total, the rest entry
// cells of the given key form; the total is the sum of the entry cells.
struct Probe {
  Probe(AppState& state, int k, int n, KeyForm form = KeyForm::Standard) {
    state.company.NumDispPeriods = static_cast<int16_t>(n);
    std::vector<GridRow> rows;
    rows.push_back({.name = "Year", .caption = "YEAR", .kind = CellKind::Heading});
    rows.push_back({.name = "Total", .caption = "Total", .kind = CellKind::Computed, .bold = true});
    for (int r = 2; r < k; ++r)
      rows.push_back({.name = "Line" + std::to_string(r), .caption = "Line", .key_form = form});
    grid = new YearColumnGrid(state, rows, &window);
    grid->set_hooks({.recompute_column = [this](int col) {
      ++recomputes;
      int32_t total = 0;
      for (int r = 2; r < grid->k(); ++r) total = add32(total, grid->amount(r, col));
      grid->set_amount(1, col, total);
    }});
    grid->Display_TextBoxes();
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(grid);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
  }
  void focus(int pos) {
    grid->cell_at(pos)->setFocus();
    QApplication::processEvents();
  }
  int focused() const {
    auto at = grid->locate(QApplication::focusWidget());
    return at ? grid->position(at->first, at->second) : -1;
  }
  void key(Qt::Key k, const QString& text = {}) {
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(QApplication::focusWidget(), &ev);
    QApplication::processEvents();
  }
  QWidget window;
  YearColumnGrid* grid = nullptr;
  int recomputes = 0;
};

TEST_F(GridTest, PositionsAndBoundsFollowRowsAndColumns) {
  struct Case {
    int k, n;
  };
  for (const Case c : {Case{4, 1}, Case{4, 3}, Case{4, 6}, Case{15, 1}, Case{15, 3}, Case{15, 6}}) {
    Probe p(*state_, c.k, c.n);
    SCOPED_TRACE(::testing::Message() << "k " << c.k << " n " << c.n);
    ASSERT_EQ(p.grid->n(), c.n);
    for (int col = 0; col < c.n; ++col) {
      EXPECT_EQ(p.grid->cell(0, col)->property("TabIndex").toInt(), c.k * col);
      EXPECT_EQ(p.grid->cell(c.k - 1, col)->property("TabIndex").toInt(), c.k * col + c.k - 1);
      // Columns stand one cell width plus the gap apart, in order.
      if (col > 0) {
        EXPECT_GT(p.grid->cell(0, col)->x(), p.grid->cell(0, col - 1)->geometry().right());
      }
      EXPECT_EQ(p.grid->period(col), 1 + col);
    }
    EXPECT_EQ(p.grid->LastColumnStart, c.k * (c.n - 1));
    EXPECT_EQ(p.grid->LastCellIndex, c.k * c.n - 1);
  }
}

TEST_F(GridTest, ArrowsMoveWithinBoundsAndAreUsedUpAtThem) {
  struct Case {
    int n;
    int from;
    Qt::Key key;
    int to;
  };
  const int k = 15;
  const Case cases[] = {
      {6, 4 * k + 5, Qt::Key_Right, 5 * k + 5},  // column 5 -> same row of 6
      {6, 2 * k, Qt::Key_Up, 2 * k - 1},         // Year of 3 -> last row of 2
      {6, 2 * k - 1, Qt::Key_Down, 2 * k},       // last row of 2 -> Year of 3
      {6, 5 * k + 3, Qt::Key_Right, 5 * k + 3},  // right in 6: nothing
      {6, 3, Qt::Key_Left, 3},                   // left in 1: nothing
      {6, 0, Qt::Key_Up, 0},                     // up on the first cell
      {6, 6 * k - 1, Qt::Key_Down, 6 * k - 1},   // down on the last
      {1, 5, Qt::Key_Right, 5},
      {1, k - 1, Qt::Key_Down, k - 1},
      {3, k + 4, Qt::Key_Left, 4},
      {3, 2, Qt::Key_Down, 3},  // from the computed total into an entry cell
  };
  for (const Case& c : cases) {
    Probe p(*state_, k, c.n);
    SCOPED_TRACE(::testing::Message() << "n " << c.n << " from " << c.from);
    QLineEdit* start = p.grid->cell_at(c.from);
    start->setText("12");
    p.focus(c.from);
    p.key(c.key);
    EXPECT_EQ(p.focused(), c.to);
    if (c.from == c.to) {
      EXPECT_EQ(start->text(), "12");
    }
  }
}

TEST_F(GridTest, TabFollowsPositionsAndReadOnlyCellsTakeTheFocus) {
  Probe p(*state_, 4, 3);
  QWidget* w = p.grid->cell_at(0);
  for (int pos = 1; pos < 12; ++pos) {
    w = w->nextInFocusChain();
    while (w && !(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    EXPECT_EQ(w, p.grid->cell_at(pos)) << pos;
  }
  // Read-only cells take the focus but keep their text whatever is typed.
  p.focus(0);
  p.key(Qt::Key_Down);
  EXPECT_EQ(p.focused(), 1);
  const QString before = p.grid->text(1, 0);
  p.key(Qt::Key_7, "7");
  EXPECT_EQ(p.grid->text(1, 0), before);
  EXPECT_TRUE(p.grid->cell(1, 0)->isReadOnly());
}

TEST_F(GridTest, EntryCellsCheckFormatAndRecompute) {
  struct Case {
    KeyForm form;
    const char* typed;
    bool arrow;  // else the cell is left by a click on another cell
    const char* shown;
    int32_t amount;
    int beeps;
    bool moved;
    int16_t data_changed;
    int recomputes;
  };
  const Case cases[] = {
      {KeyForm::Standard, "1234", false, "1,234", 1234, 0, true, 0, 1},
      {KeyForm::Standard, "1234.6", false, "1,235", 1235, 0, true, 0, 1},
      {KeyForm::Standard, "-500", false, "-500", -500, 0, true, 0, 1},
      {KeyForm::Standard, "", true, "0", 0, 0, true, 1, 1},
      {KeyForm::Standard, "1234", true, "1,234", 1234, 0, true, 1, 1},
      {KeyForm::Standard, "abc", true, "abc", 0, 1, false, 1, 0},
      {KeyForm::B, "abc", true, "abc", 0, 1, false, 0, 0},
      {KeyForm::B, "20", true, "20", 20, 0, true, 0, 1},
      {KeyForm::C, "20", true, "20", 20, 0, true, 1, 0},
      {KeyForm::Standard, "2147483648", true, "2147483648", 0, 1, false, 1, 0},
      {KeyForm::Standard, "2147483647", true, "2,147,483,647", 2147483647, 0, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    state_->company.DataChanged = 0;
    Probe p(*state_, 4, 2, c.form);
    const int before_beeps = prompter_.beeps;
    p.focus(2);
    p.grid->set_text(2, 0, c.typed);
    if (c.arrow) {
      p.key(Qt::Key_Down);
    } else {
      p.focus(3);
    }
    QApplication::processEvents();
    // An arrow that moved formats the cell it left.
    EXPECT_EQ(p.grid->text(2, 0).toStdString(), c.shown);
    EXPECT_EQ(p.grid->amount(2, 0), c.amount);
    EXPECT_EQ(prompter_.beeps - before_beeps, c.beeps);
    EXPECT_EQ(p.focused() == 3, c.moved);
    EXPECT_EQ(state_->company.DataChanged, c.data_changed);
    EXPECT_EQ(p.recomputes, c.recomputes);
  }
}

// A figure shown from the model is no entry; written back after a refused
// store it is one again, even when the cell already shows that text, and it
// is read once.
TEST_F(GridTest, AnEntryPutBackIsReadAgainEvenWhenItsTextIsShown) {
  Probe p(*state_, 3, 1);
  p.grid->show_text(2, 0, "1,234");
  EXPECT_FALSE(p.grid->has_unread_entry(2, 0));
  EXPECT_EQ(p.grid->read_entry(2, 0), std::nullopt);
  p.grid->put_back_entry(2, 0, "1,234");
  EXPECT_TRUE(p.grid->has_unread_entry(2, 0));
  EXPECT_EQ(p.grid->read_entry(2, 0), 1234);
  EXPECT_EQ(p.grid->read_entry(2, 0), std::nullopt);
}

// A refused entry left for another cell (a click, Tab) keeps its mark and
// the status bar says why; the focus goes where the analyst put it, so the
// next figure typed goes there and not over the refused entry. A close or a
// command is refused while the cell holds the entry (first_refused_cell).
TEST_F(GridTest, ARefusedEntryLeftKeepsItsMarkAndTheFocusGoesWhereTheAnalystPutIt) {
  // Letters, then a figure whose total passes the 32-bit range.
  const struct {
    const char* typed;
    const char* reason;
    bool refused_entry;  // first_refused_cell finds it
  } cases[] = {
      {"abc", kAmountRule, true},
      {"2147483647", kTotalRule, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const int beeps = prompter_.beeps;
    Probe p(*state_, 5, 2);
    p.grid->set_text(3, 0, "1");
    p.focus(2);
    p.grid->set_text(2, 0, c.typed);
    p.focus(4);  // a click on another cell
    QApplication::processEvents();
    EXPECT_EQ(p.focused(), 4);
    EXPECT_EQ(prompter_.beeps, beeps + 1);
    EXPECT_TRUE(Is_Marked_Refused(p.grid->cell(2, 0)));
    EXPECT_EQ(p.grid->cell(2, 0)->toolTip().toStdString(), c.reason);  // as the status bar says
    p.grid->set_text(4, 0, "5");                                       // typed into the cell clicked
    EXPECT_EQ(p.grid->text(4, 0), "5");
    EXPECT_EQ(p.grid->text(2, 0).remove(',').toStdString(), c.typed);
    if (c.refused_entry) {
      EXPECT_EQ(p.grid->first_refused_cell(), std::make_pair(2, 0));
    }
  }
}

TEST_F(GridTest, EnterRecomputesEveryColumnAndKeepsTheFocus) {
  Probe p(*state_, 4, 3);
  for (int c = 0; c < 3; ++c) {
    p.grid->set_text(2, c, QString::number(10 * (c + 1)));
    p.grid->set_text(3, c, "abc");  // not a number: read as 0
  }
  p.focus(2);
  p.key(Qt::Key_Return);
  EXPECT_EQ(p.recomputes, 3);
  EXPECT_EQ(p.focused(), 2);
  EXPECT_EQ(p.grid->text(1, 2), "30");
  EXPECT_EQ(state_->company.DataChanged, 0);
}

TEST_F(GridTest, OverflowingTotalBeepsAndKeepsTheOldTotal) {
  Probe p(*state_, 4, 1);
  p.grid->set_text(1, 0, "5");
  p.grid->set_text(2, 0, "2147483647");
  p.grid->set_text(3, 0, "1");
  p.focus(3);
  p.key(Qt::Key_Down);
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(p.grid->text(1, 0), "5");
  EXPECT_EQ(p.focused(), 3);
}

TEST_F(GridTest, CaptionLabelsUseTheRoomUpToTheCellsOrTheNextControl) {
  state_->company.NumDispPeriods = 2;
  const std::string long_caption = "Net Prof. AT && Minority Interest and more";
  std::vector<GridRow> rows{{.name = "Year", .caption = "YEAR", .kind = CellKind::Heading},
                            {.name = "Long", .caption = long_caption},
                            {.name = "Boxed", .caption = long_caption}};
  QWidget window;
  auto* grid = new YearColumnGrid(*state_, rows, &window);
  grid->Display_TextBoxes();
  // A control the screen puts on the third row, between caption and cells.
  auto* side = new QWidget(grid);
  side->setGeometry(twips_to_pixels(*grid, 2100), grid->label(2)->y(), 10, 10);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(grid);
  window.show();
  QApplication::processEvents();

  const int designed = twips_to_pixels(*grid, 1950);
  const QRect free_row = grid->label(1)->geometry();
  EXPECT_GT(free_row.width(), designed);
  EXPECT_LT(free_row.right(), grid->cell(1, 0)->x());
  // Clear of the control beside it, never narrower than designed.
  const QRect boxed = grid->label(2)->geometry();
  EXPECT_LT(boxed.right(), side->x());
  EXPECT_GT(boxed.right(), free_row.left() + designed - 1);
  EXPECT_LT(boxed.width(), free_row.width());
  EXPECT_EQ(grid->label(1)->text(), label_caption(long_caption));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The widest amount shows whole in every cell, widened from the designed
// 1095 twips; where six such columns would not fit the screen the amount
// font shrinks, to 7 points at the least; a long caption moves the columns
// right instead of being cut.
TEST_F(GridTest, WidestAmountShowsWholeAndFontShrinksOnlyToSevenPoints) {
  QLineEdit designed;
  designed.setFont(QFont(designed.font().family(), 12, QFont::Bold));
  designed.resize(twips_to_pixels(designed, 1095), 20);
  EXPECT_FALSE(shows_whole(designed, kWidestAmount));  // the cut the design gives
  EXPECT_TRUE(shows_whole(designed, "0"));

  const double screen_font = QApplication::font().pointSizeF();
  for (int first_left : {2385, 60000}) {  // 60000 twips: six columns never fit
    state_->company.NumDispPeriods = 6;
    QWidget window;
    std::vector<GridRow> rows = {{.name = "Year", .caption = "YEAR", .kind = CellKind::Heading},
                                 {.name = "A", .caption = std::string(60, 'W')},
                                 {.name = "T", .caption = "Total", .kind = CellKind::Computed, .bold = true}};
    auto* grid = new YearColumnGrid(*state_, rows, &window);
    grid->set_first_column_left(first_left);
    grid->Display_TextBoxes();
    window.show();
    QApplication::processEvents();
    for (int r = 1; r < grid->k(); ++r) {
      const double points = grid->cell(r, 0)->font().pointSizeF();
      EXPECT_GE(points, kSmallestAmountPoints);
      if (first_left > 2385) {
        EXPECT_EQ(points, std::min(screen_font, kSmallestAmountPoints)) << r;
      }
      for (int c = 0; c < grid->n(); ++c) {
        grid->set_amount(r, c, r == 1 ? INT32_MIN : INT32_MAX);
        EXPECT_TRUE(shows_whole(*grid->cell(r, c), grid->text(r, c))) << r << " " << c;
      }
    }
    EXPECT_TRUE(shows_whole(*grid->label(1)));
    EXPECT_GT(grid->cell(1, 0)->x(), grid->label(1)->geometry().right());
    for (int c = 1; c < grid->n(); ++c)  // the columns stay aligned, one step apart
      EXPECT_EQ(grid->cell(1, c)->x() - grid->cell(1, c - 1)->x(), grid->cell(2, c)->x() - grid->cell(2, c - 1)->x());
  }
}

}  // namespace
}  // namespace qv

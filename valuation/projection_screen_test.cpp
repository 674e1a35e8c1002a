/*
 * Drives the projection screen through synthetic clicks, key presses and focus changes, then
 * checks cell texts, arrow states, messages and the settings table. One group of tests builds the
 * dialog directly with projection(), whose links only record the calls made on the valuation
 * screen. The other group opens the valuation screen with open_screen() and reaches the projection
 * through the Project button or the unseen run. Both work on the same application state, so
 * company() has to come first and a table changed by one step is still changed for the next.
 * Prompts are answered and recorded by prompter_, whose counts add up within a test.
 */
#include "projection_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "number_format.h"
#include "refusal.h"
#include "screenshot.h"
#include "valuation_periods.h"
#include "valuation_test_support.h"
#include "year_column_grid.h"

namespace qv {
namespace {

using namespace projection_rows;
using testing::ValuationScreenTest;
using testing::text;

// Delivers the event synchronously to the given widget, whichever one has the focus. Tests that
// check where the focus goes therefore set it on the cell first. Without a typed text the event
// carries the key alone, as for an arrow key.
void press(QWidget* target, Qt::Key key, const QString& typed = {}) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, typed);
  QApplication::sendEvent(target, &down);
}

// Leaves a cell for another one and lets a refused cell take its focus back.
void leave(QLineEdit* from, QWidget* to) {
  from->setFocus();
  // The pending events are run after each focus change, so the first cell has settled before it is
  // left. The second round lets work queued by the leaving, such as taking the focus back, finish
  // before the caller looks.
  QApplication::processEvents();
  to->setFocus();
  QApplication::processEvents();
}

// Keeps at most one directly built dialog and one valuation screen per test. Each call of
// projection() replaces the dialog, so a reference or cell pointer from an earlier call must not
// be used afterwards.
class ProjectionScreenTest : public ValuationScreenTest {
 protected:
  // The valuation screen with every built handler, shown.
  frmValHist& open_screen() {
    ValuationLinks links;
    links.show_info = [this](const std::string& t) { info_.push_back(t); };
    valuation_ = std::make_unique<testing::ValHistWithoutStore>(*state_, view_, links);
    valuation_->resize(1000, 700);
    valuation_->Form_Load();
    valuation_->show();
    return *valuation_;
  }

  // The projection screen over n projected periods of the open company,
  // shown (laid out) unless `shown` is false; its calls on the valuation
  // screen are recorded.
  frmProjection& projection(int n, int16_t data_type = 1, bool shown = true) {
    // The settings are written before Form_Load, because opening the screen fills its working copy
    // from them. Row 11 holds the number of shares and row 12 the WACC %, with one column per
    // projected period. Writing them on every call also undoes what an earlier dialog of the same
    // test saved there.
    AppState& s = *state_;
    s.engine.ProjectionSettings.numprojyears = static_cast<int16_t>(n);
    s.engine.ProjectionSettings.ProjectionMethod = 2;
    Table& spa = s.engine.ProjectionSettings.SpecificProjArr;
    for (int k = 1; k <= n; ++k) {
      spa(11, k) = Cell(int32_t{1000});
      spa(12, k) = Cell(8.0f);
    }
    Set_Projected_Periods(s, static_cast<int16_t>(n));
    ProjectionLinks links;
    links.cboEndDate_Click = [this] { calls_.push_back("cboEndDate_Click"); };
    links.Update_Details = [this] { calls_.push_back("Update_Details"); };
    links.Process_Specific_Projection = [this] { calls_.push_back("Process_Specific_Projection"); };
    links.set_UserAction = [this](int16_t a) { user_action_ = a; };
    // A fixed price makes the hand-over visible: after OK without a run the recorded list ends
    // with "WACCInc 1.23".
    links.share_price = [] { return std::string("1.23"); };
    links.set_NewSharePrice = [this](const std::string& t) { calls_.push_back("NewSharePrice " + t); };
    links.set_WACCInc = [this](const std::string& t) { calls_.push_back("WACCInc " + t); };
    links.set_TargetNewSharePrice = [this](const std::string& t) { calls_.push_back("TargetNewSharePrice " + t); };
    links.show_tab = [this](int tab) { calls_.push_back("tab " + std::to_string(tab)); };
    screen_ = std::make_unique<frmProjection>(s, links);
    screen_->DataType = data_type;
    // The public variables go in before Form_Load, which works from them. With 4 actual years and
    // 2 projected periods, StartYearInd is 4 and EndYearInd is 6.
    screen_->StartYearInd = s.company.NumYrs;
    screen_->EndYearInd = static_cast<int16_t>(s.company.NumYrs + n);
    screen_->Form_Load();
    // The first showing runs the layout handler, which creates the grid. With `shown` false there
    // is no grid yet, so cell() cannot be used.
    if (shown) {
      screen_->show();
      QApplication::processEvents();
    }
    return *screen_;
  }

  // The column is the position on the shown page, counted from 0, and not the period. With
  // FirstShownProjPeriod at 2, column 0 is period 2 and column 5 is period 7. It looks only at the
  // dialog made by projection(), not at one opened by the valuation screen.
  QLineEdit* cell(int row, int col) { return screen_->grid()->cell(row, col); }
  std::vector<bool> arrows_enabled() {
    std::vector<bool> on;
    for (QPushButton* b : screen_->bttnArrow) on.push_back(b->isEnabled());
    return on;
  }
  // Presses Project on the Projection tab with the period-by-period
  // projection of n periods; `act` runs on the shown projection screen.
  void project_specific(frmValHist& s, int n, const std::function<void(frmProjection&)>& act) {
    controls(s).SSTab1->setCurrentIndex(3);
    controls(s.projection()).optProjectionMethod[1]->setChecked(true);
    controls(s.projection()).txtNumYearToProject->setText(QString::number(n));
    // The Project button shows the dialog modally, so the click below does not return until the
    // dialog closes. The work is therefore queued with a zero timer, which fires once the dialog's
    // own event loop is running.
    s.projection_opened = [act](frmProjection& p) {
      QTimer::singleShot(0, &p, [&p, act] {
        act(p);
        // A dialog that `act` leaves open would keep the modal loop running and hang the test. It
        // is recorded as a failure and closed by force instead.
        if (p.isVisible()) {
          ADD_FAILURE() << "the projection screen stayed open";
          p.done(0);
        }
      });
    };
    ASSERT_TRUE(controls(s.projection()).cmdProject->isEnabled());
    controls(s.projection()).cmdProject->click();
    // The hook is cleared so that a later opening in the same test does not run this `act` again.
    s.projection_opened = nullptr;
  }

  std::unique_ptr<frmValHist> valuation_;
  std::unique_ptr<frmProjection> screen_;
  std::vector<std::string> calls_;
  // -1 means that no action has been reported, as when the screen stays open. The tests expect 1
  // after OK or a saved Cancel, 2 when saving was declined and 0 when nothing had been changed.
  int16_t user_action_ = -1;
};

// ---- The projection screen ----

TEST_F(ProjectionScreenTest, PagesSixColumnsAtATime) {
  company("AUS", 4);
  // With 4 actual years ending in 2004, the 7 projected periods are 2005 to 2011. Six fit on a
  // page, so the first shown period can only be 1 or 2 (7 - 6 + 1).
  frmProjection& p = projection(7);
  EXPECT_EQ(p.windowTitle(), "Specific Projection From Year-End");
  EXPECT_EQ(p.NumShownColumns(), 6);
  EXPECT_EQ(text(p.txtCurrYears), "2005 - 2010");
  EXPECT_EQ(text(cell(kYear, 0)), "Dec - 2005");
  // Before the first move every arrow is enabled. Only after a move do they follow the position,
  // so the same first page shows a different pattern once it has been paged back to.
  EXPECT_EQ(arrows_enabled(), (std::vector<bool>{true, true, true, true}));
  p.bttnArrow[2]->click();
  EXPECT_EQ(p.FirstShownProjPeriod(), 2);
  EXPECT_EQ(text(cell(kYear, 5)), "Dec - 2011");
  EXPECT_EQ(arrows_enabled(), (std::vector<bool>{true, true, false, false}));
  p.bttnArrow[0]->click();
  EXPECT_EQ(p.FirstShownProjPeriod(), 1);
  EXPECT_EQ(arrows_enabled(), (std::vector<bool>{false, false, true, true}));
  // Forward five from period 1 would give 6, which is held at 2, the last start that still fills
  // six columns.
  p.bttnArrow[3]->click();
  EXPECT_EQ(p.FirstShownProjPeriod(), 2);
  EXPECT_EQ(text(p.txtCurrYears), "2006 - 2011");

  // The last possible start is 15 (20 - 6 + 1). Forward five gives 6 and 11, then 16 is held at
  // 15. Back five gives 10 and 5, then 0 is held at 1.
  projection(20);
  const struct {
    int arrow, first;
  } steps[] = {{3, 6}, {3, 11}, {3, 15}, {0, 10}, {0, 5}, {0, 1}};
  for (const auto& step : steps) {
    screen_->bttnArrow[static_cast<size_t>(step.arrow)]->click();
    EXPECT_EQ(screen_->FirstShownProjPeriod(), step.first);
    if (step.first == 15) {
      EXPECT_EQ(arrows_enabled(), (std::vector<bool>{true, true, false, false}));
    }
  }
  EXPECT_EQ(arrows_enabled(), (std::vector<bool>{false, false, true, true}));

  frmProjection& one = projection(1);
  EXPECT_EQ(one.NumShownColumns(), 1);
  EXPECT_EQ(text(one.txtCurrYears), "2005 - 2005");
  // With a single period there is nowhere to page to, so the click must leave the position alone.
  one.bttnArrow[3]->click();
  EXPECT_EQ(one.FirstShownProjPeriod(), 1);
}

// Every cell of every shown column stands inside the screen and shows its
// whole text, on every page, at 8 and at 20 projected periods.
TEST_F(ProjectionScreenTest, EveryShownColumnIsWholeOnEveryPage) {
  company("AUS", 4);
  for (int n : {8, 20}) {
    frmProjection& p = projection(n);
    if (n == 8) Save_Screenshot(p, "projection_screen_8_periods");
    const QRect inside = p.rect();
    const QRect screen = p.screen()->availableGeometry();
    EXPECT_LE(p.frameGeometry().width(), screen.width()) << n;
    // Five pages cover both sizes. At 20 periods the starts are 1, 6, 11, 15 and 15; at 8 they are
    // 1, 3, 3, 3 and 3. The repeats check that a page stays whole when paging is held at the end.
    for (int page = 0; page < 5; ++page) {
      for (int c = 0; c < p.NumShownColumns(); ++c) {
        for (int r = 0; r < kCount; ++r) {
          QLineEdit* box = cell(r, c);
          // The cells may be nested below the dialog, so their corner is mapped to dialog
          // coordinates before it is compared with the dialog's rectangle.
          const QRect at(box->mapTo(&p, QPoint(0, 0)), box->size());
          EXPECT_TRUE(inside.contains(at)) << n << " periods, page " << page << ", cell " << r << "," << c;
          EXPECT_TRUE(shows_whole(*box, box->text()))
              << n << " periods, page " << page << ", cell " << r << "," << c << ": " << text(box);
        }
      }
      p.bttnArrow[3]->click();
    }
    // After the five clicks the start is the last one possible: 8 - 5 = 3 or 20 - 5 = 15. The
    // sixth column is then the last period, 2012 or 2024.
    EXPECT_EQ(p.FirstShownProjPeriod(), n - 5);
    EXPECT_EQ(text(cell(kYear, 5)), "Dec - " + std::to_string(2004 + n)) << n;
  }
}

// Up and Down follow the tab order, which runs down one column and on into the next. Down from the
// number of shares in column 0 thus lands on the year in column 1, and Up goes the same way back.
// Left and Right stay in the row. At the first and last position the focus stays where it is.
TEST_F(ProjectionScreenTest, ArrowKeysMoveByTabPositionAndStopAtTheBounds) {
  company("AUS", 4);
  projection(2);
  struct Case {
    int row, col;
    Qt::Key key;
    int to_row, to_col;
  } cases[] = {
      {kVBASWC, 0, Qt::Key_Right, kVBASWC, 1},  {kYear, 1, Qt::Key_Up, kNumShares, 0},
      {kNumShares, 0, Qt::Key_Down, kYear, 1},  {kVBASWC, 0, Qt::Key_Left, kVBASWC, 0},
      {kYear, 0, Qt::Key_Up, kYear, 0},         {kNumShares, 1, Qt::Key_Down, kNumShares, 1},
      {kStatSWC, 1, Qt::Key_Right, kStatSWC, 1},
  };
  for (const Case& c : cases) {
    cell(c.row, c.col)->setFocus();
    press(cell(c.row, c.col), c.key);
    EXPECT_TRUE(cell(c.to_row, c.to_col)->hasFocus()) << c.row << "," << c.col << " key " << c.key;
  }
  EXPECT_EQ(state_->company.DataChanged, 1) << "keys in SWC and entry cells mark the data changed";
}

TEST_F(ProjectionScreenTest, CellsAreCheckedWhenLeftAndOnArrowKeys) {
  company("AUS", 4);
  projection(2);
  // Focus goes to a shares cell of the other column, which holds the seeded 1000. It passes its
  // own check when left, so every beep or message here comes from the cell under test.
  QLineEdit* shares = cell(kNumShares, 1);
  cell(kVBAIncrNopat, 0)->setText("5");
  leave(cell(kVBAIncrNopat, 0), shares);
  // The two sides differ when left: the value-based rate keeps "5" as typed, while the statutory
  // one is formatted to "5.0". An empty value-based rate becomes "0".
  EXPECT_EQ(text(cell(kVBAIncrNopat, 0)), "5");
  cell(kStatIncrNopat, 0)->setText("5");
  leave(cell(kStatIncrNopat, 0), shares);
  EXPECT_EQ(text(cell(kStatIncrNopat, 0)), "5.0");
  cell(kVBAIncrCapital, 0)->setText("");
  leave(cell(kVBAIncrCapital, 0), shares);
  EXPECT_EQ(text(cell(kVBAIncrCapital, 0)), "0");

  cell(kWacc, 0)->setText("");
  leave(cell(kWacc, 0), shares);
  // An empty WACC is refused with a beep alone. A zero is refused with a message, which is why
  // exactly one message is counted after both.
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_TRUE(cell(kWacc, 0)->hasFocus());
  cell(kWacc, 0)->setText("0");
  leave(cell(kWacc, 0), shares);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Please enter Cost of Capital values other than 0.");
  EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  EXPECT_TRUE(cell(kWacc, 0)->hasFocus());

  // Letters and an arrow: a beep, no move, nothing worked out.
  cell(kVBAActualNopat, 0)->setFocus();
  cell(kVBAActualNopat, 0)->setText("abc");
  press(cell(kVBAActualNopat, 0), Qt::Key_Down);
  // The count runs on from the empty WACC above, so 2 means one new beep.
  EXPECT_EQ(prompter_.beeps, 2);
  EXPECT_TRUE(cell(kVBAActualNopat, 0)->hasFocus());

  // A WACC outside 0..100 on an arrow key: the message, no move.
  cell(kWacc, 1)->setFocus();
  cell(kWacc, 1)->setText("101");
  press(cell(kWacc, 1), Qt::Key_Down);
  EXPECT_EQ(prompter_.messages.back().text, "The value of Cost of Capital need to be between 0 and 100 only.");
  EXPECT_TRUE(cell(kWacc, 1)->hasFocus());
}

TEST_F(ProjectionScreenTest, ATypedRateIsWorkedOutOnBothSidesOfTheWacc) {
  company("AUS", 4);
  projection(2);
  const Table& v = state_->engine.ValuationArr;
  // Column 4 is the last actual period, the base from which the first projected one grows. It is
  // read before typing, and a rate of 10 turns a base of 100 into 110.
  const double nopat = cell_to_double(v(15, 4));
  cell(kVBAIncrNopat, 0)->setFocus();
  cell(kVBAIncrNopat, 0)->setText("10");
  press(cell(kVBAIncrNopat, 0), Qt::Key_Down);
  EXPECT_TRUE(cell(kVBAIncrCapital, 0)->hasFocus());
  EXPECT_EQ(text(cell(kVBAActualNopat, 0)), format_number(nopat * 1.1, kPicAmount));
  // The result is looked up in the working copy, where row 1 holds the value-based rate. The
  // settings table checked next must still hold its old value.
  EXPECT_FLOAT_EQ(cell_to_single(state_->engine.Projection_Arr(1, 1)), 10.0f);
  EXPECT_EQ(state_->engine.ProjectionSettings.SpecificProjArr(1, 1), Cell(int16_t{0})) << "only OK saves";
}

TEST_F(ProjectionScreenTest, CaptionsFollowTheBasisAndTheEconomicValueLabel) {
  company("AUS", 4);
  frmProjection& nopat = projection(2, 1);
  EXPECT_EQ(nopat.lblVBAIncrNopat->text(), "Nopat%");
  EXPECT_EQ(nopat.lblStatActualNopat->text(), "Nopat");
  EXPECT_EQ(nopat.lblVBASWC->text(), "Value-Based Ecn.V");
  EXPECT_EQ(nopat.lblStatSWC->text(), "Statutory Ecn.V");
  // This call replaces the dialog behind `nopat`, so all checks on that one have to come before
  // it.
  frmProjection& ecroce = projection(2, 2);
  for (QLabel* l : {ecroce.lblVBAIncrNopat, ecroce.lblVBAActualNopat, ecroce.lblStatIncrNopat,
                    ecroce.lblStatActualNopat})
    EXPECT_EQ(l->text(), "EcRoce%");
}

TEST_F(ProjectionScreenTest, OkAndCancelSaveOnlyWhatWasConfirmed) {
  company("AUS", 4);
  const Table& spa = state_->engine.ProjectionSettings.SpecificProjArr;

  // OK with nothing typed and no run: the table untouched, the end date handled.
  frmProjection& p = projection(2);
  // `spa` refers to the live settings table, while `before` is a copy taken after opening.
  // Comparing the two cell by cell shows whether OK changed anything.
  const Table before = spa;
  auto same = [&] {
    for (int i = 1; i <= spa.rows(); ++i)
      for (int k = 1; k <= spa.cols(); ++k)
        if (!(spa(i, k) == before(i, k))) return false;
    return true;
  };
  p.cmdOK->click();
  EXPECT_FALSE(p.isVisible());
  EXPECT_EQ(user_action_, 1);
  EXPECT_TRUE(same());
  // The order matters here as well as the content: the end date is handled first, then the
  // details, then the share price is handed over. Without a run active, no tab is switched and no
  // target price is set.
  EXPECT_EQ(calls_, (std::vector<std::string>{"cboEndDate_Click", "Update_Details", "WACCInc 1.23"}));

  struct Case {
    MsgAnswer answer;
    int16_t action;
    bool saved, open;
  } cases[] = {{MsgAnswer::Yes, 1, true, false}, {MsgAnswer::No, 2, false, false},
               {MsgAnswer::Cancel, -1, false, true}};
  for (const Case& c : cases) {
    user_action_ = -1;
    // Reopening writes 1000 shares back into the table, so the 5000 saved by the Yes case cannot
    // make the No and Cancel cases look saved.
    frmProjection& q = projection(2);
    cell(kNumShares, 0)->setFocus();
    // The key press marks the data as changed, which is what makes Cancel ask. The text is then
    // set outright, and its grouping comma must be read as 5000.
    press(cell(kNumShares, 0), Qt::Key_5, "5");
    cell(kNumShares, 0)->setText("5,000");
    prompter_.answers.push_back(c.answer);
    q.cmdCancel->click();
    EXPECT_EQ(prompter_.messages.back().text, "Projected data has been modified. Do you wish to save the changes.");
    EXPECT_EQ(prompter_.messages.back().title, "Save Changes");
    EXPECT_EQ(user_action_, c.action);
    EXPECT_EQ(spa(11, 1) == Cell(int32_t{5000}), c.saved);
    EXPECT_EQ(q.isVisible(), c.open);
    EXPECT_EQ(text(cell(kNumShares, 0)), "5,000");
  }
  // Opening sets DataChanged back to 0, so the changes of the earlier passes do not make this
  // Cancel ask.
  projection(2).cmdCancel->click();  // nothing typed: closed as cancelled
  EXPECT_EQ(user_action_, 0);

  // Letters in a shares cell: paging is refused.
  projection(8);
  cell(kNumShares, 0)->setText("many");
  screen_->bttnArrow[2]->click();
  EXPECT_EQ(screen_->FirstShownProjPeriod(), 1);
  EXPECT_TRUE(cell(kNumShares, 0)->hasFocus());
}

// A number of shares below 1 or with a fraction is refused where it is
// typed, on leaving the cell, and again by OK and the page arrows: the cell
// framed red, the rule in its tip and in the status bar, nothing stored.
TEST_F(ProjectionScreenTest, ANumberOfSharesBelowOneOrWithAFractionIsRefused) {
  company("AUS", 4);
  QMainWindow main;  // whose status bar says the rule
  main.show();
  const Table& spa = state_->engine.ProjectionSettings.SpecificProjArr;
  // These cover zero, a negative count, fractions below and above 1, a fraction behind grouping
  // commas, an empty cell and a word. The last two hold no number at all and lead to a different
  // message from OK.
  for (const char* typed : {"0", "-5", "0.4", "1.5", "2,000,000.5", "", "none"}) {
    SCOPED_TRACE(std::string("\"") + typed + "\"");
    user_action_ = -1;
    // Eight periods leave a second page, so a refused arrow can be told from one with nowhere to
    // go. The call also puts 1000 back over the 1 stored by the previous pass.
    frmProjection& p = projection(8);
    QLineEdit* shares = cell(kNumShares, 0);
    shares->setFocus();
    press(shares, Qt::Key_0, "0");
    shares->setText(typed);
    leave(shares, cell(kWacc, 1));
    EXPECT_TRUE(Is_Marked_Refused(shares));
    EXPECT_EQ(shares->toolTip().toStdString(), kSharesRule);
    EXPECT_EQ(Status_Text().toStdString(), kSharesRule);
    EXPECT_TRUE(shares->hasFocus());
    // OK and the page arrows refuse it too.
    Show_Status_Text({});
    // The status bar was emptied just before, so the text checked below comes from OK and not from
    // leaving the cell.
    p.cmdOK->click();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(user_action_, -1);
    EXPECT_EQ(spa(11, 1), Cell(int32_t{1000}));
    // A count below 1 is refused for its rule; a cell without a number for
    // holding none.
    EXPECT_EQ(Status_Text().toStdString(),
              parse_numeric_text(typed) ? kRefusedSharesRule : kRefusedNumberRule);
    p.bttnArrow[2]->click();
    EXPECT_EQ(p.FirstShownProjPeriod(), 1);
    // One share is a count: taken, formatted and stored.
    shares->setText("1");
    // New text takes the refusal mark off at once, before the cell is left and checked again.
    EXPECT_FALSE(Is_Marked_Refused(shares));
    leave(shares, cell(kWacc, 1));
    EXPECT_EQ(text(shares), "1");
    p.cmdOK->click();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(user_action_, 1);
    EXPECT_EQ(spa(11, 1), Cell(int32_t{1}));
  }
}

TEST_F(ProjectionScreenTest, ScreenshotsOfTwoPages) {
  company("AUS", 4);
  frmProjection& p = projection(7);
  Save_Screenshot(p, "projection_screen_page1");
  p.bttnArrow[3]->click();
  Save_Screenshot(p, "projection_screen_page2");
  // The colours are checked after paging, so the restyling of cells on a later page is covered
  // too.
  EXPECT_EQ(cell(kYear, 0)->palette().color(QPalette::Base), QColor(0, 0, 255));
  EXPECT_TRUE(testing::locked_cyan(*cell(kVBASWC, 0)));
}

// ---- From the valuation screen ----

TEST_F(ProjectionScreenTest, ConstantProjectionFromTheProjectButton) {
  company("AUS", 4);
  frmValHist& s = open_screen();
  const int16_t years = state_->company.NumYrs;
  // Fills in the constant method on the Projection tab and presses Project. A successful run
  // switches to tab 0, so the tab is selected anew on each call.
  auto project = [&](const char* n, const char* nopat = "5", const char* capital = "3") {
    controls(s).SSTab1->setCurrentIndex(3);
    controls(s.projection()).optProjectionMethod[0]->setChecked(true);
    controls(s.projection()).txtNumYears->setText(n);
    controls(s.projection()).txtNopat->setText(nopat);
    controls(s.projection()).txtCapital->setText(capital);
    controls(s.projection()).cmdProject->click();
  };
  project("3");
  // With 4 actual years the count becomes 7 periods, and the last entry of the end date list is
  // 2004 + 3 = 2007.
  EXPECT_EQ(state_->engine.NumValPeriods, years + 3);
  EXPECT_EQ(settings().numprojyears, 3);
  EXPECT_EQ(settings().ProjectionMethod, 1);
  EXPECT_DOUBLE_EQ(settings().Nopat, 5);
  EXPECT_EQ(controls(s).SSTab1->currentIndex(), 0);
  EXPECT_EQ(controls(s.settings()).cboEndDate->itemText(controls(s.settings()).cboEndDate->count() - 1).toStdString(),
            "Dec - 2007");
  EXPECT_TRUE(is_true(state_->engine.RunFlags.ProjectPressed));
  EXPECT_FALSE(is_true(state_->engine.RunFlags.ConstProjectPressed));

  // Zero years is accepted without a message and takes the projected periods away again. It also
  // leaves numprojyears at 0, against which the refused inputs below are checked.
  project("0");
  EXPECT_EQ(state_->engine.NumValPeriods, years);
  EXPECT_TRUE(prompter_.messages.empty());

  // 21 is just past the limit, and 40000 is also beyond what an int16_t can hold (32767). Both
  // must end in the same message.
  for (const char* bad : {"21", "999", "40000"}) {
    project(bad);
    ASSERT_FALSE(prompter_.messages.empty());
    EXPECT_EQ(prompter_.messages.back().title, "Invalid Year") << bad;
    EXPECT_EQ(settings().numprojyears, 0) << bad;
  }
  project("2", "a");
  EXPECT_EQ(prompter_.messages.back().text, "Invalid Constant Projection data.");
  EXPECT_EQ(prompter_.messages.back().title, "Invalid Data");
  EXPECT_EQ(settings().numprojyears, 0);
}

TEST_F(ProjectionScreenTest, TheProjectionBoxesFilterAndCheckWhatIsTyped) {
  company("AUS", 4);
  frmValHist& s = open_screen();
  controls(s).SSTab1->setCurrentIndex(3);
  controls(s.projection()).txtNopat->setFocus();
  // The minus sign is dropped as it is typed, with a beep, so the box keeps its text.
  press(controls(s.projection()).txtNopat, Qt::Key_Minus, "-");
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(text(controls(s.projection()).txtNopat), "0.00") << "the minus sign dropped";
  controls(s.projection()).txtNopat->clear();
  leave(controls(s.projection()).txtNopat, controls(s.projection()).txtCapital);
  EXPECT_EQ(text(controls(s.projection()).txtNopat), "0.00");  // as every rate box shows 0
  controls(s.projection()).txtNumYears->setText("25");
  leave(controls(s.projection()).txtNumYears, controls(s.projection()).txtCapital);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text,
            "You have entered the number of years to project which is outside the [1 - 20] range. Please make "
            "sure that it is only between 1 and 20, inclusive, then try again.");
  EXPECT_TRUE(controls(s.projection()).txtNumYears->hasFocus());
  EXPECT_TRUE(controls(s.projection()).optProjectionMethod[0]->isChecked());

  // Choosing the other basis changes the caption only. The stored ProjectData must stay as it was,
  // since Project has not been pressed.
  const uint8_t data = settings().ProjectData;
  controls(s.projection()).optProjection[1]->click();
  EXPECT_EQ(controls(s.projection()).Label1_3->text(), "EcRoce%");
  EXPECT_EQ(settings().ProjectData, data);
}

TEST_F(ProjectionScreenTest, SpecificProjectionFromTheProjectButton) {
  company("AUS", 4);
  frmValHist& s = open_screen();
  const int16_t years = state_->company.NumYrs;
  project_specific(s, 3, [](frmProjection& p) {
    // The cell is taken from the dialog passed in, because cell() reads screen_, which is not set
    // when the valuation screen opens the dialog.
    QLineEdit* rate = p.grid()->cell(kVBAIncrNopat, 0);
    rate->setFocus();
    press(rate, Qt::Key_2, "2");
    rate->setText("2");
    // The arrow key makes the dialog take the typed rate and work it out before OK saves it.
    press(rate, Qt::Key_Down);
    p.cmdOK->click();
  });
  EXPECT_EQ(s.session().UserAction, 1);
  EXPECT_EQ(settings().numprojyears, 3);
  EXPECT_EQ(settings().ProjectionMethod, 2);
  EXPECT_EQ(state_->engine.NumValPeriods, years + 3);
  EXPECT_FLOAT_EQ(cell_to_single(settings().SpecificProjArr(1, 1)), 2.0f);
  EXPECT_EQ(controls(s).SSTab1->currentIndex(), 0);
  EXPECT_FALSE(is_true(state_->engine.RunFlags.ProjectPressed));

  // Cancelled: the settings as they were.
  project_specific(s, 5, [](frmProjection& p) { p.cmdCancel->click(); });
  EXPECT_EQ(s.session().UserAction, 0);
  EXPECT_EQ(settings().numprojyears, 3);
  EXPECT_EQ(state_->engine.NumValPeriods, years + 3);
}

TEST_F(ProjectionScreenTest, RunsSetTheWaccGrowthBase) {
  company("AUS", 4);
  frmValHist& s = open_screen();
  EngineState& e = state_->engine;
  Valuation_Run_Flags& f = e.RunFlags;
  // Both boxes hold -10, so a case that takes its rate from a box and one that takes it from
  // GrowRate give the same result. From a WACC of 10 the base is 10 x (1 - 0.10) = 9. A reset
  // leaves the base at 10 and the rate at 0.
  controls(s.sensitivity()).txtWACCChange->setText("-10");
  controls(s.target()).txtTargetActualWACC->setText("-10");
  struct Case {
    const char* name;
    std::function<void()> set;
    double base, rate;
  } cases[] = {
      {"sensitivity", [&] { f.SensitivityRun = kTrue; }, 9, -10},
      {"typed target", [&] { f.TargetWACCRun = kTrue; s.session().TargetWACCTyped = kTrue; }, 9, -10},
      {"change set", [&] { f.TargetWACCRun = kTrue; f.WACCChangeSet = kTrue; e.GrowRate = -10; }, 9, -10},
      {"target", [&] { f.TargetWACCRun = kTrue; e.GrowRate = -10; }, 9, -10},
      {"reset", [&] { f.ResetWACCGrowth = kTrue; }, 10, 0},
  };
  for (const Case& c : cases) {
    // Flags, base and rate are cleared before c.set(), because some cases put their own rate into
    // GrowRate. Without this, a case could pass on what the one before it left.
    f = {};
    s.session().TargetWACCTyped = kFalse;
    e.GrowMonths = 12;
    e.GrowBase = e.GrowRate = 0;
    c.set();
    e.ValuationArr(14, state_->company.NumYrs) = Cell(10.0f);
    s.session().ProjectFromTab = kTrue;
    controls(s.projection()).txtNumYearToProject->setText("1");  // one period: the fill keeps the base
    s.projection().Process_Specific_Projection();
    EXPECT_DOUBLE_EQ(e.GrowBase, c.base) << c.name;
    EXPECT_DOUBLE_EQ(e.GrowRate, c.rate) << c.name;
    // The reset request is used up by the run, so it does not act on the next one.
    EXPECT_FALSE(is_true(f.ResetWACCGrowth)) << c.name;
  }
  EXPECT_EQ(settings().SpecificProjArr(12, 1), Cell(9.0f)) << "the target's base, stored from its cell";

  // With both flags set, one call makes two openings, the second from within the first
  // confirmation. The base checked in the second is 0.9 x 10 = 9, the last actual WACC with the
  // -10 % change applied.
  f = {};
  f.SensWACCRun = kTrue;
  f.SensitivityRun = kTrue;
  e.ValuationArr(14, state_->company.NumYrs) = Cell(10.0f);
  int openings = 0;
  s.projection_run = [&] {
    ++openings;
    if (openings == 2) {
      EXPECT_DOUBLE_EQ(f.SensWACCBase, 0.9 * s.session().LastActualWACC);
    }
  };
  controls(s.settings()).txtSharePrice[0]->setText("4.56");
  // The result boxes are emptied first, so any text found in them afterwards was written by this
  // run.
  controls(s.sensitivity()).txtWACCInc->clear();
  controls(s.sensitivity()).txtNewSharePrice->clear();
  controls(s.projection()).txtNumYearToProject->setText("3");
  s.projection().Process_Specific_Projection();
  EXPECT_EQ(openings, 2) << "the first confirmation opens the combined pass";
  EXPECT_FALSE(controls(s.sensitivity()).txtWACCInc->text().isEmpty());
  EXPECT_FALSE(controls(s.sensitivity()).txtNewSharePrice->text().isEmpty());
  // The flags that steer the two passes must be down again at the end, or a later run would start
  // as part of this one.
  EXPECT_FALSE(is_true(f.CombinedPass));
  EXPECT_FALSE(is_true(f.WACCChangeSet));
  EXPECT_FALSE(is_true(f.SensWACCRun));
  EXPECT_EQ(s.session().UserAction, 1);
  EXPECT_EQ(controls(s).SSTab1->currentIndex(), 5);

  // A target run confirms itself and ends on the Target tab.
  f = {};
  f.TargetProjRun = 1;
  s.projection().Process_Specific_Projection();
  EXPECT_EQ(controls(s).SSTab1->currentIndex(), 6);
}

TEST_F(ProjectionScreenTest, SharesAndWaccAreSeededAndCarriedIntoNewPeriods) {
  company("AUS", 4);
  frmValHist& s = open_screen();
  EngineState& e = state_->engine;
  const int16_t years = state_->company.NumYrs;
  // The seeds are read from the last actual period before any projection: row 13 is the number of
  // shares and row 14 the WACC.
  const int32_t shares = cell_to_int32(e.ValuationArr(13, years));
  const float wacc = cell_to_single(e.ValuationArr(14, years));
  auto unseen = [&](int n) {
    s.session().ProjectFromTab = kTrue;
    controls(s.projection()).txtNumYearToProject->setText(QString::number(n));
    s.projection().Process_Specific_Projection();
  };
  unseen(3);
  const Table& spa = settings().SpecificProjArr;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(spa(11, k), Cell(shares));
    EXPECT_EQ(spa(12, k), Cell(wacc));
  }
  // Period 3 is given values unlike the actual ones. When the projection grows from 3 to 5
  // periods, 4 and 5 must take 6.5 and 77 from period 3 and not the seeds.
  settings().SpecificProjArr(12, 3) = Cell(6.5f);
  settings().SpecificProjArr(11, 3) = Cell(int32_t{77});
  unseen(5);
  for (int k : {4, 5}) {
    EXPECT_EQ(spa(12, k), Cell(6.5f));
    EXPECT_EQ(spa(11, k), Cell(int32_t{77}));
  }
  // The last actual WACC still comes from the actual period, untouched by the 6.5 carried through
  // the projected ones.
  EXPECT_FLOAT_EQ(s.session().LastActualWACC, wacc);

  // Not 1 to 20: nothing happens.
  unseen(21);
  // The count stays at the 5 of the previous run, so the refused 21 was not stored.
  EXPECT_EQ(settings().numprojyears, 5);
}

TEST_F(ProjectionScreenTest, OneActualPeriodSeedsNoShares) {
  company("AUS", 1);
  frmValHist& s = open_screen();
  state_->engine.ValuationArr(13, 1) = Cell("");
  s.session().ProjectFromTab = kTrue;
  controls(s.projection()).txtNumYearToProject->setText("2");
  s.projection().Process_Specific_Projection();
  // Column 2 is the last of the two projected periods, so the 0 is checked at the end of the
  // seeding and not just in its first column.
  EXPECT_EQ(settings().SpecificProjArr(11, 2), Cell(int32_t{0}));
}

}  // namespace
}  // namespace qv

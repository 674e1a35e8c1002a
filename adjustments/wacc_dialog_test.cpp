/*
 * Drives the WACC dialog through its real grid cells and checks both what they show and what the
 * close writes into the engine tables. A test first calls open, which replaces the company state,
 * then show, which builds the dialog on that state; the remaining helpers work on that dialog and
 * need both. Grid columns count from 0 and table periods from 1, so column 1 of the grid is period
 * 2 here.
 */
#include "wacc_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

using W = frmWACC;

class WACC : public ::testing::Test {
 protected:
  // Period p is given 9 + p per cent, so periods 1, 2 and 3 hold 10, 11 and 12; the refusal test
  // relies on the 11.
  void open(const std::string& country, int16_t periods, int16_t shown) {
    state_ = testing::make_empty_company(country, periods);
    state_->company.FirstDispPeriod = 1;
    state_->company.NumDispPeriods = shown;
    // Every stored WACC in range, so the close passes unless a test spoils one.
    for (int p = 1; p <= periods; ++p) e().WACC_Arr(14, p) = Cell(9.0 + p);
  }
  W& show() {
    dialog_ = std::make_unique<W>(*state_, [this] { ++redisplays_; });
    dialog_->show();
    // The key helper sends to the application's focus widget, which exists only while a window is
    // active.
    dialog_->activateWindow();
    QApplication::processEvents();
    return *dialog_;
  }
  YearColumnGrid& grid() { return dialog_->grid(); }
  std::string text(int row, int col = 0) { return grid().text(row, col).toStdString(); }
  EngineState& e() { return state_->engine; }
  void focus(int row, int col) {
    grid().cell(row, col)->setFocus();
    QApplication::processEvents();
  }
  void key(Qt::Key k, const QString& t = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent ev(QEvent::KeyPress, k, m, t);
    QApplication::sendEvent(QApplication::focusWidget(), &ev);
    QApplication::processEvents();
  }
  void type(const QString& s) {
    // The cast fits digits, the point and capital letters, whose Qt key codes equal their
    // character codes; a small letter would need the code of its capital.
    for (QChar ch : s) key(static_cast<Qt::Key>(ch.unicode()), QString(ch));
  }

  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<W> dialog_;
  int redisplays_ = 0;
};

TEST_F(WACC, WorkedExampleAndTypedWACCStandsAlone) {
  open("AUS", 3, 3);
  e().VBABS_Arr(102, 1) = Cell(400);
  e().VBABS_Arr(118, 1) = Cell(1000);
  e().VBABS_Arr(118, 2) = Cell(0);
  show();
  EXPECT_EQ(text(W::kDbtToCap, 0), "40.00");
  EXPECT_EQ(text(W::kDbtToCap, 1), "");
  const char* inputs[] = {"5", "12", "1.2", "8", "30", "40"};
  const int rows[] = {W::kRFRate, W::kMKRate, W::kRIndex, W::kIntDebt, W::kTaxIntDebt, W::kTgtDebt};
  for (int i = 0; i < 6; ++i) grid().set_text(rows[i], 0, inputs[i]);
  // Equity costs (12 - 5) x 1.2 + 5 = 13.4, debt (1 - 0.30) x 8 = 5.6, and the WACC is 0.6 x 13.4
  // + 0.4 x 5.6 = 10.28.
  grid().press_default();
  EXPECT_EQ(text(W::kCEqty), "13.40");
  EXPECT_EQ(text(W::kCDebt), "5.60");
  EXPECT_EQ(text(W::kWACC), "10.28");
  EXPECT_EQ(text(W::kWACC, 1), "0.00") << "Enter computes every shown column";
  // Enter left 0.00 in the columns without inputs, which the close would refuse, so both are given
  // a WACC in range.
  grid().set_text(W::kWACC, 1, "11");
  grid().set_text(W::kWACC, 2, "12");

  // Shift, Ctrl and copying clear nothing; typing does.
  focus(W::kWACC, 0);
  key(Qt::Key_Shift, {}, Qt::ShiftModifier);
  key(Qt::Key_Control, {}, Qt::ControlModifier);
  key(Qt::Key_C, {}, Qt::ControlModifier);
  EXPECT_EQ(text(W::kCEqty), "13.40");
  grid().cell(W::kWACC, 0)->selectAll();
  type("12");
  for (int r : {W::kRFRate, W::kMKRate, W::kRIndex, W::kCEqty, W::kIntDebt, W::kTaxIntDebt, W::kCDebt, W::kTgtDebt})
    EXPECT_EQ(text(r), "0") << r;
  EXPECT_EQ(text(W::kDbtToCap), "40.00");
  EXPECT_EQ(state_->company.DataChanged, 1);

  ASSERT_TRUE(dialog_->cmdClose_Click());
  EXPECT_EQ(e().WACC_Arr(14, 1), Cell(12.0));
  for (int r : {1, 2, 3, 5, 7, 8, 10, 12}) EXPECT_EQ(e().WACC_Arr(r, 1), Cell(0.0)) << r;
  EXPECT_EQ(e().WACCChanged, kTrue);
  EXPECT_EQ(state_->company.FileChanged, 0);
}

TEST_F(WACC, CloseRefusesAWACCOutOfRangeAtTheLeftmost) {
  for (const char* bad : {"0", "100", "100.5", "-1", "abc"}) {
    open("US", 3, 3);
    show();
    grid().set_text(W::kWACC, 1, bad);
    // A second bad column shows that the focus goes to the leftmost one and that a single message
    // is given, not one per column.
    grid().set_text(W::kWACC, 2, "0");
    prompter_.messages.clear();
    EXPECT_FALSE(dialog_->cmdClose_Click()) << bad;
    ASSERT_EQ(prompter_.messages.size(), 1u) << bad;
    EXPECT_EQ(prompter_.messages[0].text, "The WACC field must be greater than 0 and less than 100. Please re-enter.");
    EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
    EXPECT_EQ(prompter_.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(dialog_->focusWidget(), grid().cell(W::kWACC, 1)) << bad;
    EXPECT_EQ(e().WACC_Arr(14, 2), Cell(11.0)) << "nothing stored";
    EXPECT_EQ(e().WACCChanged, kFalse);
  }
  for (const char* good : {"0.01", "99.99"}) {
    open("US", 3, 3);
    show();
    grid().set_text(W::kWACC, 1, good);
    EXPECT_TRUE(dialog_->cmdClose_Click()) << good;
  }
}

TEST_F(WACC, StoresTheShownPageOnly) {
  open("AUS", 8, 6);
  e().WACC_Arr(14, 7) = Cell(77.0);
  show();
  ASSERT_EQ(grid().n(), 6);
  grid().set_text(W::kWACC, 0, "10.456");
  grid().set_text(W::kWACC, 5, "14.5");
  dialog_->Save_WACC_Array();
  // The table keeps the typed 10.456, while the graph series gets it rounded to two decimals.
  EXPECT_EQ(e().WACC_Arr(14, 1), Cell(10.456));
  EXPECT_FLOAT_EQ(e().GraphSeries.CostOfCapital[1], 10.46f);
  ASSERT_TRUE(dialog_->cmdClose_Click());
  EXPECT_EQ(e().WACC_Arr(14, 7), Cell(77.0));
  // Column 5 is period 6, the last one shown; its 14.5 becomes LastWACC although period 7 holds
  // 77.
  EXPECT_EQ(e().LastWACC, 14.5);
}

TEST_F(WACC, InputLeftWithTheMouseIsComputedBeforeTheClose) {
  open("AUS", 2, 2);
  show();
  grid().set_text(W::kRFRate, 0, "5");
  grid().set_text(W::kMKRate, 0, "12");
  grid().set_text(W::kRIndex, 0, "1.2");
  focus(W::kTgtDebt, 0);
  grid().cell(W::kTgtDebt, 0)->selectAll();
  // The last input arrives as key events, with neither Enter nor a move to another cell after it,
  // so the close itself has to compute the column. Without debt the WACC equals the cost of
  // equity, (12 - 5) x 1.2 + 5 = 13.4.
  type("0");
  ASSERT_TRUE(dialog_->cmdClose_Click());
  EXPECT_FLOAT_EQ(static_cast<float>(cell_leading_number(e().WACC_Arr(5, 1))), 13.4f);
  EXPECT_FLOAT_EQ(static_cast<float>(cell_leading_number(e().WACC_Arr(14, 1))), 13.4f);
}

TEST_F(WACC, CloseRedisplaysOnlyValueReportAnalysisAndValuation) {
  for (int16_t screen = 1; screen <= 15; ++screen) {
    open("AUS", 2, 2);
    state_->company.CurrScreenType = static_cast<ScreenCode>(screen);
    redisplays_ = 0;
    show();
    ASSERT_TRUE(dialog_->cmdClose_Click());
    EXPECT_EQ(redisplays_, screen == 9 || screen == 13 || screen == 15 ? 1 : 0) << screen;
  }
}

}  // namespace
}  // namespace qv

// Refusals the analyst can see, in the main window: an entry the grid
// refuses, a total past the 32-bit range and a command refused because of a
// refused entry each mark the cell and say in the status bar what is
// allowed; no typed figure is dropped without a word.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "main_window.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "refusal.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "statpl_us_screen.h"
#include "us_sales_schedule.h"

namespace qv {
namespace {

constexpr int kTbStatBS = 16;

class RefusalWindow : public ::testing::Test {
 protected:
  // A US company of two periods, sales 5,000 in the first; the statutory
  // P&L shown in the main window.
  frmStatPL_US& open() {
    state_ = testing::make_empty_company("US", 2);
    state_->company.NumDispPeriods = 2;
    state_->engine.StatPLArr(16, 1) = Cell(5000.0);
    window_ = std::make_unique<MainWindow>(*state_);
    window_->show();
    window_->commands().Process_StatPL_Cmd();
    auto* statpl = dynamic_cast<frmStatPL_US*>(window_->screens().active_screen()->widget());
    EXPECT_NE(statpl, nullptr);
    return *statpl;
  }
  // Types `text` into the cell (the text replaced) and presses Down.
  static void type_and_down(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(box, &down);
  }
  std::string status() const { return Status_Text().toStdString(); }

  int argc_ = 1;
  char name_[16] = "refusal_window";
  char* argv_[2] = {name_, nullptr};
  QApplication app_{argc_, argv_};
  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;
};

// Letters, then an amount beyond the 32-bit range, in the P&L's operating
// income: each is refused with the cell marked and the rule in the status
// bar; the balance sheet command, refused for it, says so; a good figure
// takes the mark and the status text away.
TEST_F(RefusalWindow, RefusedAmountsOnThePLAndTheCommandRefusedForThem) {
  frmStatPL_US& pl = open();
  QLineEdit* cell = pl.grid().cell(frmStatPL_US::kOpInc, 0);
  const struct {
    const char* typed;
  } cases[] = {{"abc"}, {"3000000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const int beeps = prompter_.beeps;
    type_and_down(cell, c.typed);
    EXPECT_EQ(status(), kAmountRule);
    EXPECT_TRUE(Is_Marked_Refused(cell));
    EXPECT_EQ(cell->text(), c.typed);  // kept as typed
    EXPECT_TRUE(cell->hasFocus());
    EXPECT_GT(prompter_.beeps, beeps);
    if (std::string(c.typed) == "abc") Save_Screenshot(*window_, "refused_entry_status");

    window_->toolbar_item(kTbStatBS)->trigger();
    EXPECT_EQ(window_->screens().active_form_name(), "frmStatPL_US");
    EXPECT_EQ(status(), kRefusedCellRule);
    EXPECT_TRUE(Is_Marked_Refused(cell));
    EXPECT_EQ(cell->text(), c.typed);
    EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());  // no box
  }

  type_and_down(cell, "1200");
  EXPECT_FALSE(Is_Marked_Refused(cell));
  EXPECT_EQ(status(), "");
  EXPECT_EQ(pl.grid().text(frmStatPL_US::kExpense, 0), "3,800");
}

// In the sales schedule: a line that takes the total past 2,147,483,647 is
// refused with the rule shown; Close then keeps the schedule open with the
// typed figure; letters in a line and Close say why the same way. Corrected,
// Close stores the lines.
TEST_F(RefusalWindow, SalesScheduleKeepsAFigureItCannotTotal) {
  frmStatPL_US& pl = open();
  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* sales = qobject_cast<frmSales_US*>(QApplication::activeModalWidget());
    ASSERT_NE(sales, nullptr);
    YearColumnGrid& g = sales->grid();
    QLineEdit* first = g.cell(frmSales_US::kSale1, 0);
    QLineEdit* second = g.cell(frmSales_US::kSale1 + 1, 0);
    type_and_down(first, "2147483000");
    type_and_down(second, "1000");
    EXPECT_EQ(status(), kTotalRule);
    EXPECT_TRUE(Is_Marked_Refused(second));
    EXPECT_EQ(second->text(), "1000");

    sales->close_button()->click();
    EXPECT_TRUE(sales->isVisible());
    EXPECT_EQ(status(), kTotalRule);
    EXPECT_TRUE(Is_Marked_Refused(second));
    EXPECT_EQ(second->text(), "1000");  // not dropped

    second->setFocus();
    second->setText("12x");
    sales->close_button()->click();
    EXPECT_TRUE(sales->isVisible());
    EXPECT_EQ(status(), kRefusedCellRule);
    EXPECT_TRUE(Is_Marked_Refused(second));
    EXPECT_TRUE(second->hasFocus());
    Save_Screenshot(*sales, "refused_schedule_close");

    type_and_down(second, "100");
    EXPECT_FALSE(Is_Marked_Refused(second));
    sales->close_button()->click();
    EXPECT_FALSE(sales->isVisible());
    checked = true;
    if (sales->isVisible()) sales->done(0);
  });
  pl.cmdBttn(0)->click();
  EXPECT_TRUE(checked);
  EXPECT_EQ(cell_leading_number(state_->engine.StatPLArr(16, 1)), 2147483100.0);
  EXPECT_EQ(pl.grid().text(frmStatPL_US::kSale, 0), "2,147,483,100");
  EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());
}

}  // namespace
}  // namespace qv

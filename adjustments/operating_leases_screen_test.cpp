/*
 * Drives the lease screen through its real widgets against an empty three-period company, once in
 * each layout. Texts are typed into a column, a key press, the default button or a direct call
 * computes it, and the tests then read both the cells and AdjArr. Computing writes only the
 * present values; commit() stores the typed rows, the charge and the switches, so the tests look
 * at the state before and after it.
 */
#include "operating_leases_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "lease_present_value_view.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using R = OperatingLeasesScreen;

// The parameter is the country code, and it selects the AdjArr row numbers below. Each test must
// call show() before it uses grid(), text() or enter(), because SetUp leaves screen_ null.
class Leases : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    state_ = testing::make_empty_company(GetParam(), 3);
    state_->company.FirstDispPeriod = 1;
    state_->company.NumDispPeriods = 3;
  }
  bool aus() const { return GetParam() == "AUS"; }
  // AdjArr rows: the first present value, the total present value, the
  // first payment, the rate and the charge.
  int pv_row() const { return aus() ? 36 : 41; }
  // The total does not directly follow the four bands: in the AUS layout they take rows 36 to 39
  // and the total row 42, in the US layout 41 to 44 and 46.
  int tpv_row() const { return aus() ? 42 : 46; }
  int pay_row() const { return aus() ? 22 : 27; }
  int rate_row() const { return aus() ? 29 : 34; }
  int charge_row() const { return aus() ? 46 : 50; }
  OperatingLeasesScreen& show() {
    screen_ = std::make_unique<OperatingLeasesScreen>(*state_, testing::recalculate_tables);
    screen_->show();
    // key() sends to the application's focus widget, so the window has to be active and its
    // pending events handled before a test sets the focus.
    screen_->activateWindow();
    QApplication::processEvents();
    return *screen_;
  }
  YearColumnGrid& grid() { return screen_->grid(); }
  std::string text(int row, int col = 0) { return grid().text(row, col).toStdString(); }
  void enter(int col, const char* p1, const char* p2, const char* p3, const char* p4, const char* rate) {
    const char* values[] = {p1, p2, p3, p4};
    for (int i = 0; i < 4; ++i) grid().set_text(R::kPay1 + i, col, values[i]);
    grid().set_text(R::kDiscount, col, rate);
  }
  // Needs a focused cell: the event goes straight to QApplication::focusWidget(), which is null
  // when nothing has the focus.
  void key(Qt::Key k) {
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &ev);
    QApplication::processEvents();
  }
  Cell& adj(int row, int p = 1) { return state_->engine.AdjArr(row, p); }

  // Members are destroyed in reverse order, so the screen goes before the state it works on.
  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<OperatingLeasesScreen> screen_;
};

// At 10% the factors are 1.1 to the power -0.5, -1.5, -3.5 and -7.5, the middle of each band in
// years. The third band gives 3,000 x 0.7164 = 2,149; the four sum to 953 + 867 + 2,149 + 2,446 =
// 6,415, and a full year's charge is 10% of that, 641.5.
TEST_P(Leases, WorkedExampleAtTheArrowKeyBeforeAnyCommit) {
  show();
  enter(0, "1,000", "1,000", "3,000", "5,000", "10");
  grid().cell(R::kPay1, 0)->setFocus();
  QApplication::processEvents();
  key(Qt::Key_Down);
  EXPECT_EQ(text(R::kTot), "10,000");
  EXPECT_EQ(text(R::kCal1), "0.9535");
  EXPECT_EQ(text(R::kCal1to2), "0.8668");
  EXPECT_EQ(text(R::kCal2to5), "0.7164");
  EXPECT_EQ(text(R::kCal5), "0.4893");
  EXPECT_EQ(text(R::kTPV), "6415");
  EXPECT_EQ(text(R::kLease), "6415");
  EXPECT_EQ(text(R::kIntRate), "10.00");
  EXPECT_EQ(text(R::kIntChrge), "641.5");
  const int pv[] = {953, 867, 2149, 2446};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(adj(pv_row() + i), Cell(pv[i])) << i;
  EXPECT_EQ(adj(tpv_row()), Cell(6415));
  // The present values are already in AdjArr, yet computing alone does not mark the file as
  // changed; commit() below does.
  EXPECT_EQ(state_->company.FileChanged, 0);

  // The view shows the latest computation; its Close gives the focus to TPV(0).
  QTimer::singleShot(0, [] {
    auto* view = qobject_cast<frmPVOpLease*>(QApplication::activeModalWidget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle().toStdString(), "PRESENT VALUE OF OPERATING LEASES");
    const char* shown[] = {"953", "867", "2,149", "2,446", "6,415"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(view->grid().text(frmPVOpLease::kPV1 + r, 0).toStdString(), shown[r]);
    view->close_button()->click();
  });
  // The click blocks while the view is open, so the timer had to be queued first: its lambda runs
  // inside the view's own event loop and closes it.
  screen_->cmdY1PV()->click();
  EXPECT_EQ(screen_->focusWidget(), grid().cell(R::kTPV, 0));

  screen_->commit(*state_);
  // Typed rows are stored as text without the thousands separator, whereas the present values
  // above are numbers.
  EXPECT_EQ(adj(pay_row()), Cell(std::string("1000")));
  EXPECT_EQ(adj(rate_row()), Cell(std::string("10.00")));
  EXPECT_EQ(adj(charge_row()), Cell(std::string("641.5")));
  EXPECT_EQ(state_->company.FileChanged, 1);
}

// The charge scales with the months: 641.5 x 6 / 12 = 320.75, shown as 320.8. At rates of 0 and
// below the total and the charge are "0", although above -100 the factors are still shown, such as
// 1.4142 at -50.
TEST_P(Leases, RatesMonthsAndUndefinedFactors) {
  struct Case {
    const char* rate;
    int months;
    const char* factor1;
    const char* tpv;
    const char* charge;
  } cases[] = {
      {"10", 6, "0.9535", "6415", "320.8"}, {"10", 0, "0.9535", "6415", "0.0"}, {"0", 12, "1.0000", "0", "0"},
      {"-50", 12, "1.4142", "0", "0"},      {"-100", 12, "0.0000", "0", "0"},    {"-150", 12, "0.0000", "0", "0"},
  };
  show();
  for (const Case& c : cases) {
    // Row 2 holds the number of months; the screen is not redisplayed, so the computation has to
    // read it from the table.
    writable(state_->engine.StatPLArr)(2, 1) = Cell(static_cast<int16_t>(c.months));
    enter(0, "1000", "1000", "3000", "5000", c.rate);
    ASSERT_TRUE(screen_->Calc_OpLease_Details(0)) << c.rate;
    EXPECT_EQ(text(R::kCal1), c.factor1) << c.rate;
    EXPECT_EQ(text(R::kTPV), c.tpv) << c.rate;
    EXPECT_EQ(text(R::kIntChrge), c.charge) << c.rate;
    for (int r = R::kCal1; r <= R::kCal5; ++r) EXPECT_EQ(text(r).find("nan"), std::string::npos);
  }
  // The rate cell refuses -100 at the arrow key, like text that is no number.
  grid().set_text(R::kDiscount, 1, "-100");
  grid().cell(R::kDiscount, 1)->setFocus();
  QApplication::processEvents();
  key(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), grid().cell(R::kDiscount, 1));
}

// The bands add up to 4,000,000,000, above the 32-bit limit of 2,147,483,647. The whole first
// period of AdjArr is compared, so a partial write would show.
TEST_P(Leases, OverflowingTotalChangesNothing) {
  show();
  enter(0, "2,000,000,000", "2,000,000,000", "0", "0", "10");
  const Table before = state_->engine.AdjArr;
  EXPECT_FALSE(screen_->Calc_OpLease_Details(0));
  EXPECT_EQ(text(R::kTot), "0");
  for (int r = 1; r <= before.rows(); ++r) EXPECT_EQ(adj(r), before(r, 1)) << r;
}

// The two switches start out different, which shows that storing an unticked box clears Int_Chrge
// as well. Both are set before show() because the screen is built from them.
TEST_P(Leases, SwitchBoxAndConsolidatedCompany) {
  state_->engine.Switches.Tot_PV_L = 0;
  state_->engine.Switches.Int_Chrge = 1;
  state_->engine.GraphSeries.ConSol = kTrue;
  show();
  EXPECT_FALSE(screen_->chkTPV()->isChecked());
  for (int r : {R::kPay1, R::kPay1to2, R::kPay2to5, R::kPay5, R::kDiscount})
    EXPECT_TRUE(grid().cell(r, 0)->isReadOnly());
  // Enter still recomputes every shown column from the texts.
  grid().set_text(R::kPay1, 2, "1000");
  // set_text works on read-only cells too; 1,000 in the first band at 10% gives 953.
  grid().set_text(R::kDiscount, 2, "10");
  grid().press_default();
  EXPECT_EQ(text(R::kTPV, 2), "953");
  screen_->commit(*state_);
  EXPECT_EQ(state_->engine.Switches.Int_Chrge, 0);
  EXPECT_EQ(state_->engine.Switches.Tot_PV_L, 0);
  // Reset so that the 1 expected below can come only from the click.
  state_->company.DataChanged = 0;
  screen_->chkTPV()->click();
  EXPECT_EQ(state_->company.DataChanged, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Leases, ::testing::Values("AUS", "US"));

}  // namespace
}  // namespace qv

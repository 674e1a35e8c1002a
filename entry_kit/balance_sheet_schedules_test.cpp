/*
 * Runs the balance-sheet schedules over an empty company and checks the table, the switches and
 * the change marks they leave. Each test opens a state, puts stored figures into BSArr, makes a
 * schedule, types into its grid and closes it. Grid columns count from 0 and table periods from 1,
 * so column 0 shows the first displayed period. The stock and paired asset schedules store only
 * when DataChanged is set, whereas the other non-current assets and provisions schedules store at
 * every close. The section totals checked afterwards show that the new figures were carried on
 * from the schedule's own lines.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "allocation_choice_dialog.h"
#include "aus_rows.h"
#include "balance_sheet_parents.h"
#include "focus_chain_test_support.h"
#include "number_format.h"
#include "other_nca_schedule.h"
#include "paired_asset_schedule.h"
#include "provisions_schedule.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statement_section_model.h"
#include "statement_table_test_support.h"
#include "stock_schedule.h"
#include "us_rows.h"

namespace qv {
namespace {

// A liabilities section as the provisions schedules see it: its enabled
// state with the number of times it changed.
template <class Parent>
class FakeSection : public Parent {
 public:
  // Counts calls, even one that repeats the present state, so a needless second enabling would
  // show up in the count.
  void set_section_enabled(bool on) override {
    enabled = on;
    ++switches;
  }
  bool enabled = true;
  int switches = 0;
};

// The state belongs to the fixture and the dialogs are locals of the tests, so a dialog is gone
// before the state it refers to.
class BSSchedule : public ::testing::Test {
 protected:
  void open(const std::string& country, int16_t periods = 3, int16_t first = 1) {
    // Replaces the whole state, so a test that opens twice must let go of its earlier dialog
    // first.
    state_ = testing::make_empty_company(country, periods);
    CompanyState& c = state_->company;
    c.FirstDispPeriod = first;
    // Shows the periods from `first` to the last, at most six: 3 periods from the 2nd give two
    // columns, for periods 2 and 3.
    c.NumDispPeriods = static_cast<int16_t>(periods - first + 1 < 6 ? periods - first + 1 : 6);
    for (int p = 1; p <= periods; ++p)
      writable(state_->engine.StatPLArr)(1, p) = Cell("Jun - " + std::to_string(2000 + p));
  }
  Cell& bs(int r, int p) { return writable(state_->engine.BSArr)(r, p); }
  double num(int r, int p) { return cell_leading_number(bs(r, p)); }
  // Fills the cells through set_text, which does not set DataChanged; a schedule that stores only
  // after an edit needs a key press or the mark set by hand as well.
  static void type(YearColumnGrid& g, int col, std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [row, text] : cells) g.set_text(row, col, text);
  }
  // A key pressed in a cell, as the analyst does.
  static void key(QWidget* cell, Qt::Key k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(cell, &e);
  }

  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
};

// The stock section of the company's layout: the typed figures and the
// worked-out total and net go to the table, the current assets' total counts
// the new net stock, and nothing is written into the section shown under it.
TEST_F(BSSchedule, StockRowsLabelAndParentByCountry) {
  struct Case {
    const char* country;
    int rows[7];      // RawMatrl .. NetStock
    int untouched[2];  // inside the range, never shown nor written
    const char* label;
    int cash, tca;
  };
  const Case cases[] = {
      {"AUS", {14, 15, 16, 17, 19, 20, 22}, {18, 21}, "Prov. for Obsolescence", aus::bs::Cash, aus::bs::TCA},
      {"US", {16, 17, 18, 19, 21, 22, 24}, {20, 23}, "Allow. for Obsolete Stock", us::bs::Cash, us::bs::TCA},
      {"UK", {16, 17, 18, 19, 21, 22, 24}, {20, 23}, "Allow. for Obsolete Stock", us::bs::Cash, us::bs::TCA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    open(c.country);
    for (int i = 0; i < 7; ++i) bs(c.rows[i], 2) = Cell(10.0 * (i + 1));
    bs(c.untouched[0], 2) = Cell(777.0);
    bs(c.untouched[1], 2) = Cell(888.0);
    bs(c.cash, 1) = Cell(4000.0);
    // The switches may hold -1 for true; the close is expected to write it back as 1.
    state_->engine.Switches.ProvObs = -1;

    frmStock d(*state_);
    EXPECT_EQ(d.windowTitle(), "STOCK");
    EXPECT_EQ(d.grid().label(frmStock::kProvObs)->text(), c.label);
    // Column 1 is the second period, whose heading open() made from 2000 + 2.
    EXPECT_EQ(d.grid().text(frmStock::kYear, 1), "Jun - 2002");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d.grid().amount(i + 1, 1), 10 * (i + 1));
    EXPECT_TRUE(d.chkProvObs()->isChecked());

    type(d.grid(), 0, {{frmStock::kRawMatrl, "500"}, {frmStock::kWIP, "300"}, {frmStock::kFinGoods, "200"},
                       {frmStock::kOthStock, "300"}, {frmStock::kProvObs, "100"}});
    // The event carries no text, so the cell keeps its 500 and just the change is marked.
    key(d.grid().cell(frmStock::kRawMatrl, 0), Qt::Key_1);  // marks DataChanged
    EXPECT_EQ(state_->company.DataChanged, 1);
    ASSERT_TRUE(d.cmdClose_Click());
    // 500 + 300 + 200 + 300 is 1300, and less the allowance of 100 the net is 1200; with the 4000
    // of cash the current assets come to 5200.
    const double stored[] = {500, 300, 200, 300, 1300, 100, 1200};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(num(c.rows[i], 1), stored[i]) << c.rows[i];
    EXPECT_EQ(num(c.tca, 1), 5200);
    EXPECT_EQ(num(c.untouched[0], 2), 777);
    EXPECT_EQ(num(c.untouched[1], 2), 888);
    // A stored edit moves from the dialog's mark to the file's: DataChanged is cleared and
    // FileChanged set.
    EXPECT_EQ(state_->company.DataChanged, 0);
    EXPECT_EQ(state_->company.FileChanged, 1);
    EXPECT_EQ(state_->engine.Switches.ProvObs, 1);
  }
}

// The net may fall below zero and is not cut off there: 500 - 800 is -300, and 4000 - 300 gives
// current assets of 3700 in place of the stored 5000.
TEST_F(BSSchedule, StockAllowanceAboveStockLowersTheCurrentAssetsTotal) {
  open("AUS", 1);
  bs(aus::bs::NetStock, 1) = Cell(1000.0);
  bs(aus::bs::Cash, 1) = Cell(4000.0);
  bs(aus::bs::TCA, 1) = Cell(5000.0);
  // Stands in for the analyst's key press, without which the close would store nothing.
  state_->company.DataChanged = 1;
  frmStock d(*state_);
  type(d.grid(), 0, {{frmStock::kRawMatrl, "500"}, {frmStock::kProvObs, "800"}});
  ASSERT_TRUE(d.cmdClose_Click());
  EXPECT_EQ(d.grid().text(frmStock::kNetStock, 0), "-300");
  EXPECT_EQ(num(aus::bs::NetStock, 1), -300);
  EXPECT_EQ(num(aus::bs::TCA, 1), 3700);
}

// A close hands the document only what was typed: a stored line nobody
// typed keeps its cell as loaded, fraction and all.
TEST_F(BSSchedule, StockCloseWritesOnlyTheTypedFiguresAndWhatTheyWorkOut) {
  open("US", 1);
  bs(us::bs::RM, 1) = Cell(10.4);
  bs(us::bs::WIP, 1) = Cell(int32_t{5});
  bs(us::bs::Tot_Stock, 1) = Cell(15.0);
  bs(us::bs::NetStock, 1) = Cell(15.0);
  // A copy taken before the dialog exists, to show that an allowance nobody typed keeps its cell
  // exactly.
  const Cell obsolete = bs(us::bs::ProvObs, 1);
  state_->company.DataChanged = 1;
  frmStock d(*state_);
  EXPECT_EQ(d.model().rowCount(), 7);
  type(d.grid(), 0, {{frmStock::kFinGoods, "7"}});
  ASSERT_TRUE(d.cmdClose_Click());
  // Compared as a cell and not as a number on the page, since a rewrite with the rounded 10 must
  // fail here.
  EXPECT_EQ(bs(us::bs::RM, 1), Cell(10.4));
  EXPECT_EQ(bs(us::bs::WIP, 1), Cell(int32_t{5}));
  EXPECT_EQ(num(us::bs::FG, 1), 7);
  // 10.4 + 5 + 7 is 22.4, which the total holds as the whole number 22.
  EXPECT_EQ(num(us::bs::Tot_Stock, 1), 22);
  EXPECT_EQ(num(us::bs::NetStock, 1), 22);
  EXPECT_EQ(num(us::bs::TCA, 1), 22);
  EXPECT_EQ(bs(us::bs::ProvObs, 1), obsolete);
}

// After the cells, Tab reaches Close and then the box.
TEST_F(BSSchedule, StockTabsToCloseBeforeTheBox) {
  open("AUS", 2);
  frmStock d(*state_);
  EXPECT_EQ(testing::controls_after_cells(d, d.grid()), (std::vector<std::string>{"cmdClose", "chkProvObs"}));
}

// With DataChanged at 0 the close succeeds but drops the 99 in the grid and the ticked box, so the
// stored 5 and 9 and the switch remain.
TEST_F(BSSchedule, GuardedSchedulesWithoutEditsStoreNothing) {
  open("AUS", 2);
  bs(20, 1) = Cell(5.0);
  bs(31, 1) = Cell(9.0);
  state_->engine.Switches.ProvObs = 0;
  {
    frmStock d(*state_);
    d.grid().set_text(frmStock::kProvObs, 0, "99");
    d.chkProvObs()->setChecked(true);  // not by the analyst: marks nothing
    ASSERT_TRUE(d.cmdClose_Click());
  }
  // Must come before the dialog is made, because frmIntang takes its kind from FormName in its
  // constructor.
  state_->company.FormName = 1;
  {
    frmIntang d(*state_);
    d.grid().set_text(frmIntang::kProvAmort, 0, "99");
    ASSERT_TRUE(d.cmdClose_Click());
  }
  EXPECT_EQ(num(20, 1), 5);
  EXPECT_EQ(num(31, 1), 9);
  EXPECT_EQ(state_->engine.Switches.ProvObs, 0);
  EXPECT_EQ(state_->company.FileChanged, 0);
}

TEST_F(BSSchedule, PairedAssetKinds) {
  struct Case {
    int16_t kind;
    const char* caption;
    const char* labels[3];
    // A pointer to member lets one loop set and read a different switch for each kind.
    int16_t AdjustmentSwitches::* sw;
    // Gross, provision and net. The Australian layout leaves a row between provision and net, the
    // US layout has the three together.
    int aus[3];
    int us[3];
  };
  // The section total that counts the net: non-current assets (Australian),
  // other assets (US).
  const int totals[] = {aus::bs::TNCA, us::bs::TOA};
  using S = AdjustmentSwitches;
  const Case cases[] = {
      {1, "INTANGIBLES/GOODWILL", {"Tot. Intang/Goodwill", "less Prov. for Amort.", "Net Intang./Goodwill"},
       &S::Prov_Amort, {30, 31, 33}, {34, 35, 36}},
      {2, "DEFERRED EXPENDITURE & CHARGES", {"Def'd Expd. & Chrges", "less Accum. Amort.", "Net Def'd. Exp. & Chrges"},
       &S::AccumAmort_DE, {36, 37, 39}, {38, 39, 40}},
      {3, "PATENTS & TRADE MARKS", {"Patents and Trd. Marks", "less Accum. Amort.", "Net Patents and Trd Marks"},
       &S::AccumAmort_P, {42, 43, 45}, {42, 43, 44}},
      {4, "RECEIVABLES", {"Receivables", "less Prov. for D.Debt", "Net Receivables"}, &S::ProvDDebt_R,
       {48, 49, 51}, {46, 47, 48}},
      {5, "INVESTMENTS", {"Investments", "less Prov. for Diminution", "Net Investments"}, &S::Prov_Dim,
       {54, 55, 57}, {50, 51, 52}},
  };
  for (const Case& c : cases) {
    // Both layouts must give the same captions and results; just the table rows and the counting
    // total differ.
    for (const char* country : {"AUS", "US"}) {
      SCOPED_TRACE(std::string(country) + " kind " + std::to_string(c.kind));
      const bool aus = std::string(country) == "AUS";
      const int* rows = aus ? c.aus : c.us;
      open(country, 2);
      state_->company.FormName = c.kind;
      state_->engine.Switches.*c.sw = -1;
      // A stored net that is not gross - provision, and the rows between the
      // Australian pairs, which the dialog leaves alone.
      bs(rows[0], 1) = Cell(1000.0);
      bs(rows[1], 1) = Cell(100.0);
      bs(rows[2], 1) = Cell(850.0);
      // Each row between the pairs holds its own number, so a write to any of them is noticed.
      if (aus)
        for (int r : {32, 38, 44, 50, 56}) bs(r, 1) = Cell(static_cast<double>(r));
      const int total = totals[aus ? 0 : 1];

      frmIntang d(*state_);
      EXPECT_EQ(d.windowTitle(), c.caption);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(d.grid().label(i + 1)->text(), c.labels[i]);
      EXPECT_EQ(d.grid().text(frmIntang::kNetIntang, 0), "850");  // shown as stored
      EXPECT_TRUE(d.chkProvAmort()->isChecked());
      // Period 2 has no gross figure, so its net becomes 0 - 700 = -700.
      d.grid().set_text(frmIntang::kProvAmort, 1, "700");  // above the gross of 0
      // Two clicks bring the box back to checked, so the switch ends as 1 and not 0.
      d.chkProvAmort()->click();
      d.chkProvAmort()->click();  // by the analyst: marks DataChanged
      ASSERT_TRUE(d.cmdClose_Click());

      // 1000 - 100 replaces the stored 850, although nobody typed into this column.
      EXPECT_EQ(num(rows[2], 1), 900);  // recomputed before storing
      EXPECT_EQ(num(rows[1], 2), 700);
      EXPECT_EQ(num(rows[2], 2), -700);
      // The total is the net alone: the figures in the rows between the Australian pairs are not
      // counted in it.
      EXPECT_EQ(num(total, 1), 900);
      EXPECT_EQ(num(total, 2), -700);
      EXPECT_EQ(state_->engine.Switches.*c.sw, 1);
      if (aus) {
        for (int r : {32, 38, 44, 50, 56}) EXPECT_EQ(num(r, 1), r);
      }
      EXPECT_EQ(state_->company.DataChanged, 0);
      EXPECT_EQ(state_->company.FileChanged, 1);
    }
  }
}

// A kind outside 1 to 5 is refused while the dialog is being made. For a good kind, the default
// action works out the net from the cells, with an empty provision counting as 0, and marks the
// change.
TEST_F(BSSchedule, PairedAssetRecomputeMarksAndBadKindIsRefused) {
  open("AUS", 1);
  state_->company.FormName = 6;
  EXPECT_THROW(frmIntang{*state_}, QvError);
  state_->company.FormName = 1;
  frmIntang d(*state_);
  d.grid().set_text(frmIntang::kTotIntang, 0, "1,000");
  d.grid().press_default();
  EXPECT_EQ(d.grid().text(frmIntang::kNetIntang, 0), "1,000");
  EXPECT_EQ(state_->company.DataChanged, 1);
}

// Every close hands the document the typed lines; it works out the total of
// each shown period (a stale one corrected without edits) and the
// non-current assets that count it; the section under it is not written.
TEST_F(BSSchedule, OtherNcaAddsAllFourLinesAndWorksOutTheSectionTotal) {
  // Columns 0 and 1 show periods 2 and 3; period 1 is stored but has no column.
  open("AUS", 3, 2);
  for (int p = 1; p <= 3; ++p)
    for (int r : {62, 63, 64, 65, 67}) bs(r, p) = Cell(1.0);
  bs(64, 3) = Cell(30.0);
  bs(67, 3) = Cell(999.0);  // stale total
  bs(aus::bs::Inv_Eqty, 2) = Cell(100.0);
  state_->engine.Switches.UnearnInc_NCA = -1;

  frmOthNCA d(*state_);
  EXPECT_EQ(d.windowTitle(), "Other Non Current Assets");
  EXPECT_TRUE(d.chkUnInc()->isChecked());
  EXPECT_EQ(d.model().rowCount(), 5);
  type(d.grid(), 0, {{frmOthNCA::kInvent, "100"}, {frmOthNCA::kPrepay, "20"}, {frmOthNCA::kOthNCA, "30"},
                     {frmOthNCA::kUnearnInc, "50"}});
  ASSERT_TRUE(d.cmdClose_Click());
  // Unearned income is added like the other lines: 100 + 20 + 30 + 50 is 200, and the 100 of
  // Inv_Eqty brings the section total to 300.
  EXPECT_EQ(num(67, 2), 200);
  EXPECT_EQ(num(65, 2), 50);
  // 1 + 1 + 30 + 1 replaces the stale 999. Period 1 keeps its 1 although its lines add up to 4,
  // because only shown periods are worked out.
  EXPECT_EQ(num(67, 3), 33);  // corrected without edits
  EXPECT_EQ(num(67, 1), 1);   // off the page
  EXPECT_EQ(num(aus::bs::TNCA, 2), 300);
  EXPECT_EQ(num(aus::bs::TNCA, 3), 33);
  // Unlike the stock schedule, this close leaves DataChanged set and does not touch FileChanged.
  EXPECT_EQ(state_->company.DataChanged, 1);
  EXPECT_EQ(state_->company.FileChanged, 0);
  EXPECT_EQ(state_->engine.Switches.UnearnInc_NCA, 1);
}

// The two provisions schedules, run through the same cases.
struct ProvisionsCase {
  const char* title;
  int rows[6];  // the five lines and the total
  int16_t AdjustmentSwitches::* boxes[2];
  int section_total;  // the liabilities' total, which counts the provisions
};

// `Parent` is the liabilities interface that the schedule's constructor asks for. The state must
// be freshly opened with two periods, since the section totals are expected to hold nothing but
// the provisions.
template <class Schedule, class Parent>
void check_provisions(AppState& state, const ProvisionsCase& c, bool locked) {
  Table& bs = writable(state.engine.BSArr);
  // The lines hold 10 to 50, which add up to 150.
  for (int i = 0; i < 5; ++i) bs(c.rows[i], 1) = Cell(10.0 * (i + 1));
  bs(c.rows[5], 1) = Cell(140.0);  // 10 less than its lines
  for (auto sw : c.boxes) state.engine.Switches.*sw = -1;
  state.company.AdjLocked = locked ? 1 : 0;
  FakeSection<Parent> parent;
  {
    // The inner block ends the dialog's life before the calls are counted, so that its destructor
    // is included.
    Schedule d(state, parent);
    EXPECT_EQ(d.windowTitle(), c.title);
    EXPECT_FALSE(parent.enabled);
    EXPECT_EQ(d.box(0)->isEnabled(), !locked);
    EXPECT_EQ(d.box(1)->isEnabled(), !locked);
    EXPECT_EQ(d.allocation_button()->isEnabled(), !locked);
    EXPECT_EQ(d.allocation_button()->text(), "...");
    EXPECT_TRUE(d.box(0)->isChecked());
    // Column 1 is period 2, which has no other provisions, so its total is 25 as well.
    d.grid().set_text(1, 1, "25");
    d.grid().press_default();
    EXPECT_EQ(d.grid().amount(6, 1), 25);
    EXPECT_EQ(state.company.DataChanged, 0);  // its own recompute marks nothing
    ASSERT_TRUE(d.cmdClose_Click());
    EXPECT_TRUE(parent.enabled);
  }
  // One call to disable and one to enable: the close has already enabled the section, and the
  // destructor must not do it again.
  EXPECT_EQ(parent.switches, 2);
  EXPECT_EQ(cell_leading_number(bs(c.rows[5], 1)), 150);
  EXPECT_EQ(cell_leading_number(bs(c.rows[0], 2)), 25);
  EXPECT_EQ(cell_leading_number(bs(c.rows[5], 2)), 25);
  EXPECT_EQ(cell_leading_number(bs(c.section_total, 1)), 150);
  EXPECT_EQ(cell_leading_number(bs(c.section_total, 2)), 25);
  // The figures were stored although DataChanged was 0 throughout, and the close leaves both marks
  // alone.
  EXPECT_EQ(state.company.DataChanged, 0);
  EXPECT_EQ(state.company.FileChanged, 0);
  // Holds for locked boxes too: the lock stops the analyst from changing them, not the close from
  // writing them back.
  for (auto sw : c.boxes) EXPECT_EQ(state.engine.Switches.*sw, 1);
}

TEST_F(BSSchedule, ProvisionsSchedulesStoreAndWorkOutTheSectionTotal) {
  using S = AdjustmentSwitches;
  const ProvisionsCase current{"CURRENT LIABILITIES - Provisions", {100, 101, 102, 103, 104, 106},
                               {&S::Prov_Oth_CL, &S::Prov_Empl_CL}, aus::bs::TCL};
  const ProvisionsCase non_current{"NCL - Provisions", {125, 126, 127, 128, 129, 131},
                                   {&S::Prov_Empl_NCL, &S::Prov_Oth_NCL}, aus::bs::TNCL};
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    // A new state for each schedule keeps the figures of one check out of the other's totals.
    open("AUS", 2);
    check_provisions<frmOthFund, CurrentLiabilitiesParent>(*state_, current, locked);
    open("AUS", 2);
    check_provisions<frmProvision, NonCurrentLiabilitiesParent>(*state_, non_current, locked);
  }
}

// The section is disabled before the figures are read, so a failure while loading has to undo
// that. Two calls, ending in enabled, prove that it was disabled and then released.
TEST_F(BSSchedule, ProvisionsSectionEnabledAgainWhenTheScheduleFailsToOpen) {
  open("AUS", 2);
  FakeSection<CurrentLiabilitiesParent> parent;
  bs(aus::bs::Prov_Div_CL, 2) = Cell::null();  // a null figure in the second column: error 94
  EXPECT_THROW(frmOthFund(*state_, parent), QvError);
  EXPECT_TRUE(parent.enabled);
  EXPECT_EQ(parent.switches, 2);
}

TEST_F(BSSchedule, ProvisionsButtonsOpenTheTaxAllocation) {
  open("AUS", 1);
  FakeSection<CurrentLiabilitiesParent> cl;
  FakeSection<NonCurrentLiabilitiesParent> ncl;
  frmOthFund a(*state_, cl);
  frmProvision b(*state_, ncl);
  EXPECT_EQ(a.cmdProvIncTax()->toolTip(), "Click to specify allocation in Value Balance Sheet");
  // The casts give the list one element type, so both schedules go through the same steps by way
  // of their common base.
  for (ProvisionsSchedule* s : {static_cast<ProvisionsSchedule*>(&a), static_cast<ProvisionsSchedule*>(&b)}) {
    // A leftover treasury type: the button must set AllocType to 0 before the dialog is made, or
    // the treasury title would appear.
    state_->company.AllocType = 3;
    state_->engine.Switches.ProvIncTax_OthFund = 0;
    QString shown;
    // Takes the place of showing the dialog modally, so the test can choose and close without
    // waiting for a user.
    s->set_allocation_shower([&](IncTaxStatus& d) {
      shown = d.windowTitle();
      // The switch at 0 selects the second option for type 0, so choosing the first must turn it
      // into 1.
      d.chkOthFund()->click();
      d.cmdClose_Click();
    });
    s->allocation_button()->click();
    EXPECT_EQ(shown, "Tax Allocation");
    EXPECT_EQ(state_->company.AllocType, 0);
    EXPECT_EQ(state_->engine.Switches.ProvIncTax_OthFund, 1);
  }
}

}  // namespace
}  // namespace qv

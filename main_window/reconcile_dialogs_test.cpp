/*
 * Checks the two reconciliation postings, the dialogs that offer them and the info box on company
 * tables filled by each test. The posting tests seed cells by row number, call the Continue
 * function directly and compare the results with worked figures. Fake screens and links record
 * what would be displayed, so both the text and the order of the calls can be checked.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "info_dialog.h"
#include "number_format.h"
#include "period_differences.h"
#include "rec_asset_dialog.h"
#include "reconcile_dialog.h"
#include "statement_table_test_support.h"
#include "window_test_support.h"

namespace qv {
namespace {

using testing::FakeScreen;
using testing::WindowTest;

class ReconcileDialogsTest : public WindowTest {
 protected:
  int32_t bs(int row, int p) const { return cell_to_int32(state_.engine.BSArr(row, p)); }
  int32_t pl(int row, int p) const { return cell_to_int32(state_.engine.StatPLArr(row, p)); }
  // Writes several rows of one period; a test calls it once for each period it needs.
  void set_bs(std::initializer_list<std::pair<int, int32_t>> cells, int p) {
    for (auto [row, v] : cells) writable(state_.engine.BSArr)(row, p) = Cell(v);
  }
};

// Posting the balance difference of 250 to bank overdraft, both layouts, on
// one period of the shown page and one past it.
TEST_F(ReconcileDialogsTest, RecAssetContinuePostsToBankOverdraft) {
  // `before` is seeded into a period, `after` lists the rows checked once posted, and `shown`
  // lists the items expected on screen. `overdraft` names the row that takes the difference.
  struct Layout {
    const char* country;
    std::initializer_list<std::pair<int, int32_t>> before;
    int overdraft;
    std::vector<std::pair<int, int32_t>> after;
    std::vector<int16_t> shown;
  };
  // In the AUS case the 250 in row 157 raises row 91 from 700 to 950, row 112 from 3000 to 3250
  // and row 138 from 5000 to 5250. Row 140 becomes 10000 - 5250 = 4750, which equals row 155, so
  // the difference is 0. In the US case row 167 becomes 5250 + 4750 = 10000 and equals row 79.
  const Layout layouts[] = {
      {"AUS",
       {{84, 10000}, {136, 2000}, {112, 3000}, {138, 5000}, {140, 5000}, {155, 4750}, {157, 250}, {91, 700}},
       91,
       {{91, 950}, {112, 3250}, {138, 5250}, {140, 4750}, {157, 0}},
       {84, 140, 112, 138, 157}},
      {"US",
       {{79, 10000}, {145, 2000}, {114, 3000}, {147, 5000}, {165, 4750}, {167, 9750}, {169, 250}, {90, 700}},
       90,
       {{90, 950}, {114, 3250}, {147, 5250}, {167, 10000}, {169, 0}},
       {114, 79, 147, 167, 169}},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.country);
    open_company(l.country, 8);
    state_.company.FirstDispPeriod = 1;
    state_.company.NumDispPeriods = 6;
    set_bs(l.before, 2);
    set_bs(l.before, 8);  // off the page
    auto* screen = dynamic_cast<FakeScreen*>(screens_.Show_Screen(ScreenCode::StatBS));
    ASSERT_NE(screen, nullptr);
    // DataChanged and RecAssetCmd start at the opposite of what is expected, so a call that failed
    // to set them would be noticed.
    state_.company.DataChanged = 0;
    state_.company.RecAssetCmd = 1;
    // Copied after the seeding, so that the periods without a difference can be compared cell by
    // cell afterwards.
    const Table untouched = state_.engine.BSArr.table();

    Rec_Asset_Continue(state_, &screens_);
    for (int p : {2, 8})
      for (auto [row, v] : l.after) EXPECT_EQ(bs(row, p), v) << "row " << row << " period " << p;
    for (int p : {1, 3, 4, 5, 6, 7})
      for (int row = 1; row <= state_.engine.BSArr.rows(); ++row)
        ASSERT_EQ(state_.engine.BSArr(row, p), untouched(row, p)) << row << " " << p;
    EXPECT_EQ(state_.company.DataChanged, 1);
    EXPECT_EQ(state_.company.RecAssetCmd, 0);
    // The shown columns 0-5 show the five totals; period 8 has no box.
    EXPECT_EQ(screen->boxes.size(), 30u);
    // Period 2 is column 1 because the page starts at period 1. Entry 2 of `shown` is row 112 for
    // AUS and row 147 for US, hence the different amounts.
    const std::pair<int16_t, int16_t> second_column{l.shown[2], 1};
    EXPECT_EQ(screen->boxes[second_column], l.country == std::string("AUS") ? "3,250" : "5,250");
    for (const auto& [key, text] : screen->boxes) EXPECT_LT(key.second, 6);
    // Closes the screen so that the next layout opens its own.
    screens_.Unload_Current_Frm();
  }
}

// Period 1 could be posted by itself, but period 3 holds text in a row the posting has to read.
// The difference of period 1 must then stay unposted too: the posting covers all periods or none.
TEST_F(ReconcileDialogsTest, RecAssetContinuePostsNothingWhenACellCannotBeRead) {
  open_company("AUS", 3);
  set_bs({{157, 250}}, 1);
  writable(state_.engine.BSArr)(157, 3) = Cell(int32_t{10});
  writable(state_.engine.BSArr)(112, 3) = Cell("abc");
  // Taken with the unreadable cell already in place, so the comparison covers that cell as well.
  const Table before = state_.engine.BSArr.table();
  EXPECT_THROW(Rec_Asset_Continue(state_, &screens_), QvError);
  for (int p = 1; p <= 3; ++p)
    for (int row = 1; row <= before.rows(); ++row) ASSERT_EQ(state_.engine.BSArr(row, p), before(row, p));
  // The exception passes through Rec_Asset_Continue, and the hourglass must be gone all the same.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ReconcileDialogsTest, RecAssetDialogAnswersOnlyByItsButtons) {
  open_company("AUS", 5);
  // Gives differences of 100, 300 and 500. With the title row the grid has four rows, so row 2 is
  // period 3 and row 3 is period 5.
  for (int p : {1, 3, 5}) set_bs({{157, 100 * p}}, p);
  // Row 1 of StatPLArr holds the period headings, which the grid shows in its Year column.
  for (int p = 1; p <= 5; ++p) writable(state_.engine.StatPLArr)(1, p) = Cell("Jun - " + std::to_string(2000 + p));
  RecAssetDialog d(state_, &screens_);
  EXPECT_EQ(d.windowTitle(), "Quarvel - RECONCILE ASSETS & EQUITY");
  EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(d.continue_button()->isDefault());
  EXPECT_EQ(d.heading()->text().toStdString(),
            "Total Net Asset is NOT equal to the Total Equity. You need to re-adjust the values so that these "
            "Totals are equal. The totals are different by :");
  ASSERT_EQ(d.grid()->rowCount(), 4);
  EXPECT_EQ(d.grid()->item(0, 0)->text(), "Year");
  EXPECT_EQ(d.grid()->item(0, 1)->text(), "Different By");
  EXPECT_EQ(d.grid()->item(2, 0)->text(), "Jun - 2003");
  EXPECT_EQ(d.grid()->item(3, 1)->text(), "500");
  EXPECT_TRUE(d.grid()->item(3, 1)->textAlignment() & Qt::AlignRight);

  d.show();
  // Neither Escape nor close() may dismiss the dialog, because the caller needs an answer in
  // RecAssetCmd.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&d, &escape);
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.close());
  EXPECT_TRUE(d.isVisible());
  const Table before = state_.engine.BSArr.table();
  d.ok_button()->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(state_.company.RecAssetCmd, 1);
  // OK leaves the figures alone: nothing reaches the overdraft row and the difference of 300
  // stays.
  EXPECT_EQ(bs(91, 3), 0);
  EXPECT_EQ(state_.engine.BSArr(157, 3), before(157, 3));
}

// Posting the expenses difference of 200 to fixed expenses.
TEST_F(ReconcileDialogsTest, ReconcileContinuePostsToFixedExpenses) {
  // Writes each call down as text, so one comparison of vectors checks the calls, their arguments
  // and their order.
  struct Link : ExpensesScreenLink {
    std::vector<std::string> calls;
    void Set_CmdSel(int16_t v) override { calls.push_back("CmdSel = " + std::to_string(v)); }
    void Show_Expense_Boxes(int16_t col, const std::string& fc, const std::string& tc,
                            const std::string& diff) override {
      calls.push_back("column " + std::to_string(col) + ": " + fc + " " + tc + " " + diff);
    }
    void Tick_Other() override { calls.push_back("chkOther"); }
    void Unload_Expenses_Screen() override { calls.push_back("unload"); }
    void Set_OpProfit_Background(int r, int g, int b) override {
      calls.push_back("background " + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b));
    }
    void Show_StatPL() override { calls.push_back("StatPLFrm.Show"); }
    void Set_Expenses_Enabled(bool e) override { calls.push_back(e ? "enabled" : "disabled"); }
  };
  for (const char* country : {"US", "AUS"}) {
    const bool aus = std::string(country) == "AUS";
    SCOPED_TRACE(country);
    open_company(country, 8);
    // The page shows periods 2 to 7. Period 3 is therefore column 1, while period 8 is posted but
    // has no column.
    state_.company.FirstDispPeriod = 2;
    state_.company.NumDispPeriods = 6;
    for (int p : {3, 8}) {
      // The difference is 5200 - 5000 = 200. Posting it takes the expense row, 45 for AUS or 55
      // for US, from 1000 to 800, and row 62 down by the same 200. In the US layout row 120 falls
      // from 5200 to 5000 as well.
      writable(state_.engine.CostRec_Arr)[p] = {5200, 5000, 200};
      writable(state_.engine.StatPLArr)(aus ? 45 : 55, p) = Cell(int32_t{1000});
      writable(state_.engine.StatPLArr)(62, p) = Cell(int32_t{aus ? 5200 : 3000});
      if (!aus) writable(state_.engine.StatPLArr)(120, p) = Cell(int32_t{5200});
    }
    Link link;
    state_.company.DataChanged = 0;
    Reconcile_Continue(state_, link);
    for (int p : {3, 8}) {
      EXPECT_EQ(pl(aus ? 45 : 55, p), 800);
      EXPECT_EQ(pl(62, p), aus ? 5000 : 2800);
      if (!aus) {
        EXPECT_EQ(pl(120, p), 5000);
      }
      EXPECT_EQ(state_.engine.CostRec_Arr[p], (CostRec{5000, 5000, 0}));
    }
    // Just one column is expected, since period 3 is the only seeded period on the page. The AUS
    // layout also shows the P&L at the end.
    std::vector<std::string> want{aus ? "column 1: 800 5,000 0" : "column 1: 2,800 5,000 0", "CmdSel = 0"};
    if (aus) want.push_back("StatPLFrm.Show");
    EXPECT_EQ(link.calls, want);
    EXPECT_EQ(state_.company.DataChanged, 1);

    Link ok;
    Reconcile_OK(state_, ok);
    EXPECT_EQ(ok.calls, (std::vector<std::string>{"CmdSel = 1"}));

    // Continue has cleared the seeded differences, so the grey background is expected here.
    Link other;
    Reconcile_Other(state_, other);
    EXPECT_EQ(other.calls,
              (std::vector<std::string>{"CmdSel = 2", "background 192,192,192", "chkOther", "unload"}));
    // One difference in a shown period, even a negative one, is enough to change the background to
    // green.
    writable(state_.engine.CostRec_Arr)[4].Difference = -3;
    Link other2;
    Reconcile_Other(state_, other2);
    EXPECT_EQ(other2.calls[1], "background 0,255,0");

    // The dialog: three lines, three buttons, the expenses screen disabled
    // while it is up; an answer only by a button.
    for (int p : {2, 5, 7}) writable(state_.engine.CostRec_Arr)[p].Difference = 10 * p;
    Link shown;
    {
      ReconcileDialog d(state_, shown);
      EXPECT_EQ(shown.calls, (std::vector<std::string>{"disabled"}));
      ASSERT_EQ(d.grid()->rowCount(), 5);  // periods 2, 4, 5, 7
      EXPECT_EQ(d.grid()->item(1, 1)->text(), "20");
      EXPECT_EQ(d.grid()->item(2, 1)->text(), "-3");
      EXPECT_TRUE(d.continue_button()->isDefault());
      EXPECT_EQ(d.other_button()->text(), "O&ther");
      d.show();
      EXPECT_FALSE(d.close());
      d.ok_button()->click();
      EXPECT_EQ(d.answer(), 1);
    }
    // Checked once the dialog is destroyed; by then the expenses screen must be usable again.
    EXPECT_EQ(shown.calls.back(), "enabled");
  }
}

TEST_F(ReconcileDialogsTest, GridWithoutDifferencesIsLeftAsItWas) {
  open_company("US", 3);
  // Filled beforehand, so that clearing or resizing the grid would show. No difference is seeded
  // in the company, which leaves no period to list.
  QTableWidget grid(2, 2);
  grid.setItem(0, 0, new QTableWidgetItem("kept"));
  Fill_Period_Grid(grid, Unbalanced_Periods(state_), true);
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.item(0, 0)->text(), "kept");
}

TEST_F(ReconcileDialogsTest, InfoBoxShowsItsDefaultOrTheCallersText) {
  InfoDialog box;
  EXPECT_EQ(box.label()->text().toStdString(), kInfoDefaultText);
  EXPECT_EQ(box.close_button()->text(), "&Close");
  EXPECT_TRUE(box.close_button()->isDefault());
  // The caller replaces the default by writing to the label before the box is shown.
  box.label()->setText("Own text");
  box.show();
  box.close_button()->click();
  EXPECT_FALSE(box.isVisible());
}

}  // namespace
}  // namespace qv

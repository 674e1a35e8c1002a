/*
 * Drives the balance sheet summary through a shared fixture and checks both what the grid shows
 * and what the company's tables hold. A test opens a company with a number of periods and, where
 * it matters, the first period shown and how many are shown. Figures are mostly stored by item and
 * period before the screen is shown, then a section is closed, a commit run or the screen loaded
 * again. Grid columns count from 0 and periods from 1, so with period 1 shown first, column 1 is
 * period 2.
 */
#include "statbs_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "aus_rows.h"
#include "balance_sheet_test_support.h"
#include "company_document.h"
#include "current_assets_section.h"
#include "number_format.h"
#include "reconciliation_postings.h"
#include "statement_section_model.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using R = StatBSFrm;

class StatBS : public testing::BalanceSheetTest {};

TEST_F(StatBS, ColumnsArePositionedAndNavigatedButNeverTyped) {
  struct Case {
    int16_t shown;
    int16_t last_column_start, last_cell;
  };
  // A column has 11 cells. With six columns the last one starts at 5 * 11 = 55 and ends at 65; a
  // single column gives 0 and 10.
  for (const Case& k : {Case{1, 0, 10}, Case{6, 55, 65}}) {
    SCOPED_TRACE(k.shown);
    open(8, 1, k.shown);
    StatBSFrm& s = show();
    YearColumnGrid& g = s.grid();
    ASSERT_EQ(g.n(), k.shown);
    for (int c = 0; c < g.n(); ++c) EXPECT_EQ(g.cell(R::kYear, c)->property("TabIndex").toInt(), 11 * c);
    EXPECT_EQ(g.LastColumnStart, k.last_column_start);
    EXPECT_EQ(g.LastCellIndex, k.last_cell);
    // Tab runs on from the last cell to the equity button, then the others top down.
    QWidget* w = g.cell(R::kDiff, k.shown - 1);
    // The same order as the button list the screen's constructor hands to its base.
    for (int i : {4, 0, 1, 2, 3}) {
      w = w->nextInFocusChain();
      EXPECT_EQ(w, s.CmdBttn(i)) << i;
    }
    const int last = k.shown - 1;
    g.cell(R::kTCA, last)->setFocus();
    // Lets the focus change settle before the keys are sent.
    QApplication::processEvents();
    key(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), g.cell(R::kTCA, last));  // the right arrow stays in the last column
    key(Qt::Key_5, "5");
    key(Qt::Key_Return);
    EXPECT_EQ(summary_text(R::kTCA, last), "0");  // nothing typed, Enter does nothing
    EXPECT_EQ(company().DataChanged, 0);
    EXPECT_EQ(recalculations_, 0);
  }
}

// After a section has closed, the document works out the derived totals of
// the shown periods, stored and shown with thousands separators, as the
// display and paging show them.
TEST_F(StatBS, SectionCloseWorksOutTheDerivedTotalsOfTheShownPeriods) {
  // Eight periods with two shown from period 3: columns 0 and 1 are periods 3 and 4, and the other
  // six must stay untouched.
  open(8, 3, 2);
  for (int p = 1; p <= 8; ++p) {
    bs(27, p) = Cell(1200.0);
    bs(82, p) = Cell(300.0);
    bs(112, p) = Cell(400.0);
    bs(136, p) = Cell(100.0);
    bs(155, p) = Cell(900.0);
    // No sum of the figures above gives 7777, so a cell still holding it was not worked out again.
    for (int r : {84, 138, 140, 157}) bs(r, p) = Cell(7777.0);
  }
  // The hook takes the place of the section dialog. It writes text into the first column only, so
  // the second column's 1,200 has to come from the stored total.
  StatBSFrm& s = show({.open_section = [this](int) { summary_->grid().set_text(R::kTCA, 0, "1,200"); }});
  EXPECT_EQ(summary_text(R::kYear, 0), "Jun - 2003");
  EXPECT_EQ(summary_text(R::kMonth, 1), "12");
  // Loading shows the stored total as it stands and does not work it out.
  EXPECT_EQ(summary_text(R::kTA, 0), "7,777");
  s.cmdBttn_Click(0);
  // Assets are 1,200 + 300 = 1,500 and liabilities 400 + 100 = 500, so net assets are 1,000; less
  // the equity of 900 the difference is 100.
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(summary_text(R::kTCA, c), "1,200");
    EXPECT_EQ(summary_text(R::kTA, c), "1,500");
    EXPECT_EQ(summary_text(R::kTL, c), "500");
    EXPECT_EQ(summary_text(R::kNetAssets, c), "1,000");
    EXPECT_EQ(summary_text(R::kDiff, c), "100");
  }
  for (int p = 1; p <= 8; ++p) {
    const bool shown = p == 3 || p == 4;
    EXPECT_EQ(bs(84, p), shown ? Cell(1500.0) : Cell(7777.0)) << p;
    EXPECT_EQ(bs(138, p), shown ? Cell(500.0) : Cell(7777.0)) << p;
    EXPECT_EQ(bs(140, p), shown ? Cell(1000.0) : Cell(7777.0)) << p;
    EXPECT_EQ(bs(157, p), shown ? Cell(100.0) : Cell(7777.0)) << p;
  }
  // Paging redisplays the same.
  company().FirstDispPeriod = 5;
  // Period 5 was not on display when the section closed, so it still shows its stored 7,777.
  s.Display_Details();
  EXPECT_EQ(summary_text(R::kTA, 0), "7,777");
  company().FirstDispPeriod = 3;
  s.Display_Details();
  EXPECT_EQ(summary_text(R::kTA, 0), "1,500");
  EXPECT_EQ(recalculations_, 0);
}

// The real button: the section shows modally, closes, and the summary follows.
TEST_F(StatBS, ButtonShowsTheSectionAndTakesItsTotal) {
  open(2);
  for (int p = 1; p <= 2; ++p) {
    bs(2, p) = Cell(1500.0);
    bs(136, p) = Cell(250.0);
  }
  StatBSFrm& s = show({.open_section = {}});
  bool closed = false;
  // Queued before the click because the click does not return until the modal section closes; the
  // timer fires inside the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    auto* section = qobject_cast<frmY1CA*>(QApplication::activeModalWidget());
    ASSERT_NE(section, nullptr);
    closed = section->cmdClose_Click();
  });
  s.CmdBttn(0)->click();
  EXPECT_TRUE(closed);
  // With no non-current assets stored, total assets equal the current assets of 1,500, and 1,500 -
  // 250 leaves net assets of 1,250.
  EXPECT_EQ(summary_text(R::kTCA, 1), "1,500");
  EXPECT_EQ(summary_text(R::kTA, 1), "1,500");
  EXPECT_EQ(summary_text(R::kNetAssets, 1), "1,250");
  EXPECT_EQ(company().DataChanged, 1);
}

// The summary follows the company's document: an amount the document takes
// shows in the section's total and the totals worked out from it, and a
// section closed through its button hands the summary nothing: the summary
// shows what the document worked out.
TEST_F(StatBS, FollowsTheDocumentThroughASectionsCloseWithNoTextHandedOver) {
  open(2);
  for (int p = 1; p <= 2; ++p) {
    bs(aus::bs::TNCA, p) = Cell(400.0);
    bs(aus::bs::TCL, p) = Cell(300.0);
    bs(aus::bs::TNCL, p) = Cell(200.0);
    bs(aus::bs::TSE, p) = Cell(500.0);
  }
  StatBSFrm& s = show({.open_section = {}});
  // Compares addresses: the summary must read the company's one document and not a copy.
  EXPECT_EQ(&s.model().document(), &company_document(*state_));
  // Goes straight to the document while the screen is open. For period 2 assets become 600 + 400 =
  // 1,000 and liabilities are 300 + 200 = 500; net assets of 500 equal the equity, so the
  // difference is 0.
  company_document(*state_).set_amount(aus::bs::Cash, 2, 600);
  struct Shown {
    int row;
    const char* first;   // the other period's column, as displayed
    const char* second;  // the period of the amount
  };
  // Period 1 has section totals stored too, but its derived ones stay at 0 because the amount
  // touched period 2 alone.
  for (const Shown& k : {Shown{R::kTCA, "0", "600"}, Shown{R::kTA, "0", "1,000"}, Shown{R::kTL, "0", "500"},
                         Shown{R::kNetAssets, "0", "500"}, Shown{R::kDiff, "0", "0"}}) {
    EXPECT_EQ(summary_text(k.row, 0), k.first) << k.row;
    EXPECT_EQ(summary_text(k.row, 1), k.second) << k.row;
  }
  EXPECT_EQ(num(aus::bs::Diff, 2), 0);

  bool closed = false;
  QTimer::singleShot(0, [&] {
    auto* section = qobject_cast<frmY1CA*>(QApplication::activeModalWidget());
    ASSERT_NE(section, nullptr);
    // Typed into the dialog's second column, which is period 2.
    section->grid().set_text(section->grid_row_of(aus::bs::Debtors), 1, "250");
    closed = section->cmdClose_Click();
  });
  s.CmdBttn(0)->click();
  ASSERT_TRUE(closed);
  // The close works out both shown periods. Period 2 has 600 + 250 = 850 current assets, 1,250 in
  // all, 750 net and a difference of 250. Period 1 has only the 400, so net assets are 400 - 500 =
  // -100 and the difference is -100 - 500 = -600.
  for (const Shown& k : {Shown{R::kTCA, "0", "850"}, Shown{R::kTA, "400", "1,250"}, Shown{R::kTL, "500", "500"},
                         Shown{R::kNetAssets, "-100", "750"}, Shown{R::kDiff, "-600", "250"},
                         Shown{R::kTSE, "500", "500"}}) {
    EXPECT_EQ(summary_text(k.row, 0), k.first) << k.row;
    EXPECT_EQ(summary_text(k.row, 1), k.second) << k.row;
  }
  EXPECT_EQ(num(aus::bs::TCA, 2), 850);
  EXPECT_EQ(num(aus::bs::Diff, 2), 250);
  EXPECT_EQ(num(aus::bs::Diff, 1), -600);
}

// Form_QueryUnload commits only when DataChanged is set, while CommittHandler stores and
// recalculates whatever the flag says. Either way DataChanged ends at 0.
TEST_F(StatBS, LeavingCommitsOnlyAfterAnEditAndTheCommitAlwaysStores) {
  struct Case {
    const char* what;
    int16_t data_changed;
    bool unload;  // else CommittHandler called directly
    bool commits;
  };
  for (const Case& k : {Case{"unload, no edit", 0, true, false}, Case{"unload after a section", 1, true, true},
                        Case{"commit handler", 0, false, true}}) {
    SCOPED_TRACE(k.what);
    open(3);
    // Marks the derived cells of period 2: a 5 left at the end shows that nothing was stored.
    for (int r : {84, 138, 140, 157}) bs(r, 2) = Cell(5.0);
    StatBSFrm& s = show();
    // The sections' totals the derived ones are worked out from, and a
    // derived cell's text that is no part of it.
    bs(aus::bs::TCA, 2) = Cell(3000.0);
    bs(aus::bs::TCL, 2) = Cell(1000.0);
    s.grid().set_text(R::kTA, 1, "2,000");
    // Set after the load and the edits above, so each case starts from known flags.
    company().DataChanged = k.data_changed;
    company().FileChanged = 0;
    if (k.unload) {
      s.Form_QueryUnload();
      EXPECT_EQ(company().FormUnloaded, kTrue);
    } else {
      s.CommittHandler();
    }
    // Worked out from the stored section totals, not from the 2,000 shown as total assets: 3,000 -
    // 1,000 gives net assets of 2,000, and with no equity stored the difference is 2,000 too.
    for (const auto& [r, worked] : {std::pair{84, 3000.0}, {138, 1000.0}, {140, 2000.0}, {157, 2000.0}})
      EXPECT_EQ(bs(r, 2), k.commits ? Cell(worked) : Cell(5.0)) << r;
    EXPECT_EQ(recalculations_, k.commits ? 1 : 0);
    EXPECT_EQ(company().DataChanged, 0);
    EXPECT_EQ(company().FileChanged, k.commits ? 1 : 0);
  }
}

// Each period adds a profit of 10 to an opening 5. Period 1 closes at 15, period 24 opens at 5 +
// 23 * 10 = 235 and closes at 245.
TEST_F(StatBS, RollOverCarriesTheRetainedProfitsAtTheNextLoadOnly) {
  open(24, 19, 6);
  for (int p = 1; p <= 24; ++p) {
    pl(78, p) = Cell(10.0);
    pl(90, p) = Cell(0.0);
    bs(140, p) = Cell(1000.0);
    bs(155, p) = Cell(900.0);
    bs(157, p) = Cell(7.0);
  }
  pl(79, 1) = Cell(5.0);
  company().RolledOver = kTrue;
  show();
  EXPECT_EQ(cell_leading_number(pl(92, 1)), 15);
  EXPECT_EQ(cell_leading_number(pl(79, 24)), 235);
  EXPECT_EQ(cell_leading_number(pl(92, 24)), 245);
  // Only the last period's difference is worked out again, 1,000 - 900 = 100; period 23 keeps its
  // 7.
  EXPECT_EQ(bs(157, 24), Cell(100.0));
  EXPECT_EQ(bs(157, 23), Cell(7.0));
  EXPECT_EQ(company().RolledOver, kFalse);
  // Six periods are shown from 19, so column 5 is period 24.
  EXPECT_EQ(summary_text(R::kDiff, 5), "100");
  EXPECT_EQ(company().CurrScreenType, ScreenCode::StatBS);

  // If the step ran again, period 24 would close at 255 with a difference of 1,100. RolledOver is
  // now cleared, so the second load must keep 245 and 100.
  pl(78, 1) = Cell(20.0);
  bs(140, 24) = Cell(2000.0);
  show();
  EXPECT_EQ(cell_leading_number(pl(92, 24)), 245);
  EXPECT_EQ(bs(157, 24), Cell(100.0));
}

// The reconciliation's posting to bank overdraft, shown on the open screen
// as Continue shows it: the commit that follows keeps the posted totals.
TEST_F(StatBS, CommitAfterTheReconciliationKeepsThePostedTotals) {
  namespace ab = aus::bs;
  open(3);
  const std::pair<int16_t, double> sheet[] = {{ab::TCA, 1000}, {ab::TA, 1000},  {ab::TNA, 1000},
                                              {ab::TSE, 900},  {ab::Diff, 100}};
  for (const auto& [item, amount] : sheet) bs(item, 2) = Cell(amount);
  StatBSFrm& s = show();
  Post_Balance_Differences(*state_, test_writes(*state_));
  // A copy taken before the commit, to compare the whole table with afterwards.
  const Table posted = state_->engine.BSArr.table();
  // Column 1 is period 2, the one with the difference.
  for (int16_t item : {ab::TA, ab::TNA, ab::TCL, ab::TL, ab::Diff})
    s.Show_Balance_Total(item, 1, format_number(cell_to_int32(bs(item, 2)), kPicAmount));
  company().DataChanged = 1;
  s.Form_QueryUnload();
  EXPECT_EQ(recalculations_, 1);
  // The difference of 100 went to the overdraft, so liabilities rise to 100, net assets fall to
  // 900 and match the equity of 900.
  const std::pair<int16_t, int> kept[] = {{ab::Ov_Draft, 100}, {ab::TCL, 100}, {ab::TL, 100},
                                          {ab::TA, 1000},      {ab::TNA, 900},  {ab::Diff, 0}};
  for (const auto& [item, amount] : kept) EXPECT_EQ(num(item, 2), amount) << item;
  // The commit may not move any other cell either, in any of the three periods.
  for (int p = 1; p <= 3; ++p)
    for (int r = 1; r <= posted.rows(); ++r) ASSERT_EQ(bs(r, p), posted(r, p)) << r << " " << p;
}

// Show_Balance_Total takes an item number, not a grid row, and must find the right row for it.
// Only the named column changes; its neighbour still shows 0.
TEST_F(StatBS, ReconciliationRewritesTheDerivedTotalsByItem) {
  open(3);
  StatBSFrm& s = show();
  const struct {
    int16_t item;
    int row;
  } items[] = {{84, R::kTA}, {140, R::kNetAssets}, {112, R::kTCL}, {138, R::kTL}, {157, R::kDiff}};
  for (const auto& i : items) {
    s.Show_Balance_Total(i.item, 2, "1,234");
    EXPECT_EQ(summary_text(i.row, 2), "1,234") << i.item;
    EXPECT_EQ(summary_text(i.row, 1), "0") << i.item;
  }
}

}  // namespace
}  // namespace qv

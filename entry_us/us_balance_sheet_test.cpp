// The US balance sheet headless: the summary (frmStatBS_US) with its chain
// recorded, the current assets, other assets and equity sections over it,
// and the real schedules they open.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>

#include "company_document.h"
#include "notifier.h"
#include "number_format.h"
#include "paired_asset_schedule.h"
#include "prepaid_pension_schedule.h"
#include "recalc_fixture.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "statement_section_model.h"
#include "statbs_us_screen.h"
#include "three_line_schedule.h"
#include "us_balance_sheet_fixture.h"
#include "stock_schedule.h"
#include "us_balance_sections.h"
#include "us_current_assets_section.h"
#include "us_equity_section.h"
#include "us_rows.h"
#include "us_other_assets_section.h"

namespace qv {
namespace {

using S = frmStatBS_US;
using CA = frmY1CA_US;
// The grid row of a current-assets line.
int ca_row(int16_t item) { return Section_Grid_Row(us::bs::kCurrentAssets, item); }
using NCA = frmY1NCA_US;
// The grid row of an other-assets line.
int nca_row(int16_t item) { return Section_Grid_Row(us::bs::kOtherAssets, item); }
using SE = frmY1SE_US;

class UsBalanceSheet : public UsBalanceSheetFixture {
 protected:
  // The balance sheet's copies of the changes in equity of a period, as
  // loading fills them.
  void mirror_equity(int p) {
    for (const us::ce::MirroredRow& m : us::ce::kBalanceSheetMirror) bs(m.bs_row, p) = ce(m.ce_row, p);
  }
};

// ---------------------------------------------------------------------------
// frmStatBS_US

TEST_F(UsBalanceSheet, SummaryShowsTheTotalsAndWorksOutTheDerivedOnesWhenASectionCloses) {
  open(3);
  for (int p = 1; p <= 3; ++p) {
    bs(31, p) = Cell(1000.0);
    bs(77, p) = Cell(500.0);
    bs(114, p) = Cell(300.0);
    bs(145, p) = Cell(200.0);
    bs(165, p) = Cell(900.0);
  }
  std::vector<int> opened;
  S& s = summary([&](int i) {
    opened.push_back(i);
    if (i == 4) bs(165, 2) = Cell(1000.0);  // the equity section worked TSE out again
  });
  EXPECT_EQ(s.objectName(), "frmStatBS_US");
  EXPECT_EQ(s.windowTitle(), "Statutory Balance Sheet");
  EXPECT_EQ(company().CurrScreenType, ScreenCode::StatBS);
  YearColumnGrid& g = s.grid();
  EXPECT_EQ(text(g, S::kYear, 1), "Dec - 2002");
  EXPECT_EQ(text(g, S::kMonth, 1), "12");
  EXPECT_EQ(text(g, S::kTCA, 0), "1,000");
  for (int r = 0; r < g.k(); ++r) EXPECT_TRUE(g.cell(r, 0)->isReadOnly()) << r;
  const std::vector<std::string> captions = {"Total Curr. &Assets", "Total &Other Assets", "Total Curr. &Liabilities",
                                             "Total Other Liabilities", "Total S/H E&quity"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.CmdBttn(i)->text().toStdString(), captions[static_cast<size_t>(i)]);
  EXPECT_EQ(g.label(S::kTA)->text(), "TOTAL  ASSETS");
  EXPECT_EQ(g.label(S::kNetAssets)->text(), "TOT. LIABS & S/H EQTY");
  EXPECT_EQ(g.label(S::kDiff)->text(), "Difference (TA - T.L.&S.Eqty)");

  s.CmdBttn(0)->click();
  EXPECT_EQ(opened, std::vector<int>{0});
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(num(79, p), 1500);
    EXPECT_EQ(num(147, p), 500);
    EXPECT_EQ(num(167, p), 1400);
    EXPECT_EQ(num(169, p), 100);
  }
  EXPECT_EQ(text(g, S::kTA, 0), "1,500");
  EXPECT_EQ(text(g, S::kTL, 0), "500");
  EXPECT_EQ(text(g, S::kNetAssets, 0), "1,400");
  EXPECT_EQ(text(g, S::kDiff, 0), "100");
  s.Display_Details();
  EXPECT_EQ(text(g, S::kTA, 0), "1,500");
  EXPECT_EQ(text(g, S::kNetAssets, 0), "1,400");
  EXPECT_EQ(company().DataChanged, 0);  // the summary itself marks nothing

  // After the equity section TSE shows the recomputed total with the others.
  s.CmdBttn(4)->click();
  EXPECT_EQ(text(g, S::kTSE, 1), "1,000");
  EXPECT_EQ(text(g, S::kNetAssets, 1), "1,500");
  EXPECT_EQ(text(g, S::kDiff, 1), "0");
  EXPECT_EQ(text(g, S::kTSE, 0), "900");
}

// The summary follows the company's document, whoever hands it an amount:
// the section's total and the totals worked out from it as the model
// pictures them, the other periods as displayed.
TEST_F(UsBalanceSheet, SummaryFollowsTheDocumentWithNoTextHandedOver) {
  open(2);
  for (int p = 1; p <= 2; ++p) {
    bs(us::bs::TOA, p) = Cell(400.0);
    bs(us::bs::TCL, p) = Cell(300.0);
    bs(us::bs::TOL, p) = Cell(200.0);
    bs(us::bs::TSE, p) = Cell(500.0);
  }
  S& s = summary();
  EXPECT_EQ(s.model().lines().data(), us::bs::kSummary);
  company_document(*state_).set_amount(us::bs::Cash, 2, 1600);
  struct Shown {
    int row;
    const char* first;   // the other period, as displayed at load
    const char* second;  // the period of the amount
  };
  for (const Shown& k : {Shown{S::kTCA, "0", "1,600"}, Shown{S::kTA, "0", "2,000"}, Shown{S::kTL, "0", "500"},
                         Shown{S::kTSE, "500", "500"}, Shown{S::kNetAssets, "0", "1,000"},
                         Shown{S::kDiff, "0", "1,000"}}) {
    EXPECT_EQ(text(s.grid(), k.row, 0), k.first) << k.row;
    EXPECT_EQ(text(s.grid(), k.row, 1), k.second) << k.row;
  }
  EXPECT_EQ(num(us::bs::Diff, 2), 1000);
  EXPECT_EQ(num(us::bs::Diff, 1), 0);
}

TEST_F(UsBalanceSheet, SummaryPagesNavigatesAndCommitsTheShownPeriodsOnly) {
  open(10, 3);
  for (int p = 1; p <= 10; ++p) bs(79, p) = Cell(7.0);
  S& s = summary();
  YearColumnGrid& g = s.grid();
  ASSERT_EQ(g.n(), 6);
  EXPECT_EQ(g.position(S::kDiff, 5), 65);
  EXPECT_EQ(g.LastColumnStart, 55);
  EXPECT_EQ(g.LastCellIndex, 65);
  EXPECT_EQ(text(g, S::kYear, 0), "Dec - 2003");
  // Up from the heading of column 2 reaches the difference of column 1.
  g.cell(S::kYear, 1)->setFocus();
  int16_t up = 38;
  g.GoToNextCntrl(up);
  EXPECT_EQ(QApplication::focusWidget(), g.cell(S::kDiff, 0));
  EXPECT_EQ(up, 0);

  // The commit works out the four derived totals of periods 3-8 from the
  // sections' totals and runs the chain.
  for (int p = 1; p <= 10; ++p) bs(us::bs::TCA, p) = Cell(1234.0);
  company().DataChanged = 1;
  s.Form_QueryUnload();
  EXPECT_EQ(recalculations_, 1);
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(num(79, p), p >= 3 && p <= 8 ? 1234 : 7) << p;
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_EQ(company().FileChanged, 1);
  EXPECT_EQ(company().FormUnloaded, kTrue);
}

TEST_F(UsBalanceSheet, SummaryUnloadWithoutEditsStoresNothingButTheWindowsCommitAlwaysRuns) {
  open(2);
  S& s = summary();
  bs(us::bs::TCA, 1) = Cell(55.0);
  company().FormUnloaded = kFalse;
  s.Form_QueryUnload();
  EXPECT_EQ(recalculations_, 0);
  EXPECT_EQ(num(79, 1), 0);
  EXPECT_EQ(company().FormUnloaded, kTrue);
  EXPECT_EQ(company().FileChanged, 0);
  s.CommittHandler();
  EXPECT_EQ(recalculations_, 1);
  EXPECT_EQ(num(79, 1), 55);
  EXPECT_EQ(company().FileChanged, 1);
}

TEST_F(UsBalanceSheet, FirstLoadAfterARollOverRollsTheRetainedEarningsOnce) {
  open(3);
  for (int p = 1; p <= 3; ++p) {
    ce(15, p) = Cell(100.0);  // net income
    bs(79, p) = Cell(1000.0);
  }
  ce(14, 1) = Cell(50.0);
  company().RolledOver = kTrue;
  summary();
  EXPECT_EQ(company().RolledOver, kFalse);
  EXPECT_EQ(num(156, 3), 350);  // 50 + 3 x 100
  EXPECT_EQ(num(165, 3), 350);
  EXPECT_EQ(num(169, 3), 650);
  EXPECT_EQ(text(summary_->grid(), S::kTSE, 2), "350");

  ce(15, 3) = Cell(900.0);
  summary();
  EXPECT_EQ(num(156, 3), 350);  // not rolled again
}

// ---------------------------------------------------------------------------
// The sections' rows: distinctive amounts in every row of the block, the
// stored totals wrong; Close stores exactly the section's rows with totals
// in which a missing or wrongly signed term would show, and the summary's
// total assets (79) worked out from the section's total.

constexpr double kSentinel = 7777;
constexpr double kWrong = 999;

struct SectionCase {
  const char* name;
  int first_row, last_row;
  std::map<int, double> initial;
  std::map<int, double> stored;
  int own_cell, other_cell;
  const char* own_text;
  const char* other_text;
};

TEST_F(UsBalanceSheet, SectionsStoreTheirRowsOfTheShownPeriodsAndWriteBothCellsOfTheirSide) {
  const std::vector<SectionCase> cases = {
      {"current assets", 2, 31,
       {{2, 1}, {3, 2}, {4, kWrong}, {6, 4}, {7, 8}, {8, 16}, {9, 32}, {10, 64}, {11, 128}, {12, 256}, {13, 512},
        {14, 1024}, {24, 2048}, {26, 4096}, {27, 8192}, {28, 16384}, {29, 32768}, {31, kWrong}},
       {{2, 1}, {3, 2}, {4, -1}, {6, 4}, {7, 8}, {8, 16}, {9, 32}, {10, 64}, {11, 128}, {12, 256}, {13, 512},
        {14, 1024}, {26, 4096}, {27, 8192}, {28, 16384}, {29, 32768}, {31, 65531}, {79, 65531 + kSentinel}},
       S::kTCA, S::kTNCA, "65,531", "7,777"},
      {"other assets", 32, 78,
       {{36, 1}, {40, 2}, {44, 4}, {48, 8}, {52, 16}, {54, 32}, {61, 64}, {63, 128}, {65, 256}, {66, 512},
        {67, kWrong}, {69, 1024}, {70, 2048}, {71, 4096}, {72, 8192}, {73, 16384}, {74, 32768}, {75, 65536},
        {77, kWrong}},
       {{54, 32}, {63, 128}, {65, 256}, {66, 512}, {67, -256}, {69, 1024}, {70, 2048}, {71, 4096}, {72, 8192},
        {73, 16384}, {74, 32768}, {75, 65536}, {77, 130047}, {79, 130047 + kSentinel}},
       S::kTNCA, S::kTCA, "130,047", "7,777"},
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    const SectionCase& t = cases[k];
    SCOPED_TRACE(t.name);
    open(4, 2);
    company().NumDispPeriods = 2;
    for (int p = 1; p <= 4; ++p) {
      for (int r = 1; r <= 80; ++r) bs(r, p) = Cell(kSentinel);
      for (const auto& [r, v] : t.initial) bs(r, p) = Cell(v);
    }
    summary();
    UsBalanceSheetSection& s =
        k == 0 ? static_cast<UsBalanceSheetSection&>(section<CA>()) : section<NCA>();
    for (int r = 1; r < s.grid().k(); ++r) {
      const int row = s.grid().row(r).us_row;
      EXPECT_EQ(s.grid().amount(r, 0), t.initial.count(row) ? t.initial.at(row) : kSentinel) << row;
    }
    company().DataChanged = 0;
    ASSERT_TRUE(s.cmdClose_Click());
    EXPECT_EQ(company().DataChanged, 1);
    for (int p = 1; p <= 4; ++p) {
      for (int r = 1; r <= 80; ++r) {
        double want = t.initial.count(r) ? t.initial.at(r) : kSentinel;
        if ((p == 2 || p == 3) && t.stored.count(r)) want = t.stored.at(r);
        EXPECT_EQ(num(r, p), want) << "row " << r << " period " << p;
      }
    }
    for (int c = 0; c < 2; ++c) {
      EXPECT_EQ(text(summary_->grid(), t.own_cell, c), t.own_text);
      EXPECT_EQ(text(summary_->grid(), t.other_cell, c), t.other_text);  // from BSArr, no edit
    }
  }
}

TEST_F(UsBalanceSheet, CurrentAssetsTotalCountsEveryLineAndOnlyTheAllowanceIsSubtracted) {
  open(1);
  bs(2, 1) = Cell(5000.0);
  summary();
  CA& s = section<CA>();
  YearColumnGrid& g = s.grid();
  EXPECT_EQ(g.n(), 1);
  EXPECT_EQ(g.LastCellIndex, 18);
  g.set_text(ca_row(us::bs::UnearnInc_CA), 0, "1000");
  key(g.cell(ca_row(us::bs::UnearnInc_CA), 0), Qt::Key_Down);
  EXPECT_EQ(text(g, ca_row(us::bs::TCA), 0), "6,000");
  g.set_text(ca_row(us::bs::AllowDbtfulAccnt), 0, "200");
  key(g.cell(ca_row(us::bs::AllowDbtfulAccnt), 0), Qt::Key_Down);
  EXPECT_EQ(text(g, ca_row(us::bs::NetAccntRecvble), 0), "4,800");
  EXPECT_EQ(text(g, ca_row(us::bs::TCA), 0), "5,800");
  EXPECT_EQ(company().DataChanged, 1);
  // Refused text: the beep, no move; Close keeps the dialog open and stores nothing.
  g.set_text(ca_row(us::bs::SecurityTrade), 0, "12a");
  const int beeps = prompter_.beeps;
  EXPECT_FALSE(s.cmdClose_Click());
  EXPECT_GT(prompter_.beeps, beeps);
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(num(31, 1), 0);
}

TEST_F(UsBalanceSheet, CurrentAssetsShowTheDocumentsFiguresAndHandItTheTypedOnesOnClose) {
  namespace ubs = us::bs;
  open(2);
  bs(ubs::AccntRecvble, 1) = Cell(5000.0);
  summary();
  CA& s = section<CA>();
  YearColumnGrid& g = s.grid();
  EXPECT_EQ(s.model().columnCount(), 2);
  // A figure the document takes while the section is open shows at once,
  // with the net and the total it moves.
  company_document(*state_).set_amount(ubs::Cash, 1, 700);
  EXPECT_EQ(text(g, ca_row(us::bs::Cash), 0), "700");
  EXPECT_EQ(text(g, ca_row(us::bs::TCA), 0), "5,700");
  // Typed figures show their net and total at once and reach the table on Close.
  g.set_text(ca_row(us::bs::AllowDbtfulAccnt), 0, "300");
  key(g.cell(ca_row(us::bs::AllowDbtfulAccnt), 0), Qt::Key_Down);
  EXPECT_EQ(text(g, ca_row(us::bs::NetAccntRecvble), 0), "4,700");
  EXPECT_EQ(text(g, ca_row(us::bs::TCA), 0), "5,400");
  EXPECT_EQ(num(ubs::AllowDbtfulAccnt, 1), 0);
  EXPECT_EQ(num(ubs::TCA, 1), 5700);
  g.set_text(ca_row(us::bs::Other_CA), 1, "25");
  ASSERT_TRUE(s.cmdClose_Click());
  EXPECT_EQ(num(ubs::AllowDbtfulAccnt, 1), 300);
  EXPECT_EQ(num(ubs::NetAccntRecvble, 1), 4700);
  EXPECT_EQ(num(ubs::TCA, 1), 5400);
  EXPECT_EQ(num(ubs::Other_CA, 2), 25);
  EXPECT_EQ(num(ubs::TCA, 2), 25);
  EXPECT_EQ(text(summary_->grid(), S::kTCA, 0), "5,400");
}

// The document's tables replaced under the open section (the company now
// holds one period): the grid shows the new figures, and the column of the
// period no longer held shows nothing.
TEST_F(UsBalanceSheet, CurrentAssetsFillAgainWhenTheDocumentsTablesAreReplaced) {
  namespace ubs = us::bs;
  open(2);
  bs(ubs::Cash, 2) = Cell(40.0);
  summary();
  CA& s = section<CA>();
  YearColumnGrid& g = s.grid();
  ASSERT_EQ(text(g, ca_row(ubs::Cash), 1), "40");
  company_document(*state_).replace([this] {
    company().NumYrs = 1;
    bs(ubs::Cash, 1) = Cell(900.0);
    bs(ubs::TCA, 1) = Cell(900.0);
  });
  EXPECT_EQ(s.model().columnCount(), 1);
  EXPECT_EQ(text(g, ca_row(ubs::Cash), 0), "900");
  EXPECT_EQ(text(g, ca_row(ubs::TCA), 0), "900");
  EXPECT_EQ(text(g, 0, 0), company_document(*state_).heading(1));
  EXPECT_EQ(text(g, ca_row(ubs::Cash), 1), "");
  EXPECT_EQ(text(g, 0, 1), "");
}

TEST_F(UsBalanceSheet, CurrentAssetsCloseLeavesTheLinesNobodyTypedAsTheTableHoldsThem) {
  namespace ubs = us::bs;
  open(1);
  bs(ubs::Cash, 1) = Cell(12.5);
  bs(ubs::PrepaidExp, 1) = Cell();
  bs(ubs::TCA, 1) = Cell(99.0);
  summary();
  CA& s = section<CA>();
  EXPECT_EQ(text(s.grid(), ca_row(us::bs::Cash), 0), "13");
  EXPECT_EQ(text(s.grid(), ca_row(us::bs::PrepaidExp), 0), "0");
  ASSERT_TRUE(s.cmdClose_Click());
  EXPECT_EQ(bs(ubs::Cash, 1), Cell(12.5));
  EXPECT_EQ(bs(ubs::PrepaidExp, 1), Cell());
  // The total is worked out from the lines as the column shows them.
  EXPECT_EQ(bs(ubs::TCA, 1), Cell(13.0));
}

// Two figures typed into a column whose total assets only the second one
// takes beyond 32 bits: the column's figures go in together or not at all.
TEST_F(UsBalanceSheet, CurrentAssetsColumnWhoseSecondFigureOverflowsStoresNone) {
  namespace ubs = us::bs;
  open(1);
  bs(ubs::TOA, 1) = Cell(2147483637.0);
  bs(ubs::TA, 1) = Cell(2147483637.0);
  summary();
  CA& s = section<CA>();
  YearColumnGrid& g = s.grid();
  const Table bs_before = state_->engine.BSArr.table();
  const Table pl_before = state_->engine.StatPLArr.table();
  g.set_text(ca_row(ubs::Cash), 0, "5");
  g.set_text(ca_row(ubs::AccntRecvble), 0, "10");
  // The column is refused with a beep and left as it was.
  const int beeps = prompter_.beeps;
  s.cmdClose_Click();
  EXPECT_EQ(prompter_.beeps, beeps + 1);
  EXPECT_TRUE(same_cells(state_->engine.BSArr, bs_before));
  EXPECT_TRUE(same_cells(state_->engine.StatPLArr, pl_before));
  // The first figure alone goes in.
  CA& again = section<CA>();
  again.grid().set_text(ca_row(ubs::Cash), 0, "5");
  again.cmdClose_Click();
  EXPECT_EQ(prompter_.beeps, beeps + 1);
  EXPECT_EQ(num(ubs::Cash, 1), 5);
  EXPECT_EQ(num(ubs::TA, 1), 2147483642);
}

TEST_F(UsBalanceSheet, OtherAssetsNetPlantAndSixColumns) {
  open(6);
  bs(65, 1) = Cell(100.0);
  bs(66, 1) = Cell(300.0);
  summary();
  NCA& s = section<NCA>();
  YearColumnGrid& g = s.grid();
  ASSERT_EQ(g.n(), 6);
  for (int c = 1; c < 6; ++c) EXPECT_EQ(g.position(0, c), 20 * c);
  EXPECT_EQ(g.LastCellIndex, 119);
  EXPECT_EQ(g.LastColumnStart, 100);
  s.Calc_TNCA_Details(0);
  EXPECT_EQ(text(g, nca_row(us::bs::NetPPE), 0), "-200");
  EXPECT_EQ(text(g, nca_row(us::bs::TOA), 0), "-200");
}

TEST_F(UsBalanceSheet, OtherAssetsShowTheDocumentsFiguresAndHandItTheTypedOnesOnly) {
  namespace ubs = us::bs;
  open(1);
  bs(ubs::Cap_WIP, 1) = Cell(12.5);
  bs(ubs::PPE, 1) = Cell(1000.0);
  bs(ubs::TOA, 1) = Cell(99.0);
  summary();
  NCA& s = section<NCA>();
  YearColumnGrid& g = s.grid();
  EXPECT_EQ(text(g, nca_row(ubs::TOA), 0), "99");
  // A figure the document takes while the section is open shows at once,
  // with the total it moves (the half counted as the column shows it).
  company_document(*state_).set_amount(ubs::Inv_Eqty, 1, 7);
  EXPECT_EQ(text(g, nca_row(ubs::Inv_Eqty), 0), "7");
  EXPECT_EQ(text(g, nca_row(ubs::TOA), 0), "1,020");
  g.set_text(nca_row(ubs::ProvDep), 0, "400");
  key(g.cell(nca_row(ubs::ProvDep), 0), Qt::Key_Down);
  EXPECT_EQ(text(g, nca_row(ubs::NetPPE), 0), "600");
  EXPECT_EQ(num(ubs::ProvDep, 1), 0);
  ASSERT_TRUE(s.cmdClose_Click());
  EXPECT_EQ(num(ubs::ProvDep, 1), 400);
  EXPECT_EQ(bs(ubs::Cap_WIP, 1), Cell(12.5));
  EXPECT_EQ(num(ubs::NetPPE, 1), 600);
  EXPECT_EQ(num(ubs::TOA, 1), 620);
  EXPECT_EQ(text(summary_->grid(), S::kTNCA, 0), "620");
}

TEST_F(UsBalanceSheet, SwitchBoxesShowStoreAndFollowTheLock) {
  open(1);
  summary();
  AdjustmentSwitches& w = switches();
  w.Prov_DDebts = w.DefExp = w.PrepaidPension = w.OthDefDebit_CA = w.UnearnInc_CA = w.DefIncTax_CA = -1;
  {
    CA& s = section<CA>();
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(s.chkBox(i)->isChecked()) << i;
    s.chkBox(3)->click();
    EXPECT_EQ(company().DataChanged, 1);
    s.cmdClose_Click();
    EXPECT_EQ(w.Prov_DDebts, 1);
    EXPECT_EQ(w.OthDefDebit_CA, 0);
    EXPECT_EQ(w.DefIncTax_CA, 1);
  }
  company().AdjLocked = 1;
  {
    CA& s = section<CA>();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.chkBox(i)->isEnabled()) << i;
    EXPECT_TRUE(s.chkBox(5)->isEnabled());
    s.cmdClose_Click();
  }
  {
    NCA& s = section<NCA>();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.chkBox(i)->isEnabled()) << i;
    s.cmdClose_Click();
  }
  company().AdjLocked = 0;
  state_->engine.Asset_Recs[1].RollOver = kTrue;
  NCA& s = section<NCA>();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.chkBox(i)->isEnabled(), i != 1) << i;
}

TEST_F(UsBalanceSheet, DepreciationBoxAsksAndSwitchesTheTrio) {
  const std::string kOn = "Turning this adjustment ON will turn other adjustments ON as well.";
  const std::string kOff = "Turning this adjustment OFF will cause the other two CVA adjustments to be turned OFF.";
  open(1);
  summary();
  AdjustmentSwitches& w = switches();

  // On, Cancel: only DataChanged.
  w.ProvDep = w.DepExp_COGS = w.DepExp_OC = 1;
  {
    NCA& s = section<NCA>();
    company().DataChanged = 0;
    prompter_.answers = {MsgAnswer::Cancel};
    s.chkBox(1)->click();
    EXPECT_TRUE(s.chkBox(1)->isChecked());
    EXPECT_EQ(w.ProvDep, 1);
    EXPECT_EQ(company().DataChanged, 1);
    // On, OK: unticked, the trio off at once.
    prompter_.answers = {MsgAnswer::Ok};
    s.chkBox(1)->click();
    EXPECT_FALSE(s.chkBox(1)->isChecked());
    EXPECT_EQ(w.ProvDep + w.DepExp_COGS + w.DepExp_OC, 0);
    EXPECT_EQ(prompter_.texts().back(), kOff);
    s.cmdClose_Click();
  }
  // Off, OK, asset 3 consolidated: the refusal and nothing more.
  state_->engine.Asset_Recs[3].RollOver = kTrue;
  {
    NCA& s = section<NCA>();
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::Ok};
    s.chkBox(1)->click();
    EXPECT_EQ(prompter_.texts(),
              (std::vector<std::string>{
                  kOn, "This is a Consolidated file. Changes to Asset Depreciation adjustments not possible."}));
    EXPECT_FALSE(s.chkBox(1)->isChecked());
    s.cmdClose_Click();
  }
  // Off, OK and switched on: the notice, every box ticked, kept by Close.
  state_->engine.Asset_Recs[3].RollOver = kFalse;
  w.PrepaidPension = w.ConsIP = w.OthDefDebit_NCA = w.UnearnInc_NCA = 0;
  NCA& s = section<NCA>();
  prompter_.messages.clear();
  prompter_.answers = {MsgAnswer::Ok};
  s.chkBox(1)->click();
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[1].title, "Capitalisation Adjustments");
  EXPECT_EQ(prompter_.messages[1].help_topic, 29);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.chkBox(i)->isChecked()) << i;
  s.cmdClose_Click();
  EXPECT_EQ(w.ProvDep, 1);
  EXPECT_EQ(w.ConsIP, 1);
  EXPECT_EQ(w.PrepaidPension, 1);
}

TEST_F(UsBalanceSheet, SchedulesWriteBackIntoTheirSection) {
  open(1);
  bs(24, 1) = Cell(300.0);
  bs(us::bs::Cash, 1) = Cell(700.0);
  bs(31, 1) = Cell(1000.0);
  bs(36, 1) = Cell(50.0);
  bs(us::bs::Inv_Eqty, 1) = Cell(450.0);
  bs(77, 1) = Cell(500.0);
  summary();
  {
    // The stock schedule: the document works out the net stock and TCA,
    // and the section shows them.
    CA& s = section<CA>();
    on_modal<frmStock>([this](frmStock& d) {
      d.grid().set_text(frmStock::kRawMatrl, 0, "800");
      company().DataChanged = 1;
      d.cmdClose_Click();
    });
    s.cmdStock()->click();
    EXPECT_EQ(num(24, 1), 800);
    EXPECT_EQ(num(31, 1), 1500);
    EXPECT_EQ(text(s.grid(), ca_row(us::bs::NetStock), 0), "800");
    EXPECT_EQ(text(s.grid(), ca_row(us::bs::TCA), 0), "1,500");
    s.cmdClose_Click();
    EXPECT_EQ(num(24, 1), 800);
  }
  {
    // The intangibles: the document works out the net and the total.
    NCA& s = section<NCA>();
    on_modal<frmIntang>([this](frmIntang& d) {
      EXPECT_EQ(d.FormName(), 1);
      d.grid().set_text(frmIntang::kTotIntang, 0, "120");
      company().DataChanged = 1;
      d.cmdClose_Click();
    });
    s.cmdBttn(0)->click();
    EXPECT_EQ(text(s.grid(), nca_row(us::bs::Net_Intang), 0), "120");
    EXPECT_EQ(text(s.grid(), nca_row(us::bs::TOA), 0), "570");
    EXPECT_EQ(num(77, 1), 570);
    s.cmdClose_Click();
  }
}

TEST_F(UsBalanceSheet, PensionScheduleMovesTheAmountOnceBetweenTheSections) {
  open(1);
  bs(14, 1) = Cell(100.0);
  bs(31, 1) = Cell(1100.0);
  bs(12, 1) = Cell(1000.0);
  bs(63, 1) = Cell(0.0);
  bs(77, 1) = Cell(500.0);
  bs(54, 1) = Cell(500.0);
  bs(194, 1) = Cell(100.0);
  bs(176, 1) = Cell(100.0);
  switches().PrepaidAlloc_Stat = 0;
  switches().PrepaidPension = 0;
  summary();
  CA& s = section<CA>();
  company().DataChanged = 0;
  s.chkBox(2)->setChecked(true);
  bool seen_box = false;
  on_modal<frmPrepaidPen_US>([&seen_box](frmPrepaidPen_US& d) {
    seen_box = d.chkNetPrepay()->isChecked();
    d.optPrepaidPenStat(1)->click();  // "Other Assets"
    d.cmdClose_Click();
  });
  s.cmdPrepaidPen()->click();
  EXPECT_TRUE(seen_box);
  EXPECT_TRUE(s.chkBox(2)->isChecked());
  EXPECT_EQ(switches().PrepaidAlloc_Stat, 1);
  EXPECT_EQ(text(s.grid(), ca_row(us::bs::PrepaidPension_CA), 0), "0");
  EXPECT_EQ(text(s.grid(), ca_row(us::bs::TCA), 0), "1,000");
  s.cmdClose_Click();
  EXPECT_EQ(num(14, 1), 0);
  EXPECT_EQ(num(31, 1), 1000);
  EXPECT_EQ(num(63, 1), 100);
  EXPECT_EQ(num(77, 1), 600);
  EXPECT_EQ(text(summary_->grid(), S::kTNCA, 0), "600");
  EXPECT_EQ(switches().PrepaidPension, 1);

  // From the other assets the amount shows in their cell and total.
  NCA& n = section<NCA>();
  on_modal<frmPrepaidPen_US>([](frmPrepaidPen_US& d) {
    EXPECT_EQ(d.CurScrn(), 1);
    d.cmdClose_Click();
  });
  n.cmdBttn(6)->click();
  EXPECT_EQ(text(n.grid(), nca_row(us::bs::PrepaidRetCost), 0), "100");
  EXPECT_EQ(text(n.grid(), nca_row(us::bs::TOA), 0), "600");
  n.cmdClose_Click();
  EXPECT_EQ(num(63, 1), 100);
  EXPECT_EQ(num(77, 1), 600);
  EXPECT_EQ(num(31, 1), 1000);
}

// The other non-current assets hand the document only the figures typed
// into their schedule; the document works out their total, the other
// assets' and the summary's, which the section and the summary show.
TEST_F(UsBalanceSheet, OtherNonCurrentAssetsCloseStoresTheTypedFiguresThroughTheDocument) {
  namespace ub = us::bs;
  open(2);
  for (int p = 1; p <= 2; ++p) {
    bs(ub::Invent, p) = Cell(100.4);
    bs(ub::Prepay, p) = Cell(20.0);
    bs(ub::TONCA, p) = Cell(120.0);
    bs(ub::Inv_Eqty, p) = Cell(380.0);
    bs(ub::TOA, p) = Cell(500.0);
    bs(ub::TCA, p) = Cell(1000.0);
    bs(ub::TA, p) = Cell(1500.0);
  }
  summary();
  NCA& s = section<NCA>();
  const auto close_typing = [this](const char* prepay) {
    on_modal<frmCOGS>([this, prepay](frmCOGS& d) {
      EXPECT_EQ(d.CurrScrn(), 2);
      EXPECT_EQ(d.grid().text(frmCOGS::kVCOS, 1), "100");
      EXPECT_EQ(d.grid().text(frmCOGS::kTotCOGS, 1), "120");
      if (prepay) d.grid().set_text(frmCOGS::kFCOS, 1, prepay);
      company().DataChanged = 1;
      EXPECT_TRUE(d.cmdClose_Click());
    });
  };
  // Closed untouched: every stored figure stands as it was.
  close_typing(nullptr);
  s.cmdBttn(5)->click();
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(bs(ub::Invent, p), Cell(100.4));
    EXPECT_EQ(bs(ub::TONCA, p), Cell(120.0));
    EXPECT_EQ(bs(ub::TOA, p), Cell(500.0));
  }
  // One figure typed: it alone is stored, and the totals that count it move.
  close_typing("50");
  s.cmdBttn(5)->click();
  EXPECT_EQ(bs(ub::Invent, 2), Cell(100.4));
  EXPECT_EQ(num(ub::Prepay, 2), 50);
  EXPECT_EQ(num(ub::TONCA, 2), 150);
  EXPECT_EQ(num(ub::TOA, 2), 530);
  EXPECT_EQ(num(ub::TA, 2), 1530);
  EXPECT_EQ(bs(ub::Prepay, 1), Cell(20.0));
  EXPECT_EQ(bs(ub::TOA, 1), Cell(500.0));
  EXPECT_EQ(text(s.grid(), nca_row(ub::TONCA), 1), "150");
  EXPECT_EQ(text(s.grid(), nca_row(ub::TOA), 1), "530");
  EXPECT_EQ(text(s.grid(), nca_row(ub::TOA), 0), "500");
  EXPECT_EQ(text(summary_->grid(), S::kTNCA, 1), "530");
  s.cmdClose_Click();
  EXPECT_EQ(num(ub::TOA, 2), 530);
}

// The pension schedule hands the document only the figures typed into it;
// the document works out the block, and the result posted into the section
// chosen moves that section's total and the summary's.
TEST_F(UsBalanceSheet, PensionCloseHandsTheDocumentTheTypedFiguresAndTheResultsPosting) {
  namespace ub = us::bs;
  open(2);
  for (int p = 1; p <= 2; ++p) {
    bs(ub::AnnuityPartAsset, p) = Cell(300.4);
    for (int16_t line : {ub::TotalPart1, ub::NetPrepayObligBefPlanAsset, ub::PrepaidPension, ub::PrepaidPension_CA})
      bs(line, p) = Cell(300.0);
    bs(ub::PVBenOblig, p) = Cell();
    bs(ub::Cash, p) = Cell(700.0);
    bs(ub::TCA, p) = Cell(1000.0);
    bs(ub::TA, p) = Cell(1000.0);
  }
  switches().PrepaidAlloc_Stat = 0;
  summary();
  CA& s = section<CA>();
  const auto close_typing = [this](const char* obligations) {
    on_modal<frmPrepaidPen_US>([this, obligations](frmPrepaidPen_US& d) {
      EXPECT_EQ(d.grid().text(frmPrepaidPen_US::kAnnParAsset, 1), "300");
      if (obligations) d.grid().set_text(frmPrepaidPen_US::kPVBenOblig, 1, obligations);
      company().DataChanged = 1;
      EXPECT_TRUE(d.cmdClose_Click());
    });
  };
  // Closed untouched: every stored figure stands as it was.
  close_typing(nullptr);
  s.cmdPrepaidPen()->click();
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(bs(ub::AnnuityPartAsset, p), Cell(300.4));
    EXPECT_EQ(bs(ub::PrepaidPension_CA, p), Cell(300.0));
    EXPECT_EQ(bs(ub::PVBenOblig, p), Cell());
    EXPECT_EQ(bs(ub::TCA, p), Cell(1000.0));
  }
  // One figure typed: it alone is stored; the block, the posting and the
  // totals that count it follow.
  close_typing("100");
  s.cmdPrepaidPen()->click();
  EXPECT_EQ(bs(ub::AnnuityPartAsset, 2), Cell(300.4));
  EXPECT_EQ(num(ub::PVBenOblig, 2), 100);
  EXPECT_EQ(num(ub::TotalPart2, 2), 100);
  EXPECT_EQ(num(ub::PrepaidPension, 2), 200);
  EXPECT_EQ(num(ub::PrepaidPension_CA, 2), 200);
  EXPECT_EQ(num(ub::PrepaidRetCost, 2), 0);
  EXPECT_EQ(num(ub::TCA, 2), 900);
  EXPECT_EQ(num(ub::TA, 2), 900);
  EXPECT_EQ(bs(ub::PrepaidPension_CA, 1), Cell(300.0));
  EXPECT_EQ(text(s.grid(), ca_row(ub::PrepaidPension_CA), 1), "200");
  EXPECT_EQ(text(s.grid(), ca_row(ub::TCA), 1), "900");
  EXPECT_EQ(text(s.grid(), ca_row(ub::TCA), 0), "1,000");
  EXPECT_EQ(text(summary_->grid(), S::kTCA, 1), "900");
}

// ---------------------------------------------------------------------------
// frmY1SE_US

TEST_F(UsBalanceSheet, EquitySectionWorksTheTotalsOutAtOpening) {
  open(2);
  for (int p = 1; p <= 2; ++p) {
    const std::pair<int, double> lines[] = {{1, 100},  {2, 20}, {3, 30}, {8, 400}, {11, -50}, {10, 10},
                                            {24, 500}, {35, 40}, {37, 5}, {38, 25}, {39, 20}};
    for (const auto& [r, v] : lines) ce(r, p) = Cell(v);
    mirror_equity(p);
    bs(147, p) = Cell(600.0);
    bs(79, p) = Cell(1700.0);
    bs(31, p) = Cell(1700.0);
    bs(114, p) = Cell(600.0);
  }
  bool opened = false;
  S& sum = summary([&](int) {
    opened = true;
    SE s(*state_, *summary_);
    EXPECT_EQ(s.grid().label(s.grid_row_of(us::bs::ESOPOblig))->text(), "Less ESOP Oblig.&Def' Charges");
    EXPECT_EQ(s.grid().amount(s.grid_row_of(us::bs::Total_SE), 0), 1050);
    EXPECT_EQ(s.grid().amount(s.grid_row_of(us::bs::TSE), 1), 1000);
    EXPECT_EQ(s.grid().amount(s.grid_row_of(us::bs::TLSE), 1), 1600);
    EXPECT_EQ(company().DataChanged, 1);  // the totals changed
    s.cmdClose_Click();
  });
  company().DataChanged = 0;
  sum.CmdBttn(4)->click();
  ASSERT_TRUE(opened);
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(num(159, p), 1050);
    EXPECT_EQ(num(165, p), 1000);
    EXPECT_EQ(num(167, p), 1600);
    EXPECT_EQ(num(169, p), 100);
  }
  EXPECT_EQ(text(sum.grid(), S::kNetAssets, 0), "1,600");
  EXPECT_EQ(text(sum.grid(), S::kDiff, 0), "100");
  EXPECT_EQ(text(sum.grid(), S::kTSE, 0), "1,000");

  // A consistent company opens without being marked.
  company().DataChanged = 0;
  {
    SE s(*state_, *summary_);
    EXPECT_EQ(company().DataChanged, 0);
    s.cmdClose_Click();
  }
}

TEST_F(UsBalanceSheet, EquitySectionStoresCountsAndBoxesOnlyWhenEdited) {
  open(1);
  bs(171, 1) = Cell(12.7);
  bs(172, 1) = Cell(-5.0);
  switches().For_Cur = -1;
  summary();
  {
    SE& s = section<SE>();
    EXPECT_EQ(text(s.grid(), 0, 0), "Dec - 2001");
    EXPECT_EQ(text(s.grid(), SE::months_row(), 0), "12");
    EXPECT_TRUE(s.chkFCT()->isChecked());
    EXPECT_TRUE(s.grid().cell(s.grid_row_of(us::bs::TSE), 0)->isReadOnly());
    EXPECT_FALSE(s.grid().cell(s.grid_row_of(us::bs::Num_Shares), 0)->isReadOnly());
    // A line the document takes while the section is open shows at once,
    // with the totals it moves.
    company_document(*state_).set_amount(us::bs::CommonShares, 1, 7000);
    EXPECT_EQ(text(s.grid(), s.grid_row_of(us::bs::CommonShares), 0), "7,000");
    EXPECT_EQ(text(s.grid(), s.grid_row_of(us::bs::TSE), 0), "7,000");
    company().DataChanged = 0;
    s.cmdClose_Click();
    EXPECT_EQ(num(171, 1), 12.7);
    EXPECT_EQ(switches().For_Cur, -1);
  }
  {
    SE& s = section<SE>();
    s.chkPenLiab()->click();  // the analyst's change marks the screen
    EXPECT_EQ(company().DataChanged, 1);
    s.grid().set_text(s.grid_row_of(us::bs::NumPrefStock), 0, "250");
    s.cmdClose_Click();
    // Only the typed count reaches the table; the others stay as they were.
    EXPECT_EQ(bs(171, 1), Cell(12.7));
    EXPECT_EQ(num(172, 1), 250);
    EXPECT_EQ(switches().For_Cur, 1);
    EXPECT_EQ(switches().MinPenLiab, 1);
    EXPECT_EQ(company().DataChanged, 1);
  }
}

// Opened by the summary's button and closed without an edit, over totals
// that agree with the lines as the column shows them: every table stays as
// it was, cell for cell, and nothing is marked.
TEST_F(UsBalanceSheet, EquitySectionOpenedAndClosedUntouchedWritesNothing) {
  namespace ub = us::bs;
  open(2);
  for (int p = 1; p <= 2; ++p) {
    ce(us::ce::CommonShares, p) = Cell(100.4);
    ce(us::ce::TreasuryShares, p) = Cell(int32_t{10});
    mirror_equity(p);
    bs(ub::Total_SE, p) = Cell(100.0);
    bs(ub::TSE, p) = Cell(90.0);
    bs(ub::TCL, p) = Cell(int32_t{50});
    bs(ub::TL, p) = Cell(50.0);
    bs(ub::TLSE, p) = Cell(140.0);
    bs(ub::TCA, p) = Cell(140.0);
    bs(ub::TA, p) = Cell(140.0);
  }
  S& s = summary();
  const Table bs_before = state_->engine.BSArr.table();
  const Table ce_before = state_->engine.ChangeEqtyArr.table();
  const Table pl_before = state_->engine.StatPLArr.table();
  company().DataChanged = 0;
  bool opened = false;
  on_modal<SE>([&opened](SE& d) {
    opened = true;
    d.cmdClose_Click();
  });
  s.CmdBttn(4)->click();
  ASSERT_TRUE(opened);
  EXPECT_TRUE(same_cells(state_->engine.BSArr, bs_before));
  EXPECT_TRUE(same_cells(state_->engine.ChangeEqtyArr, ce_before));
  EXPECT_TRUE(same_cells(state_->engine.StatPLArr, pl_before));
  EXPECT_EQ(company().DataChanged, 0);
}

TEST_F(UsBalanceSheet, EquityOverflowIsReportedAndTheSectionDoesNotOpen) {
  open(2);
  ce(1, 2) = Cell(2147483647.0);
  ce(2, 2) = Cell(1.0);
  mirror_equity(2);
  bs(165, 1) = Cell(5.0);
  S& s = summary();
  // The summary's own opener: the equity section fails as it loads.
  s.CmdBttn(4)->click();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_NE(prompter_.messages[0].text.find("Error [6]"), std::string::npos);
  EXPECT_EQ(num(165, 1), 5);
  EXPECT_EQ(num(159, 2), 0);
}

// F1 on the summary and each section opens its help topic.
TEST_F(UsBalanceSheet, F1OpensTheScreensHelpTopic) {
  open(1);
  company().HelpFileName = "Quarvex_us.chm";
  std::vector<int> topics;
  const HelpHandler previous = set_help_handler([&](const std::string& file, int topic) {
    EXPECT_EQ(file, "Quarvex_us.chm");
    topics.push_back(topic);
  });
  // The screen's own F1 key, pressed.
  auto f1 = [](QWidget& screen) {
    auto* key = screen.findChild<QShortcut*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->key(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(key->context(), Qt::WidgetWithChildrenShortcut);
    emit key->activated();
  };
  f1(summary());
  f1(section<CA>());
  f1(section<NCA>());
  f1(section<SE>());
  set_help_handler(previous);
  EXPECT_EQ(topics, (std::vector<int>{45, 46, 47, 50}));
}

// ---------------------------------------------------------------------------
// Pictures

TEST_F(UsBalanceSheet, Screenshots) {
  open(6);
  for (int p = 1; p <= 6; ++p) {
    bs(2, p) = Cell(120000.0 + 1000 * p);
    bs(3, p) = Cell(2500.0);
    bs(12, p) = Cell(45000.0);
    bs(36, p) = Cell(80000.0);
    bs(65, p) = Cell(900000.0);
    bs(66, p) = Cell(250000.0);
    bs(114, p) = Cell(150000.0);
    bs(145, p) = Cell(300000.0);
    ce(1, p) = Cell(400000.0);
    ce(24, p) = Cell(100000.0 * p);
    bs(171, p) = Cell(1000000.0);
  }
  S& s = summary();
  s.setWindowState(Qt::WindowMaximized);
  s.resize(1280, 800);
  QApplication::processEvents();
  // The sections' own openers, closed as soon as they are up.
  auto shoot_and_close = [this](const std::string& name) {
    QTimer::singleShot(0, [this, name] {
      auto* d = qobject_cast<YearColumnDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      expect_nothing_clipped(d->grid());
      Save_Screenshot(*d, name);
      d->cmdClose_Click();
    });
  };
  shoot_and_close("frmY1CA_US");
  s.CmdBttn(0)->click();
  shoot_and_close("frmY1NCA_US");
  s.CmdBttn(1)->click();
  shoot_and_close("frmY1SE_US");
  s.CmdBttn(4)->click();
  EXPECT_EQ(s.grid().n(), 6);
  EXPECT_EQ(num(77, 1), 730000.0);
  expect_nothing_clipped(s.grid());
  Save_Screenshot(s, "frmStatBS_US");
}

}  // namespace
}  // namespace qv

// The company's document over a US and an Australian company: what an
// amount written through it does to the balance sheet and what it tells
// its views.

#include "company_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "au_retained_profit_rules.h"
#include "aus_balance_sections.h"
#include "aus_rows.h"
#include "number_format.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "us_balance_sections.h"
#include "us_pl_sections.h"

namespace qv {
namespace {

namespace bs = us::bs;

// What the summary works out after a section's total, in its order.
const QList<int> kUsSummaryWorked{bs::TA, bs::TL, bs::TLSE, bs::Diff};

// A company of three periods whose document records what it announces.
class CompanyDocumentFixture : public ::testing::Test {
 protected:
  void open(const char* country) {
    state_ = testing::make_empty_company(country, 3);
    QObject::connect(&company_document(*state_), &CompanyDocument::changed,
                     [this](const QList<int>& items, const QList<int>& periods) {
                       announced_.emplace_back(items, periods);
                     });
  }
  CompanyDocument& document() { return company_document(*state_); }
  Cell& bs_cell(int16_t item, int16_t period) { return writable(state_->engine.BSArr)(item, period); }

  std::unique_ptr<AppState> state_;
  std::vector<std::pair<QList<int>, QList<int>>> announced_;
};

TEST_F(CompanyDocumentFixture, AnAmountWorksOutItsSectionsTotalsOfThatPeriodOnly) {
  open("US");
  bs_cell(bs::AccntRecvble, 2) = Cell(5000.0);
  bs_cell(bs::AllowDbtfulAccnt, 2) = Cell(200.0);
  // Kept by the stock schedule: counted as the table holds it.
  bs_cell(bs::NetStock, 2) = Cell(300.0);
  bs_cell(bs::TCA, 1) = Cell(77.0);
  document().set_amount(bs::Cash, 2, 1000);
  EXPECT_EQ(bs_cell(bs::Cash, 2), Cell(1000.0));
  EXPECT_EQ(document().amount(bs::NetAccntRecvble, 2), 4800);
  EXPECT_EQ(document().amount(bs::TCA, 2), 6100);
  EXPECT_EQ(document().amount(bs::TCA, 1), 77);
  EXPECT_EQ(document().amount(bs::TCA, 3), 0);
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].first, (QList<int>{bs::Cash, bs::NetAccntRecvble, bs::TCA} + kUsSummaryWorked));
  EXPECT_EQ(announced_[0].second, QList<int>{2});
  // The allowance is the one line taken off.
  document().set_amount(bs::AllowDbtfulAccnt, 2, 700);
  EXPECT_EQ(document().amount(bs::NetAccntRecvble, 2), 4300);
  EXPECT_EQ(document().amount(bs::TCA, 2), 5600);
}

TEST_F(CompanyDocumentFixture, ACurrentLiabilityWorksOutTheirTotalWithTheKeptLines) {
  open("US");
  // Kept by the pension and the provisions schedules: counted as the table
  // holds them.
  bs_cell(bs::EmplCompBen_CL, 2) = Cell(100.0);
  bs_cell(bs::TotProv_CL, 2) = Cell(450.0);
  bs_cell(bs::Oth_CL, 2) = Cell(7.0);
  bs_cell(bs::TCA, 2) = Cell(33.0);
  document().set_amount(bs::Accrual, 2, 1000);
  EXPECT_EQ(document().amount(bs::TCL, 2), 1557);
  EXPECT_EQ(document().amount(bs::TCA, 2), 33);
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].first, (QList<int>{bs::Accrual, bs::TCL} + kUsSummaryWorked));
  EXPECT_EQ(announced_[0].second, QList<int>{2});
  // A line the provisions schedule keeps, written through the document,
  // moves the total too; the total itself moves no line of the section,
  // only the summary's.
  document().set_amount(bs::TotProv_CL, 2, 500);
  EXPECT_EQ(document().amount(bs::TCL, 2), 1607);
  document().set_amount(bs::TCL, 2, 5);
  EXPECT_EQ(announced_.back().first, QList<int>{bs::TCL} + kUsSummaryWorked);
  document().work_out(bs::kCurrentLiabilities, 2);
  EXPECT_EQ(document().amount(bs::TCL, 2), 1607);
  // Lines of the section around it count in no total of it.
  bs_cell(bs::DivPayable_CL, 2) = Cell(9.0);
  bs_cell(bs::AccntPayable_NCL, 2) = Cell(9.0);
  document().work_out(bs::kCurrentLiabilities, 2);
  EXPECT_EQ(document().amount(bs::TCL, 2), 1607);
}

TEST_F(CompanyDocumentFixture, AnOtherLiabilityWorksOutTheirTotalWithTheKeptLines) {
  open("US");
  // Kept by the pension and the provisions schedules: counted as the table
  // holds them.
  bs_cell(bs::EmplCompBen_NCL, 2) = Cell(100.0);
  bs_cell(bs::TotProv_NCL, 2) = Cell(450.0);
  bs_cell(bs::OthCommitment, 2) = Cell(-7.0);
  bs_cell(bs::TCL, 2) = Cell(33.0);
  document().set_amount(bs::AccntPayable_NCL, 2, 1000);
  EXPECT_EQ(document().amount(bs::TOL, 2), 1543);
  EXPECT_EQ(document().amount(bs::TCL, 2), 33);
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].first, (QList<int>{bs::AccntPayable_NCL, bs::TOL} + kUsSummaryWorked));
  EXPECT_EQ(announced_[0].second, QList<int>{2});
  document().set_amount(bs::TotProv_NCL, 2, 500);
  EXPECT_EQ(document().amount(bs::TOL, 2), 1593);
  // The lines the provisions schedule adds up count in no total of the
  // section, nor do those of the current liabilities.
  bs_cell(bs::DivPayable_NCL, 2) = Cell(9.0);
  bs_cell(bs::AccntPayable_CL, 2) = Cell(9.0);
  document().work_out(bs::kOtherLiabilities, 2);
  EXPECT_EQ(document().amount(bs::TOL, 2), 1593);
}

TEST_F(CompanyDocumentFixture, AnOtherAssetWorksOutTheNetPlantAndTheTotalWithTheKeptLines) {
  open("US");
  // Kept by the paired asset, other assets and pension schedules: counted
  // as the table holds them.
  bs_cell(bs::Net_Intang, 2) = Cell(100.0);
  bs_cell(bs::TONCA, 2) = Cell(20.0);
  bs_cell(bs::PrepaidRetCost, 2) = Cell(3.0);
  bs_cell(bs::PPE, 2) = Cell(1000.0);
  bs_cell(bs::TCA, 2) = Cell(33.0);
  document().set_amount(bs::ProvDep, 2, 400);
  EXPECT_EQ(document().amount(bs::NetPPE, 2), 600);
  // The gross and its depreciation count only through the net.
  EXPECT_EQ(document().amount(bs::TOA, 2), 723);
  EXPECT_EQ(document().amount(bs::TCA, 2), 33);
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].first, (QList<int>{bs::ProvDep, bs::NetPPE, bs::TOA} + kUsSummaryWorked));
  // The first line and the last count too; a line of the current assets
  // moves no total of the other assets.
  document().set_amount(bs::Inv_Eqty, 2, 7);
  document().set_amount(bs::UnearnInc_OA, 2, -3);
  EXPECT_EQ(document().amount(bs::TOA, 2), 727);
  document().set_amount(bs::Cash, 2, 50);
  EXPECT_EQ(document().amount(bs::TOA, 2), 727);
  bs_cell(bs::TOA, 2) = Cell(5.0);
  document().work_out(bs::kOtherAssets, 2);
  EXPECT_EQ(document().amount(bs::TOA, 2), 727);
}

TEST_F(CompanyDocumentFixture, AnEquityLineWorksOutTheEquityTotalsAndTheDifference) {
  open("US");
  bs_cell(bs::PrefStock, 2) = Cell(20.0);
  bs_cell(bs::RetEarnEYrAfterAdj, 2) = Cell(500.0);
  bs_cell(bs::TotNetInvestGain, 2) = Cell(40.0);
  bs_cell(bs::TreasuryShares, 2) = Cell(25.0);
  bs_cell(bs::MinPensionLiab, 2) = Cell(20.0);
  // The summary works out total liabilities and assets from these.
  bs_cell(bs::TCL, 2) = Cell(600.0);
  bs_cell(bs::TCA, 2) = Cell(1700.0);
  document().set_amount(bs::CommonShares, 2, 100);
  EXPECT_EQ(document().amount(bs::Total_SE, 2), 660);
  EXPECT_EQ(document().amount(bs::TSE, 2), 615);
  EXPECT_EQ(document().amount(bs::TLSE, 2), 1215);
  EXPECT_EQ(document().amount(bs::Diff, 2), 485);
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].first,
            (QList<int>{bs::CommonShares, bs::Total_SE, bs::TSE, bs::TLSE, bs::Diff, bs::TA, bs::TL}));
  // A deduction is taken off; a share count enters no total.
  document().set_amount(bs::ESOPOblig, 2, 15);
  document().set_amount(bs::Num_Shares, 2, 1000000);
  EXPECT_EQ(document().amount(bs::TSE, 2), 600);
  EXPECT_EQ(document().amount(bs::Diff, 2), 500);
}

TEST_F(CompanyDocumentFixture, LinesAreCountedAsTheColumnShowsThem) {
  open("US");
  // Halves away from zero, text by its leading number, beyond 32 bits as 0.
  const std::vector<std::pair<Cell, int32_t>> cases = {
      {Cell(12.5), 13}, {Cell(-12.5), -13}, {Cell(12.4), 12}, {Cell(std::string("12,000")), 12}, {Cell(), 0}, {Cell(3e9), 0}};
  for (const auto& [cell, whole] : cases) {
    SCOPED_TRACE(cell_text(cell));
    bs_cell(bs::PrepaidExp, 1) = cell;
    EXPECT_EQ(document().whole_amount(bs::PrepaidExp, 1), whole);
    document().work_out(bs::kCurrentAssets, 1);
    EXPECT_EQ(bs_cell(bs::TCA, 1), Cell(static_cast<double>(whole)));
  }
}

// Working out totals that already hold their figures writes nothing: the
// cells keep the kind they were loaded as; a total that changes is written.
TEST_F(CompanyDocumentFixture, WorkingOutUnchangedTotalsLeavesTheirCellsAsLoaded) {
  open("US");
  bs_cell(bs::Cash, 1) = Cell(int32_t{400});
  bs_cell(bs::TCA, 1) = Cell(int32_t{400});
  document().work_out(bs::kCurrentAssets, 1);
  EXPECT_EQ(bs_cell(bs::TCA, 1).kind(), Cell::Kind::Int32);
  bs_cell(bs::Cash, 1) = Cell(int32_t{450});
  document().work_out(bs::kCurrentAssets, 1);
  EXPECT_EQ(bs_cell(bs::TCA, 1).kind(), Cell::Kind::Double);
  EXPECT_EQ(document().amount(bs::TCA, 1), 450);
}

TEST_F(CompanyDocumentFixture, ATotalBeyond32BitsRaises6AndLeavesTheTableAsItWas) {
  open("US");
  bs_cell(bs::AccntRecvble, 1) = Cell(static_cast<double>(INT32_MAX));
  bs_cell(bs::Cash, 1) = Cell(5.0);
  bs_cell(bs::TCA, 1) = Cell(11.0);
  try {
    document().set_amount(bs::Cash, 1, 1);
    FAIL() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kOverflow);
  }
  EXPECT_EQ(bs_cell(bs::Cash, 1), Cell(5.0));
  EXPECT_EQ(bs_cell(bs::TCA, 1), Cell(11.0));
  EXPECT_TRUE(announced_.empty());
}

// Every line an Australian section counts holds a distinct power of two (in
// line order); an amount written to its first line works out its lines,
// then the summary's from the section's total: a line missing from a total,
// counted twice or with the wrong sign shows. The US rules touch nothing.
TEST_F(CompanyDocumentFixture, AnAustralianCompanyRunsTheAustralianRulesNoneOfTheUsOnes) {
  struct AusCase {
    const char* name;
    SectionLines lines;
    std::vector<std::pair<int16_t, double>> worked;
    // The summary's total assets, liabilities, net assets and difference
    // after the section's total.
    std::array<double, 4> summary;
  };
  const AusCase cases[] = {
      {"current assets", aus::bs::kCurrentAssets, {{aus::bs::Net_Debtors, -1}, {aus::bs::TCA, 2043}},
       {2043, 0, 2043, 2043}},
      {"current liabilities", aus::bs::kCurrentLiabilities, {{aus::bs::TCL, 16383}}, {0, 16383, -16383, -16383}},
      {"non-current liabilities", aus::bs::kNonCurrentLiabilities, {{aus::bs::TNCL, 4095}}, {0, 4095, -4095, -4095}},
      // The counts of shares and notes (512, 1024) are in no total.
      {"equity", aus::bs::kEquity, {{aus::bs::Eq_Ch_Ent, 255}, {aus::bs::TSE, 511}}, {0, 0, 0, -511}},
      {"non-current assets", aus::bs::kNonCurrentAssets, {{aus::bs::NetPPE, -128}, {aus::bs::TNCA, 15871}},
       {15871, 0, 15871, 15871}},
  };
  for (const AusCase& k : cases) {
    SCOPED_TRACE(k.name);
    open("AUS");
    announced_.clear();
    double power = 1;
    for (const SectionLine& line : k.lines) {
      if (line.kind == LineKind::WorkedOut) continue;
      bs_cell(line.item, 2) = Cell(power);
      power *= 2;
    }
    const Cell us_total = bs_cell(bs::TCA, 2);
    document().set_amount(k.lines[0].item, 2, 1);
    QList<int> items{k.lines[0].item};
    for (const auto& [item, amount] : k.worked) {
      EXPECT_EQ(document().amount(item, 2), amount) << item;
      items.append(item);
    }
    const int16_t summary[] = {aus::bs::TA, aus::bs::TL, aus::bs::TNA, aus::bs::Diff};
    for (size_t i = 0; i < std::size(summary); ++i) {
      EXPECT_EQ(document().amount(summary[i], 2), k.summary[i]) << summary[i];
      items.append(summary[i]);
    }
    EXPECT_EQ(bs_cell(bs::TCA, 2), us_total);
    ASSERT_EQ(announced_.size(), 1u);
    EXPECT_EQ(announced_[0].first, items);
    // Worked out afresh from the table: the same lines; the US sections none.
    for (const auto& [item, amount] : k.worked) bs_cell(item, 2) = Cell();
    document().work_out(k.lines, 2);
    for (const auto& [item, amount] : k.worked) EXPECT_EQ(document().amount(item, 2), amount) << item;
    document().work_out(bs::kCurrentAssets, 2);
    EXPECT_EQ(bs_cell(bs::TCA, 2), us_total);
  }
}

// A stock line works out the stock and, through the net stock they count,
// the current assets of its period, in either layout; a total beyond 32 bits
// along the way leaves the table as it was.
TEST_F(CompanyDocumentFixture, AStockLineWorksOutTheStockAndTheCurrentAssetsThatCountTheNetStock) {
  struct StockCase {
    const char* country;
    SectionLines stock;
    int16_t cash, net_receivables, total_current_assets;
    QList<int> summary;  // the summary's totals that follow the current assets
  };
  const StockCase cases[] = {
      {"US", bs::kStock, bs::Cash, bs::NetAccntRecvble, bs::TCA, {bs::TA, bs::TL, bs::TLSE, bs::Diff}},
      {"AUS", aus::bs::kStock, aus::bs::Cash, aus::bs::Net_Debtors, aus::bs::TCA,
       {aus::bs::TA, aus::bs::TL, aus::bs::TNA, aus::bs::Diff}},
  };
  for (const StockCase& k : cases) {
    SCOPED_TRACE(k.country);
    open(k.country);
    auto item = [&k](int line) { return k.stock[static_cast<size_t>(line)].item; };
    const int16_t raw = item(0), wip = item(1), finished = item(2), other = item(3), total = item(4),
                  obsolete = item(5), net = item(6);
    bs_cell(wip, 2) = Cell(50.0);
    bs_cell(finished, 2) = Cell(300.0);
    bs_cell(other, 2) = Cell(25.0);
    bs_cell(obsolete, 2) = Cell(75.0);
    bs_cell(k.cash, 2) = Cell(1000.0);
    bs_cell(k.total_current_assets, 1) = Cell(9.0);
    document().set_amount(raw, 2, 200);
    EXPECT_EQ(document().amount(total, 2), 575);
    EXPECT_EQ(document().amount(net, 2), 500);
    EXPECT_EQ(document().amount(k.total_current_assets, 2), 1500);
    EXPECT_EQ(document().amount(k.total_current_assets, 1), 9);
    ASSERT_EQ(announced_.size(), 1u);
    EXPECT_EQ(announced_[0].first, (QList<int>{raw, total, net, k.net_receivables, k.total_current_assets} + k.summary));
    EXPECT_EQ(announced_[0].second, QList<int>{2});

    // The stock within 32 bits, the current assets beyond.
    announced_.clear();
    bs_cell(k.cash, 2) = Cell(static_cast<double>(INT32_MAX - 400));
    try {
      document().set_amount(raw, 2, 300);
      ADD_FAILURE() << "no error";
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kOverflow);
    }
    EXPECT_EQ(bs_cell(raw, 2), Cell(200.0));
    EXPECT_EQ(document().amount(net, 2), 500);
    EXPECT_EQ(document().amount(k.total_current_assets, 2), 1500);
    EXPECT_TRUE(announced_.empty());
  }
}

// Every schedule's first line, written alone, works out the schedule's
// result and the total of the section that counts it.
TEST_F(CompanyDocumentFixture, EveryScheduleResultReachesTheTotalOfItsSection) {
  struct ScheduleCase {
    const char* country;
    SectionLines lines;
    int16_t section_total;
  };
  std::vector<ScheduleCase> cases = {
      {"US", bs::kStock, bs::TCA},
      {"AUS", aus::bs::kStock, aus::bs::TCA},
      {"AUS", aus::bs::kOtherNonCurrentAssets, aus::bs::TNCA},
      {"US", bs::kCurrentProvisions, bs::TCL},
      {"US", bs::kOtherProvisions, bs::TOL},
      {"AUS", aus::bs::kCurrentProvisions, aus::bs::TCL},
      {"AUS", aus::bs::kNonCurrentProvisions, aus::bs::TNCL},
      {"US", bs::kOtherNonCurrentAssets, bs::TOA},
  };
  for (SectionLines pair : bs::kPairedAssets) cases.push_back({"US", pair, bs::TOA});
  for (SectionLines pair : aus::bs::kPairedAssets) cases.push_back({"AUS", pair, aus::bs::TNCA});
  for (const ScheduleCase& k : cases) {
    SCOPED_TRACE(std::string(k.country) + " " + k.lines[0].name + " " + std::to_string(k.lines[0].item));
    open(k.country);
    announced_.clear();
    document().set_amount(k.lines[0].item, 2, 1000);
    EXPECT_EQ(document().amount(k.lines.back().item, 2), 1000);
    EXPECT_EQ(document().amount(k.section_total, 2), 1000);
    ASSERT_EQ(announced_.size(), 1u);
    EXPECT_TRUE(announced_[0].first.contains(k.section_total));
  }
}

TEST_F(CompanyDocumentFixture, TheStateHoldsOneDocumentAndACopyOfTheStateNone) {
  open("US");
  EXPECT_EQ(&company_document(*state_), &document());
  EXPECT_EQ(&document().state(), state_.get());
  AppState copy = *state_;
  EXPECT_EQ(copy.document.document, nullptr);
  // Put back over the state, a copy leaves its document where it was.
  CompanyDocument* held = &document();
  *state_ = copy;
  EXPECT_EQ(&company_document(*state_), held);
}

// The Australian difference worked out again from a period on (what the
// balance-sheet summary asks for at the first load after a roll-over): net
// assets less total equity, each as the table holds it; the periods before
// keep theirs, and a US company's document leaves its own difference alone.
TEST_F(CompanyDocumentFixture, TheAustralianDifferenceIsWorkedOutFromAPeriodOn) {
  namespace ab = aus::bs;
  open("AUS");
  for (int16_t p = 1; p <= 3; ++p) {
    bs_cell(ab::TNA, p) = Cell(1000.0 * p);
    bs_cell(ab::TSE, p) = Cell(std::string("900"));  // read by its number
    bs_cell(ab::Diff, p) = Cell(-1.0);
  }
  bs_cell(ab::Diff, 3) = Cell(2100.0);
  document().put_cells(Balance_Differences_From(document().state(), 2));
  EXPECT_EQ(bs_cell(ab::Diff, 1), Cell(-1.0));
  EXPECT_EQ(bs_cell(ab::Diff, 2), Cell(1100.0));
  EXPECT_EQ(bs_cell(ab::Diff, 3), Cell(2100.0));
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].first, QList<int>{ab::Diff});
  EXPECT_EQ(announced_[0].second, QList<int>{2});
  // Beyond the last period nothing is worked out or announced.
  document().put_cells(Balance_Differences_From(document().state(), 4));
  EXPECT_EQ(announced_.size(), 1u);

  open("US");
  bs_cell(bs::TA, 2) = Cell(500.0);
  bs_cell(bs::Diff, 2) = Cell(7.0);
  document().put_cells(Balance_Differences_From(document().state(), 1));
  EXPECT_EQ(bs_cell(bs::Diff, 2), Cell(7.0));
}

TEST_F(CompanyDocumentFixture, AnAustralianDifferenceBeyond32BitsWritesNoPeriod) {
  namespace ab = aus::bs;
  open("AUS");
  bs_cell(ab::TNA, 2) = Cell(500.0);
  bs_cell(ab::TNA, 3) = Cell(static_cast<double>(INT32_MAX));
  bs_cell(ab::TSE, 3) = Cell(-1.0);
  try {
    document().put_cells(Balance_Differences_From(document().state(), 1));
    FAIL() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kOverflow);
  }
  EXPECT_EQ(document().amount(ab::Diff, 2), 0);
  EXPECT_TRUE(announced_.empty());
}

// The profit and loss through the same document: the fixture also records
// which statement each announcement was about.
class ProfitLossDocumentFixture : public CompanyDocumentFixture {
 protected:
  void open_pl(const char* country) {
    open(country);
    QObject::connect(&document(), &CompanyDocument::changed,
                     [this](const QList<int>&, const QList<int>&, Statement statement) {
                       statements_.push_back(statement);
                     });
  }
  Cell& pl_cell(int16_t item, int16_t period) { return writable(state_->engine.StatPLArr)(item, period); }
  double pl_amount(int16_t item, int16_t period) { return document().amount(Statement::ProfitLoss, item, period); }
  void set_pl(int16_t item, int16_t period, double value) {
    document().set_amount(Statement::ProfitLoss, item, period, value);
  }
  CostRec& record(int16_t period) { return writable(state_->engine.CostRec_Arr)[period]; }
  // A period's column of the P&L, every row the layout's catalogue names.
  std::vector<Cell> pl_column(StatementItems catalogue, int16_t period) {
    std::vector<Cell> cells;
    for (const StatementItem& item : catalogue) cells.push_back(pl_cell(item.row, period));
    return cells;
  }

  std::vector<Statement> statements_;
};

TEST_F(ProfitLossDocumentFixture, UsSalesWorkOutTheirPeriodsTotalsAndMoveTheExpensesOnlyWhileSomePeriodDiffers) {
  namespace upl = us::pl;
  open_pl("US");
  record(2) = {600, 600, 0};
  pl_cell(upl::Tot_OthInc, 2) = Cell(50.0);
  pl_cell(upl::NetIntPaid, 2) = Cell(20.0);
  pl_cell(upl::Tax, 2) = Cell(100.0);
  pl_cell(upl::NetOthIncDiscOper, 2) = Cell(10.0);
  pl_cell(upl::TotNetOthExtInc, 2) = Cell(5.0);
  pl_cell(upl::Net_CumEffect, 2) = Cell(-3.0);
  pl_cell(upl::PrefStockDiv, 2) = Cell(7.0);
  pl_cell(upl::MinorityInt_PL, 2) = Cell(4.0);
  pl_cell(upl::NetIncome, 1) = Cell(77.0);
  const std::vector<Cell> third = pl_column(upl::kItems, 3);
  // The expenses agree: they stay, the operating income follows the sales
  // (read as the column shows them).
  set_pl(upl::Tot_Sales, 2, 1000.4);
  EXPECT_EQ(pl_cell(upl::Tot_Sales, 2), Cell(1000.4));
  EXPECT_EQ(record(2), (CostRec{600, 600, 0}));
  const std::pair<int16_t, double> totals[] = {{upl::OperIncome, 400},    {upl::IncContOperBT, 430},
                                               {upl::IncContOperAT, 330}, {upl::IncBefExtrItem, 340},
                                               {upl::NetIncome, 342},     {upl::NetIncCommonSH, 331}};
  for (const auto& [item, amount] : totals) EXPECT_EQ(pl_amount(item, 2), amount) << item;
  EXPECT_EQ(pl_amount(upl::NetIncome, 1), 77);
  EXPECT_EQ(pl_column(upl::kItems, 3), third);
  ASSERT_EQ(announced_.size(), 2u);
  EXPECT_EQ(announced_[0].first, (QList<int>{upl::Tot_Sales, upl::OperIncome, upl::IncContOperBT, upl::IncContOperAT,
                                             upl::IncBefExtrItem, upl::NetIncome, upl::NetIncCommonSH}));
  EXPECT_EQ(announced_[0].second, QList<int>{2});
  // The period's retained earnings follow the net income to common
  // shareholders: the balance sheet's lines are announced after the P&L's.
  EXPECT_EQ(announced_[1].first, (QList<int>{bs::RetEarnEYrAfterAdj, bs::Total_SE, bs::TSE, bs::TLSE, bs::Diff}));
  EXPECT_EQ(statements_, (std::vector<Statement>{Statement::ProfitLoss, Statement::BalanceSheet}));
  // Some period's expenses differ: the operating income stays, the
  // automatic expenses take up the change.
  record(1).Difference = 5;
  set_pl(upl::Tot_Sales, 2, 1200);
  EXPECT_EQ(record(2), (CostRec{600, 800, -200}));
  EXPECT_EQ(pl_amount(upl::OperIncome, 2), 400);
  EXPECT_EQ(pl_amount(upl::NetIncCommonSH, 2), 331);
  // A typed operating income sets the automatic expenses.
  set_pl(upl::OperIncome, 2, 500);
  EXPECT_EQ(record(2), (CostRec{600, 700, -100}));
  EXPECT_EQ(pl_amount(upl::NetIncCommonSH, 2), 431);
  // A balance-sheet amount is announced as such.
  document().set_amount(bs::Cash, 2, 1);
  EXPECT_EQ(statements_.back(), Statement::BalanceSheet);
}

TEST_F(ProfitLossDocumentFixture, AustralianSalesWorkOutTheOperatingProfitAndTheProfitsAfterTaxOfTheirPeriod) {
  namespace apl = aus::pl;
  open_pl("AUS");
  record(2) = {600, 600, 0};
  pl_cell(apl::Tax, 2) = Cell(100.0);
  pl_cell(apl::NetExtItems_B, 2) = Cell(50.0);
  pl_cell(apl::MinorityInt_PL, 2) = Cell(10.0);
  pl_cell(apl::Net_Prof, 1) = Cell(77.0);
  const std::vector<Cell> third = pl_column(apl::kItems, 3);
  set_pl(apl::Tot_Sales, 2, 1000);
  EXPECT_EQ(record(2), (CostRec{600, 600, 0}));
  EXPECT_EQ(pl_amount(apl::Prof_BTax, 2), 400);
  EXPECT_EQ(pl_amount(apl::OpProfAT_B, 2), 300);
  EXPECT_EQ(pl_amount(apl::OpProfAT_A, 2), 350);
  EXPECT_EQ(pl_amount(apl::Net_Prof, 2), 340);
  EXPECT_EQ(pl_amount(apl::Net_Prof, 1), 77);
  // The later period moves only by the retained profit carried into it.
  std::vector<Cell> later = pl_column(apl::kItems, 3);
  for (int16_t line : {apl::Ret_Prof_BYr, apl::NetAndOpening, apl::Ret_Prof_EYr}) {
    EXPECT_EQ(pl_amount(line, 3), 340) << line;
    const auto at = std::find_if(std::begin(apl::kItems), std::end(apl::kItems),
                                 [line](const StatementItem& i) { return i.row == line; });
    later[static_cast<size_t>(at - std::begin(apl::kItems))] = third[static_cast<size_t>(at - std::begin(apl::kItems))];
  }
  EXPECT_EQ(later, third);
  // The column with the retained profit carried from it in one
  // announcement, then the balance sheet's.
  ASSERT_EQ(announced_.size(), 2u);
  EXPECT_EQ(announced_[0].first,
            (QList<int>{apl::Tot_Sales, apl::OpProfAT_A, apl::Net_Prof, apl::Prof_BTax, apl::OpProfAT_B,
                        apl::NetAndOpening, apl::Ret_Prof_EYr, apl::Ret_Prof_BYr}));
  EXPECT_EQ(announced_[0].second, (QList<int>{2, 3}));
  EXPECT_EQ(statements_, (std::vector<Statement>{Statement::ProfitLoss, Statement::BalanceSheet}));
  // Some period's expenses differ: the operating profit stays.
  record(3).Difference = 5;
  set_pl(apl::Tot_Sales, 2, 1200);
  EXPECT_EQ(record(2), (CostRec{600, 800, -200}));
  EXPECT_EQ(pl_amount(apl::Prof_BTax, 2), 400);
  // Shown after the extraordinary items alone: the profit before them is
  // left as it is.
  state_->engine.Switches.Disp_Before = 1;
  set_pl(apl::Tax, 2, 150);
  EXPECT_EQ(pl_amount(apl::OpProfAT_B, 2), 300);
  EXPECT_EQ(pl_amount(apl::OpProfAT_A, 2), 300);
  EXPECT_EQ(pl_amount(apl::Net_Prof, 2), 290);
}

TEST_F(ProfitLossDocumentFixture, ATotalBeyond32BitsRaises6AndLeavesTheColumnAndTheRecordAsTheyWere) {
  struct Case {
    const char* what;
    const char* country;
    StatementItems catalogue;
    int16_t sales;
    std::vector<std::pair<int16_t, double>> column;
    bool some_period_differs;
    CostRec record;
    double typed;
  };
  const Case cases[] = {
      {"US operating income", "US", us::pl::kItems, us::pl::Tot_Sales, {}, false, {-1, -1, 0}, INT32_MAX},
      // The expenses move before the other income overflows: they are put back.
      {"US income before tax", "US", us::pl::kItems, us::pl::Tot_Sales,
       {{us::pl::Tot_OthInc, INT32_MAX}, {us::pl::NetIntPaid, -1}}, true, {0, 0, 0}, 100},
      {"Australian operating profit", "AUS", aus::pl::kItems, aus::pl::Tot_Sales, {}, false, {-1, -1, 0}, INT32_MAX},
      {"Australian profit after tax", "AUS", aus::pl::kItems, aus::pl::Tot_Sales,
       {{aus::pl::Prof_BTax, INT32_MIN}, {aus::pl::Tax, 1}}, true, {0, 0, 0}, -1},
      // The column works out; the retained profit carried from it does not.
      {"Australian retained profit", "AUS", aus::pl::kItems, aus::pl::Tot_Sales, {{aus::pl::Av_Approp, INT32_MAX}},
       false, {0, 0, 0}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_pl(c.country);
    for (const auto& [item, amount] : c.column) pl_cell(item, 2) = Cell(amount);
    if (c.some_period_differs) record(1).Difference = 5;
    record(2) = c.record;
    const std::vector<Cell> before = pl_column(c.catalogue, 2);
    try {
      set_pl(c.sales, 2, c.typed);
      ADD_FAILURE() << "no error";
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kOverflow);
    }
    EXPECT_EQ(pl_column(c.catalogue, 2), before);
    EXPECT_EQ(record(2), c.record);
    EXPECT_TRUE(announced_.empty());
  }
}

// A P&L section worked out as its screen's close does: a total that moved
// is stored and moves its column; worked out again, nothing is written or
// announced; a total beyond 32 bits leaves the column as it was.
TEST_F(ProfitLossDocumentFixture, WorkingOutAProfitLossSectionStoresOnlyATotalThatMovedAndItsColumn) {
  namespace upl = us::pl;
  open_pl("US");
  record(2) = {600, 600, 0};
  pl_cell(upl::Tot_Sales, 2) = Cell(1000.0);
  pl_cell(upl::OthInc, 2) = Cell(30.4);
  pl_cell(upl::RealGain_Inv, 2) = Cell(int32_t{20});
  pl_cell(upl::Tot_OthInc, 2) = Cell(int32_t{10});
  const std::vector<Cell> third = pl_column(upl::kItems, 3);
  document().work_out(Statement::ProfitLoss, upl::kOtherIncome, 2);
  EXPECT_EQ(pl_amount(upl::Tot_OthInc, 2), 50);
  EXPECT_EQ(pl_amount(upl::IncContOperBT, 2), 450);
  EXPECT_EQ(pl_cell(upl::OthInc, 2), Cell(30.4));
  EXPECT_EQ(record(2), (CostRec{600, 600, 0}));
  EXPECT_EQ(pl_column(upl::kItems, 3), third);
  ASSERT_EQ(announced_.size(), 2u);  // the P&L's lines, then the retained earnings moved
  EXPECT_TRUE(announced_[0].first.contains(upl::Tot_OthInc));
  EXPECT_TRUE(announced_[0].first.contains(upl::NetIncome));
  EXPECT_EQ(announced_[0].second, QList<int>{2});
  EXPECT_EQ(statements_, (std::vector<Statement>{Statement::ProfitLoss, Statement::BalanceSheet}));

  const std::vector<Cell> second = pl_column(upl::kItems, 2);
  document().work_out(Statement::ProfitLoss, upl::kOtherIncome, 2);
  EXPECT_EQ(pl_column(upl::kItems, 2), second);
  EXPECT_EQ(announced_.size(), 2u);

  const Cell capital = pl_cell(upl::CapInc, 2);
  pl_cell(upl::CapInc, 2) = Cell(static_cast<double>(INT32_MAX));
  try {
    document().work_out(Statement::ProfitLoss, upl::kOtherIncome, 2);
    ADD_FAILURE() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kOverflow);
  }
  pl_cell(upl::CapInc, 2) = capital;
  EXPECT_EQ(pl_column(upl::kItems, 2), second);
  EXPECT_EQ(announced_.size(), 2u);
}

// The US retained earnings follow a column's net income to common
// shareholders, whichever way the column is worked out: period 1 keeps its
// opening, a later period opens with the closing of the one before; a
// column that cannot move them is not written.
TEST_F(ProfitLossDocumentFixture, UsRetainedEarningsFollowTheColumnsNetIncomeToCommonShareholders) {
  namespace upl = us::pl;
  namespace uce = us::ce;
  open_pl("US");
  Table& ce = writable(state_->engine.ChangeEqtyArr);
  for (int16_t row : {uce::RetEarnBegYr, uce::RetEarnEYrBefAdj, uce::RetEarnEYrAfterAdj}) ce(row, 1) = Cell(1000.0);
  auto retained = [&](int16_t row, int16_t period) { return cell_leading_number(ce(row, period)); };

  set_pl(upl::Tax, 1, -100);
  EXPECT_EQ(retained(uce::NetIncome, 1), 100);
  EXPECT_EQ(retained(uce::RetEarnBegYr, 1), 1000);
  EXPECT_EQ(retained(uce::RetEarnEYrBefAdj, 1), 1100);
  EXPECT_EQ(document().amount(bs::RetEarnEYrAfterAdj, 1), 1100);
  set_pl(upl::Tax, 2, -50);
  EXPECT_EQ(retained(uce::RetEarnBegYr, 2), 1100);
  EXPECT_EQ(retained(uce::RetEarnEYrAfterAdj, 2), 1150);
  EXPECT_EQ(document().amount(bs::Diff, 2), -1150);

  // A line a schedule wrote itself: the column and its retained earnings
  // follow once, the cost record as it stands.
  const CostRec kept = record(1);
  pl_cell(upl::Net_CumEffect, 1) = Cell(10.0);
  announced_.clear();
  document().work_out_column(1);
  EXPECT_EQ(pl_amount(upl::NetIncCommonSH, 1), 110);
  EXPECT_EQ(retained(uce::RetEarnEYrBefAdj, 1), 1110);
  EXPECT_EQ(record(1), kept);
  EXPECT_EQ(announced_.size(), 2u);
  document().work_out_column(1);
  EXPECT_EQ(announced_.size(), 2u);

  // Retained earnings that cannot be read refuse the figure.
  ce(uce::RetEarnEYrBefAdj, 1) = Cell("abc");
  try {
    set_pl(upl::Tax, 2, -60);
    ADD_FAILURE() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kTypeMismatch);
  }
  EXPECT_EQ(pl_amount(upl::Tax, 2), -50);
  EXPECT_EQ(pl_amount(upl::NetIncCommonSH, 2), 50);
  EXPECT_EQ(retained(uce::NetIncome, 2), 50);
}

// An amount typed into a section moves its total, and the summary works out
// its totals from the five sections' totals of that period, before anything
// is written: a summary's total beyond 32 bits raises 6 and leaves the
// amount, the section's total and the summary as they were.
TEST_F(CompanyDocumentFixture, AnAmountTypedIntoASectionMovesItsTotalAndTheSummarysTotals) {
  struct SummaryCase {
    const char* name;
    const char* country;
    // The five sections' totals as the table holds them before the amount.
    std::array<std::pair<int16_t, double>, 5> totals;
    int16_t typed;
    double amount;
    int16_t section_total;
    double moved_total;
    // Total assets, total liabilities, net assets (US: total liabilities
    // and equity) and the difference.
    std::array<std::pair<int16_t, double>, 4> summary;
  };
  const SummaryCase cases[] = {
      {"US current assets", "US", {{{bs::TCA, 0}, {bs::TOA, 400}, {bs::TCL, 300}, {bs::TOL, 200}, {bs::TSE, 500}}},
       bs::Cash, 600, bs::TCA, 600, {{{bs::TA, 1000}, {bs::TL, 500}, {bs::TLSE, 1000}, {bs::Diff, 0}}}},
      {"US other liabilities", "US", {{{bs::TCA, 600}, {bs::TOA, 400}, {bs::TCL, 300}, {bs::TOL, 0}, {bs::TSE, 500}}},
       bs::Bnk_Loans_NCL, 250, bs::TOL, 250, {{{bs::TA, 1000}, {bs::TL, 550}, {bs::TLSE, 1050}, {bs::Diff, -50}}}},
      // The equity's rule works out its total, then the summary's.
      {"US equity", "US", {{{bs::TCA, 600}, {bs::TOA, 400}, {bs::TCL, 300}, {bs::TOL, 200}, {bs::TSE, 0}}},
       bs::CommonShares, 450, bs::TSE, 450, {{{bs::TA, 1000}, {bs::TL, 500}, {bs::TLSE, 950}, {bs::Diff, 50}}}},
      {"Australian current liabilities", "AUS",
       {{{aus::bs::TCA, 600}, {aus::bs::TNCA, 400}, {aus::bs::TCL, 0}, {aus::bs::TNCL, 200}, {aus::bs::TSE, 500}}},
       aus::bs::Tr_Cred, 300, aus::bs::TCL, 300,
       {{{aus::bs::TA, 1000}, {aus::bs::TL, 500}, {aus::bs::TNA, 500}, {aus::bs::Diff, 0}}}},
      {"Australian non-current assets", "AUS",
       {{{aus::bs::TCA, 600}, {aus::bs::TNCA, 0}, {aus::bs::TCL, 300}, {aus::bs::TNCL, 200}, {aus::bs::TSE, 500}}},
       aus::bs::Inv_Eqty, 150, aus::bs::TNCA, 150,
       {{{aus::bs::TA, 750}, {aus::bs::TL, 500}, {aus::bs::TNA, 250}, {aus::bs::Diff, -250}}}},
      {"Australian equity", "AUS",
       {{{aus::bs::TCA, 600}, {aus::bs::TNCA, 400}, {aus::bs::TCL, 300}, {aus::bs::TNCL, 200}, {aus::bs::TSE, 0}}},
       aus::bs::Iss_Cap, 480, aus::bs::TSE, 480,
       {{{aus::bs::TA, 1000}, {aus::bs::TL, 500}, {aus::bs::TNA, 500}, {aus::bs::Diff, 20}}}},
  };
  for (const SummaryCase& k : cases) {
    SCOPED_TRACE(k.name);
    open(k.country);
    for (const auto& [item, amount] : k.totals) bs_cell(item, 2) = Cell(amount);
    for (const auto& [item, amount] : k.summary) bs_cell(item, 1) = Cell(7.0);
    document().set_amount(k.typed, 2, k.amount);
    EXPECT_EQ(document().amount(k.section_total, 2), k.moved_total);
    ASSERT_EQ(announced_.size(), 1u);
    for (const auto& [item, amount] : k.summary) {
      EXPECT_EQ(document().amount(item, 2), amount) << item;
      EXPECT_TRUE(announced_[0].first.contains(item)) << item;
      // Another period's summary stays as it was.
      EXPECT_EQ(bs_cell(item, 1), Cell(7.0)) << item;
    }
    // Beyond 32 bits: nothing is written and nothing announced.
    const std::vector<Cell> before = {bs_cell(k.typed, 2), bs_cell(k.section_total, 2), bs_cell(k.summary[0].first, 2),
                                      bs_cell(k.summary[3].first, 2)};
    // The assets' total the amount does not move, at the top of the range.
    const int16_t other_assets = k.section_total == k.totals[1].first ? k.totals[0].first : k.totals[1].first;
    bs_cell(other_assets, 2) = Cell(static_cast<double>(INT32_MAX));
    announced_.clear();
    try {
      document().set_amount(k.typed, 2, k.amount + 1000);
      ADD_FAILURE() << "no error";
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kOverflow);
    }
    EXPECT_EQ((std::vector<Cell>{bs_cell(k.typed, 2), bs_cell(k.section_total, 2), bs_cell(k.summary[0].first, 2),
                                 bs_cell(k.summary[3].first, 2)}),
              before);
    EXPECT_TRUE(announced_.empty());
  }
}

// Two amounts of one period written together, in either statement: a total
// only the second takes beyond 32 bits leaves both tables and the record as
// they were; amounts that fit are written and worked out once, announced
// once.
TEST_F(ProfitLossDocumentFixture, AmountsWrittenTogetherGoInAllOrNone) {
  struct Case {
    const char* what;
    Statement statement;
    // A line counted with the two, held near the top of the range.
    int16_t high;
    int16_t first, second, total;
  };
  const Case cases[] = {
      {"balance sheet", Statement::BalanceSheet, bs::TOA, bs::Cash, bs::AccntRecvble, bs::TA},
      {"profit and loss", Statement::ProfitLoss, us::pl::OthInc, us::pl::CapInc, us::pl::FEGains, us::pl::Tot_OthInc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    announced_.clear();
    statements_.clear();
    open_pl("US");
    Table& table =
        c.statement == Statement::BalanceSheet ? writable(state_->engine.BSArr) : writable(state_->engine.StatPLArr);
    table(c.high, 2) = Cell(static_cast<double>(INT32_MAX - 10));
    const Table bs_before = state_->engine.BSArr.table();
    const Table pl_before = state_->engine.StatPLArr.table();
    const CostRec record_before = record(2);
    try {
      document().set_amounts(c.statement, 2, {{c.first, 5}, {c.second, 10}});
      ADD_FAILURE() << "no error";
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kOverflow);
    }
    for (const auto& [after, before] : {std::pair{&state_->engine.BSArr, &bs_before},
                                        std::pair{&state_->engine.StatPLArr, &pl_before}})
      for (int r = 1; r <= before->rows(); ++r)
        for (int p = 1; p <= before->cols(); ++p) ASSERT_EQ((*after)(r, p), (*before)(r, p)) << r << " " << p;
    EXPECT_EQ(record(2), record_before);
    EXPECT_TRUE(announced_.empty());
    document().set_amounts(c.statement, 2, {{c.first, 5}, {c.second, 4}});
    EXPECT_EQ(document().amount(c.statement, c.first, 2), 5);
    EXPECT_EQ(document().amount(c.statement, c.second, 2), 4);
    EXPECT_EQ(document().amount(c.statement, c.total, 2), INT32_MAX - 1);
    ASSERT_FALSE(announced_.empty());
    EXPECT_EQ(announced_[0].first.mid(0, 2), (QList<int>{c.first, c.second}));
    EXPECT_EQ(std::count(statements_.begin(), statements_.end(), c.statement), 1);
  }
}

}  // namespace
}  // namespace qv

// The company's document over a US and an Australian company: what an
// amount written through it does to the balance sheet and what it tells
// its views.

#include "company_document.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aus_balance_sections.h"
#include "aus_rows.h"
#include "number_format.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "us_balance_sections.h"

namespace qv {
namespace {

namespace bs = us::bs;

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
  Cell& bs_cell(int16_t item, int16_t period) { return state_->engine.BSArr(item, period); }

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
  EXPECT_EQ(announced_[0].first, (QList<int>{bs::Cash, bs::NetAccntRecvble, bs::TCA}));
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
  EXPECT_EQ(announced_[0].first, (QList<int>{bs::Accrual, bs::TCL}));
  EXPECT_EQ(announced_[0].second, QList<int>{2});
  // A line the provisions schedule keeps, written through the document,
  // moves the total too; the total itself moves nothing.
  document().set_amount(bs::TotProv_CL, 2, 500);
  EXPECT_EQ(document().amount(bs::TCL, 2), 1607);
  document().set_amount(bs::TCL, 2, 5);
  EXPECT_EQ(announced_.back().first, QList<int>{bs::TCL});
  document().work_out(bs::kCurrentLiabilities, 2);
  EXPECT_EQ(document().amount(bs::TCL, 2), 1607);
  // Lines of the section around it count in no total of it.
  bs_cell(bs::DivPayable_CL, 2) = Cell(9.0);
  bs_cell(bs::AccntPayable_NCL, 2) = Cell(9.0);
  document().work_out(bs::kCurrentLiabilities, 2);
  EXPECT_EQ(document().amount(bs::TCL, 2), 1607);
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
// line order); an amount written to its first line works out its lines:
// a line missing from a total, counted twice or with the wrong sign shows.
// The US rules touch nothing.
TEST_F(CompanyDocumentFixture, AnAustralianCompanyRunsTheAustralianRulesNoneOfTheUsOnes) {
  struct AusCase {
    const char* name;
    SectionLines lines;
    std::vector<std::pair<int16_t, double>> worked;
  };
  const AusCase cases[] = {
      {"current assets", aus::bs::kCurrentAssets, {{aus::bs::Net_Debtors, -1}, {aus::bs::TCA, 2043}}},
      {"current liabilities", aus::bs::kCurrentLiabilities, {{aus::bs::TCL, 16383}}},
      {"non-current liabilities", aus::bs::kNonCurrentLiabilities, {{aus::bs::TNCL, 4095}}},
      // The counts of shares and notes (512, 1024) are in no total.
      {"equity", aus::bs::kEquity, {{aus::bs::Eq_Ch_Ent, 255}, {aus::bs::TSE, 511}}},
      {"non-current assets", aus::bs::kNonCurrentAssets, {{aus::bs::NetPPE, -128}, {aus::bs::TNCA, 15871}}},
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

}  // namespace
}  // namespace qv

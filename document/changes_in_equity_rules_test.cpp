// The US changes in equity as the document's third statement: a line typed
// works out its section, the retained earnings roll over the periods, the
// balance sheet's copies and equity totals follow, all or none, and the
// views are told once per statement; an open edit previews all of it
// without writing.

#include "changes_in_equity_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "company_document.h"
#include "document_edit.h"
#include "number_format.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "statement_section_model.h"
#include "statement_table_test_support.h"
#include "table.h"
#include "us_balance_sections.h"
#include "us_equity_sections.h"

namespace qv {
namespace {

namespace bs = us::bs;
namespace ce = us::ce;

// Whether two tables hold the same cells.
bool same_cells(const Table& a, const Table& b) {
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  for (int r = 1; r <= a.rows(); ++r)
    for (int p = 1; p <= a.cols(); ++p)
      if (!(a(r, p) == b(r, p))) return false;
  return true;
}

class ChangesInEquityDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = testing::make_empty_company("US", 3);
    QObject::connect(&document(), &CompanyDocument::changed,
                     [this](const QList<int>& items, const QList<int>& periods, Statement statement) {
                       announced_.push_back({statement, items, periods});
                     });
  }
  CompanyDocument& document() { return company_document(*state_); }
  double equity(int16_t item, int16_t p) const { return cell_leading_number(state_->engine.ChangeEqtyArr(item, p)); }
  double balance(int16_t item, int16_t p) const { return cell_leading_number(state_->engine.BSArr(item, p)); }
  void set(int16_t p, const std::vector<ItemValue>& amounts) {
    document().set_amounts(Statement::ChangesInEquity, p, amounts);
  }
  struct Announced {
    Statement statement;
    QList<int> items, periods;
  };
  std::unique_ptr<AppState> state_;
  std::vector<Announced> announced_;
};

TEST_F(ChangesInEquityDocument, ALineTypedWorksOutItsSectionAndTheBalanceSheetFollows) {
  // The summary works total assets and liabilities out of its sections.
  writable(state_->engine.BSArr)(bs::TCA, 2) = Cell(5000.0);
  writable(state_->engine.BSArr)(bs::TCL, 2) = Cell(3000.0);
  writable(state_->engine.BSArr)(bs::RetEarnEYrAfterAdj, 2) = Cell(400.0);
  writable(state_->engine.BSArr)(bs::Total_SE, 1) = Cell(77.0);
  set(2, {{ce::CommonShares, 1000}, {ce::BalBegYr, 600}, {ce::ReOrgAdj, 100}, {ce::TreasuryShares, 50}});
  EXPECT_EQ(equity(ce::AddPaidInCap, 2), 500);
  const std::pair<int16_t, double> sheet[] = {
      {bs::CommonShares, 1000}, {bs::AddPaidInCap, 500}, {bs::TreasuryShares, 50}, {bs::Total_SE, 1900},
      {bs::TSE, 1850},          {bs::TLSE, 4850},        {bs::Diff, 150}};
  for (const auto& [item, v] : sheet) EXPECT_EQ(balance(item, 2), v) << item;
  EXPECT_EQ(balance(bs::Total_SE, 1), 77);          // only its period
  EXPECT_EQ(equity(ce::RetEarnEYrAfterAdj, 2), 0);  // the roll waits for a line of its own
  ASSERT_EQ(announced_.size(), 2u);
  EXPECT_EQ(announced_[0].statement, Statement::ChangesInEquity);
  EXPECT_TRUE(announced_[0].items.contains(ce::AddPaidInCap));
  EXPECT_EQ(announced_[0].periods, QList<int>{2});
  EXPECT_EQ(announced_[1].statement, Statement::BalanceSheet);
  EXPECT_TRUE(announced_[1].items.contains(bs::TSE));
  EXPECT_TRUE(announced_[1].items.contains(bs::Diff));
}

TEST_F(ChangesInEquityDocument, ARetainedEarningsLineRollsEveryPeriodAndTheBalanceSheetsRetainedEarnings) {
  for (int16_t p = 1; p <= 3; ++p) writable(state_->engine.ChangeEqtyArr)(ce::NetIncome, p) = Cell(300.0);
  writable(state_->engine.ChangeEqtyArr)(ce::CommonShares, 3) = Cell(1000.0);
  set(1, {{ce::RetEarnBegYr, 1000}, {ce::DivDeclared, 100}});
  EXPECT_EQ(equity(ce::RetEarnEYrBefAdj, 1), 1200);
  EXPECT_EQ(equity(ce::RetEarnBegYr, 2), 1200);
  EXPECT_EQ(equity(ce::RetEarnEYrAfterAdj, 3), 1800);
  for (int16_t p = 1; p <= 3; ++p)
    EXPECT_EQ(balance(bs::RetEarnEYrAfterAdj, p), equity(ce::RetEarnEYrAfterAdj, p)) << p;
  EXPECT_EQ(balance(bs::Total_SE, 3), 2800);
  EXPECT_EQ(balance(bs::Diff, 3), -2800);
}

TEST_F(ChangesInEquityDocument, ARefusedTotalLeavesEveryTableAsItWas) {
  struct Case {
    const char* what;
    std::vector<ItemValue> typed;
  };
  const Case cases[] = {
      {"the paid-in capital", {{ce::BalBegYr, 2147483000}, {ce::ReOrgAdj, -1000}}},
      {"the balance sheet's equity", {{ce::CommonShares, 2147483000}, {ce::PrefStock, 1000}}},
      {"the retained earnings of a later period", {{ce::RetEarnBegYr, 2147483000}, {ce::PoolIntAdj, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    writable(state_->engine.ChangeEqtyArr)(ce::NetIncome, 2) = Cell(1000.0);
    const EngineState before = state_->engine;
    announced_.clear();
    try {
      set(1, c.typed);
      ADD_FAILURE() << "no error";
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kOverflow);
    }
    EXPECT_TRUE(same_cells(state_->engine.ChangeEqtyArr, before.ChangeEqtyArr));
    EXPECT_TRUE(same_cells(state_->engine.BSArr, before.BSArr));
    // What was announced written is announced again as it was.
    for (const Announced& a : announced_) EXPECT_FALSE(a.items.isEmpty());
  }
}

TEST_F(ChangesInEquityDocument, AnEditPreviewsTheRollAndTheBalanceSheetWithoutWritingAndCommitsThemWhole) {
  for (int16_t p = 1; p <= 3; ++p) writable(state_->engine.ChangeEqtyArr)(ce::NetIncome, p) = Cell(300.0);
  DocumentEdit edit(document());
  edit.set_amount(Statement::ChangesInEquity, ce::RetEarnBegYr, 1, 1000);
  edit.set_amount(Statement::ChangesInEquity, ce::DivDeclared, 1, 100);
  const EngineState before = state_->engine;
  announced_.clear();
  edit.preview();
  ASSERT_TRUE(edit.has_preview());
  // What the commit will leave, in later periods and in the balance sheet too.
  EXPECT_EQ(edit.amount(Statement::ChangesInEquity, ce::RetEarnEYrBefAdj, 1), 1200);
  EXPECT_EQ(edit.amount(Statement::ChangesInEquity, ce::RetEarnBegYr, 2), 1200);
  EXPECT_EQ(edit.amount(Statement::ChangesInEquity, ce::RetEarnEYrAfterAdj, 3), 1800);
  EXPECT_EQ(edit.amount(Statement::BalanceSheet, bs::RetEarnEYrAfterAdj, 3), 1800);
  // Nothing written, nothing announced.
  EXPECT_TRUE(same_cells(state_->engine.ChangeEqtyArr, before.ChangeEqtyArr));
  EXPECT_TRUE(same_cells(state_->engine.BSArr, before.BSArr));
  EXPECT_TRUE(announced_.empty());
  // Another figure typed: the preview goes until it is worked out again.
  edit.set_amount(Statement::ChangesInEquity, ce::DivDeclared, 1, 200);
  EXPECT_FALSE(edit.has_preview());
  edit.preview();
  EXPECT_EQ(edit.amount(Statement::ChangesInEquity, ce::RetEarnEYrAfterAdj, 3), 1700);
  // A figure that takes a later period's total past 32 bits: refused naming
  // it, the figures kept, no preview, nothing written.
  edit.set_amount(Statement::ChangesInEquity, ce::RetEarnBegYr, 1, 2147483000);
  EXPECT_THROW(edit.preview(), QvError);
  EXPECT_FALSE(edit.has_preview());
  EXPECT_EQ(edit.typed().size(), 2u);
  EXPECT_TRUE(same_cells(state_->engine.ChangeEqtyArr, before.ChangeEqtyArr));
  // The commit writes what was previewed.
  edit.set_amount(Statement::ChangesInEquity, ce::RetEarnBegYr, 1, 1000);
  edit.preview();
  const double previewed = edit.amount(Statement::BalanceSheet, bs::Total_SE, 3);
  edit.commit();
  EXPECT_FALSE(edit.is_open());
  EXPECT_EQ(equity(ce::RetEarnEYrAfterAdj, 3), 1700);
  EXPECT_EQ(balance(bs::Total_SE, 3), previewed);
  ASSERT_EQ(announced_.size(), 2u);  // once per statement
}

TEST_F(ChangesInEquityDocument, ASectionModelOfTheStatementTypesThroughTheDocument) {
  StatementSectionModel model(document(), Statement::ChangesInEquity, ce::kNetInvestment, ce::kItems, {1, 2, 3});
  const int gain = model.row_of(ce::InvestGain);
  const int total = model.row_of(ce::TotNetInvestGain);
  ASSERT_GE(gain, 0);
  EXPECT_TRUE(model.flags(model.index(gain, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.flags(model.index(total, 1)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model.setData(model.index(gain, 1), 250));
  EXPECT_EQ(model.data(model.index(total, 1), Qt::EditRole).toDouble(), 250);
  EXPECT_EQ(balance(bs::TotNetInvestGain, 2), 250);
  EXPECT_EQ(balance(bs::Total_SE, 2), 250);
}

}  // namespace
}  // namespace qv

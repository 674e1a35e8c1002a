// An open edit of a US company's document: the figures typed are the edit's
// until it commits, whole or not at all, announced once; abandoned, they
// leave the document as it was; a command that replaces the tables commits
// it first or is refused keeping it.

#include "document_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "company_document.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "us_balance_sections.h"

namespace qv {
namespace {

namespace bs = us::bs;

class DocumentEditFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    announced_.clear();
    resets_ = 0;
    state_ = testing::make_empty_company("US", 3);
    QObject::connect(&document(), &CompanyDocument::changed,
                     [this](const QList<int>& items, const QList<int>& periods, Statement statement) {
                       announced_.push_back({items, periods, statement});
                     });
    QObject::connect(&document(), &CompanyDocument::reset, [this] { ++resets_; });
    edit_ = std::make_unique<DocumentEdit>(document());
  }
  CompanyDocument& document() { return company_document(*state_); }
  Cell& bs_cell(int16_t item, int16_t period) { return writable(state_->engine.BSArr)(item, period); }
  // Cash and receivables typed into periods 2 and 3 over a company whose
  // current assets hold a net stock of 300 in period 2.
  void type_cash_and_receivables() {
    bs_cell(bs::NetStock, 2) = Cell(300.0);
    bs_cell(bs::Cash, 2) = Cell(40.0);
    edit_->set_amount(Statement::BalanceSheet, bs::Cash, 2, 1000);
    edit_->set_amount(Statement::BalanceSheet, bs::AccntRecvble, 2, 5000);
    edit_->set_amount(Statement::BalanceSheet, bs::Cash, 3, 7);
  }
  // How many of the lines type_cash_and_receivables types the edit holds.
  int held() const {
    const std::pair<int16_t, int16_t> typed[] = {{bs::Cash, 2}, {bs::AccntRecvble, 2}, {bs::Cash, 3}};
    return static_cast<int>(std::count_if(std::begin(typed), std::end(typed), [this](const auto& line) {
      return edit_->holds(Statement::BalanceSheet, line.first, line.second);
    }));
  }
  // A figure of period 2 that fits 32 bits but takes its current assets
  // (with the receivables typed and the net stock) past them.
  void type_past_the_range() {
    bs_cell(bs::TCA, 2) = Cell(11.0);
    edit_->set_amount(Statement::BalanceSheet, bs::Cash, 2, INT32_MAX);
  }

  struct Announced {
    QList<int> items, periods;
    Statement statement;
  };
  std::unique_ptr<AppState> state_;
  std::unique_ptr<DocumentEdit> edit_;
  std::vector<Announced> announced_;
  int resets_ = 0;
};

TEST_F(DocumentEditFixture, TypedFiguresAndTheirTotalsAreTheEditsUntilItCommits) {
  type_cash_and_receivables();
  EXPECT_TRUE(edit_->is_open());
  EXPECT_TRUE(document().has_open_edit_besides(nullptr));
  EXPECT_EQ(held(), 3);
  EXPECT_EQ(edit_->amount(Statement::BalanceSheet, bs::Cash, 2), 1000);
  // Typed again: the latest figure.
  edit_->set_amount(Statement::BalanceSheet, bs::Cash, 2, 1100);
  EXPECT_EQ(held(), 3);
  EXPECT_EQ(edit_->amount(Statement::BalanceSheet, bs::Cash, 2), 1100);
  // The section's totals worked out from the edit's figures by the document's rule.
  const std::vector<ItemAmount> worked = edit_->work_out(Statement::BalanceSheet, bs::kCurrentAssets, 2);
  EXPECT_NE(std::find(worked.begin(), worked.end(), ItemAmount{bs::TCA, 6400}), worked.end());
  EXPECT_EQ(edit_->amount(Statement::BalanceSheet, bs::TCA, 2), 6400);
  EXPECT_EQ(edit_->amount(Statement::BalanceSheet, bs::NetAccntRecvble, 2), 5000);
  EXPECT_EQ(edit_->amount(Statement::BalanceSheet, bs::NetStock, 2), 300);
  // Nothing is written or announced before the commit.
  EXPECT_EQ(bs_cell(bs::Cash, 2), Cell(40.0));
  EXPECT_EQ(document().amount(bs::TCA, 2), 0);
  EXPECT_TRUE(announced_.empty());

  edit_->commit();
  EXPECT_EQ(document().amount(bs::Cash, 2), 1100);
  EXPECT_EQ(document().amount(bs::TCA, 2), 6400);
  EXPECT_EQ(document().amount(bs::TCA, 3), 7);
  EXPECT_FALSE(edit_->is_open());
  EXPECT_FALSE(document().has_open_edit_besides(nullptr));
  // One announcement for the commit: every line written, both periods.
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].statement, Statement::BalanceSheet);
  for (int item : {bs::Cash, bs::AccntRecvble, bs::NetAccntRecvble, bs::TCA, bs::TA, bs::Diff})
    EXPECT_TRUE(announced_[0].items.contains(item)) << item;
  EXPECT_EQ(announced_[0].periods, (QList<int>{2, 3}));
  // The edit shows the document once it has committed.
  EXPECT_EQ(edit_->amount(Statement::BalanceSheet, bs::TCA, 2), 6400);
}

TEST_F(DocumentEditFixture, ACommitOfOnePeriodWritesThatPeriodWithWhatTheStoreWorksOutBesides) {
  type_cash_and_receivables();
  int then_ran = 0;
  edit_->commit(int16_t{3}, [&] {
    ++then_ran;
    document().work_out(bs::kCurrentAssets, 3);
  });
  EXPECT_EQ(then_ran, 1);
  EXPECT_EQ(document().amount(bs::Cash, 3), 7);
  EXPECT_EQ(bs_cell(bs::Cash, 2), Cell(40.0));
  // The other period's figures stay typed: the edit is still open.
  EXPECT_TRUE(edit_->is_open());
  EXPECT_EQ(held(), 2);
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].periods, QList<int>{3});
}

TEST_F(DocumentEditFixture, ACommitOfALineWritesOnlyThatFigureAndKeepsTheOthersOfItsPeriodHeld) {
  type_cash_and_receivables();
  const int16_t cash[] = {bs::Cash};
  edit_->commit_lines(Statement::BalanceSheet, 2, cash);
  EXPECT_EQ(document().amount(bs::Cash, 2), 1000);
  // The receivables typed into the same period are still the edit's.
  EXPECT_EQ(document().amount(bs::AccntRecvble, 2), 0);
  EXPECT_EQ(document().amount(bs::TCA, 2), 1300);
  EXPECT_EQ(edit_->amount(Statement::BalanceSheet, bs::AccntRecvble, 2), 5000);
  EXPECT_EQ(held(), 2);
  EXPECT_TRUE(document().has_open_edit_besides(nullptr));
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].periods, QList<int>{2});

  // A line that takes its total past 32 bits on its own is refused: nothing
  // is written and the edit keeps it.
  edit_->set_amount(Statement::BalanceSheet, bs::Cash, 2, INT32_MAX);
  try {
    edit_->commit_lines(Statement::BalanceSheet, 2, cash);
    FAIL() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kOverflow);
  }
  EXPECT_EQ(document().amount(bs::Cash, 2), 1000);
  EXPECT_EQ(edit_->amount(Statement::BalanceSheet, bs::Cash, 2), INT32_MAX);
  EXPECT_EQ(held(), 3);
  EXPECT_EQ(announced_.size(), 1u);
}

TEST_F(DocumentEditFixture, ARefusedCommitWritesNothingAnnouncesNothingAndKeepsTheEdit) {
  type_cash_and_receivables();
  type_past_the_range();
  try {
    edit_->commit();
    FAIL() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kOverflow);
    // The message names the total and its period.
    EXPECT_NE(std::string(e.what()).find(","), std::string::npos) << e.what();
  }
  // Period 3 fitted, but the commit is whole: nothing was written.
  EXPECT_EQ(document().amount(bs::Cash, 3), 0);
  EXPECT_EQ(bs_cell(bs::Cash, 2), Cell(40.0));
  EXPECT_EQ(bs_cell(bs::TCA, 2), Cell(11.0));
  EXPECT_TRUE(announced_.empty());
  EXPECT_TRUE(edit_->is_open());
  EXPECT_EQ(held(), 3);
  EXPECT_TRUE(document().has_open_edit_besides(nullptr));
}

TEST_F(DocumentEditFixture, AnEditDestroyedOpenLeavesTheDocumentAsItWas) {
  type_cash_and_receivables();
  edit_->work_out(Statement::BalanceSheet, bs::kCurrentAssets, 2);
  edit_->preview();
  edit_.reset();
  EXPECT_FALSE(document().has_open_edit_besides(nullptr));
  EXPECT_EQ(bs_cell(bs::Cash, 2), Cell(40.0));
  EXPECT_EQ(document().amount(bs::TCA, 2), 0);
  EXPECT_TRUE(announced_.empty());
}

TEST_F(DocumentEditFixture, ACommandThatReplacesTheTablesCommitsTheOpenEditFirstOrIsRefusedKeepingIt) {
  struct Case {
    const char* name;
    bool refused;
  };
  for (const Case c : {Case{"valid", false}, Case{"past the range", true}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    type_cash_and_receivables();
    if (c.refused) type_past_the_range();
    double cash_seen_by_command = -1;
    bool ran = false;
    auto command = [&] {
      document().replace([&] {
        ran = true;
        cash_seen_by_command = document().amount(bs::Cash, 3);
      });
    };
    if (c.refused) {
      EXPECT_THROW(command(), QvError);
      EXPECT_FALSE(ran);
      EXPECT_EQ(resets_, 0);
      EXPECT_TRUE(edit_->is_open());
      EXPECT_EQ(document().amount(bs::Cash, 3), 0);
    } else {
      command();
      EXPECT_TRUE(ran);
      EXPECT_EQ(cash_seen_by_command, 7);
      EXPECT_EQ(resets_, 1);
      EXPECT_FALSE(edit_->is_open());
    }
  }
}

}  // namespace
}  // namespace qv

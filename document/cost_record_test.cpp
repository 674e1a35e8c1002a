#include "cost_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "company_document.h"
#include "document_change.h"
#include "document_edit.h"
#include "number_format.h"
#include "qv_error.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "totals_test_support.h"
#include "us_rows.h"

namespace qv {
namespace {

using testing::expect_overflow;

// Every move of a record keeps the difference the detailed expenses less the
// automatic ones, the detailed expenses a summary only shows aside.
TEST(CostRecord, OneRuleWorksOutTheDifference) {
  struct Case {
    const char* name;
    CostRecordChange change;
    CostRec after;
  } const cases[] = {
      {"nothing moves: the difference follows the record's own figures", {}, {650, 600, 50}},
      {"the automatic expenses", {.automatic = 700}, {650, 700, -50}},
      {"the detailed expenses", {.detailed = 600}, {600, 600, 0}},
      {"both", {.detailed = 800, .automatic = 500}, {800, 500, 300}},
      {"a detailed total only shown", {.shown_detailed = 610}, {650, 600, 10}},
      {"a detailed total stored and another shown", {.detailed = 900, .shown_detailed = 610}, {900, 600, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cost_Record_After({650, 600, 999}, c.change), c.after);
  }
  EXPECT_EQ(Cost_Record_After({0, 0, 0}, Operating_Profit_Change(1000, 400)), (CostRec{0, 600, -600}));
  expect_overflow([] { Cost_Record_After({INT_MIN, 0, 0}, {.automatic = 1}); });
  expect_overflow([] { Operating_Profit_Change(INT_MIN, 1); });
}

// A change of sales moves the automatic expenses only while some period's
// expenses differ (the operating income stays); otherwise the expenses stay.
TEST(CostRecord, SalesMoveTheAutomaticExpensesOnlyWhileSomePeriodDiffers) {
  EXPECT_EQ(Sales_Change(false, 1200, 200, 800).automatic, 800);
  EXPECT_EQ(Sales_Change(true, 1200, 200, 800).automatic, 1000);
  expect_overflow([] { Sales_Change(true, INT_MIN, 1, 0); });
}

// The document is the record's writer: a result beyond 32 bits writes
// nothing, a refused change puts the record back with the tables, and the US
// detailed expenses are kept as the P&L's total expenses when asked.
TEST(CostRecord, TheDocumentWritesItAllOrNothing) {
  auto state = testing::make_empty_company("US", 2);
  CompanyDocument& document = company_document(*state);
  writable(state->engine.CostRec_Arr)[2] = {650, 600, 50};
  EXPECT_EQ(document.set_cost_record(2, {.automatic = 640}), (CostRec{650, 640, 10}));
  EXPECT_EQ(state->engine.CostRec_Arr[2], (CostRec{650, 640, 10}));

  writable(state->engine.CostRec_Arr)[1] = {INT_MIN, 0, INT_MIN};
  expect_overflow([&] { document.set_cost_record(1, {.automatic = 1}); });
  EXPECT_EQ(state->engine.CostRec_Arr[1], (CostRec{INT_MIN, 0, INT_MIN}));

  EXPECT_THROW(
      {
        DocumentChange change(document);
        document.set_cost_record(2, {.detailed = 700, .automatic = 700});
        raise(kOverflow);
      },
      QvError);
  EXPECT_EQ(state->engine.CostRec_Arr[2], (CostRec{650, 640, 10}));

  document.set_cost_record(2, {.detailed = 720, .detailed_in_statement = true});
  EXPECT_EQ(state->engine.CostRec_Arr[2], (CostRec{720, 640, 80}));
  EXPECT_EQ(cell_leading_number(state->engine.StatPLArr(us::pl::Tot_Costs, 2)), 720);
}

// While the analyst types, the moves of the records are an edit's: the
// document's records stay, the screens show them moved (every open edit's
// moves in the order they were made), and the edit's commit writes them with
// its figures, all or none. An edit dropped leaves the records as they were.
class HeldCostMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = testing::make_empty_company("US", 2);
    writable(state_->engine.StatPLArr)(us::pl::Tot_Sales, 1) = Cell(1000.0);
    writable(state_->engine.CostRec_Arr)[1] = {700, 700, 0};
    edit_ = std::make_unique<DocumentEdit>(document());
  }
  CompanyDocument& document() { return company_document(*state_); }
  const CostRec& stored(int16_t p) const { return state_->engine.CostRec_Arr[p]; }

  std::unique_ptr<AppState> state_;
  std::unique_ptr<DocumentEdit> edit_;
};

TEST_F(HeldCostMoves, TheRecordsMoveAsShownAndAreWrittenAtTheCommit) {
  EXPECT_EQ(edit_->move_cost_record(1, Operating_Profit_Change(1000, 200)), (CostRec{700, 800, -100}));
  EXPECT_TRUE(edit_->is_open());
  EXPECT_EQ(stored(1), (CostRec{700, 700, 0}));
  EXPECT_FALSE(is_true(ExpensesNotReconciled(*state_)));
  EXPECT_EQ(document().shown_cost_record(1), (CostRec{700, 800, -100}));
  EXPECT_TRUE(document().shown_expenses_differ());
  EXPECT_TRUE(Shown_Expenses_Differ(*state_));

  // Another edit's later move shows over it; each edit writes its own.
  DocumentEdit other(document());
  EXPECT_EQ(other.move_cost_record(1, {.detailed = 750}), (CostRec{750, 800, -50}));
  EXPECT_EQ(edit_->cost_record(1), (CostRec{750, 800, -50}));

  // The commit writes the move with the figure typed, which works out the
  // column from the record as moved (the expenses are the automatic ones).
  edit_->set_amount(Statement::ProfitLoss, us::pl::Tax, 1, 20);
  edit_->commit();
  EXPECT_FALSE(edit_->is_open());
  EXPECT_EQ(stored(1), (CostRec{700, 800, -100}));
  EXPECT_EQ(cell_leading_number(state_->engine.StatPLArr(us::pl::IncContOperAT, 1)), 180);
  EXPECT_EQ(document().shown_cost_record(1), (CostRec{750, 800, -50}));
  other.commit();
  EXPECT_EQ(stored(1), (CostRec{750, 800, -50}));
  EXPECT_EQ(document().shown_cost_record(1), stored(1));
}

TEST_F(HeldCostMoves, ARefusedCommitWritesNothingAndKeepsTheMoves) {
  edit_->move_cost_record(1, Operating_Profit_Change(1000, 200));
  // The income after tax of 200 operating income less this tax passes the range.
  edit_->set_amount(Statement::ProfitLoss, us::pl::Tax, 1, INT32_MIN);
  EXPECT_THROW(edit_->commit(), QvError);
  EXPECT_EQ(stored(1), (CostRec{700, 700, 0}));
  EXPECT_TRUE(edit_->is_open());
  EXPECT_EQ(edit_->cost_record(1), (CostRec{700, 800, -100}));

  // A move beyond the range is refused and held nowhere.
  writable(state_->engine.CostRec_Arr)[2] = {INT_MIN, 0, INT_MIN};
  expect_overflow([&] { edit_->move_cost_record(2, {.automatic = 1}); });
  EXPECT_EQ(edit_->cost_moves_held(), 1U);
}

TEST_F(HeldCostMoves, ADroppedEditLeavesTheRecordsAsTheyWere) {
  edit_->move_cost_record(1, Operating_Profit_Change(1000, 200));
  edit_->move_cost_record(2, {.detailed = 40});
  edit_->drop_cost_moves_after(1);
  EXPECT_EQ(edit_->cost_record(2), stored(2));
  EXPECT_EQ(edit_->cost_record(1), (CostRec{700, 800, -100}));
  edit_.reset();
  EXPECT_EQ(stored(1), (CostRec{700, 700, 0}));
  EXPECT_EQ(document().shown_cost_record(1), (CostRec{700, 700, 0}));
  EXPECT_FALSE(document().shown_expenses_differ());
  EXPECT_FALSE(document().has_open_edit_besides(nullptr));
}

// A record written by a later commit stands over the moves another edit
// made before it, as it would had each move been written when made.
TEST_F(HeldCostMoves, ALaterCommitStandsOverTheMovesHeldBeforeIt) {
  edit_->move_cost_record(1, {.detailed = 750, .automatic = 800});
  DocumentEdit later(document());
  later.move_cost_record(1, {.automatic = 900});
  later.commit();
  EXPECT_EQ(stored(1), (CostRec{700, 900, -200}));
  EXPECT_EQ(edit_->cost_record(1), (CostRec{750, 900, -150}));
  edit_->commit();
  EXPECT_EQ(stored(1), (CostRec{750, 900, -150}));
}

// Continue in a reconcile dialog posts the differences the screens show: the
// moves held are written first, and the edit committing later moves the
// records to the same automatic expenses, the difference staying posted.
// What the open edits would leave, worked out before the posting, follows
// it.
TEST_F(HeldCostMoves, ContinuePostsTheDifferencesShown) {
  edit_->move_cost_record(1, Operating_Profit_Change(1000, 200));
  edit_->preview();
  ASSERT_NE(document().open_edits_preview(), nullptr);
  document().post_expense_differences();
  EXPECT_EQ(stored(1), (CostRec{800, 800, 0}));
  EXPECT_EQ(edit_->amount(Statement::ProfitLoss, us::pl::Tot_Costs, 1), 800);
  ASSERT_NE(document().open_edits_preview(), nullptr);
  EXPECT_EQ(cell_leading_number(document().open_edits_preview()->of(Statement::ProfitLoss)(us::pl::Tot_Costs, 1)), 800);
  EXPECT_FALSE(document().shown_expenses_differ());
  edit_->commit();
  EXPECT_EQ(stored(1), (CostRec{800, 800, 0}));
}

}  // namespace
}  // namespace qv

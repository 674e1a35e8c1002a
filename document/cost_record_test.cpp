#include "cost_record.h"

#include <gtest/gtest.h>

#include <climits>

#include "company_document.h"
#include "document_change.h"
#include "number_format.h"
#include "qv_error.h"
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

}  // namespace
}  // namespace qv

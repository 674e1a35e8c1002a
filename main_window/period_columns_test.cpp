#include "period_columns.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "app_state.h"
#include "marked_table.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using testing::changed_rows;
using testing::marked_table;

// Clearing the P&L from the first column empties each figure row and leaves
// the captions and separator lines; of the Australian headings, the other
// appropriations' is emptied too and the extraordinary items' keeps its name.
TEST(PeriodColumns, ClearingTheProfitAndLossEmptiesItsFiguresAndLeavesItsHeadings) {
  struct Case {
    const char* country;
    int rows;
    size_t emptied;
    std::set<int> must_empty;
    std::set<int> must_keep;
  };
  const Case cases[] = {
      {"AUS", 96, 58, {1, 2, 3, 79, 81, 83, 92}, {4, 12, 68, 80, 82, 93, 96}},
      {"US", 208, 134, {1, 2, 5, 207}, {3, 4, 15, 185, 206, 208}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    auto state = std::make_unique<AppState>();
    state->company.CurrCountry = c.country;
    writable(state->engine.StatPLArr) = marked_table(c.rows);
    Clear_StatPL_Arr(*state, test_writes(*state), 1);
    for (int col : {1, 2, 44}) {
      const std::set<int> emptied = changed_rows(state->engine.StatPLArr, col);
      EXPECT_EQ(emptied.size(), c.emptied) << "column " << col;
      for (int r : c.must_empty) EXPECT_TRUE(emptied.count(r)) << "row " << r;
      for (int r : c.must_keep) EXPECT_FALSE(emptied.count(r)) << "row " << r;
    }
  }
}

}  // namespace
}  // namespace qv

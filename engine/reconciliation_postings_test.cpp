#include "reconciliation_postings.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "aus_rows.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "us_rows.h"

namespace qv {

// GoogleTest's printing of a posting (found beside the type).
void PrintTo(const ExpensePosting& x, std::ostream* os) {
  *os << "{period " << x.period << ", fixed " << x.fixed_expenses << ", manual " << x.manual << ", difference "
      << x.difference << "}";
}

namespace {

// The expenses difference of period 3 (the case's) and of period 2 (always
// 100 on fixed expenses of 400, a fixed total of 3,000 in the US layout)
// posted to fixed expenses; period 1 agrees and stays as it was. A case
// whose period 3 cannot be posted raises its error and leaves period 2
// unposted as well.
TEST(ReconciliationPostings, ExpenseDifferencesGoToFixedExpensesInBothLayouts) {
  struct Case {
    const char* name;
    const char* country;
    Cell fixed_line;  // period 3's F_Costs (Australian) or FixExp1 (US)
    CostRec rec;      // period 3's record
    int error;        // 0: posted
    std::vector<ExpensePosting> posted;
    int32_t line_after;  // period 3's fixed expense line once posted
  };
  const Case cases[] = {
      {"Australian", "AUS", Cell(int32_t{1000}), {5200, 5000, 200}, 0, {{2, 300, 600, 0}, {3, 800, 5000, 0}}, 800},
      {"US", "US", Cell(int32_t{1000}), {5200, 5000, 200}, 0, {{2, 2900, 600, 0}, {3, 2800, 5000, 0}}, 800},
      {"difference not the detail less the automatic", "AUS", Cell(1000.0), {5200, 4900, 200}, 0,
       {{2, 300, 600, 0}, {3, 800, 5000, 100}}, 800},
      {"negative difference", "US", Cell(int32_t{1000}), {4800, 5000, -200}, 0,
       {{2, 2900, 600, 0}, {3, 3200, 5000, 0}}, 1200},
      {"fixed expenses that are not a number", "US", Cell("abc"), {5200, 5000, 200}, kTypeMismatch, {}, 0},
      {"fixed expenses beyond 32 bits", "AUS", Cell(int32_t{INT32_MIN + 100}), {5200, 5000, 200}, kOverflow, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool aus = std::string(c.country) == "AUS";
    const int fixed_line = aus ? aus::pl::F_Costs : us::pl::FixExp1;
    const int fixed_total = aus ? aus::pl::F_Costs : us::pl::TotFixExp;
    const int manual = aus ? aus::pl::Tot_Costs : us::pl::Tot_Costs;
    auto state = testing::make_empty_company(c.country, 4);
    EngineState& e = state->engine;
    writable(e.CostRec_Arr)[1] = {500, 500, 0};
    writable(e.CostRec_Arr)[2] = {700, 600, 100};
    writable(e.CostRec_Arr)[3] = c.rec;
    writable(e.StatPLArr)(fixed_line, 2) = Cell(int32_t{400});
    writable(e.StatPLArr)(fixed_line, 3) = c.fixed_line;
    if (!aus) {
      for (int p : {2, 3}) writable(e.StatPLArr)(fixed_total, p) = Cell(int32_t{3000});
    }
    for (int p = 1; p <= 3; ++p) writable(e.StatPLArr)(manual, p) = Cell(e.CostRec_Arr[p].Detailed);
    const Table before = e.StatPLArr.table();
    const auto records_before = e.CostRec_Arr.array();

    Table want = before;
    auto records_want = records_before;
    if (c.error != 0) {
      try {
        Post_Expense_Differences(*state, test_writes(*state));
        ADD_FAILURE() << "no error";
      } catch (const QvError& error) {
        EXPECT_EQ(error.number(), c.error);
      }
    } else {
      EXPECT_EQ(Post_Expense_Differences(*state, test_writes(*state)).periods, c.posted);
      const int32_t lines_after[] = {300, c.line_after};
      for (size_t i = 0; i < c.posted.size(); ++i) {
        const ExpensePosting& x = c.posted[i];
        want(fixed_line, x.period) = Cell(lines_after[i]);
        want(fixed_total, x.period) = Cell(x.fixed_expenses);
        want(manual, x.period) = Cell(x.manual);
        records_want[x.period].Detailed = x.manual;
        records_want[x.period].Difference = x.difference;
      }
    }
    for (int p = 1; p <= before.cols(); ++p) {
      EXPECT_EQ(e.CostRec_Arr[p], records_want[p]) << "period " << p;
      for (int row = 1; row <= before.rows(); ++row)
        ASSERT_EQ(e.StatPLArr(row, p), want(row, p)) << "row " << row << " period " << p;
    }
  }
}

}  // namespace
}  // namespace qv

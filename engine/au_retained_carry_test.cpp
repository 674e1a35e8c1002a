/*
 * Tests the retained profit carry twice over the same three periods of figures. The first test
 * feeds the carry from a map and compares every returned line with worked amounts; the second puts
 * the figures into a company's table and checks what Update_RetProf_Details leaves there.
 */
#include "au_retained_carry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "aus_rows.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "retained_profits.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

namespace apl = aus::pl;

// The P&L lines the carry reads, by line and period.
using Lines = std::map<std::pair<int16_t, int16_t>, int32_t>;

// Period 2 holds a closing of 2000, while rolling from period 1 gives 1100 - 50 = 1050. The
// mismatch is deliberate test data: it shows whether a run starts from the stored closing or
// recomputes it.
const Lines kThreePeriods = {
    {{apl::Ret_Prof_BYr, 1}, 1000}, {{apl::Net_Prof, 1}, 200},    {{apl::Av_Approp, 1}, -100},
    {{apl::Net_Prof, 2}, -50},      {{apl::Ret_Prof_EYr, 2}, 2000}, {{apl::Net_Prof, 3}, 300},
    {{apl::Av_Approp, 3}, -20},
};

TEST(AuRetainedProfitCarry, EachPeriodOpensWithTheClosingBeforeIt) {
  struct Case {
    std::string name;
    int16_t from;
    std::vector<PeriodItemAmount> carried;
  } const cases[] = {
      {"from the first period",
       1,
       {{1, apl::Ret_Prof_BYr, 1000}, {1, apl::NetAndOpening, 1200}, {1, apl::Ret_Prof_EYr, 1100},
        {2, apl::Ret_Prof_BYr, 1100}, {2, apl::NetAndOpening, 1050}, {2, apl::Ret_Prof_EYr, 1050},
        {3, apl::Ret_Prof_BYr, 1050}, {3, apl::NetAndOpening, 1350}, {3, apl::Ret_Prof_EYr, 1330}}},
      {"from a later period, opening with the closing the table holds",
       3,
       {{3, apl::Ret_Prof_BYr, 2000}, {3, apl::NetAndOpening, 2300}, {3, apl::Ret_Prof_EYr, 2280}}},
      {"before the first period", 0, {}},
      {"after the last period", 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AU_Retained_Profit_Carry(c.from, 3,
                                       [](int16_t item, int16_t p) {
                                         // A line absent from the map reads as 0, so period 2,
                                         // with no appropriation, closes at the 1050 it has
                                         // available.
                                         const auto it = kThreePeriods.find({item, p});
                                         return it == kThreePeriods.end() ? 0 : it->second;
                                       }),
              c.carried);
  }
}

// The roll-over's carry over the table: the same opening and closing
// retained profit, the profit available left as the table holds it.
TEST(AuRetainedProfitCarry, TheTablesRollWritesTheOpeningAndTheClosingOnly) {
  for (int16_t from : {1, 3}) {
    SCOPED_TRACE(from);
    auto state = testing::make_empty_company("AUS", 3);
    Table& pl = writable(state->engine.StatPLArr);
    for (const auto& [at, amount] : kThreePeriods) pl(at.first, at.second) = Cell(static_cast<double>(amount));
    // No expected profit available equals -1, so a stray write to this row would be noticed.
    for (int16_t p = 1; p <= 3; ++p) pl(apl::NetAndOpening, p) = Cell(-1.0);
    // The expected lines are taken before the update, because it overwrites opening and closing
    // cells this reader uses.
    const std::vector<PeriodItemAmount> carried = AU_Retained_Profit_Carry(
        from, 3, [&pl](int16_t item, int16_t p) { return Whole_Table_Amount(pl(item, p)); });
    Update_RetProf_Details(pl, 3, from);
    for (const PeriodItemAmount& line : carried) {
      // For this row the marker is expected back, not the carried amount; the other two rows must
      // match the carry.
      const double expected = line.item == apl::NetAndOpening ? -1.0 : line.amount;
      EXPECT_EQ(cell_leading_number(pl(line.item, line.period)), expected) << line.item << "," << line.period;
    }
  }
}

}  // namespace
}  // namespace qv

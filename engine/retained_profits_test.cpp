#include "retained_profits.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "au_retained_carry.h"
#include "number_format.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// The roll of both layouts: Australian periods move by net profit and other
// appropriation, US periods by net income less dividends and other changes.
struct RollCase {
  std::string name;
  int32_t opening;
  std::vector<RetainedProfitMovement> periods;
  std::vector<RetainedProfitBalances> rolled;  // empty: error 6
};

TEST(RetainedProfitRoll, EachPeriodOpensWithTheClosingBeforeIt) {
  const RollCase cases[] = {
      {"AUS net profit and appropriation", 1000,
       {{.NetProfit = 300, .Appropriation = -120}, {.NetProfit = -50}, {.NetProfit = 80, .Appropriation = 20}},
       {{1000, 1180}, {1180, 1130}, {1130, 1230}}},
      {"AUS no periods", 500, {}, {}},
      {"US net income, dividends, other changes", 1000,
       {{.NetProfit = 300, .Dividends = 100}, {.NetProfit = 200, .Dividends = 50, .OtherChanges = -10}},
       {{1000, 1200}, {1200, 1360}}},
      {"US loss below zero", 100, {{.NetProfit = -400, .Dividends = 20}}, {{100, -320}}},
      {"AUS opening beyond 32 bits", INT_MAX, {{.NetProfit = 1}}, {}},
      {"AUS later period beyond 32 bits", INT_MAX - 10, {{.NetProfit = 5}, {.Appropriation = 6}}, {}},
      // Dividends and other changes are added before they are taken off: their
      // sum beyond 32 bits raises even where taking them off one by one would
      // not, and a sum within 32 bits does not raise where the steps would.
      {"US dividends and other changes beyond 32 bits", 0,
       {{.NetProfit = 2000000000, .Dividends = 2000000000, .OtherChanges = 1000000000}}, {}},
      {"US dividends offset by other changes", -2000000000,
       {{.Dividends = 1000000000, .OtherChanges = -1000000000}}, {{-2000000000, -2000000000}}},
  };
  for (const RollCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool overflows = c.rolled.empty() && !c.periods.empty();
    if (overflows) {
      try {
        Roll_Retained_Profit(c.opening, c.periods);
        ADD_FAILURE() << "no error";
      } catch (const QvError& e) {
        EXPECT_EQ(e.number(), kOverflow);
      }
      continue;
    }
    EXPECT_EQ(Roll_Retained_Profit(c.opening, c.periods), c.rolled);
    for (size_t k = 0; k < c.periods.size(); ++k)
      EXPECT_EQ(Retained_Profit_At_End(c.rolled[k].Opening, c.periods[k]), c.rolled[k].Closing);
  }
}

class RetainedProfitTables : public ::testing::Test {
 protected:
  void SetUp() override { state_ = testing::make_empty_company("AUS", 4); }
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  Cell& bs(int r, int p) { return writable(state_->engine.BSArr)(r, p); }
  double n(const Cell& c) { return cell_leading_number(c); }
  std::unique_ptr<AppState> state_;
};

TEST_F(RetainedProfitTables, UpdateCarriesTheRollThroughStatPLArr) {
  pl(79, 1) = Cell(1000.0);
  const double net[] = {200, -50, 300, 10};
  const double appropriation[] = {-100, 0, -20, 5};
  for (int p = 1; p <= 4; ++p) {
    pl(78, p) = Cell(net[p - 1]);
    pl(90, p) = Cell(appropriation[p - 1]);
    if (p > 1) pl(79, p) = Cell(std::string("stale"));  // replaced by the closing before it
  }
  Update_RetProf_Details(writable(state_->engine.StatPLArr), state_->company.NumYrs, 1);
  const double opening[] = {1000, 1100, 1050, 1330};
  const double closing[] = {1100, 1050, 1330, 1345};
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(n(pl(79, p)), opening[p - 1]) << p;
    EXPECT_EQ(n(pl(92, p)), closing[p - 1]) << p;
  }
  // From a later period on: period 3 opens with period 2's stored closing.
  pl(92, 2) = Cell(2000.0);
  Update_RetProf_Details(writable(state_->engine.StatPLArr), state_->company.NumYrs, 3);
  EXPECT_EQ(n(pl(79, 3)), 2000);
  EXPECT_EQ(n(pl(92, 4)), 2295);
  EXPECT_EQ(n(pl(79, 2)), 1100);  // before StartYear: untouched
}

TEST_F(RetainedProfitTables, UpdateBeyond32BitsLeavesTheTableAsItWas) {
  pl(79, 1) = Cell(1000.0);
  pl(78, 3) = Cell(static_cast<double>(INT_MAX));
  pl(92, 1) = Cell(7.0);
  EXPECT_THROW(Update_RetProf_Details(writable(state_->engine.StatPLArr), state_->company.NumYrs, 1), QvError);
  EXPECT_EQ(n(pl(92, 1)), 7);
}

}  // namespace
}  // namespace qv

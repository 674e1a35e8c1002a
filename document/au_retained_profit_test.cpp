// The Australian retained profit through the company's document: the balance
// sheet's retained profit follows the P&L's closing one, and its equity
// totals and difference follow by the equity section's and the summary's
// rules.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "au_retained_profit_rules.h"
#include "aus_rows.h"
#include "company_document.h"
#include "number_format.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

namespace ab = aus::bs;
namespace apl = aus::pl;

// An Australian company of four periods whose document records what it
// announces about the balance sheet.
class AuRetainedProfitDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = testing::make_empty_company("AUS", 4);
    QObject::connect(&document(), &CompanyDocument::changed,
                     [this](const QList<int>& items, const QList<int>& periods, Statement statement) {
                       if (statement == Statement::BalanceSheet) announced_.emplace_back(items, periods);
                     });
  }
  CompanyDocument& document() { return company_document(*state_); }
  Cell& pl(int16_t item, int16_t period) { return writable(state_->engine.StatPLArr)(item, period); }
  Cell& bs(int16_t item, int16_t period) { return writable(state_->engine.BSArr)(item, period); }
  double n(int16_t item, int16_t period) { return cell_leading_number(state_->engine.BSArr(item, period)); }

  std::unique_ptr<AppState> state_;
  std::vector<std::pair<QList<int>, QList<int>>> announced_;
};

// Each step works its cells out of the tables without writing them: the
// cells that would change, period by period, none in the US layout.
TEST_F(AuRetainedProfitDocument, EachStepGivesTheCellsItChangesAndWritesNothing) {
  pl(apl::Ret_Prof_EYr, 2) = Cell(300.0);
  pl(apl::Ret_Prof_EYr, 3) = Cell(300.0);
  bs(ab::Ret_Prof_EYr_BS, 3) = Cell(300.0);  // agrees already
  bs(ab::TNA, 4) = Cell(40.0);
  const Table before = state_->engine.BSArr.table();
  auto unchanged = [&] {
    for (int r = 1; r <= before.rows(); ++r)
      for (int col = 1; col <= before.cols(); ++col)
        if (!(state_->engine.BSArr(r, col) == before(r, col))) return false;
    return true;
  };
  struct Case {
    const char* step;
    std::function<StatementCells(const AppState&)> rule;
    std::vector<std::pair<int16_t, int16_t>> cells;  // line, period
  };
  // clang-format off
  const Case cases[] = {
      {"copied", Retained_Profit_Copied, {{ab::Ret_Prof_EYr_BS, 2}}},
      {"aligned", Retained_Profit_Aligned,
       {{ab::Ret_Prof_EYr_BS, 2}, {ab::Eq_Ch_Ent, 2}, {ab::TSE, 2}, {ab::Diff, 2},
        {ab::Eq_Ch_Ent, 3}, {ab::TSE, 3}, {ab::Diff, 3}, {ab::Diff, 4}}},
      {"differences", [](const AppState& s) { return Balance_Differences_From(s, 3); }, {{ab::Diff, 4}}},
      {"equity totals", [](const AppState& s) { return Equity_Totals_From(s, 2); },
       {{ab::Eq_Ch_Ent, 2}, {ab::TSE, 2}, {ab::Eq_Ch_Ent, 3}, {ab::TSE, 3}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    std::vector<std::pair<int16_t, int16_t>> given;
    for (const StatementCell& cell : c.rule(*state_)) {
      EXPECT_EQ(cell.statement, Statement::BalanceSheet);
      given.emplace_back(cell.item, cell.period);
    }
    EXPECT_EQ(given, c.cells);
    EXPECT_TRUE(unchanged());
  }
  EXPECT_TRUE(announced_.empty());
  state_->company.CurrCountry = "US";
  for (const Case& c : cases) EXPECT_TRUE(c.rule(*state_).empty()) << c.step;
}

// The P&L's retained profit rolled from a period on: only the opening and
// closing lines that change, from that period, nothing written until the
// document puts them; none in the US layout; beyond 32 bits, error 6.
TEST_F(AuRetainedProfitDocument, TheRolledRetainedProfitGivesTheProfitAndLossCellsItChanges) {
  // The lines agreeing already hold the whole amounts the roll writes.
  pl(apl::Ret_Prof_BYr, 1) = Cell(int32_t{1000});
  pl(apl::Ret_Prof_EYr, 1) = Cell(int32_t{1100});
  for (int16_t p = 1; p <= 4; ++p) pl(apl::Net_Prof, p) = Cell(100.0);
  pl(apl::Ret_Prof_BYr, 3) = Cell(int32_t{1200});          // period 2's closing once rolled
  using Given = std::vector<std::pair<int16_t, int16_t>>;  // line, period
  const auto given = [&](int16_t first) {
    Given lines;
    for (const StatementCell& cell : Retained_Profit_Rolled(*state_, first)) {
      EXPECT_EQ(cell.statement, Statement::ProfitLoss);
      lines.emplace_back(cell.item, cell.period);
    }
    return lines;
  };
  EXPECT_EQ(given(1), (Given{{apl::Ret_Prof_BYr, 2},
                             {apl::Ret_Prof_EYr, 2},
                             {apl::Ret_Prof_EYr, 3},
                             {apl::Ret_Prof_BYr, 4},
                             {apl::Ret_Prof_EYr, 4}}));
  EXPECT_EQ(given(4), (Given{{apl::Ret_Prof_BYr, 4}, {apl::Ret_Prof_EYr, 4}}));
  EXPECT_EQ(cell_leading_number(state_->engine.StatPLArr(apl::Ret_Prof_EYr, 2)), 0);
  document().put_cells(Retained_Profit_Rolled(*state_, 1));
  const double closing[] = {1100, 1200, 1300, 1400};
  for (int16_t p = 1; p <= 4; ++p)
    EXPECT_EQ(cell_leading_number(state_->engine.StatPLArr(apl::Ret_Prof_EYr, p)), closing[p - 1]) << p;
  EXPECT_TRUE(given(1).empty());
  pl(apl::Net_Prof, 3) = Cell(static_cast<double>(INT_MAX));
  EXPECT_THROW(Retained_Profit_Rolled(*state_, 1), QvError);
  state_->company.CurrCountry = "US";
  EXPECT_TRUE(given(1).empty());
}

TEST_F(AuRetainedProfitDocument, TheBalanceSheetTakesEachPeriodsClosingRetainedProfitAndItsTotalsFollow) {
  for (int16_t p = 1; p <= 4; ++p) {
    pl(apl::Ret_Prof_EYr, p) = Cell(100.0 * p);
    bs(ab::Iss_Cap, p) = Cell(1000.0);
    bs(ab::Conv_Notes, p) = Cell(std::string("50 shares"));  // read by its leading number
    bs(ab::Min_In_BS, p) = Cell(25.0);
    bs(ab::TNA, p) = Cell(1200.0);
  }
  document().put_cells(Retained_Profit_Aligned(document().state()));
  for (int16_t p = 1; p <= 4; ++p) {
    EXPECT_EQ(n(ab::Ret_Prof_EYr_BS, p), 100.0 * p) << p;
    EXPECT_EQ(n(ab::Eq_Ch_Ent, p), 1050 + 100.0 * p) << p;
    EXPECT_EQ(n(ab::TSE, p), 1075 + 100.0 * p) << p;
    EXPECT_EQ(n(ab::Diff, p), 125 - 100.0 * p) << p;
  }
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].first, (QList<int>{ab::Ret_Prof_EYr_BS, ab::Eq_Ch_Ent, ab::TSE, ab::Diff}));
  EXPECT_EQ(announced_[0].second, (QList<int>{1, 2, 3, 4}));
  // Agreeing already: nothing changes, nothing is announced.
  document().put_cells(Retained_Profit_Aligned(document().state()));
  EXPECT_EQ(announced_.size(), 1u);
}

// The members' equity (the capital, the reserves and the retained profit),
// the total with the minority interest and the difference from the net
// assets, each line counted as the column shows it (a whole amount).
TEST_F(AuRetainedProfitDocument, TheEquityTotalsCountEachLineAsTheColumnShowsIt) {
  struct Case {
    std::string name;
    double lines[8];  // issued capital to the retained profit
    double minority, net_assets;
    double members, total, difference;
  } const cases[] = {
      {"whole amounts", {100, 200, 0, 0, 0, 0, 50, 1000}, 30, 1380, 1350, 1380, 0},
      {"a loss", {0, 0, 0, 0, 0, 0, 0, -500}, 0, 0, -500, -500, 500},
      {"halves rounded", {0.5, 0, 0, 0, 0, 0, 0, 0}, 0.25, 1, 1, 1, 0},
      {"fractions rounded line by line", {100.4, 100.4, 100.4, 0, 0, 0, 0, 0}, 0, 301, 300, 300, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int16_t k = 0; k < 8; ++k) bs(static_cast<int16_t>(ab::Iss_Cap + k), 2) = Cell(c.lines[k]);
    pl(apl::Ret_Prof_EYr, 2) = Cell(c.lines[7]);
    bs(ab::Min_In_BS, 2) = Cell(c.minority);
    bs(ab::TNA, 2) = Cell(c.net_assets);
    document().put_cells(Retained_Profit_Aligned(document().state()));
    EXPECT_EQ(n(ab::Eq_Ch_Ent, 2), c.members);
    EXPECT_EQ(n(ab::TSE, 2), c.total);
    EXPECT_EQ(n(ab::Diff, 2), c.difference);
  }
}

// A total beyond the 32-bit range raises 6 naming it (the members' equity,
// or with the minority interest the chief entity's), and no period of the
// balance sheet is written, its retained profit included (the document
// announces again what it put back).
TEST_F(AuRetainedProfitDocument, ATotalBeyond32BitsRaises6AndWritesNoPeriod) {
  struct Case {
    std::string name;
    double issued_capital, share_premium, minority, net_assets;
    std::string named;
  } const cases[] = {
      {"members' equity", 2e9, 2e9, 0, 0, "Total Equity"},
      {"with the minority interest", INT32_MAX - 110.0, 0, 100, 0, "Chief Entity Equity"},
      {"the difference", 2e9, 0, 0, -2e9, "Difference"},
  };
  for (int16_t p = 1; p <= 4; ++p) pl(apl::Ret_Prof_EYr, p) = Cell(100.0);
  bs(ab::Eq_Ch_Ent, 1) = Cell(-7.0);
  const Cell retained_before = state_->engine.BSArr(ab::Ret_Prof_EYr_BS, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bs(ab::Iss_Cap, 3) = Cell(c.issued_capital);
    bs(ab::Sh_Prem, 3) = Cell(c.share_premium);
    bs(ab::Min_In_BS, 3) = Cell(c.minority);
    bs(ab::TNA, 3) = Cell(c.net_assets);
    try {
      document().put_cells(Retained_Profit_Aligned(document().state()));
      ADD_FAILURE() << "no error";
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kOverflow);
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    EXPECT_EQ(state_->engine.BSArr(ab::Ret_Prof_EYr_BS, 1), retained_before);
    EXPECT_EQ(n(ab::Eq_Ch_Ent, 1), -7);
    EXPECT_EQ(n(ab::Eq_Ch_Ent, 3), 0);
  }
}

// The roll-over's members' equity of the periods from the one it freed: the
// equity section's totals with the P&L's closing retained profit counted, the
// balance sheet's own retained profit, its difference and the earlier periods
// left as they are; a total beyond 32 bits raises 6 naming it and writes no
// period.
TEST_F(AuRetainedProfitDocument, TheEquityTotalsFromAPeriodCountTheProfitAndLossRetainedProfit) {
  for (int16_t p = 1; p <= 4; ++p) {
    pl(apl::Ret_Prof_EYr, p) = Cell(100.0 * p);
    bs(ab::Ret_Prof_EYr_BS, p) = Cell(7.0);
    bs(ab::Iss_Cap, p) = Cell(1000.0);
    bs(ab::Oth_Res, p) = Cell(20.4);
    bs(ab::Min_In_BS, p) = Cell(25.0);
    bs(ab::Diff, p) = Cell(-3.0);
  }
  document().put_cells(Equity_Totals_From(document().state(), 3));
  for (int16_t p = 3; p <= 4; ++p) {
    EXPECT_EQ(n(ab::Eq_Ch_Ent, p), 1020 + 100.0 * p) << p;
    EXPECT_EQ(n(ab::TSE, p), 1045 + 100.0 * p) << p;
  }
  for (int16_t p = 1; p <= 4; ++p) {
    EXPECT_EQ(n(ab::Ret_Prof_EYr_BS, p), 7) << p;
    EXPECT_EQ(n(ab::Diff, p), -3) << p;
  }
  EXPECT_EQ(n(ab::Eq_Ch_Ent, 2), 0);
  ASSERT_EQ(announced_.size(), 1u);
  EXPECT_EQ(announced_[0].first, (QList<int>{ab::Eq_Ch_Ent, ab::TSE}));
  EXPECT_EQ(announced_[0].second, (QList<int>{3, 4}));

  pl(apl::Ret_Prof_EYr, 3) = Cell(999.0);  // period 3 would move, but period 4 fails
  bs(ab::Sh_Prem, 4) = Cell(double(INT32_MAX));
  try {
    document().put_cells(Equity_Totals_From(document().state(), 3));
    ADD_FAILURE() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kOverflow);
    EXPECT_NE(std::string(e.what()).find("Total Equity"), std::string::npos) << e.what();
  }
  EXPECT_EQ(n(ab::Eq_Ch_Ent, 3), 1320);
  EXPECT_EQ(n(ab::Eq_Ch_Ent, 4), 1420);
}

}  // namespace
}  // namespace qv

/*
 * Carries a changed net income of one period through its equity figures by adding one difference
 * to the stored balances instead of rebuilding them. Follow_US_Net_Income decides whether anything
 * has to move and leaves the work to Move_Retained_Earnings, which reads and writes the tables
 * held in AppState. Only column p is written, so when several periods change they have to be taken
 * in rising order for each opening to pick up the new closing before it.
 */
#include "us_retained_earnings.h"

#include "int16.h"
#include "number_format.h"
#include "us_rows.h"

namespace qv {
namespace {

// ChangeEqtyArr rows.
constexpr int kMoveOpening = us::ce::RetEarnBegYr, kMoveNetIncome = us::ce::NetIncome,
              kMoveClosingBefore = us::ce::RetEarnEYrBefAdj, kMoveClosingAfter = us::ce::RetEarnEYrAfterAdj;
// BSArr rows.
constexpr int16_t kMoveTotalAssets = us::bs::TA, kMoveRetained = us::bs::RetEarnEYrAfterAdj,
                  kMoveEquityBeforeDeductions = us::bs::Total_SE, kMoveTotalEquity = us::bs::TSE,
                  kMoveTotalLiabilitiesAndEquity = us::bs::TLSE, kMoveDifference = us::bs::Diff;

}  // namespace

void Move_Retained_Earnings(AppState& state, int16_t p, bool keeps_opening, int32_t net_income) {
  Table& ce = state.engine.ChangeEqtyArr;
  Table& bs = state.engine.BSArr;
  const int32_t old_opening = cell_to_int32(ce(kMoveOpening, p));
  const int32_t old_net_income = cell_to_int32(ce(kMoveNetIncome, p));
  const int32_t old_closing = cell_to_int32(ce(kMoveClosingBefore, p));
  const int32_t old_total = cell_to_int32(ce(kMoveClosingAfter, p));
  const int32_t before = cell_to_int32(bs(kMoveEquityBeforeDeductions, p));
  const int32_t equity = cell_to_int32(bs(kMoveTotalEquity, p));
  const int32_t liabilities_and_equity = cell_to_int32(bs(kMoveTotalLiabilitiesAndEquity, p));
  const int32_t assets = cell_to_int32(bs(kMoveTotalAssets, p));

  // With keeps_opening true, column p - 1 is not read, which is what lets period 1 through.
  const int32_t opening = keeps_opening ? old_opening : cell_to_int32(ce(kMoveClosingBefore, p - 1));
  // An opening going from 100 to 120 and a net income going from 50 to 40 give 20 - 10 = 10, so a
  // closing of 130 becomes 140.
  const int32_t delta = add32(sub32(opening, old_opening), sub32(net_income, old_net_income));
  const int32_t closing = add32(old_closing, delta);
  const int32_t total = add32(old_total, delta);
  const int32_t new_before = add32(before, delta);
  const int32_t new_equity = add32(equity, delta);
  const int32_t new_liabilities_and_equity = add32(liabilities_and_equity, delta);
  const int32_t difference = sub32(assets, new_liabilities_and_equity);

  ce(kMoveOpening, p) = Cell(opening);
  ce(kMoveNetIncome, p) = Cell(net_income);
  ce(kMoveClosingBefore, p) = Cell(closing);
  ce(kMoveClosingAfter, p) = Cell(total);
  // Set outright from the statement, whereas the subtotals below only shift by delta.
  bs(kMoveRetained, p) = Cell(total);
  bs(kMoveEquityBeforeDeductions, p) = Cell(new_before);
  bs(kMoveTotalEquity, p) = Cell(new_equity);
  bs(kMoveTotalLiabilitiesAndEquity, p) = Cell(new_liabilities_and_equity);
  bs(kMoveDifference, p) = Cell(difference);
}

std::vector<int16_t> Follow_US_Net_Income(AppState& state, int16_t p, int32_t net_income) {
  // Only net income is compared: when it is equal, the opening is not checked against the period
  // before.
  if (cell_to_int32(state.engine.ChangeEqtyArr(kMoveNetIncome, p)) == net_income) return {};
  Move_Retained_Earnings(state, p, p == 1, net_income);
  return {kMoveRetained, kMoveEquityBeforeDeductions, kMoveTotalEquity, kMoveTotalLiabilitiesAndEquity,
          kMoveDifference};
}

}  // namespace qv

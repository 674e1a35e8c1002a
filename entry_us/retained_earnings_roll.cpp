#include "retained_earnings_roll.h"

#include <vector>

#include "int16.h"
#include "number_format.h"
#include "us_rows.h"

namespace qv {

namespace ub = us::bs;
namespace uc = us::ce;

namespace {

// ChangeEqtyArr rows.
constexpr int kOpening = uc::RetEarnBegYr, kNetIncome = uc::NetIncome, kDividends = uc::DivDeclared,
              kOtherChanges = uc::OthCharges, kClosingBefore = uc::RetEarnEYrBefAdj, kPooling = uc::PoolIntAdj,
              kReorganisation = uc::ReOrgAdj_RE, kClosingAfter = uc::RetEarnEYrAfterAdj;
// BSArr rows.
constexpr int kTotalAssets = ub::TA, kTotalLiabilities = ub::TL, kRetained = ub::RetEarnEYrAfterAdj,
              kEquityBeforeDeductions = ub::Total_SE, kTotalEquity = ub::TSE, kTotalLiabilitiesAndEquity = ub::TLSE,
              kDifference = ub::Diff;
// ChangeEqtyArr rows added into the equity total before deductions, and the
// deductions (ESOP obligations, treasury shares, minimum pension liability).
constexpr int kEquityLines[] = {uc::CommonShares, uc::PrefStock, uc::ConvSec,   uc::AddPaidInCap,
                                uc::Oth_Res,      uc::For_Cur,   kClosingAfter, uc::TotNetInvestGain};
constexpr int kDeductions[] = {uc::ESOPOblig, uc::TreasuryShares, uc::MinPensionLiab};

}  // namespace

int32_t Retained_Earnings_After_Adjustments(int32_t before, int32_t pooling, int32_t reorganisation) {
  return sub32(add32(pooling, before), reorganisation);
}

void Roll_Retained_Earnings_Forward(AppState& state, std::optional<int32_t> first_opening) {
  Table& ce = state.engine.ChangeEqtyArr;
  Table& bs = state.engine.BSArr;
  const int16_t periods = state.company.NumYrs;
  struct Period {
    int32_t opening, net_income, dividends, other, closing, pooling, reorganisation, total;
    double before, equity, liabilities_and_equity, difference;
  };
  std::vector<Period> rolled;
  int32_t opening = 0;
  for (int p = 1; p <= periods; ++p) {
    Period r{};
    r.opening = p > 1 ? opening : first_opening ? *first_opening : cell_to_int32(ce(kOpening, 1));
    r.net_income = cell_to_int32(ce(kNetIncome, p));
    r.dividends = cell_to_int32(ce(kDividends, p));
    r.other = cell_to_int32(ce(kOtherChanges, p));
    r.pooling = cell_to_int32(ce(kPooling, p));
    r.reorganisation = cell_to_int32(ce(kReorganisation, p));
    r.closing = Retained_Profit_At_End(
        r.opening, {.NetProfit = r.net_income, .Dividends = r.dividends, .OtherChanges = r.other});
    r.total = Retained_Earnings_After_Adjustments(r.closing, r.pooling, r.reorganisation);
    for (int row : kEquityLines) r.before += row == kClosingAfter ? r.total : cell_leading_number(ce(row, p));
    r.equity = r.before;
    for (int row : kDeductions) r.equity -= cell_leading_number(ce(row, p));
    r.liabilities_and_equity = r.equity + cell_leading_number(bs(kTotalLiabilities, p));
    r.difference = cell_leading_number(bs(kTotalAssets, p)) - r.liabilities_and_equity;
    rolled.push_back(r);
    opening = r.closing;
  }
  for (int p = 1; p <= periods; ++p) {
    const Period& r = rolled[static_cast<size_t>(p - 1)];
    ce(kOpening, p) = Cell(r.opening);
    ce(kNetIncome, p) = Cell(r.net_income);
    ce(kDividends, p) = Cell(r.dividends);
    ce(kOtherChanges, p) = Cell(r.other);
    ce(kClosingBefore, p) = Cell(r.closing);
    ce(kPooling, p) = Cell(r.pooling);
    ce(kReorganisation, p) = Cell(r.reorganisation);
    ce(kClosingAfter, p) = Cell(r.total);
    bs(kRetained, p) = Cell(r.total);
    bs(kEquityBeforeDeductions, p) = Cell(r.before);
    bs(kTotalEquity, p) = Cell(r.equity);
    bs(kTotalLiabilitiesAndEquity, p) = Cell(r.liabilities_and_equity);
    bs(kDifference, p) = Cell(r.difference);
  }
}

void CalcOffScreenRetEarn(AppState& state, std::optional<int32_t> first_opening) {
  const CompanyState& c = state.company;
  if (c.DataChanged != 1 && !is_true(c.RolledOver)) return;
  Roll_Retained_Earnings_Forward(state, first_opening);
}

}  // namespace qv

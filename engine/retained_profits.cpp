#include "retained_profits.h"

#include <cmath>
#include <vector>

#include "int16.h"
#include "number_format.h"

namespace qv {
namespace {

// StatPLArr rows of the Australian layout.
constexpr int kPLNetProf = 78, kPLRetProfBYr = 79, kPLAvApprop = 90, kPLRetProfEYr = 92;
// BSArr rows of the Australian layout.
constexpr int kBSNetAssets = 140, kBSFirstEquity = 143, kBSRetained = 150, kBSMembersEquity = 152,
              kBSMinorityInt = 153, kBSTotalEquity = 155, kBSDifference = 157;

}  // namespace

int32_t Whole_Table_Amount(const Cell& c) {
  if (c.is_text() && !is_numeric_text(c.text())) return to_int32_checked(std::llround(leading_number(c.text())));
  return cell_to_int32(c);
}

int32_t Retained_Profit_At_End(int32_t opening, const RetainedProfitMovement& m) {
  return sub32(add32(add32(opening, m.NetProfit), m.Appropriation), add32(m.Dividends, m.OtherChanges));
}

std::vector<RetainedProfitBalances> Roll_Retained_Profit(int32_t opening,
                                                         std::span<const RetainedProfitMovement> periods) {
  std::vector<RetainedProfitBalances> rolled;
  rolled.reserve(periods.size());
  for (const RetainedProfitMovement& m : periods) {
    const int32_t closing = Retained_Profit_At_End(opening, m);
    rolled.push_back({opening, closing});
    opening = closing;
  }
  return rolled;
}

void Update_RetProf_Details(AppState& state, int16_t StartYear) {
  const CompanyState& c = state.company;
  Table& pl = state.engine.StatPLArr;
  if (StartYear < 1 || StartYear > c.NumYrs) return;
  const int32_t opening = Whole_Table_Amount(StartYear == 1 ? pl(kPLRetProfBYr, 1) : pl(kPLRetProfEYr, StartYear - 1));
  std::vector<RetainedProfitMovement> movements;
  for (int p = StartYear; p <= c.NumYrs; ++p)
    movements.push_back({.NetProfit = Whole_Table_Amount(pl(kPLNetProf, p)),
                         .Appropriation = Whole_Table_Amount(pl(kPLAvApprop, p))});
  const std::vector<RetainedProfitBalances> rolled = Roll_Retained_Profit(opening, movements);
  for (int p = StartYear; p <= c.NumYrs; ++p) {
    pl(kPLRetProfBYr, p) = Cell(rolled[static_cast<size_t>(p - StartYear)].Opening);
    pl(kPLRetProfEYr, p) = Cell(rolled[static_cast<size_t>(p - StartYear)].Closing);
  }
}

AUEquityTotals AU_Equity_Totals(const AUEquityAmounts& a) {
  AUEquityTotals t;
  for (double line : a.Lines) t.MembersEquity += line;
  t.TotalEquity = t.MembersEquity + a.MinorityInt;
  t.Difference = a.NetAssets - t.TotalEquity;
  return t;
}

void Update_BS_RetProf_Details(AppState& state) {
  const Table& pl = state.engine.StatPLArr;
  Table& bs = state.engine.BSArr;
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    bs(kBSRetained, p) = Cell(Whole_Table_Amount(pl(kPLRetProfEYr, p)));
    AUEquityAmounts a;
    for (int r = kBSFirstEquity; r <= kBSRetained; ++r) a.Lines[r - kBSFirstEquity] = cell_leading_number(bs(r, p));
    a.MinorityInt = cell_leading_number(bs(kBSMinorityInt, p));
    a.NetAssets = cell_leading_number(bs(kBSNetAssets, p));
    const AUEquityTotals t = AU_Equity_Totals(a);
    bs(kBSMembersEquity, p) = Cell(t.MembersEquity);
    bs(kBSTotalEquity, p) = Cell(t.TotalEquity);
    bs(kBSDifference, p) = Cell(t.Difference);
  }
}

}  // namespace qv

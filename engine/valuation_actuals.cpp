/*
 * Fills ValuationArr with two parallel sets of items per period, value-based and statutory, and
 * derives returns, spreads and kSWC from them. Load_Valuation_Details gathers the source cells
 * through a row table chosen by layout; Calc_SWC_Details then works from the loaded columns alone,
 * so it must run afterwards. Both take the capital of the period before as the base, so results
 * start at period 2. Rates are in percent and are scaled by months / 12.
 */
#include "valuation_actuals.h"

#include <vector>

#include "aus_rows.h"
#include "cost_of_capital_rows.h"
#include "number_format.h"
#include "period_cells.h"
#include "statement_item.h"
#include "us_rows.h"
#include "valuation_table.h"
#include "value_based_rows.h"

namespace qv {

namespace ab = aus::bs;
namespace ub = us::bs;

namespace {

// Where one layout keeps what the valuation takes over per period.
struct ValuationSources {
  // VBABS_Arr rows
  int debt, equity, capital;
  int div_current, div_non_current, tax_current, tax_non_current, construction, minority;
  // AuditArr rows taken out of the value-based debt, and the statutory
  // overdraft (BSArr) put back
  int trail_overdraft, trail_leases, bs_overdraft;
  std::vector<int> shares;  // BSArr rows
};

// The values are positional and must follow the field order: 102 is debt, 73 equity, 118 capital,
// while 363 and 334 are the trail's overdraft and leases.
const ValuationSources kAus{
    102, 73, 118, 106, 110, 107, 111, 114, 72, 363, 334, ab::Ov_Draft, {ab::Num_Shares, ab::Num_Conv_Notes}};
const ValuationSources kUs{148, 109, 175, 152, 157, 153, 158, 168, 107, 555, 627, ub::Ov_Draft,
                           {ub::Num_Shares, ub::NumPrefStock, ub::NumCommonStockEquiv}};

// Items of the other-balance components and outside equity: value-based
// 135..139 and 140, statutory 141..144 (no construction in progress) and 145.
constexpr int kDivCurrent = 135;
constexpr int kMinority = 140;
constexpr int kStatDivCurrent = 141;
constexpr int kStatMinority = 145;

int32_t whole_cell(const Cell& c) { return cell_to_int32(c); }

int32_t period_shares(const EngineState& e, const ValuationSources& src, int p) {
  int32_t shares = 0;
  for (int row : src.shares) shares = add32(shares, whole_cell(e.BSArr(row, p)));
  return shares;
}

void load_column(AppState& state, const ValuationSources& src, int p) {
  EngineState& e = state.engine;
  Table& v = e.ValuationArr;
  using namespace valuation;
  auto vbabs = [&](int row) { return whole_cell(e.VBABS_Arr(row, p)); };
  auto put = [&](int item, int32_t amount) { v(item, p) = Cell(amount); };
  constexpr int vb = kVBABase, st = kStatBase;

  v(kLabel, p) = e.StatPLArr(pl::Heading, p);
  const int32_t debt = vbabs(src.debt);
  const int32_t capital = vbabs(src.capital);
  put(vb + kDebt, debt);
  put(vb + kEquity, vbabs(src.equity));
  put(vb + kCapital, capital);
  // Construction must stay last: the loop maps the order onto items 135 to 139, the statutory
  // total subtracts components[4], and the statutory copy stops after four.
  const int32_t components[] = {vbabs(src.div_current), vbabs(src.div_non_current), vbabs(src.tax_current),
                                vbabs(src.tax_non_current), vbabs(src.construction)};
  int32_t other = 0;
  for (int k = 0; k < 5; ++k) {
    put(kDivCurrent + k, components[k]);
    other = add32(other, components[k]);
  }
  // Kept in its own item and left out of the other-balances total.
  const int32_t minority = vbabs(src.minority);
  put(kMinority, minority);
  put(vb + kOtherBalances, other);

  // Period 1 serves as the opening balance of period 2, so WACC_Arr and the share rows are not
  // read for it.
  if (p == 1) {
    v(vb + kShares, p) = Cell("");
    v(vb + kWACC, p) = Cell(0.0f);
  } else {
    put(vb + kShares, period_shares(e, src, p));
    v(vb + kWACC, p) = Cell(cell_to_single(e.WACC_Arr(wacc::WACC, p)));
  }
  put(vb + kNopat, whole_cell(e.ValueReportArr(value_report::Nopat, p)));

  // Statutory debt: the value-based debt without the value-based overdraft
  // and the leases, with the statutory overdraft; formed in double precision.
  const double stat_debt = static_cast<double>(debt) -
                           (static_cast<double>(whole_cell(e.AuditArr(src.trail_overdraft, p))) +
                            static_cast<double>(whole_cell(e.AuditArr(src.trail_leases, p)))) +
                           static_cast<double>(whole_cell(e.BSArr(src.bs_overdraft, p)));
  // Debt 1000, trail overdraft 200, leases 100 and statutory overdraft 150 give 1000 - 300 + 150 =
  // 850. Rounding happens once, here.
  const int32_t stat_debt_whole = whole_amount(stat_debt);
  const int32_t stat_other = sub32(other, components[4]);  // without construction in progress
  const int32_t stat_capital = whole_amount(e.GraphSeries.StatCloseCap[p]);
  put(st + kDebt, stat_debt_whole);
  put(st + kOtherBalances, stat_other);
  put(st + kCapital, stat_capital);
  // Equity is the remainder, so debt, other balances and equity add up to the statutory capital:
  // 2000 - 850 - 50 = 1100.
  put(st + kEquity, sub32(sub32(stat_capital, stat_debt_whole), stat_other));
  // Copies the value-based cells, so these must be filled first.
  v(st + kShares, p) = v(vb + kShares, p);
  v(st + kWACC, p) = v(vb + kWACC, p);
  put(st + kNopat, whole_cell(e.ValueReportArr(value_report::StatNopat, p)));
  for (int k = 0; k < 4; ++k) put(kStatDivCurrent + k, components[k]);
  put(kStatMinority, minority);
  v(kMonths, p) = e.StatPLArr(pl::Months, p);
}

double value_at(const Table& v, int item, int p) { return cell_to_double(v(item, p)); }

}  // namespace

// Return in percent on opening capital n / (o * m / 12): 60 on 1000 over 6 months is 60 / 500 *
// 100 = 12. With no opening capital, the closing capital stands in only if the caller allows it
// and n is positive. Zero months give 0 instead of a division by zero.
double Period_EcRoce(double n, double o, double c, int16_t m, bool closing_counts) {
  if (o != 0) return m != 0 ? n / (o * m / 12) * 100 : 0;
  if (closing_counts && n > 0 && c != 0 && m != 0) return n / (m * c / 12) * 100;
  return 0;
}

// Returns 0 for period 1, whose share cell is left blank by load_column.
int32_t Period_Shares(const AppState& state, int16_t p) {
  if (p < 2) return 0;
  return period_shares(state.engine, uses_aus_rows(state.company) ? kAus : kUs, p);
}

void Load_Valuation_Details(AppState& state, int16_t n) {
  const ValuationSources& src = uses_aus_rows(state.company) ? kAus : kUs;
  for (int p = 1; p <= n; ++p) load_column(state, src, p);

  Table& v = state.engine.ValuationArr;
  for (int p = 2; p <= state.company.NumYrs; ++p) {
    const int16_t m = cell_to_int16(v(valuation::kMonths, p));
    for (int base : {valuation::kVBABase, valuation::kStatBase}) {
      const int cap = base + valuation::kCapital;
      const double ecroce = Period_EcRoce(value_at(v, base + valuation::kNopat, p), value_at(v, cap, p - 1),
                                          value_at(v, cap, p), m, true);
      v(base + valuation::kEcRoce, p) = Cell(static_cast<float>(ecroce));
    }
  }
}

// Covers periods 2 to a - 1 for the set of items starting at b. Closing capital may replace a zero
// opening in kEcRoce only for periods after s and up to e.
void Calc_SWC_Details(AppState& state, int16_t a, int16_t b, int16_t s, int16_t e) {
  using namespace valuation;
  Table& v = state.engine.ValuationArr;
  const bool by_charge = state.engine.ProjectionSettings.ValuationMethod == 1;
  for (int p = 2; p <= a - 1; ++p) {
    const double N = value_at(v, b + kNopat, p);
    const double C = value_at(v, b + kCapital, p);
    const double O = value_at(v, b + kCapital, p - 1);
    // Read from the value-based set whatever b is, then written to the set at b below.
    const double W = cell_to_single(v(kVBABase + kWACC, p));
    const int16_t m = cell_to_int16(v(kMonths, p));

    // A rate of 10 on opening capital 1000 over 6 months charges 10 / 100 * 1000 * 6 / 12 = 50.
    const double charge = W / 100 * O * m / 12;
    const double ecroce = Period_EcRoce(N, O, C, m, s < p && p <= e);
    // Without positive opening capital the spread is measured on closing capital, for a negative N
    // too and regardless of the s to e window. It stays 0 if closing capital or months are 0.
    double spread = 0;
    if (O > 0) {
      spread = ecroce - W;
    } else if (C != 0 && m != 0) {
      spread = N / (m * C / 12) * 100 - W;
    }
    // With positive opening capital and non-zero months both methods agree: 60 - 50 = 10, and a
    // spread of 12 - 10 = 2 percent on 1000 over 6 months is also 10. With zero opening capital a
    // non-zero N counts in full; the last branch takes negative openings, or N and O both 0, on
    // closing capital.
    double swc;
    if (by_charge) {
      swc = N - charge;
    } else if (O > 0) {
      swc = spread / 100 * O * m / 12;
    } else if (N != 0 && O == 0) {
      swc = N;
    } else {
      swc = spread / 100 * C * m / 12;
    }
    v(b + kWACC, p) = Cell(W);
    v(b + kNopat, p) = Cell(N);
    v(b + kCapCharge, p) = Cell(charge);
    // Replaces the single-precision figure from Load_Valuation_Details, which allowed closing
    // capital in every period.
    v(b + kEcRoce, p) = Cell(ecroce);
    v(b + kSpread, p) = Cell(spread);
    v(b + kSWC, p) = Cell(swc);
  }
}

}  // namespace qv

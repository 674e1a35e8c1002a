#include "valuation_results.h"

#include <cmath>

#include "number_format.h"
#include "valuation_actuals.h"
#include "valuation_periods.h"
#include "valuation_table.h"

namespace qv {
namespace {

using namespace valuation;

constexpr int kDiscount = 134;

// Offsets of the perpetuity, present-value and free-cash-flow rows.
constexpr int kInValuation = 7;
constexpr int kInValuationYear = 8;
constexpr int kPresentValue = 9;
constexpr int kNopatPerp = 27, kCapitalPerp = 28, kChargePerp = 29, kNopatLessCharge = 30;
constexpr int kEcRocePerp = 32, kWACCPerp = 33, kSpreadPerp = 34, kSpreadValue = 35;
constexpr int kFcfNopat = 38, kFcfNopatPerp = 39, kFcfEcRocePerp = 40, kInvestment = 41, kFcf = 42;
constexpr int kFcfInValuation = 44, kFcfPresentValue = 45;

double at(const Table& v, int item, int col) { return cell_to_double(v(item, col)); }
int16_t months_of(const Table& v, int col) { return cell_to_int16(v(kMonths, col)); }

// 12 / months, single precision; 0 for a period of no months.
float to_year(int16_t m) { return m == 0 ? 0.0f : 12.0f / static_cast<float>(m); }

// The perpetuity WACC R in percent.
float perpetuity_wacc(const AppState& state, int b, int e) {
  const Projection_Settings& ps = state.engine.ProjectionSettings;
  return is_true(ps.OverwriteDefaultWACC) ? ps.NominatedWacc : cell_to_single(state.engine.ValuationArr(b, e));
}

// The estimated end capital value the analyst entered for the block.
double end_capital_value(const AppState& state, int b) {
  const Projection_Settings& ps = state.engine.ProjectionSettings;
  return b == kVBABase ? ps.VBANomSWC : ps.StatNomSWC;
}

// What the summaries deduct at the valuation date (column s): debt, other
// balances (value-based with construction in progress, statutory without)
// and outside equity.
struct Deductions {
  double debt, other, outside;
  double total() const { return other + debt + outside; }
};
Deductions deductions(const Table& v, int b, int s) {
  const bool vba = b == kVBABase;
  const int first = vba ? 135 : 141, last = vba ? 139 : 144;
  double other = 0;
  for (int item = first; item <= last; ++item) other += at(v, item, s);
  return {at(v, b + kDebt, s), other, at(v, vba ? 140 : 145, s)};
}

// Where a summary writes its deductions and results, as offsets from the
// base; other balances and outside equity follow the debt.
struct SummaryRows {
  int debt, total, capitalisation, shares, price;
};

// The summary items of each block: the SWC summary's and the free-cash-flow
// summary's offsets from the base.
constexpr int kSwcSummary[] = {11, 12, 14, 17, 18, 19, 20, 22, 23, 25};
constexpr int kFcfSummary[] = {46, 48, 49, 50, 51, 52, 53, 55};

// A valuation's summary stands in its own column only: the summary items of
// every other column are emptied, so that an earlier valuation from another
// start leaves no second share price in the table.
template <size_t N>
void empty_summary_outside(Table& v, int b, int col, const int (&offsets)[N]) {
  for (int c = 1; c <= v.cols(); ++c) {
    if (c == col) continue;
    for (int offset : offsets) v(b + offset, c) = Cell();
  }
}

// From the market value down to the share price, in column s + 1: the
// deductions at the valuation date (column s) and the shares of column s + 1.
void write_market_capitalisation(Table& v, int b, int s, double market_value, const SummaryRows& rows) {
  const int col = s + 1;
  const Deductions d = deductions(v, b, s);
  const double capitalisation = market_value - d.total();
  const double shares = at(v, b + kShares, col);
  v(b + rows.debt, col) = Cell(d.debt);
  v(b + rows.debt + 1, col) = Cell(d.other);
  v(b + rows.debt + 2, col) = Cell(d.outside);
  v(b + rows.total, col) = Cell(d.total());
  v(b + rows.capitalisation, col) = Cell(capitalisation);
  v(b + rows.shares, col) = Cell(shares);
  v(b + rows.price, col) = Cell(shares == 0 ? 0.0 : capitalisation / shares);
}

// An amount of column p brought back to the start date; 0 without a factor.
double discounted(const Table& v, double amount, int p) {
  const double f = at(v, kDiscount, p);
  return f == 0 ? 0 : amount / f;
}

// Growth in perpetuity that the perpetuity WACC does not stand above has no
// value worked out (rates as fractions).
bool growth_reaches_wacc(float g, float r) {
  return !Growth_Below_Perpetuity_WACC(static_cast<double>(g) * 100, static_cast<double>(r) * 100);
}

}  // namespace

bool Growth_Below_Perpetuity_WACC(double g, double w) {
  // Rates held in single precision read back a few millionths off.
  constexpr double kReadBack = 1e-6;
  return round_by_picture(w, "#0.00") - g > kReadBack;
}

void Calc_Valuation_Discount_Factors(AppState& state, int16_t count, int16_t s, int16_t e) {
  Table& v = state.engine.ValuationArr;
  for (int i = 1; i <= count; ++i) {
    const int16_t k = cell_to_int16(v(kYearNo, i));
    const float r = cell_to_single(v(kVBABase + kWACC, i)) / 100;
    const float y = static_cast<float>(months_of(v, i)) / 12;
    const double step = static_cast<double>(1 + y * r);
    double f = 0;
    if (i == s + 1) {
      f = std::pow(step, k);
    } else if ((i == e + 1 || k > 1) && i > 1) {
      f = step * at(v, kDiscount, i - 1);
    }
    v(kDiscount, i) = Cell(f);
  }
}

void Calc_Growth_Value(AppState& state) {
  EngineState& e = state.engine;
  e.GrowResult = e.GrowBase * (1 + static_cast<double>(e.GrowMonths) / 12 * e.GrowRate / 100);
}

void Calc_Nopat_In_Perpetuity(AppState& state, int16_t a, int16_t b, int16_t e) {
  Table& v = state.engine.ValuationArr;
  const float R = perpetuity_wacc(state, b, e);
  for (int p = 2; p <= a; ++p) {
    const double K = at(v, b + kCapital, p - 1);
    const double N = at(v, b + kNopat, p - 1);
    const float f = static_cast<float>(months_of(v, p - 1)) / 12;
    const float rate = (p == e + 1 ? R : cell_to_single(v(b + kWACC, p - 1))) / 100;
    const float charge = static_cast<float>(static_cast<double>(rate) * K * f);
    v(b + kNopatPerp, p) = Cell(N);
    v(b + kCapitalPerp, p) = Cell(K);
    v(b + kChargePerp, p) = Cell(charge);
    v(b + kNopatLessCharge, p) = Cell(N - charge);
  }
}

void Calc_EcRoce_In_Perpetuity(AppState& state, int16_t a, int16_t b, int16_t e) {
  Table& v = state.engine.ValuationArr;
  const float R = perpetuity_wacc(state, b, e);
  for (int p = 2; p <= a; ++p) {
    const double K = at(v, b + kCapital, p - 1);
    const double N = at(v, b + kNopat, p - 1);
    const double E = at(v, b + kEcRoce, p - 1);
    const float f = static_cast<float>(months_of(v, p - 1)) / 12;
    const float wacc = cell_to_single(v(b + kWACC, p - 1));
    const double spread = E - (p == e + 1 ? R : wacc);
    const double value = p == e + 1 && K == 0 && N != 0 ? N : spread / 100 * K * f;
    v(b + kEcRocePerp, p) = Cell(E);
    v(b + kWACCPerp, p) = Cell(wacc);
    v(b + kSpreadPerp, p) = Cell(spread);
    v(b + kSpreadValue, p) = Cell(value);
  }
}

void Calc_SWC_In_Valuation(AppState& state, int16_t a, int16_t s, int16_t e, int16_t b) {
  Table& v = state.engine.ValuationArr;
  const uint8_t method = state.engine.ProjectionSettings.EndValueMethod;
  for (int p = 2; p <= a; ++p) {
    Cell counted(int16_t{0});
    if (s < p && p <= e) {
      counted = Cell(at(v, b + kSWC, p));
    } else if (p == e + 1) {
      switch (method) {
        case 1:
        case 3: counted = Cell(at(v, b + kNopatLessCharge, p)); break;
        case 2: counted = Cell(at(v, b + kSpreadValue, p)); break;
        case 4: counted = Cell(end_capital_value(state, b) - at(v, b + kCapital, e)); break;
        default: counted = Cell(0.0); break;
      }
    }
    v(b + kInValuation, p) = counted;
    if (p == e + 1 && method != 4) {
      v(b + kInValuationYear, p) = Cell(cell_to_double(counted) * to_year(months_of(v, p - 1)));
    } else {
      v(b + kInValuationYear, p) = counted;
    }
  }
}

void Calc_SWC_PV_Details(AppState& state, int16_t a, int16_t b, int16_t s, int16_t e) {
  (void)s;  // the window's periods are those carrying an SWC (offset +8)
  Table& v = state.engine.ValuationArr;
  const Projection_Settings& ps = state.engine.ProjectionSettings;
  const float r = perpetuity_wacc(state, b, e) / 100;
  const float g = ps.GrowthRate / 100;
  for (int p = 2; p <= a; ++p) {
    const double V = at(v, b + kInValuationYear, p);
    const double Vnext = p < a && p < v.cols() ? at(v, b + kInValuationYear, p + 1) : 0;
    double pv = 0;
    if (V == 0 && Vnext == 0) {
      pv = 0;
    } else if (p == e + 1) {
      const double Fe = at(v, kDiscount, e);
      if (ps.EndValueMethod == 3) {
        const double X = at(v, b + kNopatPerp, p) * to_year(months_of(v, e));
        const double C = cell_leading_number(v(b + kCapital, e));
        if (Fe != 0 && !growth_reaches_wacc(g, r))
          pv = ((1 + static_cast<double>(g)) / static_cast<double>(r - g) * X - C) / Fe;
      } else if (ps.EndValueMethod == 4) {
        if (Fe != 0) pv = V / Fe;
      } else if (Fe != 0 && r != 0) {
        pv = V / (r * Fe);
      }
    } else {
      pv = discounted(v, V, p);
    }
    v(b + kPresentValue, p) = Cell(pv);
  }
}

void Calc_SWC_Valuation_Summary(AppState& state, int16_t a, int16_t s, int16_t b) {
  Table& v = state.engine.ValuationArr;
  const int col = s + 1;
  const double capital = at(v, b + kCapital, s);
  double mva = 0;
  for (int p = col; p <= a; ++p) mva += at(v, b + kPresentValue, p);
  const double market_value = capital + mva;
  empty_summary_outside(v, b, col, kSwcSummary);
  v(b + 11, col) = Cell(capital);
  v(b + 12, col) = Cell(mva);
  v(b + 14, col) = Cell(market_value);
  write_market_capitalisation(v, b, s, market_value, {17, 20, 22, 23, 25});
}

void Calc_FCF_Details(AppState& state, int16_t a, int16_t b, int16_t s, int16_t e) {
  Table& v = state.engine.ValuationArr;
  const Projection_Settings& ps = state.engine.ProjectionSettings;
  const float R = perpetuity_wacc(state, b, e);
  const float r = R / 100;
  const double g = static_cast<double>(ps.GrowthRate) / 100;
  // The end flow of the realised end capital value earns the perpetuity WACC
  // r itself, the rate at which the end flow is capitalised, so that the end
  // value counted is the one the analyst typed whatever the end period's WACC
  // (a projected WACC has more than the two decimals shown).

  for (int p = 2; p <= a; ++p) {
    const float k = to_year(months_of(v, p - 1));
    const double N = at(v, b + kNopat, p);
    const double Np = at(v, b + kNopat, p - 1);
    const double O = at(v, b + kCapital, p - 1);
    const double C = at(v, b + kCapital, p);
    const double nopat_perp = at(v, b + kNopatPerp, p) * k;
    const double ecroce_perp =
        p == e + 1 && O == 0 && Np != 0 ? k * Np : at(v, b + kEcRocePerp, p) / 100 * O;
    v(b + kFcfNopat, p) = Cell(N);
    v(b + kFcfNopatPerp, p) = Cell(nopat_perp);
    v(b + kFcfEcRocePerp, p) = Cell(ecroce_perp);
    v(b + kInvestment, p) = Cell(C - O);
    v(b + kFcf, p) = Cell(N - (C - O));
    double flow = 0;
    if (s < p && p <= e) {
      flow = N - (C - O);
    } else if (p == e + 1) {
      switch (ps.EndValueMethod) {
        case 1:
        case 3: flow = nopat_perp; break;
        case 2: flow = ecroce_perp; break;
        case 4: flow = end_capital_value(state, b) * static_cast<double>(r); break;
        default: break;
      }
    }
    v(b + kFcfInValuation, p) = Cell(flow);
  }

  for (int p = 2; p <= a; ++p) {
    const double F = at(v, b + kFcfInValuation, p);
    double pv = 0;
    if (p == e + 1) {
      const double Dp = at(v, kDiscount, p - 1);
      if (F == 0 || Dp == 0) {
        pv = 0;
      } else if (ps.EndValueMethod == 3) {
        if (!growth_reaches_wacc(static_cast<float>(g), r))
          pv = (1 + g) / (r - g) * at(v, b + kFcfNopatPerp, p) / Dp;
      } else if (r != 0) {
        pv = F / (r * Dp);
      }
    } else {
      pv = discounted(v, F, p);
    }
    v(b + kFcfPresentValue, p) = Cell(pv);
  }
}

void Calc_FCF_Valuation_Summary(AppState& state, int16_t a, int16_t s, int16_t b) {
  Table& v = state.engine.ValuationArr;
  const int col = s + 1;
  empty_summary_outside(v, b, col, kFcfSummary);
  for (int offset : {47, 49, 50, 51, 52, 53, 55}) v(b + offset, s) = Cell(int16_t{0});
  double market_value = 0;
  for (int p = col; p <= a; ++p) market_value += at(v, b + kFcfPresentValue, p);
  v(b + 46, col) = Cell(market_value);
  write_market_capitalisation(v, b, s, market_value, {48, 51, 52, 53, 55});
}

void Calc_SWC_Valuation(AppState& state, int16_t a, int16_t s, int16_t e, int16_t b) {
  Calc_SWC_Details(state, a, b, s, e);
  Calc_Nopat_In_Perpetuity(state, a, b, e);
  Calc_EcRoce_In_Perpetuity(state, a, b, e);
  Calc_SWC_In_Valuation(state, a, s, e, b);
  Calc_SWC_PV_Details(state, a, b, s, e);
  Calc_SWC_Valuation_Summary(state, a, s, b);
}

void Calc_Valuation_Results(AppState& state) {
  CompanyState& c = state.company;
  EngineState& en = state.engine;
  Projection_Settings& ps = en.ProjectionSettings;
  if (c.NumYrs < 1) return;
  const int16_t a = static_cast<int16_t>(en.NumValPeriods + 1);
  const Table& v = en.ValuationArr;

  auto fall_back = [&] {
    c.CurrStartYear = v(kLabel, 1);
    c.CurrEndYear = v(kLabel, c.NumYrs);
    ps.StartYear = c.CurrStartYear;
    ps.EndYear = c.CurrEndYear;
  };
  if (!Is_Valuation_Label(state, c.CurrEndYear) || !Is_Valuation_Label(state, c.CurrStartYear)) fall_back();
  int16_t s = Get_Period_Index(state, c.CurrStartYear);
  int16_t e = Get_Period_Index(state, c.CurrEndYear);
  if (e < s) {  // an end before the start counts as no valid window, as when the window is marked
    fall_back();
    s = Get_Period_Index(state, c.CurrStartYear);
    e = Get_Period_Index(state, c.CurrEndYear);
  }

  if (!is_true(ps.OverwriteDefaultWACC))
    ps.NominatedWacc = cell_to_single(Cell(format_number(cell_to_double(v(kVBABase + kWACC, e)), "#0.00")));
  // The perpetuity WACC the valuation shows and the company save stores,
  // whether or not the valuation screen has been opened.
  c.PerpWACC = ps.NominatedWacc;

  Calc_Valuation_Discount_Factors(state, a, s, e);
  for (int16_t b : {kVBABase, kStatBase}) {
    Calc_SWC_Valuation(state, a, s, e, b);
    Calc_FCF_Details(state, a, b, s, e);
    Calc_FCF_Valuation_Summary(state, a, s, b);
  }
}

}  // namespace qv

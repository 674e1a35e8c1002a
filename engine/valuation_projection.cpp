/*
 * Carries the last actual period's balances and earnings into the projected columns of the
 * valuation table. Both projections load one Block per capital view from column NumYrs and step it
 * through the periods, so each period compounds on the doubles held in the block and not on cells
 * read back. Within a period the block grows first and returns its opening capital, which
 * write_quantity needs to turn an EcRoce into NOPAT. The share count left in the table is what
 * Price_Run_Shares reads afterwards.
 */
#include "valuation_projection.h"

#include <array>
#include <optional>

#include "number_format.h"
#include "qv_error.h"
#include "valuation_table.h"

namespace qv {
namespace {

using namespace valuation;

// The balances that grow with capital, per block: debt, equity, other
// balances and closing capital, then the components of the other balances
// and outside equity (no construction in progress in the statutory block).
constexpr std::array<int, 10> kVBABalances{6, 7, 8, 10, 135, 136, 137, 138, 139, 140};
constexpr std::array<int, 9> kStatBalances{70, 71, 72, 74, 141, 142, 143, 144, 145};
// Items 10 and 74 stand at this index, so reordering either list would change what closing()
// returns and what a projected EcRoce earns on.
constexpr int kClosingIndex = 3;   // index of the closing capital in both lists

template <size_t N>
struct Block {
  std::array<int, N> items;
  std::array<double, N> values{};
  double q = 0;  // the grown quantity: NOPAT, or EcRoce with ProjectData other than 1

  // Must run before the first grow(): values and q start at 0, and growth by multiplication would
  // leave them there.
  void take(const Table& v, int col, uint8_t project_data, int base) {
    for (size_t k = 0; k < N; ++k) values[k] = cell_to_double(v(items[k], col));
    q = project_data == 1 ? cell_to_double(v(base + kNopat, col))
                          : static_cast<double>(cell_to_single(v(base + kEcRoce, col)));
  }
  double closing() const { return values[kClosingIndex]; }
  // Grows the balances by `capital` and the quantity by `quantity`; writes
  // them into column p. Returns the opening (previous closing) capital.
  double grow(Table& v, int p, double capital, double quantity) {
    // Saved before the loop, which overwrites the closing capital along with the other balances.
    const double opening = closing();
    for (size_t k = 0; k < N; ++k) {
      values[k] *= capital;
      v(items[k], p) = Cell(values[k]);
    }
    q *= quantity;
    return opening;
  }
};

// NOPAT, or EcRoce with the NOPAT it earns on the opening capital, of one
// block in column p.
void write_quantity(Table& v, int p, int base, uint8_t project_data, double q, double opening, float y) {
  if (project_data == 1) {
    v(base + kNopat, p) = Cell(q);
  } else if (project_data == 2) {
    v(base + kEcRoce, p) = Cell(q);
    // An EcRoce of 20 on an opening capital of 1,000 gives 200 over twelve months and 100 over
    // six.
    v(base + kNopat, p) = Cell(q / 100 * opening * y);
  }
}

float months_factor(const Table& v, int col) { return static_cast<float>(cell_to_int16(v(kMonths, col))) / 12.0f; }

}  // namespace

void Calc_Constant_Projection(AppState& state) {
  const int16_t last = state.company.NumYrs;
  EngineState& e = state.engine;
  const Projection_Settings& ps = e.ProjectionSettings;
  if (last < 1 || e.NumValPeriods <= last) return;
  Table& v = e.ValuationArr;

  // The length of the last actual period applies to every projected one: after six months y is
  // 0.5, and a NOPAT rate of 10 % adds 5 % per period.
  const float y = months_factor(v, last);
  const double nopat_factor = 1 + ps.Nopat / 100 * y;
  // Passing through text fixes the decimals: a rate of 10/3 % over twelve months gives 1.03333333,
  // while nopat_factor keeps its full double precision.
  const double capital_factor = cell_to_double(Cell(format_number(1 + ps.Capital / 100 * y, "00.00000000")));

  Block<10> vba{kVBABalances};
  Block<9> stat{kStatBalances};
  vba.take(v, last, ps.ProjectData, kVBABase);
  stat.take(v, last, ps.ProjectData, kStatBase);
  const std::optional<int32_t>& run_shares = e.RunFlags.PriceRunShares;
  const Cell shares = run_shares ? Cell(*run_shares) : v(kVBABase + kShares, last);
  const Cell wacc(cell_to_single(v(kVBABase + kWACC, last)));

  for (int p = last + 1; p <= e.NumValPeriods; ++p) {
    const double cv = vba.grow(v, p, capital_factor, nopat_factor);
    const double cs = stat.grow(v, p, capital_factor, nopat_factor);
    v(kVBABase + kShares, p) = shares;
    v(kStatBase + kShares, p) = shares;
    v(kVBABase + kWACC, p) = wacc;
    v(kStatBase + kWACC, p) = wacc;
    write_quantity(v, p, kVBABase, ps.ProjectData, vba.q, cv, y);
    write_quantity(v, p, kStatBase, ps.ProjectData, stat.q, cs, y);
  }
}

void Calc_Specific_Projection(AppState& state) {
  const int16_t last = state.company.NumYrs;
  EngineState& e = state.engine;
  Projection_Settings& ps = e.ProjectionSettings;
  if (last < 1) return;
  Table& v = e.ValuationArr;
  Table& rates = ps.SpecificProjArr;

  Block<10> vba{kVBABalances};
  Block<9> stat{kStatBalances};
  vba.take(v, last, ps.ProjectData, kVBABase);
  stat.take(v, last, ps.ProjectData, kStatBase);

  for (int i = 1; i <= ps.numprojyears; ++i) {
    const int p = last + i;
    auto rate = [&](int item) { return cell_to_single(rates(item, i)); };
    // Read from each projected column, so its months must stand in the table before this runs;
    // periods may differ in length.
    const float y = months_factor(v, p);
    const float rn = rate(1) / 100, rns = rate(6) / 100;
    const float k = 1 + rate(2) / 100 * y, ks = 1 + rate(7) / 100 * y;

    const double cv = vba.grow(v, p, k, 1 + y * rn);
    // With ProjectData other than 1 this row, like row 8, receives the grown EcRoce instead of
    // NOPAT.
    rates(3, i) = Cell(vba.q);
    rates(4, i) = Cell(vba.closing());
    const double cs = stat.grow(v, p, ks, 1 + y * rns);
    rates(8, i) = Cell(stat.q);
    rates(9, i) = Cell(stat.closing());
    write_quantity(v, p, kVBABase, ps.ProjectData, vba.q, cv, y);
    write_quantity(v, p, kStatBase, ps.ProjectData, stat.q, cs, y);

    v(kVBABase + kShares, p) = rates(11, i);
    v(kStatBase + kShares, p) = rates(11, i);
    const Cell stat_wacc(rate(12));
    v(kVBABase + kWACC, p) = is_true(e.WACCChanged) ? Cell(static_cast<float>(e.LastWACC)) : stat_wacc;
    v(kStatBase + kWACC, p) = stat_wacc;
  }
}

int32_t Price_Run_Shares(const AppState& state) {
  const int16_t last = state.company.NumYrs;
  const EngineState& e = state.engine;
  const Table& v = e.ValuationArr;
  const int col = e.NumValPeriods > last ? last + 1 : last;
  // Without any periods col is 0, which is no column of the table.
  if (col < 1 || col > v.cols()) return 0;
  const Cell& shares = v(kVBABase + kShares, col);
  if (!is_numeric_cell(shares)) return 0;
  return cell_to_int32(shares);
}

VbBool Is_Valid_Proj_Years(const Cell& value) {
  // Text has to read as a number before it is converted; an empty cell is neither text nor number
  // and fails here.
  if (value.is_text() ? !is_numeric_text(cell_text(value)) : !value.is_number()) return kFalse;
  try {
    const int16_t n = cell_to_int16(value);
    return to_vb(n >= 1 && n <= kMaxProjPeriods);
  } catch (const QvError&) {  // past the 16-bit range
    return kFalse;
  }
}

}  // namespace qv

/*
 * Works out the spread model: return on net assets, less WACC, times net assets. All inputs come
 * through figures, which hides whether a period is actual or projected. NOPAT and WACC must be in
 * their boxes before the capital side runs, because spread_from reads them back from there.
 */
#include "eva_spread.h"

#include <algorithm>

#include "country_code.h"
#include "engine_state.h"
#include "number_format.h"
#include "projection_items.h"
#include "value_based_rows.h"

namespace qv {
namespace {

constexpr int kLastProjected = kMaxProjPeriods;

std::string amount(double v) { return format_number(v, kPicAmount); }
std::string rate(double v) { return format_number(v, kPicRate); }

}  // namespace

std::vector<std::string> EvaSpread::Period_List() const {
  std::vector<std::string> list{"Opening"};
  for (int p = 2; p <= state_.engine.NumValPeriods; ++p) list.push_back(cell_text(state_.engine.ValuationArr(1, p)));
  return list;
}

// Counts by position, so equal headings do no harm: four years give entry 3, one year gives 0,
// "Opening".
int EvaSpread::Last_Actual_Entry() const {
  const int last = static_cast<int>(Period_List().size()) - 1;
  return std::clamp(state_.company.NumYrs - 1, 0, std::max(last, 0));
}

void EvaSpread::Load() {
  Period_Click(Last_Actual_Entry());
  Base_Click(CapitalBase::Opening);
}

std::optional<EvaSpread::Figures> EvaSpread::figures(int t) const {
  const EngineState& e = state_.engine;
  const int last_actual = state_.company.NumYrs;
  if (t <= last_actual) {
    const int wacc_row =
        is_aus_exact(state_.company.CurrCountry) ? value_report::aus::CostOfCapital : value_report::us::CostOfCapital;
    // The closing capital in both layouts: the opening and average bases are
    // worked from the closing capitals of this period and the one before.
    return Figures{cell_to_double(e.ValueReportArr(value_report::Nopat, t)),
                   cell_to_double(e.ValueReportArr(wacc_row, t)),
                   cell_to_double(e.ValueReportArr(value_report::ClosingCapital, t))};
  }
  const int col = t - last_actual;
  // With four actual years, period 25 is column 21, beyond the last projected column, and has no
  // figures.
  if (col < 1 || col > kLastProjected) return std::nullopt;
  return Figures{cell_to_double(e.ProjectionSettings.SpecificProjArr(projection::Nopat, col)),
                 cell_to_double(e.ProjectionSettings.SpecificProjArr(projection::WACC, col)),
                 cell_to_double(e.ProjectionSettings.SpecificProjArr(projection::Capital, col))};
}

bool EvaSpread::Load_Spread_NOPAT_WACC(int p) {
  const std::optional<Figures> f = figures(p);
  if (!f) {
    boxes_.clear();
    return false;
  }
  boxes_.set(kSpreadNopat, amount(f->nopat));
  boxes_.set(kSpreadWACC, rate(f->wacc));
  return true;
}

// The capital may belong to another period than the NOPAT: period 4 on its opening base takes
// period 3's closing capital.
void EvaSpread::Calc_Spread_Details(int capital_period) {
  const std::optional<Figures> f = figures(capital_period);
  if (!f) {
    boxes_.clear();
    return;
  }
  spread_from(f->capital);
}

// Both periods must have figures, otherwise all boxes are cleared.
void EvaSpread::Calc_Average_Spread(int p) {
  const std::optional<Figures> now = figures(p);
  const std::optional<Figures> before = figures(p - 1);
  if (!now || !before) {
    boxes_.clear();
    return;
  }
  spread_from((now->capital + before->capital) / 2);
}

// Each step starts from the rounded text of the one before, so the boxes agree with each other as
// shown.
void EvaSpread::spread_from(double net_assets) {
  boxes_.set(kSpreadNetAssets, amount(net_assets));
  // Zero is judged on the figure as shown, which also keeps the division below from a zero
  // divisor.
  const double na = boxes_.value(kSpreadNetAssets);
  if (na == 0) {
    // No return on no capital: nothing is left from an earlier choice.
    boxes_.set(kSpreadEcnROCE, "");
    boxes_.set(kSpreadPercent, "");
    boxes_.set(kSpreadEVA, "");
    return;
  }
  boxes_.set(kSpreadEcnROCE, rate(boxes_.value(kSpreadNopat) / na * 100));
  boxes_.set(kSpreadPercent, rate(boxes_.value(kSpreadEcnROCE) - boxes_.value(kSpreadWACC)));
  // The whole period's figure, whatever its number of months.
  boxes_.set(kSpreadEVA, amount(na * (boxes_.value(kSpreadPercent) / 100)));
}

}  // namespace qv

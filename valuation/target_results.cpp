/*
 * Derives the report's target figures from the texts of the boxes. Amounts are rounded to their
 * displayed form before later steps use them, so the results agree with what the reader sees. The
 * required MVA comes first, since the market value is built on it and the premium on that.
 */
#include "target_results.h"

#include <cmath>

#include "number_format.h"
#include "valuation_projection.h"

namespace qv {

namespace {

// The number as its box shows it, read back.
double shown(double v, std::string_view picture) { return box_number(format_number(v, picture)); }

// A zero divisor gives empty text, not a figure.
std::string percent_text(double numerator, double divisor, double factor) {
  if (divisor == 0) return std::string();
  return format_number(numerator / divisor * factor, kPicRate);
}

}  // namespace

// Text that doesn't parse as a number counts as 0.
double box_number(const std::string& text) { return parse_numeric_text(text).value_or(0); }

TargetReportResults Target_Report_Results(const TargetReportInputs& in) {
  TargetReportResults out;
  const double V = box_number(in.vfg);
  double mva_required = 0;
  // Compares texts, so "50" and "50.00" count as different prices.
  if (in.targeted != in.share_price) {
    // 100 shares at 50 plus debt of 1000, less capital of 4000, require 2000; a V of 500 is then
    // 25 percent of it.
    mva_required = shown(box_number(in.shares) * box_number(in.targeted) + box_number(in.debt_and_other) -
                             box_number(in.opening_capital),
                         kPicAmount);
    out.mva_required = format_number(mva_required, kPicAmount);
    if (mva_required != 0) {
      const double q = V / mva_required * 100;
      // The percentage takes its sign from V, even when the required MVA is negative.
      out.vfg_percent = format_number(V > 0 ? std::fabs(q) : (V < 0 ? -std::fabs(q) : q), kPicRate);
    }
  } else {
    mva_required = shown(box_number(in.mva), kPicAmount);
    out.mva_required = format_number(mva_required, kPicAmount);
    if (V > 0 && mva_required != 0)
      out.vfg_percent = format_number(std::fabs(V / mva_required * 100), kPicRate);
    else
      out.vfg_percent = percent_text(V, mva_required, V < 0 ? -100 : 100);
  }
  const double market_value = shown(box_number(in.opening_capital) + mva_required, kPicAmount);
  out.market_value = format_number(market_value, kPicAmount);
  out.premium = percent_text(V, market_value, 100);
  return out;
}

TargetResultBasis Target_Result_Basis(const AppState& state) {
  const Projection_Settings& ps = state.engine.ProjectionSettings;
  return {Price_Run_Shares(state), ps.numprojyears, ps.ProjectionMethod};
}

// Negative when T is below P0: 100 shares, T 45 and P0 50 give -500.
std::string Target_VFG_Text(const std::string& shares, double T, double P0) {
  return format_number(box_number(shares) * (T - P0), kPicAmount);
}

}  // namespace qv

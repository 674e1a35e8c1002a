/*
 * Carries new month counts into the tables and schedules that depend on them. A first pass only
 * reads and works out the lease charges, a second stores months and charges, and the schedules run
 * last, on the updated state.
 */
#include "period_months.h"

#include <optional>

#include "adjustment_rows.h"
#include "country_code.h"
#include "depreciation_schedules.h"
#include "number_format.h"
#include "retained_profits.h"
#include "statement_cells.h"
#include "statement_item.h"
#include "statement_writes.h"

namespace qv {

namespace aa = aus::adj;
namespace ua = us::adj;

namespace {

// AdjArr rows of the operating-lease block: discount rate (per cent), total
// present value, interest charge.
struct LeaseRows {
  int rate, present_value, charge;
};
constexpr LeaseRows kLeaseRowsAus{aa::Disc_Rate, aa::Tot_PV_L, aa::Int_Chrge};
constexpr LeaseRows kLeaseRowsUs{ua::Disc_Rate, ua::Tot_PV_L, ua::Int_Chrge};

}  // namespace

void Apply_Period_Months(AppState& state, const StatementWrites& tables, const std::vector<PeriodMonths>& months,
                         const ScheduleReruns& reruns) {
  CompanyState& c = state.company;
  EngineState& e = state.engine;
  const LeaseRows rows = is_aus_exact(c.CurrCountry) ? kLeaseRowsAus : kLeaseRowsUs;
  std::vector<float> charges;
  for (const PeriodMonths& pm : months) {
    // A text without a leading number reads as 0 and takes the zero branch, where the present
    // value is not converted at all.
    const float rate = static_cast<float>(cell_leading_number(e.AdjArr(rows.rate, pm.period)));
    if (rate > 0) {
      const double pv = Whole_Table_Amount(e.AdjArr(rows.present_value, pm.period));
      // 10 per cent on 1000 for 6 months is 0.1 x 0.5 x 1000 = 50, narrowed to single precision
      // once, at the end.
      charges.push_back(static_cast<float>((static_cast<double>(rate) / 100.0) * (pm.months / 12.0) * pv));
    } else {
      charges.push_back(0.0f);
    }
  }
  // charges[i] belongs to months[i], so the pass above must push one charge for each entry, zeros
  // included.
  for (size_t i = 0; i < months.size(); ++i) {
    const auto [p, m] = months[i];
    Put_Statement_Cells(tables, {{Statement::ProfitLoss, pl::Months, p, Cell(m)}});
    for (CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP})
      if (r->WO_Month[p] > m) r->WO_Month[p] = m;
    e.AdjArr(rows.charge, p) = Cell(charges[i]);
  }
  if (c.NumYrs >= 1) {
    // Kept as it was unless the last period's months are a 16-bit number.
    const std::optional<double> v = parse_numeric_text(cell_text(e.StatPLArr(pl::Months, c.NumYrs)));
    // Both bounds are whole numbers, so a value within them cannot round to one outside.
    if (v && *v >= INT16_MIN && *v <= INT16_MAX) c.LastPeriodMonths = static_cast<int16_t>(round_half_even(*v));
  }
  auto capital = reruns.capital ? reruns.capital : [](AppState& s, CapExp_Record& r) { Calc_Capital_Amortisation(s, r); };
  auto asset = reruns.asset ? reruns.asset : [](AppState& s, Asset_Record& a) { Calc_Asset_Depreciation(s, a); };
  capital(state, e.CapExp_RESDEV);
  capital(state, e.CapExp_CAPEXP);
  capital(state, e.CapExp_FUREXP);
  for (int a = 1; a <= kNumAssets; ++a) asset(state, e.Asset_Recs[a]);
}

}  // namespace qv

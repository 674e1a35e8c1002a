#include "valuation_shape.h"

#include <optional>
#include <string>

#include "number_format.h"
#include "period_labels.h"
#include "projection_items.h"
#include "statement_item.h"
#include "text_compare.h"
#include "valuation_actuals.h"

namespace qv {
namespace {

// The label of valuation period i of a company of that shape: an actual
// period's heading, or the label of a projected period after the last.
std::string label_at(const AppState& state, const CompanyShape& shape, int i) {
  if (i <= shape.periods) return cell_text(state.engine.StatPLArr(pl::Heading, i));
  return Label_After_Periods(Cell(shape.last_heading), shape.last_months, i - shape.periods);
}

// Where a range date stood on the company before: the valuation period of
// the shape now that stands where it stood, or nothing when its period was
// rolled away.
std::optional<int> period_now(const AppState& state, const CompanyShape& before, const CompanyShape& now,
                              const std::string& label) {
  if (equals_ignoring_case(label, before.last_heading)) return now.periods;
  for (int k = 1; k <= kMaxProjPeriods; ++k)
    if (equals_ignoring_case(label, Label_After_Periods(Cell(before.last_heading), before.last_months, k)))
      return now.periods + k;
  for (int p = 1; p <= now.periods; ++p)
    if (equals_ignoring_case(label, label_at(state, now, p))) return p;
  return std::nullopt;
}

// The range's start and end, as period labels, carried over to the shape now.
void follow_range(AppState& state, const CompanyShape& before, const CompanyShape& now) {
  Projection_Settings& ps = state.engine.ProjectionSettings;
  // A range that names no period (no company valued yet) is left to the
  // valuation window's own fallback.
  if (!ps.StartYear.is_text() || !ps.EndYear.is_text()) return;
  std::optional<int> start = period_now(state, before, now, ps.StartYear.text());
  std::optional<int> end = period_now(state, before, now, ps.EndYear.text());
  if (!end) return;       // an end that names no period falls back with the window
  if (!start) start = 1;  // rolled away
  if (*start == *end) {
    if (*start > 1)
      start = *start - 1;
    else
      end = *end + 1;
  }
  ps.StartYear = Cell(label_at(state, now, *start));
  ps.EndYear = Cell(label_at(state, now, *end));
  state.company.CurrStartYear = ps.StartYear;
  state.company.CurrEndYear = ps.EndYear;
}

// The projected periods' shares copied from the last actual period take its
// count now.
void follow_projected_shares(AppState& state, const CompanyShape& before, const CompanyShape& now) {
  if (before.last_shares == now.last_shares) return;
  Projection_Settings& ps = state.engine.ProjectionSettings;
  Table& spa = ps.SpecificProjArr;
  for (int k = 1; k <= ps.numprojyears && k <= spa.cols(); ++k) {
    Cell& shares = spa(projection::NumShares, k);
    if (is_numeric_cell(shares) && cell_to_double(shares) == before.last_shares) shares = Cell(now.last_shares);
  }
}

}  // namespace

CompanyShape Company_Shape(const AppState& state) {
  const int16_t n = state.company.NumYrs;
  const Table& pl = state.engine.StatPLArr;
  return {n, cell_text(pl(pl::Heading, n)), cell_to_int16(pl(pl::Months, n)), Period_Shares(state, n)};
}

bool Follow_Company_Shape(AppState& state) {
  CompanyState& c = state.company;
  if (c.NumYrs < 1) return false;
  const CompanyShape now = Company_Shape(state);
  if (!c.ValuedShape) {
    c.ValuedShape = now;
    return false;
  }
  const CompanyShape before = *c.ValuedShape;
  if (before == now) return false;
  follow_range(state, before, now);
  follow_projected_shares(state, before, now);
  if (c.ValResults.held()) {
    c.ValResults = ValuationResults{};
    c.ValResults.cleared = true;
  }
  c.ValuedShape = now;
  c.ValuedShapeChanged = true;
  return true;
}

}  // namespace qv

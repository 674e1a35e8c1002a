#pragma once
// The company a valuation stands on (CompanyShape: its actual periods and
// the number of shares of the last one), and what follows a change of it. A
// period added, deleted or rolled over, a share count edited, a link run
// over the company change it. The valuation steps follow it before they
// project (Calc_Projected_Periods), and the save before it stores the
// projection and the target results, so that nothing shown or stored pairs
// figures of two shapes:
// - the range: a start or end at the last actual period stays at the last
//   actual period, one at a projected period stays at that projected period
//   (the k-th after the last actual one), one at an earlier actual period
//   keeps its label; a start whose period was rolled away takes the first
//   period. When start and end meet, the start moves one period back (from
//   the first period, the end one period on);
// - the projection: every projected period's number of shares that is the
//   last actual period's former count (a copy a projection or a run took)
//   takes the new count, so that a run stands on the company as it is; a
//   count the analyst typed otherwise stays;
// - the target results, worked out on the company before, are cleared
//   (ValResults.cleared), and ValuedShapeChanged tells the valuation screen
//   to clear what its tabs worked out and to say why.

#include "app_state.h"

namespace qv {

// The open company's shape as it now stands: NumYrs, the heading and months
// of period NumYrs and its number of shares (Period_Shares).
CompanyShape Company_Shape(const AppState& state);

// Follows a change of the company's shape since the last call, as above,
// and records the shape; true when it changed. The first call for a company
// (ValuedShape empty: opened, made, imported or reset) records its shape
// and changes nothing. Nothing without actual periods.
bool Follow_Company_Shape(AppState& state);

}  // namespace qv

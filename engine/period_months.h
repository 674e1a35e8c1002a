#pragma once
// What follows a change of the months of the shown periods on a statutory
// P&L screen (both layouts): the months stored in StatPLArr pl::Months, each
// capitalised item's month entry of the period lowered to them, the interest
// charge on operating leases of the period worked out again from them, the
// last period's months, and the amortisation and depreciation schedules run
// again.

#include <cstdint>
#include <functional>
#include <vector>

#include "app_state.h"
#include "statement_writes.h"

namespace qv {

struct PeriodMonths {
  int16_t period;
  int16_t months;
};

// The schedules the month change runs again; empty members run the engine's
// own (Calc_Capital_Amortisation, Calc_Asset_Depreciation).
struct ScheduleReruns {
  std::function<void(AppState&, CapExp_Record&)> capital{};
  std::function<void(AppState&, Asset_Record&)> asset{};
};

// For each given period p with its months m, in order:
// - StatPLArr(pl::Months, p) := m;
// - WO_Month(p) of CapExp_RESDEV, CapExp_CAPEXP and CapExp_FUREXP := m where
//   it is above m (never raised);
// - the lease interest charge (AdjArr Int_Chrge) := r / 100 x m / 12 x v in
//   single precision, with r the discount rate in per cent (Disc_Rate; its
//   leading number, single precision) and v the total present value
//   (Tot_PV_L; a whole 32-bit amount), each the layout's row (aus::adj,
//   us::adj); 0 when r is not above 0.
// Then LastPeriodMonths := the months of period NumYrs, and the three
// capitalised items' amortisation and the five assets' depreciation run
// again, in that order.
// Every lease charge is worked out before anything is written, so a present
// value beyond 32 bits (error 6) leaves the tables as they were.
// The P&L is written into `tables`.
void Apply_Period_Months(AppState& state, const StatementWrites& tables, const std::vector<PeriodMonths>& months,
                         const ScheduleReruns& reruns = {});

}  // namespace qv

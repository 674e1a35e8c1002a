#pragma once
// The property, plant and equipment section of the adjustment trail for one
// period p (AUS rows 170-212, US rows 500-541).
//
// The value-based accounts treat the switched-on P&L adjustments (gains and
// losses on assets, revaluations, written-off research and project
// expenditure, extraordinary items, the additional adjustments) as capital:
// their running totals since period 1 are added to the statutory gross
// property, plant and equipment, with the present value of the operating
// leases, the reserves written back and, for "US", the pooling and
// re-organisation adjustments. The statutory and value-based net amounts
// follow after the provisions for depreciation, which the depreciation
// provision step gives (and whose rows it writes itself).
//
// No error is caught: a cell that cannot be converted raises 13, a sum
// outside 32 bits raises 6; rows already written keep their new values.

#include <cstdint>

#include "app_state.h"

namespace qv {

void Calc_PPE_Adjustments(AppState& state, int16_t p);

}  // namespace qv

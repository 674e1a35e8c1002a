// Profit and loss period records, line labels and period count.

#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

void QuarvelGenFunc::Update_StatPL_Details(const std::string&, int32_t, int32_t, Table&, TextTable&, int16_t, const std::string&, int16_t) { raise_not_built("Update_StatPL_Details"); }

}  // namespace qv

// Cost-of-capital period records.

#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

void QuarvelGenFunc::Load_WACC_Details(const std::string&, int32_t, int32_t, Table&, int16_t) { raise_not_built("Load_WACC_Details"); }
void QuarvelGenFunc::Update_WACC_Details(const std::string&, int32_t, int32_t, Table&, Table&, int16_t) { raise_not_built("Update_WACC_Details"); }

}  // namespace qv

// Additional adjustments and operating-lease period records.

#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

void QuarvelGenFunc::Load_Adj_Details(const std::string&, int32_t, int32_t, Table&, const std::string&, int16_t) { raise_not_built("Load_Adj_Details"); }
void QuarvelGenFunc::Update_Adj_Details(const std::string&, int32_t, int32_t, Table&, Table&, const std::string&, int16_t) { raise_not_built("Update_Adj_Details"); }

}  // namespace qv

// Balance-sheet period records: load and store.

#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

void QuarvelGenFunc::Load_StatBS_Details(const std::string&, int32_t, int32_t, Table&, Table&, const std::string&, int16_t) { raise_not_built("Load_StatBS_Details"); }
void QuarvelGenFunc::Update_StatBS_Details(const std::string&, int32_t, int32_t, Table&, Table&, const std::string&, int16_t) { raise_not_built("Update_StatBS_Details"); }

}  // namespace qv

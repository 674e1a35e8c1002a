// Changes in shareholders' equity period records.

#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

void QuarvelGenFunc::Update_ChangeSHEqty_Details(const std::string&, int32_t, int32_t, Table&, Table&, int16_t) { raise_not_built("Update_ChangeSHEqty_Details"); }

}  // namespace qv

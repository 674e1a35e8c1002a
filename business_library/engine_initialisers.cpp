// Starting values of the engine tables.

#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

void QuarvelGenFunc::Initialise_VBABS_Arr(Table&, int16_t, int16_t, const std::string&) { raise_not_built("Initialise_VBABS_Arr"); }
void QuarvelGenFunc::Initialise_VBAPL_Arr(Table&, int16_t, int16_t, const std::string&) { raise_not_built("Initialise_VBAPL_Arr"); }
void QuarvelGenFunc::Initialise_AuditArr(Table&, int16_t, int16_t, const std::string&) { raise_not_built("Initialise_AuditArr"); }

}  // namespace qv

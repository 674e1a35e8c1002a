// Starting values of the statement tables.

#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

void QuarvelGenFunc::Initialise_BSArr(Table&, Table&, Table&, const std::string&, int16_t, int16_t) { raise_not_built("Initialise_BSArr"); }
void QuarvelGenFunc::Initialise_WACC_Arr(Table&, int16_t, int16_t) { raise_not_built("Initialise_WACC_Arr"); }
void QuarvelGenFunc::Initialise_AdjArr(Table&, const std::string&, int16_t, int16_t) { raise_not_built("Initialise_AdjArr"); }
void QuarvelGenFunc::Initialise_ChangeSHEqty_Arr(Table&, int16_t, int16_t) { raise_not_built("Initialise_ChangeSHEqty_Arr"); }
void QuarvelGenFunc::Initialise_StatPLArr(Table&, int16_t, int16_t, const std::string&) { raise_not_built("Initialise_StatPLArr"); }

}  // namespace qv

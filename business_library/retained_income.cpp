// Retained-income carry-forward and the interest consistency check.

#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

void QuarvelGenFunc::Carry_Forward_Retained_Income(Table&, Table&, Table&, int16_t, const std::string&) { raise_not_built("Carry_Forward_Retained_Income"); }
std::string QuarvelGenFunc::CheckInterestDebtEquate(Table&, Table&, Table&, int16_t, const std::string&) { raise_not_built("CheckInterestDebtEquate"); }

}  // namespace qv

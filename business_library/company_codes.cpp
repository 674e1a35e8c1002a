// Company and subsidiary codes by name and country, and the year-end month.

#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

int32_t QuarvelGenFunc::GetComCode(const std::string&, const std::string&, const std::string&) { raise_not_built("GetComCode"); }
void QuarvelGenFunc::GetSubCode(const std::string&, const std::string&, const std::string&, int32_t&, int32_t&) { raise_not_built("GetSubCode"); }
VbBool QuarvelGenFunc::IsCompanyExist(const std::string&, const std::string&, const std::string&) { raise_not_built("IsCompanyExist"); }
VbBool QuarvelGenFunc::IsSubsidiaryExist(const std::string&, const std::string&, const std::string&) { raise_not_built("IsSubsidiaryExist"); }
void QuarvelGenFunc::Update_YearEnd_Details(const std::string&, int32_t, int32_t, int16_t) { raise_not_built("Update_YearEnd_Details"); }

}  // namespace qv

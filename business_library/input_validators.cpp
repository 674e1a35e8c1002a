// Validators of typed figures, key and file-name tests, string and path
// splitting, the blank-row test, window rescaling and the column swap.

#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {

VbBool QuarvelGenFunc::IsValidMonth(const std::string&, const std::string&) { raise_not_built("IsValidMonth"); }
VbBool QuarvelGenFunc::IsValidYear(const std::string&, const std::string&) { raise_not_built("IsValidYear"); }
VbBool QuarvelGenFunc::IsValidYearEndMonth(const std::string&, const std::string&) { raise_not_built("IsValidYearEndMonth"); }
VbBool QuarvelGenFunc::FileExist(const std::string&) { raise_not_built("FileExist"); }
VbBool QuarvelGenFunc::isArrow(int16_t) { raise_not_built("isArrow"); }
VbBool QuarvelGenFunc::isBlankLine(Table&, int16_t, int16_t) { raise_not_built("isBlankLine"); }
std::string QuarvelGenFunc::StringExtract(const std::string&, const std::string&, int16_t) { raise_not_built("StringExtract"); }
int16_t QuarvelGenFunc::GetCharPos(const std::string&, const std::string&, int16_t, int16_t) { raise_not_built("GetCharPos"); }
VbBool QuarvelGenFunc::isValidFileName(int16_t) { raise_not_built("isValidFileName"); }
void QuarvelGenFunc::Get_New_Dimension(int32_t, int32_t, float, float&, float&, float&) { raise_not_built("Get_New_Dimension"); }
void QuarvelGenFunc::Get_Path_Name(const std::string&, std::string&, std::string&) { raise_not_built("Get_Path_Name"); }
void QuarvelGenFunc::SwapColumn(Table&, int16_t, int16_t) { raise_not_built("SwapColumn"); }

}  // namespace qv

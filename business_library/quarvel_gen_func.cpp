/*
 * Defines the members of QuarvelGenFunc, each as a single call that hands the member's own name to
 * raise_not_built. No argument is read, no table or database is touched, and no output parameter
 * is written before that call. Members with a result have no return statement, so they depend on
 * the call not coming back: running off the end of such a function is undefined behaviour.
 */
#include "quarvel_gen_func.h"

#include "qv_error.h"

namespace qv {

// The parameters are unnamed because the bodies do not read them; a body that starts to use one
// has to name it here. The name passed on is a plain literal that nothing ties to the method, so
// renaming a member means changing both.
VbBool QuarvelGenFunc::IsValidMonth(const std::string&, const std::string&) { raise_not_built("IsValidMonth"); }
VbBool QuarvelGenFunc::IsValidYear(const std::string&, const std::string&) { raise_not_built("IsValidYear"); }
VbBool QuarvelGenFunc::IsValidYearEndMonth(const std::string&, const std::string&) { raise_not_built("IsValidYearEndMonth"); }
VbBool QuarvelGenFunc::FileExist(const std::string&) { raise_not_built("FileExist"); }
VbBool QuarvelGenFunc::isArrow(int16_t) { raise_not_built("isArrow"); }
// No string is ever built here, so a caller cannot receive an empty result in place of the error.
std::string QuarvelGenFunc::MakePassword(const std::string&) { raise_not_built("MakePassword"); }
std::string QuarvelGenFunc::Encrypt_Password(const std::string&) { raise_not_built("Encrypt_Password"); }
VbBool QuarvelGenFunc::isBlankLine(Table&, int16_t, int16_t) { raise_not_built("isBlankLine"); }
std::string QuarvelGenFunc::StringExtract(const std::string&, const std::string&, int16_t) { raise_not_built("StringExtract"); }
int16_t QuarvelGenFunc::GetCharPos(const std::string&, const std::string&, int16_t, int16_t) { raise_not_built("GetCharPos"); }
std::string QuarvelGenFunc::Decrypt_PassWord(const std::string&) { raise_not_built("Decrypt_PassWord"); }
VbBool QuarvelGenFunc::isValidFileName(int16_t) { raise_not_built("isValidFileName"); }
// Both output strings keep whatever the caller had in them, so they tell nothing about whether the
// call succeeded.
void QuarvelGenFunc::Get_Default_DBase_Path(const std::string&, std::string&, std::string&) { raise_not_built("Get_Default_DBase_Path"); }
int32_t QuarvelGenFunc::GetComCode(const std::string&, const std::string&, const std::string&) { raise_not_built("GetComCode"); }
// The two codes are reference parameters and stay unchanged. A caller that set them to 0
// beforehand still has 0 after catching the error, and in the record tests 0 as a subsidiary code
// means the company itself.
void QuarvelGenFunc::GetSubCode(const std::string&, const std::string&, const std::string&, int32_t&, int32_t&) { raise_not_built("GetSubCode"); }
void QuarvelGenFunc::Load_StatBS_Details(const std::string&, int32_t, int32_t, Table&, Table&, const std::string&, int16_t) { raise_not_built("Load_StatBS_Details"); }
void QuarvelGenFunc::Load_WACC_Details(const std::string&, int32_t, int32_t, Table&, int16_t) { raise_not_built("Load_WACC_Details"); }
void QuarvelGenFunc::Load_Adj_Details(const std::string&, int32_t, int32_t, Table&, const std::string&, int16_t) { raise_not_built("Load_Adj_Details"); }
void QuarvelGenFunc::Update_WACC_Details(const std::string&, int32_t, int32_t, Table&, Table&, int16_t) { raise_not_built("Update_WACC_Details"); }
void QuarvelGenFunc::Update_Adj_Details(const std::string&, int32_t, int32_t, Table&, Table&, const std::string&, int16_t) { raise_not_built("Update_Adj_Details"); }
void QuarvelGenFunc::Update_ChangeSHEqty_Details(const std::string&, int32_t, int32_t, Table&, Table&, int16_t) { raise_not_built("Update_ChangeSHEqty_Details"); }
void QuarvelGenFunc::Update_StatBS_Details(const std::string&, int32_t, int32_t, Table&, Table&, const std::string&, int16_t) { raise_not_built("Update_StatBS_Details"); }
void QuarvelGenFunc::Update_StatPL_Details(const std::string&, int32_t, int32_t, Table&, TextTable&, int16_t, const std::string&, int16_t) { raise_not_built("Update_StatPL_Details"); }
// CurrDB is not opened on the way to the error, so a wrong path gives the same outcome as a right
// one.
void QuarvelGenFunc::Update_YearEnd_Details(const std::string&, int32_t, int32_t, int16_t) { raise_not_built("Update_YearEnd_Details"); }
// The three tables are left as they were passed, with neither their size nor their cells changed.
void QuarvelGenFunc::Initialise_BSArr(Table&, Table&, Table&, const std::string&, int16_t, int16_t) { raise_not_built("Initialise_BSArr"); }
void QuarvelGenFunc::Initialise_VBABS_Arr(Table&, int16_t, int16_t, const std::string&) { raise_not_built("Initialise_VBABS_Arr"); }
void QuarvelGenFunc::Initialise_WACC_Arr(Table&, int16_t, int16_t) { raise_not_built("Initialise_WACC_Arr"); }
void QuarvelGenFunc::Initialise_VBAPL_Arr(Table&, int16_t, int16_t, const std::string&) { raise_not_built("Initialise_VBAPL_Arr"); }
void QuarvelGenFunc::Initialise_AdjArr(Table&, const std::string&, int16_t, int16_t) { raise_not_built("Initialise_AdjArr"); }
void QuarvelGenFunc::Initialise_ChangeSHEqty_Arr(Table&, int16_t, int16_t) { raise_not_built("Initialise_ChangeSHEqty_Arr"); }
void QuarvelGenFunc::Initialise_AuditArr(Table&, int16_t, int16_t, const std::string&) { raise_not_built("Initialise_AuditArr"); }
void QuarvelGenFunc::Carry_Forward_Retained_Income(Table&, Table&, Table&, int16_t, const std::string&) { raise_not_built("Carry_Forward_Retained_Income"); }
std::string QuarvelGenFunc::CheckInterestDebtEquate(Table&, Table&, Table&, int16_t, const std::string&) { raise_not_built("CheckInterestDebtEquate"); }
// The three float outputs are not set, so a caller that declared them without a value must not
// read them after the error.
void QuarvelGenFunc::Get_New_Dimension(int32_t, int32_t, float, float&, float&, float&) { raise_not_built("Get_New_Dimension"); }
void QuarvelGenFunc::Get_Path_Name(const std::string&, std::string&, std::string&) { raise_not_built("Get_Path_Name"); }
VbBool QuarvelGenFunc::IsCompanyExist(const std::string&, const std::string&, const std::string&) { raise_not_built("IsCompanyExist"); }
VbBool QuarvelGenFunc::IsSubsidiaryExist(const std::string&, const std::string&, const std::string&) { raise_not_built("IsSubsidiaryExist"); }
void QuarvelGenFunc::Initialise_StatPLArr(Table&, int16_t, int16_t, const std::string&) { raise_not_built("Initialise_StatPLArr"); }
// The column numbers are not checked against the table, so the outcome is the same for columns
// outside it.
void QuarvelGenFunc::SwapColumn(Table&, int16_t, int16_t) { raise_not_built("SwapColumn"); }

}  // namespace qv

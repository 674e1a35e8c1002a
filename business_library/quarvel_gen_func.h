/*
 * Declares an abstract interface of 39 members and one final class that implements it, so callers
 * can hold an IQuarvelGenFunc without naming the class behind it. The members fall into groups by
 * signature: checks that return VbBool, text helpers, code lookups, Load and Update pairs for
 * stored records, and initialisers that work on tables in memory. Neither class declares a data
 * member other than constants, so whatever passes from one call to the next travels through the
 * arguments, mainly the Table objects the caller owns.
 */
#pragma once
// QuarvelGenFunc: stateless general services of the Qurvel2 library
// (validators, codes, period records, table initialisers, utilities).
// Members are declared in their fixed interface order; a member with a
// result returns it, outputs are reference parameters, and a failure is
// raised as QvError.

#include <array>
#include <cstdint>
#include <string>

#include "qurvel_object.h"
#include "table.h"
#include "vb_bool.h"

namespace qv {

class IQuarvelGenFunc : public IQurvelObject {
 public:
  static constexpr const char* kClassName = "QuarvelGenFunc";
  // The names stand in the same order as the virtual members below, so an index here matches a
  // position there. The size is written out: one name too many fails to compile, while one too few
  // leaves a null pointer in the last place. Adding a member means changing the count, this list,
  // the interface and the class together.
  static constexpr std::array<const char*, 39> kMemberNames = {
      "IsValidMonth", "IsValidYear", "IsValidYearEndMonth", "FileExist", "isArrow",
      "MakePassword", "Encrypt_Password", "isBlankLine", "StringExtract", "GetCharPos",
      "Decrypt_PassWord", "isValidFileName", "Get_Default_DBase_Path", "GetComCode", "GetSubCode",
      "Load_StatBS_Details", "Load_WACC_Details", "Load_Adj_Details", "Update_WACC_Details",
      "Update_Adj_Details", "Update_ChangeSHEqty_Details", "Update_StatBS_Details",
      "Update_StatPL_Details", "Update_YearEnd_Details", "Initialise_BSArr", "Initialise_VBABS_Arr",
      "Initialise_WACC_Arr", "Initialise_VBAPL_Arr", "Initialise_AdjArr",
      "Initialise_ChangeSHEqty_Arr", "Initialise_AuditArr", "Carry_Forward_Retained_Income",
      "CheckInterestDebtEquate", "Get_New_Dimension", "Get_Path_Name", "IsCompanyExist",
      "IsSubsidiaryExist", "Initialise_StatPLArr", "SwapColumn"};

  virtual VbBool IsValidMonth(const std::string& Mnth, const std::string& HelpFileName) = 0;
  virtual VbBool IsValidYear(const std::string& Yr, const std::string& HelpFileName) = 0;
  virtual VbBool IsValidYearEndMonth(const std::string& YrEndMnth, const std::string& HelpFileName) = 0;
  virtual VbBool FileExist(const std::string& FName) = 0;
  virtual VbBool isArrow(int16_t Key) = 0;
  virtual std::string MakePassword(const std::string& PWD) = 0;
  virtual std::string Encrypt_Password(const std::string& PWD) = 0;
  virtual VbBool isBlankLine(const Table& DataArr, int16_t NumYears, int16_t CurrentRow) = 0;
  virtual std::string StringExtract(const std::string& StrToExtractFrom, const std::string& StrToSearchFor,
                                    int16_t Direction) = 0;
  // Positions go in and come out as int16_t, so 32767 is the largest this can express. A place
  // further along a longer string has no valid value here.
  virtual int16_t GetCharPos(const std::string& InputString, const std::string& SearchString, int16_t Direction,
                             int16_t StartPos) = 0;
  virtual std::string Decrypt_PassWord(const std::string& Encrypted_PassWord) = 0;
  virtual VbBool isValidFileName(int16_t AsciiChar) = 0;
  // The path comes first and the name second, as in Get_Path_Name. Both are strings, so outputs
  // passed the wrong way round compile without a warning.
  virtual void Get_Default_DBase_Path(const std::string& CurrDB, std::string& DB_Path, std::string& DB_Name) = 0;
  // A company is looked up by name and country together, so the same name may stand under two
  // countries. The result is a 32-bit code, the type the record members take as ComCode.
  virtual int32_t GetComCode(const std::string& CurrDB, const std::string& ComName,
                             const std::string& CountryName) = 0;
  // Two codes come back, so both are output parameters, company before subsidiary. No company name
  // is passed: the subsidiary's name and country are all there is to search by. The pair can go
  // straight into the Load and Update members, which take the codes in the same order.
  virtual void GetSubCode(const std::string& CurrDB, const std::string& SubName, const std::string& CountryName,
                          int32_t& ComCode, int32_t& SubCode) = 0;
  // ComCode and SubCode together name the owner of the records, here and in the other Load and
  // Update members. The record tests use a SubCode of 0 for the company itself. This member has
  // two tables to fill, while the other two Load members have one.
  virtual void Load_StatBS_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& BSArr,
                                   Table& ChangeEqtyArr, const std::string& CurrCountry, int16_t NumCol) = 0;
  // Takes no country, unlike the other two Load members, so nothing in the call can select a
  // layout by country.
  virtual void Load_WACC_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& WACC_Arr,
                                 int16_t NumCol) = 0;
  virtual void Load_Adj_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& AdjArr,
                                const std::string& CurrCountry, int16_t NumCol) = 0;
  virtual void Update_WACC_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode,
                                   const Table& WACC_Arr, const Table& StatPLArr, int16_t NumYrs) = 0;
  virtual void Update_Adj_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, const Table& AdjArr,
                                  const Table& StatPLArr, const std::string& CurrCountry, int16_t NumYrs) = 0;
  // StatPLArr comes before the member's own table here. Update_WACC_Details, Update_Adj_Details
  // and Update_StatBS_Details take it second. Both arguments have the same type, so the compiler
  // does not notice a swap.
  virtual void Update_ChangeSHEqty_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode,
                                           const Table& StatPLArr, const Table& ChangeEqtyArr,
                                           int16_t NumYrs) = 0;
  virtual void Update_StatBS_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, const Table& BSArr,
                                     const Table& StatPLArr, const std::string& CurrCountry, int16_t NumYrs) = 0;
  // The record tests set the rules for this save. The country selects the layout without regard to
  // letter case, and a nonzero Disp_Before stores 0 as the Australian operating profit after tax.
  // NumYrs is the number of period rows left afterwards, so 3 over five stored rows removes two.
  // StatPL_Labels must reach entry 186 for US and 68 for Australia. If no owner row matches the
  // code and country, the save fails and nothing is written.
  virtual void Update_StatPL_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode,
                                     const Table& StatPLArr, const TextTable& StatPL_Labels, int16_t Disp_Before,
                                     const std::string& CurrCountry, int16_t NumYrs) = 0;
  // The only Update member with no table argument: the one value to store is YearEnd, for the
  // owner named by the two codes.
  virtual void Update_YearEnd_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode,
                                      int16_t YearEnd) = 0;
  // Three tables are open to change here, not just the one in the name. The country comes before
  // StartPos and NumCol, as in Initialise_AdjArr; the other initialisers that take a country have
  // it last.
  virtual void Initialise_BSArr(Table& BSArr, Table& StatPLArr, Table& ChangeEqtyArr, const std::string& CurrCountry,
                                int16_t StartPos, int16_t NumCol) = 0;
  virtual void Initialise_VBABS_Arr(Table& VBABS_Arr, int16_t StartPos, int16_t NumCol,
                                    const std::string& CurrCountry) = 0;
  // StartPos and NumCol are both int16_t in all the initialisers, start before count, so a swapped
  // pair compiles.
  virtual void Initialise_WACC_Arr(Table& WACC_Arr, int16_t StartPos, int16_t NumCol) = 0;
  virtual void Initialise_VBAPL_Arr(Table& VBAPL_Arr, int16_t StartPos, int16_t NumCol,
                                    const std::string& CurrCountry) = 0;
  virtual void Initialise_AdjArr(Table& AdjArr, const std::string& CurrCountry, int16_t StartPos,
                                 int16_t NumCol) = 0;
  virtual void Initialise_ChangeSHEqty_Arr(Table& ChangeEqtyArr, int16_t StartPos, int16_t NumCol) = 0;
  virtual void Initialise_AuditArr(Table& AuditArr, int16_t StartPos, int16_t NumCol,
                                   const std::string& CurrCountry) = 0;
  // The profit and loss table comes first here, while Initialise_BSArr starts with the balance
  // sheet. All three tables have the same type and can be changed through these references, so a
  // wrong order would alter the wrong table.
  virtual void Carry_Forward_Retained_Income(Table& StatPLArr, Table& BSArr, Table& ChangeEqtyArr, int16_t n,
                                             const std::string& Country) = 0;
  // The outcome is text and not a VbBool, so a caller has to look at the string itself. The tables
  // come in the order profit and loss, balance sheet, adjustments.
  virtual std::string CheckInterestDebtEquate(const Table& StatPLArr, const Table& BSArr, const Table& AdjArr,
                                              int16_t NumPeriods, const std::string& Country) = 0;
  // The third argument is an input although it is a float like the three outputs after it. The
  // outputs are references, so they need float variables; a double or a literal does not compile.
  virtual void Get_New_Dimension(int32_t New_W, int32_t New_H, float Old_TextBox_Gap, float& Percent_Increase_W,
                                 float& Percent_Increase_H, float& New_TextBox_Gap) = 0;
  virtual void Get_Path_Name(const std::string& InputPath, std::string& PathStr, std::string& NameStr) = 0;
  // Takes the same three inputs in the same order as GetComCode, so a caller can test for a
  // company and then fetch its code with the same arguments.
  virtual VbBool IsCompanyExist(const std::string& CurrDBase, const std::string& ComName,
                                const std::string& CountryName) = 0;
  virtual VbBool IsSubsidiaryExist(const std::string& CurrDBase, const std::string& SubName,
                                   const std::string& CountryName) = 0;
  virtual void Initialise_StatPLArr(Table& StatPLArr, int16_t StartPos, int16_t NumCol,
                                    const std::string& CurrCountry) = 0;
  // InArr is a reference that is not const, so in spite of its name it is also the way the result
  // gets back to the caller.
  virtual void SwapColumn(Table& InArr, int16_t Col1, int16_t Col2) = 0;
};

// The class is final and adds no data members or members of its own beyond the interface, so an
// object of it has no settings to prepare before a call.
class QuarvelGenFunc final : public IQuarvelGenFunc {
 public:
  // Returns the interface's own constant, so the name given by an object and the one read from the
  // type cannot drift apart.
  const char* class_name() const override { return kClassName; }

  // override makes the compiler reject a declaration that no longer matches the interface, so a
  // changed parameter type has to be changed in both classes. Parameter names are not checked and
  // have to be kept in step by hand.
  VbBool IsValidMonth(const std::string& Mnth, const std::string& HelpFileName) override;
  VbBool IsValidYear(const std::string& Yr, const std::string& HelpFileName) override;
  VbBool IsValidYearEndMonth(const std::string& YrEndMnth, const std::string& HelpFileName) override;
  VbBool FileExist(const std::string& FName) override;
  VbBool isArrow(int16_t Key) override;
  std::string MakePassword(const std::string& PWD) override;
  std::string Encrypt_Password(const std::string& PWD) override;
  VbBool isBlankLine(const Table& DataArr, int16_t NumYears, int16_t CurrentRow) override;
  std::string StringExtract(const std::string& StrToExtractFrom, const std::string& StrToSearchFor,
                            int16_t Direction) override;
  int16_t GetCharPos(const std::string& InputString, const std::string& SearchString, int16_t Direction,
                     int16_t StartPos) override;
  std::string Decrypt_PassWord(const std::string& Encrypted_PassWord) override;
  VbBool isValidFileName(int16_t AsciiChar) override;
  void Get_Default_DBase_Path(const std::string& CurrDB, std::string& DB_Path, std::string& DB_Name) override;
  int32_t GetComCode(const std::string& CurrDB, const std::string& ComName, const std::string& CountryName) override;
  // The two codes must be int32_t variables of the caller, since a reference that is not const
  // binds neither to a constant nor to another integer type.
  void GetSubCode(const std::string& CurrDB, const std::string& SubName, const std::string& CountryName,
                  int32_t& ComCode, int32_t& SubCode) override;
  void Load_StatBS_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& BSArr,
                           Table& ChangeEqtyArr, const std::string& CurrCountry, int16_t NumCol) override;
  void Load_WACC_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& WACC_Arr,
                         int16_t NumCol) override;
  void Load_Adj_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& AdjArr,
                        const std::string& CurrCountry, int16_t NumCol) override;
  void Update_WACC_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, const Table& WACC_Arr,
                           const Table& StatPLArr, int16_t NumYrs) override;
  void Update_Adj_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, const Table& AdjArr,
                          const Table& StatPLArr, const std::string& CurrCountry, int16_t NumYrs) override;
  void Update_ChangeSHEqty_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode,
                                   const Table& StatPLArr, const Table& ChangeEqtyArr, int16_t NumYrs) override;
  void Update_StatBS_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, const Table& BSArr,
                             const Table& StatPLArr, const std::string& CurrCountry, int16_t NumYrs) override;
  void Update_StatPL_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, const Table& StatPLArr,
                             const TextTable& StatPL_Labels, int16_t Disp_Before, const std::string& CurrCountry,
                             int16_t NumYrs) override;
  void Update_YearEnd_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, int16_t YearEnd) override;
  void Initialise_BSArr(Table& BSArr, Table& StatPLArr, Table& ChangeEqtyArr, const std::string& CurrCountry,
                        int16_t StartPos, int16_t NumCol) override;
  void Initialise_VBABS_Arr(Table& VBABS_Arr, int16_t StartPos, int16_t NumCol, const std::string& CurrCountry) override;
  void Initialise_WACC_Arr(Table& WACC_Arr, int16_t StartPos, int16_t NumCol) override;
  void Initialise_VBAPL_Arr(Table& VBAPL_Arr, int16_t StartPos, int16_t NumCol, const std::string& CurrCountry) override;
  void Initialise_AdjArr(Table& AdjArr, const std::string& CurrCountry, int16_t StartPos, int16_t NumCol) override;
  void Initialise_ChangeSHEqty_Arr(Table& ChangeEqtyArr, int16_t StartPos, int16_t NumCol) override;
  void Initialise_AuditArr(Table& AuditArr, int16_t StartPos, int16_t NumCol, const std::string& CurrCountry) override;
  // The period n is an int16_t like the column arguments elsewhere, and it stands between the
  // tables and the country, not at the end as in the Load and Update members.
  void Carry_Forward_Retained_Income(Table& StatPLArr, Table& BSArr, Table& ChangeEqtyArr, int16_t n,
                                     const std::string& Country) override;
  std::string CheckInterestDebtEquate(const Table& StatPLArr, const Table& BSArr, const Table& AdjArr,
                                      int16_t NumPeriods, const std::string& Country) override;
  void Get_New_Dimension(int32_t New_W, int32_t New_H, float Old_TextBox_Gap, float& Percent_Increase_W,
                         float& Percent_Increase_H, float& New_TextBox_Gap) override;
  void Get_Path_Name(const std::string& InputPath, std::string& PathStr, std::string& NameStr) override;
  VbBool IsCompanyExist(const std::string& CurrDBase, const std::string& ComName,
                        const std::string& CountryName) override;
  VbBool IsSubsidiaryExist(const std::string& CurrDBase, const std::string& SubName,
                           const std::string& CountryName) override;
  void Initialise_StatPLArr(Table& StatPLArr, int16_t StartPos, int16_t NumCol,
                            const std::string& CurrCountry) override;
  void SwapColumn(Table& InArr, int16_t Col1, int16_t Col2) override;
};

}  // namespace qv

#pragma once
// The rows that describe a company (Companies) and a subsidiary
// (Subsidiaries) in the working database: adding them, counting a company's
// subsidiaries, reading and writing its period count and year-end month, and
// the company list as the screens show it (the trees of the Open Files,
// consolidation and import/export screens, the name lists of the company
// dialogs). Every value passes as a bound parameter; countries are compared
// without regard to letter case where said so.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "company_state.h"
#include "store_session.h"

namespace qv {

class Database;

// Adds a Companies row: the name, Description " ", NumOfSub 0, the period
// count, year-end month and country (CCode is given by the database). A
// name longer than a stored name is refused with the limit (Name_Length_
// Refusal); any other failure is reported as message code 30. Either way
// nothing is added. Returns true when the row was added.
bool Add_Company_Record(CompanyState& company, const std::string& CName, int16_t Periods, int16_t YearEnd,
                        const std::string& Country);

// Adds a Subsidiaries row under company CCode (SName, Description " ",
// Periods NumYrs, the country, YearEnd CurrYearEndMonth) and counts it in the
// company's NumOfSub, both in one transaction. A company CCode of that
// country that does not exist is refused with "Cannot add new Subsidiary."
// before anything is written, and so is a name longer than a stored name
// (with the limit); any other failure is reported as message code 34 and
// leaves both tables as they were. Returns true when the row was added.
bool Add_Subsidiary_Record(CompanyState& company, int32_t CCode, const std::string& SName,
                           const std::string& Country);

// Adds 1 to the NumOfSub of company CCode of that country. With no such
// company: "Cannot add new Subsidiary." (warning) and false. Database errors
// reach the caller.
bool Increment_NumOfSub(CompanyState& company, int32_t CCode, const std::string& Country);

// The NumOfSub of company CCode of CurrCountry; -1 after "Company not found."
// (error icon) when there is no such company. Database errors reach the
// caller.
int16_t Get_NumOfSub(CompanyState& company, int32_t CCode);

// The YearEnd of the Subsidiaries row of CCode and SCode (SCode not 0) or of
// the Companies row of CCode (SCode 0), of CurrCountry; 6 when there is no
// such row. On a store session's connection.
int16_t Read_YearEnd_Month(const CompanyState& company, StoreSession& session, int32_t CCode, int32_t SCode);
// The same on the working database CurrDB, opened for the call.
int16_t Read_YearEnd_Month(const CompanyState& company, int32_t CCode, int32_t SCode);

// A number of the Subsidiaries row of CCode and SCode (SCode not 0) or of the
// Companies row of CCode (SCode 0), whatever their country: the period count
// ("Periods") or the year-end month ("YearEnd"). Nothing when there is no such
// row or the field holds no value. Database errors reach the caller.
enum class CompanyNumber { Periods, YearEnd };
std::optional<int32_t> Read_Company_Number(const std::string& CurrDB, int32_t CCode, int32_t SCode,
                                           CompanyNumber which);

// True when the codes name a subsidiary (SCode not 0) or a company of
// `country` (letter case as stored). Database errors reach the caller.
bool Company_Of_Country_Exists(const std::string& CurrDB, int32_t CCode, int32_t SCode, const std::string& country);

// Writes CurrYearEndMonth into the YearEnd of the Subsidiaries row of CCode
// and SCode (SCode not 0) or of the Companies row of CCode (SCode 0), as the
// business library's Update_YearEnd_Details does it. Database errors reach
// the caller.
void Save_YearEnd_Month(const CompanyState& company, int32_t CCode, int32_t SCode);

// ---- The company list.

struct CompanyTreeSubsidiary {
  int32_t SCode = 0;
  std::string SName;
};

struct CompanyTreeCompany {
  int32_t CCode = 0;
  std::string CName;
  std::vector<CompanyTreeSubsidiary> subsidiaries;
  // False for a company whose subsidiaries could not be read (see below).
  bool subsidiaries_read = false;
};

// Which subsidiaries a company of the tree shows: all of them, or only those
// of the tree's country.
enum class TreeSubsidiaries { All, OfCountry };

// Reads the companies of `country` in name order into `tree`, then the
// subsidiaries of them all in one read, each company's in name order (of
// equal names, the one added first first). A database error reaches the
// caller with `tree` holding what was read before it: when it came while the
// subsidiaries were read, every company is there without subsidiaries and
// with subsidiaries_read false.
void Read_Company_Tree(const std::string& CurrDB, const std::string& country, TreeSubsidiaries which,
                       std::vector<CompanyTreeCompany>& tree);

// The names of the companies of `country`, in name order. Database errors
// reach the caller.
std::vector<std::string> Read_Company_Names(const std::string& CurrDB, const std::string& country);

// The names of the companies of `country` that no subsidiary row names as
// its parent, in name order. Database errors reach the caller.
std::vector<std::string> Read_Names_Of_Companies_Without_Subsidiaries(const std::string& CurrDB,
                                                                     const std::string& country);

// The codes (CCode, SCode) of every subsidiary of `country`, then of every
// company of `country` that has none (SCode 0), each as stored: the rows that
// hold a company's own figures. Database errors reach the caller.
std::vector<std::pair<int32_t, int32_t>> Read_Figure_Holders(const std::string& CurrDB, const std::string& country);

// The names of company CCode's subsidiaries, in name order. Database errors
// reach the caller.
std::vector<std::string> Read_Subsidiary_Names(const std::string& CurrDB, int32_t CCode);

}  // namespace qv

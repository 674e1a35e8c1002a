#pragma once
// The rows that describe a company (Companies) and a subsidiary
// (Subsidiaries) in the working database: adding them, counting a company's
// subsidiaries and reading its period count and year-end month. Every value passes as a bound
// parameter; countries are compared without regard to letter case.

#include <cstdint>
#include <optional>
#include <string>

#include "company_state.h"
#include "database.h"
#include "store_session.h"

namespace qv {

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
// such row. Uses the caller's open database and leaves it open.
int16_t Read_YearEnd_Month(const CompanyState& company, Database& db, int32_t CCode, int32_t SCode);
// The same on a store session's connection.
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

}  // namespace qv

#pragma once
// Deleting a company or subsidiary from the working database by its codes:
// its rows in the 17 per-company tables, its Companies or Subsidiaries row
// and, for a subsidiary, its company's count of subsidiaries, all in one
// transaction; a company takes its subsidiaries and all their rows with it.
// Codes and the country go into the statements as bound parameters.

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// The per-company tables, in the order their rows are deleted.
const std::vector<std::string>& Per_Company_Tables();

// Deletes company CCode of `country` with its subsidiaries. False, with
// nothing deleted, when there is no such company. A database error reaches
// the caller with nothing deleted.
bool Delete_Company_Rows(const std::string& CurrDB, const std::string& country, int32_t CCode);

// Deletes subsidiary SCode of company CCode and counts the company's
// subsidiaries down (not below 0). False, with nothing deleted, when there
// is no such subsidiary. A database error reaches the caller with nothing
// deleted.
bool Delete_Subsidiary_Rows(const std::string& CurrDB, int32_t CCode, int32_t SCode);

// How many subsidiaries company CCode has. Database errors reach the caller.
int Count_Subsidiary_Rows(const std::string& CurrDB, int32_t CCode);

}  // namespace qv

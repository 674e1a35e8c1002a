#pragma once
// The database codes of the company or subsidiary that is open, found by its
// name and country in the working database.

#include <cstdint>
#include <optional>
#include <utility>

#include "company_state.h"
#include "quarvel_gen_func.h"

namespace qv {

// CCode and SCode of the open subsidiary (CurrSubName not empty), or of the
// open company with SCode 0; nothing when that one is not in the database
// CurrDB. Database errors reach the caller.
std::optional<std::pair<int32_t, int32_t>> Open_Company_Codes(const CompanyState& c, IQuarvelGenFunc& genFunc);

}  // namespace qv

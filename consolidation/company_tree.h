#pragma once
// The companies of a country with their subsidiaries, as the company trees of
// the screens show them: companies in name order, each with its subsidiaries
// in name order (not filtered by country). Read-only; the country and codes
// go into the queries as bound parameters.

#include <cstdint>
#include <string>
#include <vector>
#include "database_file_name.h"

namespace qv {

struct CompanyTreeSubsidiary {
  int32_t SCode = 0;
  std::string SName;
};

struct CompanyTreeCompany {
  int32_t CCode = 0;
  std::string CName;
  std::vector<CompanyTreeSubsidiary> subsidiaries;
};

// Database errors reach the caller.
std::vector<CompanyTreeCompany> Read_Company_Tree(const std::string& CurrDB, const std::string& country);

}  // namespace qv

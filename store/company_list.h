#pragma once
// The company list of the working database as the screens show it: the
// companies of a country in name order, each with its subsidiaries in name
// order (the trees of the Open Files, consolidation and import/export
// screens), and the plain name lists of the company dialogs. Read-only; the
// country and codes go into the queries as bound parameters.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qv {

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

// Reads the companies of `country` in name order into `tree`, each followed
// at once by its subsidiaries in name order. A database error reaches the
// caller with `tree` holding what was read before it: when it came while a
// company's subsidiaries were read, that company is the last one and its
// subsidiaries_read is false.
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

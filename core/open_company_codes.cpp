/*
 * Looks up the open company or subsidiary by name and country, fetching its codes only once it is
 * known to exist.
 */
#include "open_company_codes.h"

#include "vb_bool.h"

namespace qv {

std::optional<std::pair<int32_t, int32_t>> Open_Company_Codes(const CompanyState& c, IQuarvelGenFunc& genFunc) {
  int32_t ComCode = 0;
  int32_t SubCode = 0;
  // A subsidiary name takes precedence: one that is not found gives nothing, with no fallback to
  // the company in CurrComName.
  if (!c.CurrSubName.empty()) {
    if (!is_true(genFunc.IsSubsidiaryExist(c.CurrDB, c.CurrSubName, c.CurrCountry))) return std::nullopt;
    genFunc.GetSubCode(c.CurrDB, c.CurrSubName, c.CurrCountry, ComCode, SubCode);
    return std::make_pair(ComCode, SubCode);
  }
  if (!is_true(genFunc.IsCompanyExist(c.CurrDB, c.CurrComName, c.CurrCountry))) return std::nullopt;
  return std::make_pair(genFunc.GetComCode(c.CurrDB, c.CurrComName, c.CurrCountry), int32_t{0});
}

}  // namespace qv

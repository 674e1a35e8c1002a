/*
 * Reads a country's companies first, then runs one subsidiary query for each of them, giving a
 * two-level tree in name order.
 */
#include "company_tree.h"

#include "database.h"
#include "number_format.h"

namespace qv {

std::vector<CompanyTreeCompany> Read_Company_Tree(const std::string& CurrDB, const std::string& country) {
  Database db = Database::open(CurrDB);
  std::vector<CompanyTreeCompany> out;
  {
    // The block ends the company record set before the subsidiary queries start.
    RecordSet companies =
        db.snapshot("SELECT CCode, CName FROM Companies WHERE Country = ? ORDER BY CName", {Cell(country)});
    for (; !companies.eof(); companies.move_next())
      out.push_back({cell_to_int32(companies.field("CCode")), cell_text(companies.field("CName")), {}});
  }
  // Taken by reference, so the subsidiaries land in the returned list; a company without any keeps
  // an empty list.
  for (CompanyTreeCompany& c : out) {
    RecordSet subs =
        db.snapshot("SELECT SCode, SName FROM Subsidiaries WHERE CCode = ? ORDER BY SName", {Cell(c.CCode)});
    for (; !subs.eof(); subs.move_next())
      c.subsidiaries.push_back({cell_to_int32(subs.field("SCode")), cell_text(subs.field("SName"))});
  }
  return out;
}

}  // namespace qv

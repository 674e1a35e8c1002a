/*
 * Reads the companies and subsidiaries of a country as lists, opening the database anew for each
 * call. The tree runs one query for the companies and then one per company for its subsidiaries,
 * appending as it goes so that a failure part way keeps what came before. The plain name lists
 * share one helper and differ in SQL and column. Whether a company has subsidiaries is judged in
 * two ways: by the Subsidiaries rows for the name list, by the stored NumOfSub for the figure
 * holders.
 */
#include "company_list.h"

#include "database.h"
#include "number_format.h"

namespace qv {
namespace {

// The text of `field` in every row of the query, in its order.
std::vector<std::string> names(Database& db, const std::string& sql, const std::vector<Cell>& params,
                               const std::string& field) {
  std::vector<std::string> out;
  for (RecordSet rows = db.snapshot(sql, params); !rows.eof(); rows.move_next())
    out.push_back(cell_text(rows.field(field)));
  return out;
}

}  // namespace

void Read_Company_Tree(const std::string& CurrDB, const std::string& country, TreeSubsidiaries which,
                       std::vector<CompanyTreeCompany>& tree) {
  Database db = Database::open(CurrDB);
  RecordSet companies =
      db.snapshot("SELECT CCode, CName FROM Companies WHERE Country = ? ORDER BY CName", {Cell(country)});
  for (; !companies.eof(); companies.move_next()) {
    // The company goes in with subsidiaries_read false before its subsidiaries are queried, so an
    // error in that query leaves it marked. Entries the caller already had in tree stay in front.
    tree.push_back({cell_to_int32(companies.field("CCode")), cell_text(companies.field("CName")), {}, false});
    // The reference holds until the next push_back on tree, which may move the elements; the rest
    // of the loop body adds none.
    CompanyTreeCompany& company = tree.back();
    RecordSet subs =
        which == TreeSubsidiaries::All
            ? db.snapshot("SELECT SCode, SName FROM Subsidiaries WHERE CCode = ? ORDER BY SName", {Cell(company.CCode)})
            : db.snapshot("SELECT SCode, SName FROM Subsidiaries WHERE CCode = ? AND Country = ? ORDER BY SName",
                          {Cell(company.CCode), Cell(country)});
    for (; !subs.eof(); subs.move_next())
      company.subsidiaries.push_back({cell_to_int32(subs.field("SCode")), cell_text(subs.field("SName"))});
    company.subsidiaries_read = true;
  }
}

std::vector<std::string> Read_Company_Names(const std::string& CurrDB, const std::string& country) {
  Database db = Database::open(CurrDB);
  return names(db, "SELECT CName FROM Companies WHERE Country = ? ORDER BY CName", {Cell(country)}, "CName");
}

std::vector<std::string> Read_Names_Of_Companies_Without_Subsidiaries(const std::string& CurrDB,
                                                                     const std::string& country) {
  Database db = Database::open(CurrDB);
  return names(db,
               "SELECT CName FROM Companies WHERE Country = ? AND CCode NOT IN (SELECT CCode FROM Subsidiaries) "
               "ORDER BY CName",
               {Cell(country)}, "CName");
}

std::vector<std::pair<int32_t, int32_t>> Read_Figure_Holders(const std::string& CurrDB, const std::string& country) {
  Database db = Database::open(CurrDB);
  std::vector<std::pair<int32_t, int32_t>> codes;
  // The country tested is the subsidiary's own, so a US subsidiary of an AUS company is found
  // under US. A company with NumOfSub 2 gets no (CCode, 0) entry from the second query.
  for (RecordSet rows = db.snapshot("SELECT CCode, SCode FROM Subsidiaries WHERE Country = ?", {Cell(country)});
       !rows.eof(); rows.move_next())
    codes.emplace_back(cell_to_int32(rows.field("ccode")), cell_to_int32(rows.field("scode")));
  for (RecordSet rows =
           db.snapshot("SELECT CCode FROM Companies WHERE NumOfSub = 0 And Country = ?", {Cell(country)});
       !rows.eof(); rows.move_next())
    codes.emplace_back(cell_to_int32(rows.field("ccode")), 0);
  return codes;
}

std::vector<std::string> Read_Subsidiary_Names(const std::string& CurrDB, int32_t CCode) {
  Database db = Database::open(CurrDB);
  return names(db, "SELECT SName FROM Subsidiaries WHERE CCode = ? ORDER BY SName", {Cell(CCode)}, "SName");
}

}  // namespace qv

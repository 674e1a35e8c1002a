// Company and subsidiary codes by name and country, and the year-end month.
// Names and country codes are compared without regard to letter case; where
// several rows match, the first one stored is taken.

#include "database.h"
#include "number_format.h"
#include "quarvel_gen_func.h"

namespace qv {
namespace {

constexpr const char* kCompanyByName =
    "SELECT CCode FROM Companies WHERE CName = ? COLLATE NOCASE AND Country = ? COLLATE NOCASE ORDER BY rowid";

}  // namespace

int32_t QuarvelGenFunc::GetComCode(const std::string& CurrDB, const std::string& ComName,
                                   const std::string& CountryName) {
  Database db = Database::open(CurrDB);
  RecordSet rs = db.snapshot(kCompanyByName, {Cell(ComName), Cell(CountryName)});
  if (rs.record_count() <= 0) return 0;
  return cell_to_int32(rs.field("CCode"));
}

void QuarvelGenFunc::GetSubCode(const std::string& CurrDB, const std::string& SubName, const std::string& CountryName,
                                int32_t& ComCode, int32_t& SubCode) {
  Database db = Database::open(CurrDB);
  // The subsidiary's own name and country, and that its company exists; the
  // company's name and country are not tested.
  RecordSet rs = db.snapshot(
      "SELECT Subsidiaries.CCode AS CCode, Subsidiaries.SCode AS SCode FROM Companies, Subsidiaries "
      "WHERE Companies.CCode = Subsidiaries.CCode AND Subsidiaries.SName = ? COLLATE NOCASE "
      "AND Subsidiaries.Country = ? COLLATE NOCASE ORDER BY Subsidiaries.rowid",
      {Cell(SubName), Cell(CountryName)});
  if (rs.record_count() <= 0) {
    ComCode = 0;
    SubCode = 0;
    return;
  }
  ComCode = cell_to_int32(rs.field("CCode"));
  SubCode = cell_to_int32(rs.field("SCode"));
}

VbBool QuarvelGenFunc::IsCompanyExist(const std::string& CurrDBase, const std::string& ComName,
                                      const std::string& CountryName) {
  if (ComName.empty()) return kFalse;
  Database db = Database::open(CurrDBase);
  return to_vb(db.snapshot(kCompanyByName, {Cell(ComName), Cell(CountryName)}).record_count() > 0);
}

VbBool QuarvelGenFunc::IsSubsidiaryExist(const std::string& CurrDBase, const std::string& SubName,
                                         const std::string& CountryName) {
  if (SubName.empty()) return kFalse;
  Database db = Database::open(CurrDBase);
  // The subsidiary's name and country, and that its company has the same country.
  RecordSet rs = db.snapshot(
      "SELECT CCode FROM Companies WHERE Country = ? COLLATE NOCASE AND CCode IN "
      "(SELECT CCode FROM Subsidiaries WHERE SName = ? COLLATE NOCASE AND Country = ? COLLATE NOCASE)",
      {Cell(CountryName), Cell(SubName), Cell(CountryName)});
  return to_vb(rs.record_count() > 0);
}

void QuarvelGenFunc::Update_YearEnd_Details(const std::string& CurrDB, int32_t ComCode, int32_t SubCode,
                                            int16_t YearEnd) {
  Database db = Database::open(CurrDB);
  RecordSet rs = SubCode != 0 ? db.dynaset("Subsidiaries", "WHERE CCode = ? AND SCode = ? ORDER BY rowid",
                                           {Cell(ComCode), Cell(SubCode)})
                              : db.dynaset("Companies", "WHERE CCode = ? ORDER BY rowid", {Cell(ComCode)});
  if (rs.record_count() <= 0) return;
  rs.edit();
  rs.set_field("YearEnd", Cell(YearEnd));
  rs.update();
}

}  // namespace qv

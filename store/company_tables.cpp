/*
 * Keeps and reads the Companies and Subsidiaries rows of the working database. Apart from the
 * reader that takes a StoreSession, the functions here that run their own SQL open the database
 * for the call and let it close on return. The writers go through editable record sets and turn a
 * database error into a message, except Increment_NumOfSub, which passes it on as the readers do.
 * A new subsidiary touches both tables, so its row and its company's NumOfSub change in one
 * transaction; Read_Figure_Holders later relies on that count. SCode 0 stands for the company
 * itself wherever both codes are taken.
 */
#include "company_tables.h"

#include <exception>
#include <unordered_map>

#include "company_names.h"
#include "database.h"
#include "error_messages.h"
#include "int16.h"
#include "number_format.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {
namespace {

// The answer of read_year_end_month when no row fits the codes and the country.
constexpr int16_t kDefaultYearEnd = 6;

// Shared by the lookups that must find a company whatever the letter case of the country, so "aus"
// finds a row stored as "AUS". The cells have to be bound as CCode, then Country.
const std::string kCompanyOfCountry = "WHERE CCode = ? And Country = ? COLLATE NOCASE ORDER BY rowid";

// A description that is one blank, as every new row gets.
const Cell kBlankDescription{" "};

// A name longer than the stored field is the name's fault, not the
// database's: refused before anything is written.
bool refuse_long_name(const std::string& name) {
  // Only the length fault stops a name here; any other fault the check reports lets the name
  // through to the database.
  if (Check_Company_Name(name) != NameFault::Length) return false;
  message_box(Name_Length_Refusal(), MsgButtons::Ok, MsgIcon::Information, "Edit Check");
  return true;
}

void say_cannot_add_subsidiary() {
  message_box("Cannot add new Subsidiary.", MsgButtons::Ok, MsgIcon::Exclamation, "Quarvex");
}

// Adds 1 to the first row's NumOfSub of a set of Companies rows; a count
// never written counts as 0. False when the set is empty.
bool increment_first_row(RecordSet& rows) {
  if (rows.record_count() == 0) return false;
  rows.move_first();
  const Cell current = rows.field("NumOfSub");
  // A NULL count is taken as 0 before the conversion, so the first subsidiary of such a company
  // brings it to 1.
  const int16_t count = current.is_null() ? int16_t{0} : cell_to_int16(current);
  rows.edit();
  rows.set_field("NumOfSub", Cell(add16(count, 1)));
  rows.update();
  return true;
}

}  // namespace

bool Add_Company_Record(CompanyState& company, const std::string& CName, int16_t Periods, int16_t YearEnd,
                        const std::string& Country) {
  if (refuse_long_name(CName)) return false;
  try {
    Database db = Database::open(company.CurrDB);
    // The condition is false for all rows, so the set opens empty and serves just to add one.
    // CCode is left unset for the database to fill in.
    RecordSet rows = db.dynaset("Companies", "WHERE 0");
    rows.add_new();
    rows.set_field("CName", Cell(CName));
    rows.set_field("Description", kBlankDescription);
    rows.set_field("NumOfSub", Cell(int16_t{0}));
    rows.set_field("Periods", Cell(Periods));
    rows.set_field("YearEnd", Cell(YearEnd));
    rows.set_field("Country", Cell(Country));
    rows.update();
  } catch (const QvError&) {
    // The Database was local to the try block, so it is already gone when the message is shown.
    Show_Error_Message(company, update_code::Companies);
    return false;
  }
  return true;
}

bool Add_Subsidiary_Record(CompanyState& company, int32_t CCode, const std::string& SName,
                           const std::string& Country) {
  if (refuse_long_name(SName)) return false;
  // The refusal is only noted inside the block and spoken after it, so that no transaction or open
  // database waits on the user's answer to the message box.
  bool refused = false;
  try {
    Database db = Database::open(company.CurrDB);
    Transaction add(db);
    // The parent is looked up inside the transaction and before the insert. An unknown code or a
    // company of another country therefore ends without a write.
    RecordSet parent = db.dynaset("Companies", kCompanyOfCountry, {Cell(CCode), Cell(Country)});
    if (parent.record_count() == 0) {
      refused = true;
    } else {
      RecordSet rows = db.dynaset("Subsidiaries", "WHERE 0");
      rows.add_new();
      rows.set_field("CCode", Cell(CCode));
      rows.set_field("SName", Cell(SName));
      rows.set_field("Description", kBlankDescription);
      // The period count and, below, the year-end month come from the current state and not from
      // the parent row. With NumYrs 7 a child gets 7 periods even if its company has 5.
      rows.set_field("Periods", Cell(company.NumYrs));
      rows.set_field("Country", Cell(Country));
      rows.set_field("YearEnd", Cell(company.CurrYearEndMonth));
      rows.update();
      // The result can be ignored because the set was found not to be empty above. An error here
      // skips the commit, which also takes back the row just inserted.
      increment_first_row(parent);
      add.commit();
    }
  } catch (const QvError&) {
    // Rolled back and closed by now: neither the row nor the count was kept.
    Show_Error_Message(company, update_code::Subsidiary);
    return false;
  }
  if (refused) {
    say_cannot_add_subsidiary();
    return false;
  }
  return true;
}

bool Increment_NumOfSub(CompanyState& company, int32_t CCode, const std::string& Country) {
  // The inner block closes the record set and the database before the message box may open.
  bool counted = false;
  {
    Database db = Database::open(company.CurrDB);
    RecordSet rows = db.dynaset("Companies", kCompanyOfCountry, {Cell(CCode), Cell(Country)});
    counted = increment_first_row(rows);
  }
  if (!counted) say_cannot_add_subsidiary();
  return counted;
}

int16_t Get_NumOfSub(CompanyState& company, int32_t CCode) {
  Cell count;
  bool found = false;
  {
    Database db = Database::open(company.CurrDB);
    RecordSet rows = db.snapshot("SELECT NumOfSub FROM Companies " + kCompanyOfCountry,
                                 {Cell(CCode), Cell(company.CurrCountry)});
    found = rows.record_count() > 0;
    // The value is copied out while the record set is alive, since count is used after the block
    // has closed it.
    if (found) count = rows.field("NumOfSub");
  }
  if (!found) {
    message_box("Company not found.", MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
    return -1;
  }
  // A NULL count reads as 0, the same rule as in increment_first_row; -1 is kept for a company
  // that was not found.
  return count.is_null() ? int16_t{0} : cell_to_int16(count);
}

namespace {

int16_t read_year_end_month(const CompanyState& company, Database& db, int32_t CCode, int32_t SCode) {
  // Both statements compare the country without regard to letter case. A row with the right codes
  // but another country counts as not found and gives the default of 6.
  RecordSet rows =
      SCode != 0
          ? db.snapshot("SELECT YearEnd FROM Subsidiaries WHERE CCode = ? And SCode = ? And Country = ? "
                        "COLLATE NOCASE ORDER BY rowid",
                        {Cell(CCode), Cell(SCode), Cell(company.CurrCountry)})
          : db.snapshot("SELECT YearEnd FROM Companies " + kCompanyOfCountry, {Cell(CCode), Cell(company.CurrCountry)});
  if (rows.record_count() == 0) return kDefaultYearEnd;
  return cell_to_int16(rows.field("YearEnd"));
}

}  // namespace

int16_t Read_YearEnd_Month(const CompanyState& company, StoreSession& session, int32_t CCode, int32_t SCode) {
  return read_year_end_month(company, session.database(), CCode, SCode);
}

int16_t Read_YearEnd_Month(const CompanyState& company, int32_t CCode, int32_t SCode) {
  Database db = Database::open(company.CurrDB);
  return read_year_end_month(company, db, CCode, SCode);
}

std::optional<int32_t> Read_Company_Number(const std::string& CurrDB, int32_t CCode, int32_t SCode,
                                           CompanyNumber which) {
  // A column name cannot be a bound parameter, so one of two fixed names is joined into the
  // statement. The same string then fetches the field from the row.
  const std::string field = which == CompanyNumber::Periods ? "Periods" : "YearEnd";
  Database db = Database::open(CurrDB);
  RecordSet rows = SCode != 0 ? db.snapshot("SELECT " + field +
                                                " FROM Subsidiaries WHERE CCode = ? And SCode = ? ORDER BY rowid",
                                            {Cell(CCode), Cell(SCode)})
                              : db.snapshot("SELECT " + field + " FROM Companies WHERE CCode = ? ORDER BY rowid",
                                            {Cell(CCode)});
  if (rows.record_count() == 0) return std::nullopt;
  rows.move_first();
  const Cell value = rows.field(field);
  // A row without a value gives the same answer as no row, so a caller who must tell them apart
  // needs Company_Of_Country_Exists as well.
  if (value.is_empty() || value.is_null()) return std::nullopt;
  return cell_to_int32(value);
}

bool Company_Of_Country_Exists(const std::string& CurrDB, int32_t CCode, int32_t SCode, const std::string& country) {
  Database db = Database::open(CurrDB);
  RecordSet rs = SCode != 0 ? db.snapshot("SELECT SCode FROM Subsidiaries WHERE CCode = ? AND SCode = ? AND Country = ?",
                                          {Cell(CCode), Cell(SCode), Cell(country)})
                            : db.snapshot("SELECT CCode FROM Companies WHERE CCode = ? AND Country = ?",
                                          {Cell(CCode), Cell(country)});
  // A set that is at its end right after opening has no rows.
  return !rs.eof();
}

void Save_YearEnd_Month(const CompanyState& company, int32_t CCode, int32_t SCode) {
  // No month is passed in, so the caller must have put the new one into CurrYearEndMonth first.
  QuarvelGenFunc().Update_YearEnd_Details(company.CurrDB, CCode, SCode, company.CurrYearEndMonth);
}

namespace {

// The text of `field` in every row of the query, in its order.
std::vector<std::string> company_list_names(Database& db, const std::string& sql, const std::vector<Cell>& params,
                                            const std::string& field) {
  std::vector<std::string> out;
  // A query without rows is at its end from the start and gives an empty list.
  for (RecordSet rows = db.snapshot(sql, params); !rows.eof(); rows.move_next())
    out.push_back(cell_text(rows.field(field)));
  return out;
}

}  // namespace

void Read_Company_Tree(const std::string& CurrDB, const std::string& country, TreeSubsidiaries which,
                       std::vector<CompanyTreeCompany>& tree) {
  Database db = Database::open(CurrDB);
  // The caller's tree may already hold entries. New companies go behind them, and the clearing and
  // marking below start here so that the older entries keep their state.
  const size_t first = tree.size();
  // Maps a CCode to a place in the tree. Places stay good while the vector grows, whereas pointers
  // to its elements would not.
  std::unordered_map<int32_t, size_t> company_of_code;
  std::exception_ptr companies_failed;
  try {
    PreparedStatement companies = db.prepare("SELECT CCode, CName FROM Companies WHERE Country = ? ORDER BY CName");
    companies.bind(1, Cell(country));
    while (companies.step()) {
      const int32_t code = cell_to_int32(companies.column(0));
      // Taken before the push_back, the size is the index the new company is about to get.
      company_of_code.emplace(code, tree.size());
      tree.push_back({code, cell_text(companies.column(1)), {}, false});
    }
  } catch (const QvError&) {
    companies_failed = std::current_exception();  // the companies read so far keep their subsidiaries
  }
  // One read of the subsidiaries for the whole tree, by company and name.
  try {
    PreparedStatement subs = db.prepare(
        which == TreeSubsidiaries::All
            ? "SELECT CCode, SCode, SName FROM Subsidiaries ORDER BY CCode, SName, SCode"
            : "SELECT CCode, SCode, SName FROM Subsidiaries WHERE Country = ? ORDER BY CCode, SName, SCode");
    if (which == TreeSubsidiaries::OfCountry) subs.bind(1, Cell(country));
    while (subs.step()) {
      const Cell code = subs.stored_column(0);
      // Tested on the stored value before it is converted, so that a code which is not a number
      // cannot be taken for some company's.
      if (!code.is_number()) continue;  // no company's
      const auto owner = company_of_code.find(cell_to_int32(code));
      // The statement is not limited to the companies read above, so rows of other companies turn
      // up and are passed over.
      if (owner == company_of_code.end()) continue;
      tree[owner->second].subsidiaries.push_back({cell_to_int32(subs.column(1)), cell_text(subs.column(2))});
    }
  } catch (const QvError&) {
    // A failure halfway would leave some companies with part of their subsidiaries, so the lists
    // are emptied again. Without an earlier error this one leaves at once, before the marks below
    // are set.
    for (size_t at = first; at < tree.size(); ++at) tree[at].subsidiaries.clear();
    if (!companies_failed) throw;
  }
  for (size_t at = first; at < tree.size(); ++at) tree[at].subsidiaries_read = true;
  // The companies' error was held back until now so that the companies read before it could get
  // their subsidiaries.
  if (companies_failed) std::rethrow_exception(companies_failed);
}

std::vector<std::string> Read_Company_Names(const std::string& CurrDB, const std::string& country) {
  Database db = Database::open(CurrDB);
  return company_list_names(db, "SELECT CName FROM Companies WHERE Country = ? ORDER BY CName", {Cell(country)},
                            "CName");
}

std::vector<std::string> Read_Names_Of_Companies_Without_Subsidiaries(const std::string& CurrDB,
                                                                     const std::string& country) {
  Database db = Database::open(CurrDB);
  // The inner select has no country condition: a company whose only subsidiary lies in another
  // country is left out too.
  return company_list_names(db,
                            "SELECT CName FROM Companies WHERE Country = ? AND CCode NOT IN (SELECT CCode FROM "
                            "Subsidiaries) ORDER BY CName",
                            {Cell(country)}, "CName");
}

std::vector<std::pair<int32_t, int32_t>> Read_Figure_Holders(const std::string& CurrDB, const std::string& country) {
  Database db = Database::open(CurrDB);
  std::vector<std::pair<int32_t, int32_t>> codes;
  for (RecordSet rows = db.snapshot("SELECT CCode, SCode FROM Subsidiaries WHERE Country = ?", {Cell(country)});
       !rows.eof(); rows.move_next())
    codes.emplace_back(cell_to_int32(rows.field("ccode")), cell_to_int32(rows.field("scode")));
  // Goes by the stored count, not by the Subsidiaries rows, so a company appears here as long as
  // its NumOfSub is 0. Code that adds subsidiaries must keep that count in step, as
  // Add_Subsidiary_Record does.
  for (RecordSet rows =
           db.snapshot("SELECT CCode FROM Companies WHERE NumOfSub = 0 And Country = ?", {Cell(country)});
       !rows.eof(); rows.move_next())
    codes.emplace_back(cell_to_int32(rows.field("ccode")), 0);
  return codes;
}

std::vector<std::string> Read_Subsidiary_Names(const std::string& CurrDB, int32_t CCode) {
  Database db = Database::open(CurrDB);
  return company_list_names(db, "SELECT SName FROM Subsidiaries WHERE CCode = ? ORDER BY SName", {Cell(CCode)},
                            "SName");
}

}  // namespace qv

#include "company_search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>
#include <utility>

#include "database.h"
#include "error_messages.h"
#include "number_format.h"
#include "period_heading_order.h"
#include "prompter.h"
#include "qv_error.h"
#include "text_case.h"

namespace qv {
namespace {

constexpr const char* kTitle = "Quarvex";

// The scratch tables: company criteria, months and year, projected periods.
enum ScratchTable { kCompanyCodes = 0, kPeriodCodes = 1, kProjectionCodes = 2 };
constexpr std::array<const char*, 3> kScratchTables = {"Compare1", "Compare2", "Compare3"};

void report(const QvError& e) { message_box(Error_Cause_Text(e), MsgButtons::Ok, MsgIcon::Critical, kTitle); }

// The stored results of each company of `codes`: the items of `reads` by
// company 1 to codes.size(); through their searched pictures when
// `field_search`, else as stored. An item whose row or value is missing, or
// holds an empty text, stays empty.
Table Load_Compare_Details(Database& db, const std::vector<int32_t>& codes, std::span<const CompareRead> reads,
                           bool field_search);

// Empties the scratch tables; the number of rows they held.
int empty_scratch_tables(Database& db) {
  int removed = 0;
  for (const char* table : kScratchTables) removed += db.execute(std::string("DELETE FROM ") + table);
  return removed;
}

// A whole number, blanks around it allowed.
std::optional<int32_t> whole_number(std::string_view text) {
  text = trim_blanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A year of four digits, blanks around it allowed.
std::optional<std::string> four_digit_year(std::string_view text) {
  text = trim_blanks(text);
  if (text.size() != 4) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  return std::string(text);
}

// The criteria as the queries take them.
struct Criteria {
  const SearchFields& typed;
  std::optional<int32_t> months, periods;
  std::optional<std::string> year;
};

// The companies meeting the company criteria go into Compare1; false when
// none does.
bool find_by_company(Database& db, const SearchFields& f) {
  std::string where;
  std::vector<Cell> params;
  if (!f.country.empty()) {
    where = "ResCountry = ? COLLATE NOCASE";
    params.emplace_back(f.country);
  }
  if (!f.industry.empty()) {
    if (!where.empty()) where += " AND ";
    where += "Industry = ? COLLATE NOCASE";
    params.emplace_back(f.industry);
  }
  return db.execute("INSERT OR IGNORE INTO Compare1 (ccode) SELECT CCode FROM Companies WHERE " + where +
                        " ORDER BY CCode",
                    params) > 0;
}

// Months alone: each company with a period of that many months, with the
// latest heading among those periods (the first of equal ones).
bool find_by_months(Database& db, int32_t months) {
  PreparedStatement rows = db.prepare(
      "SELECT CCode, YearNum FROM CostOfEqty WHERE CCode IS NOT NULL AND SCode = 0 AND Month = ? "
      "ORDER BY CCode, PeriodNum, rowid");
  rows.bind(1, Cell(months));
  std::vector<std::pair<Cell, Cell>> latest;  // code, heading
  while (rows.step()) {
    Cell code = rows.stored_column(0);
    Cell heading = rows.column(1);
    if (latest.empty() || !(latest.back().first == code))
      latest.emplace_back(std::move(code), std::move(heading));
    else if (Is_Later_Heading(heading, latest.back().second))
      latest.back().second = std::move(heading);
  }
  rows.reset();
  PreparedStatement add = db.prepare("INSERT OR IGNORE INTO Compare2 (ccode, Compare) VALUES (?, ?)");
  for (const auto& [code, heading] : latest) {
    add.bind(1, code);
    add.bind(2, heading);
    add.step();
    add.reset();
  }
  return !latest.empty();
}

// The last historical year, alone or with the months: the companies whose
// projection starts in that year (and, with the months, whose period of that
// heading has that many months).
bool find_by_year(Database& db, const std::string& year, std::optional<int32_t> months) {
  std::string sql =
      "INSERT OR IGNORE INTO Compare2 (ccode, Compare) SELECT p.CCode, p.StartYear FROM Projection_Table AS p "
      "WHERE p.CCode IS NOT NULL AND p.SCode = 0 AND substr(p.StartYear, -4) = ?";
  std::vector<Cell> params{Cell(year)};
  if (months) {
    sql += " AND EXISTS (SELECT 1 FROM CostOfEqty AS e WHERE e.CCode = p.CCode AND e.SCode = 0 "
           "AND e.YearNum = p.StartYear AND e.Month = ?)";
    params.emplace_back(*months);
  }
  return db.execute(sql + " ORDER BY p.CCode, p.rowid", params) > 0;
}

bool find_by_periods(Database& db, int32_t periods) {
  return db.execute("INSERT OR IGNORE INTO Compare3 (ccode) SELECT CCode FROM Projection_Table "
                    "WHERE CCode IS NOT NULL AND SCode = 0 AND NoOfPeriods = ? ORDER BY CCode",
                    {Cell(periods)}) > 0;
}

// Keeps in `base` only the codes that `other` holds too.
void Intersect_Two_Tables(Database& db, ScratchTable base, ScratchTable other) {
  db.execute(std::string("DELETE FROM ") + kScratchTables[base] + " WHERE ccode NOT IN (SELECT ccode FROM " +
             kScratchTables[other] + ")");
}

void Intersect_Three_Tables(Database& db, ScratchTable base, ScratchTable first, ScratchTable second) {
  Intersect_Two_Tables(db, base, first);
  Intersect_Two_Tables(db, base, second);
}

std::vector<int32_t> codes_of(Database& db, ScratchTable table) {
  std::vector<int32_t> codes;
  PreparedStatement rows = db.prepare(std::string("SELECT ccode FROM ") + kScratchTables[table] + " ORDER BY rowid");
  while (rows.step()) codes.push_back(cell_to_int32(rows.stored_column(0)));
  rows.reset();
  return codes;
}

// The search proper, inside the caller's transaction; fills `found` when it
// finds companies.
SearchOutcome find_companies(Database& db, const Criteria& c, std::span<const CompareRead> reads, Table& found,
                             int32_t& count) {
  const SearchFields& f = c.typed;
  std::vector<ScratchTable> filled;
  if (!f.country.empty() || !f.industry.empty()) {
    if (!find_by_company(db, f)) return SearchOutcome::NoMatches;
    filled.push_back(kCompanyCodes);
  }
  if (c.months || c.year) {
    const bool found_any = c.year ? find_by_year(db, *c.year, c.months) : find_by_months(db, *c.months);
    if (!found_any) return SearchOutcome::NoMatches;
    filled.push_back(kPeriodCodes);
  }
  if (c.periods) {
    if (!find_by_periods(db, *c.periods)) return SearchOutcome::NoMatches;
    filled.push_back(kProjectionCodes);
  }
  if (filled.empty()) return SearchOutcome::NoCriteria;
  if (filled.size() == 3)
    Intersect_Three_Tables(db, filled[0], filled[1], filled[2]);
  else if (filled.size() == 2)
    Intersect_Two_Tables(db, filled[0], filled[1]);
  const std::vector<int32_t> codes = codes_of(db, filled[0]);
  if (codes.empty()) return SearchOutcome::NoMatches;
  found = Load_Compare_Details(db, codes, reads, true);
  count = static_cast<int32_t>(codes.size());
  return SearchOutcome::Compared;
}

SearchResult refuse(SearchField field, std::string_view label, std::string_view reason) {
  message_box(std::string(label) + std::string(reason), MsgButtons::Ok, MsgIcon::Information, "Edit Check");
  return {SearchOutcome::Refused, field};
}

void clear_criteria(CompanyState& c) {
  c.SelCountry.clear();
  c.SelIndustry.clear();
  c.SelMonths.clear();
  c.SelProjPeriods.clear();
  c.SelLastYear.clear();
}

// The row each source gives a company (the Companies row by its code).
struct SourceQuery {
  CompareSource source;
  const char* table;
  const char* where;
  const char* order;
};
constexpr SourceQuery kSourceQueries[] = {
    {CompareSource::Projection, "Projection_Table", "CCode = ? AND SCode = 0", "rowid"},
    {CompareSource::Company, "Companies", "CCode = ?", "rowid"},
    {CompareSource::Specific, "Specific_Projection_Table", "CCode = ? AND SCode = 0",
     "CAST(YearNum AS INTEGER), rowid"},
    {CompareSource::CostOfCapital, "CostOfEqty", "CCode = ? AND SCode = 0", "PeriodNum DESC, rowid DESC"},
};

}  // namespace

std::vector<CompanyEntry> Load_Company_List(const CompanyState& company) {
  std::vector<CompanyEntry> list;
  try {
    Database db = Database::open(company.CurrDB);
    PreparedStatement rows = db.prepare(
        "SELECT CCode, CName FROM Companies WHERE CName IS NOT NULL AND CName <> '' ORDER BY CName, CCode");
    while (rows.step()) list.push_back({cell_to_int32(rows.stored_column(0)), rows.column(1).text()});
    rows.reset();
  } catch (const QvError& e) {
    report(e);
  }
  return list;
}

namespace {

Table Load_Compare_Details(Database& db, const std::vector<int32_t>& codes, std::span<const CompareRead> reads,
                           bool field_search) {
  int items = 0;
  for (const CompareRead& r : reads) items = std::max(items, r.item);
  Table found(items, static_cast<int>(codes.size()));
  // The companies (1, 2, ...) of each code, in the order first chosen; a
  // code chosen twice fills two and is read once.
  std::vector<std::pair<int32_t, std::vector<int>>> companies_of;
  std::unordered_map<int32_t, size_t> entry_of;
  for (size_t i = 0; i < codes.size(); ++i) {
    const auto [at, added] = entry_of.emplace(codes[i], companies_of.size());
    if (added) companies_of.push_back({codes[i], {}});
    companies_of[at->second].second.push_back(static_cast<int>(i) + 1);
  }
  for (const SourceQuery& q : kSourceQueries) {
    std::string columns;
    std::vector<const CompareRead*> wanted_reads;
    for (const CompareRead& r : reads) {
      if (r.source != q.source) continue;
      columns += (columns.empty() ? "" : ", ") + std::string(r.field);
      wanted_reads.push_back(&r);
    }
    if (wanted_reads.empty()) continue;
    PreparedStatement row = db.prepare("SELECT " + columns + " FROM " + q.table + " WHERE " + q.where +
                                       " ORDER BY " + q.order + " LIMIT 1");
    for (const auto& [code, wanted] : companies_of) {
      row.bind(1, Cell(code));
      if (row.step()) {
        for (size_t k = 0; k < wanted_reads.size(); ++k) {
          const CompareRead& read = *wanted_reads[k];
          Cell value = row.column(static_cast<int>(k));
          if (value.is_null() || value.is_empty() || (value.is_text() && value.text().empty())) continue;
          if (field_search && !read.searched_picture.empty()) value = Cell(format_cell(value, read.searched_picture));
          for (int company : wanted) found(read.item, company) = value;
        }
      }
      row.reset();
    }
  }
  return found;
}

}  // namespace

SearchResult Search_By_Fields(CompanyState& company, const SearchFields& fields, std::span<const CompareRead> reads) {
  Criteria criteria{fields, {}, {}, {}};
  if (!fields.months.empty() && !(criteria.months = whole_number(fields.months)))
    return refuse(SearchField::Months, kMonthsLabel, " must be a whole number.");
  if (!fields.periods.empty() && !(criteria.periods = whole_number(fields.periods)))
    return refuse(SearchField::Periods, kPeriodsLabel, " must be a whole number.");
  if (!fields.last_year.empty() && !(criteria.year = four_digit_year(fields.last_year)))
    return refuse(SearchField::LastYear, kLastYearLabel, " must be four digits.");

  company.SearchByFields = kTrue;
  clear_criteria(company);
  auto keep = [](std::string& value, const std::string& typed) {
    if (!typed.empty()) value = typed;
  };
  keep(company.SelCountry, fields.country);
  keep(company.SelIndustry, fields.industry);
  keep(company.SelMonths, fields.months);
  keep(company.SelProjPeriods, fields.periods);
  keep(company.SelLastYear, fields.last_year);

  SearchResult result;
  Table found;
  int32_t count = 0;
  try {
    // The scratch tables are worked in a transaction that is rolled back
    // once the answer is read out: a question writes nothing lasting (nor
    // waits for the disk). Rows left in them by an earlier run are the one
    // thing it removes for good.
    Database db = Database::open(company.CurrDB);
    Transaction search(db);
    const bool left_over = empty_scratch_tables(db) > 0;
    result.outcome = find_companies(db, criteria, reads, found, count);
    if (left_over) {
      empty_scratch_tables(db);
      search.commit();
    }
  } catch (const QvError& e) {
    report(e);
    return {SearchOutcome::Failed};
  }
  if (result.outcome == SearchOutcome::NoMatches) message_box("No matches", MsgButtons::Ok, MsgIcon::None, kTitle);
  if (result.outcome == SearchOutcome::Compared) {
    company.CompareArr = std::move(found);
    company.NumCompared = count;
  }
  return result;
}

SearchOutcome Select_By_Codes(CompanyState& company, const std::vector<int32_t>& codes,
                              std::span<const CompareRead> reads) {
  company.SearchByFields = kFalse;
  clear_criteria(company);
  Table found;
  try {
    Database db = Database::open(company.CurrDB);
    Transaction read(db, Transaction::Mode::Read);
    found = Load_Compare_Details(db, codes, reads, false);
    read.commit();
  } catch (const QvError& e) {
    report(e);
    return SearchOutcome::Failed;
  }
  company.CompareArr = std::move(found);
  company.NumCompared = static_cast<int32_t>(codes.size());
  return SearchOutcome::Compared;
}

void Clear_Compare_Tables(const CompanyState& company) {
  if (company.CurrDB.empty()) return;  // no working database, no scratch rows
  try {
    Database db = Database::open(company.CurrDB);
    Transaction clear(db);
    empty_scratch_tables(db);
    clear.commit();
  } catch (const QvError& e) {
    report(e);
  }
}

}  // namespace qv

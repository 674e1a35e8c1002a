#include "company_search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <set>
#include <unordered_map>
#include <utility>

#include "database.h"
#include "error_messages.h"
#include "number_format.h"
#include "prompter.h"
#include "qv_error.h"
#include "text_case.h"

namespace qv {
namespace {

constexpr const char* kTitle = "Quarvex";

// The scratch tables of an earlier build's search: company criteria,
// months and year, projected periods. A search keeps its codes in memory
// and never writes them; only rows an earlier build left are cleared.
constexpr std::array<const char*, 3> kScratchTables = {"Compare1", "Compare2", "Compare3"};

void report(const QvError& e) { message_box(Error_Cause_Text(e), MsgButtons::Ok, MsgIcon::Critical, kTitle); }

// The stored results of each company of `codes`: the items of `reads` by
// company 1 to codes.size(); through their searched pictures when
// `field_search`, else as stored. An item whose row or value is missing, or
// holds an empty text, stays empty.
Table Load_Compare_Details(Database& db, const std::vector<int32_t>& codes, std::span<const CompareRead> reads,
                           bool field_search);

// The rows the scratch tables hold.
int scratch_rows(Database& db) {
  int rows = 0;
  for (const char* table : kScratchTables)
    rows += cell_to_int32(db.snapshot(std::string("SELECT count(*) AS n FROM ") + table).field("n"));
  return rows;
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

// The codes of the companies that meet a criterion, ascending, each once.
using Codes = std::vector<int32_t>;

// The codes of the first column of the query's rows; a row whose code is
// not a whole number names no company.
Codes codes_of(PreparedStatement& rows) {
  std::set<int32_t> codes;
  while (rows.step()) {
    const Cell code = rows.stored_column(0);
    if (code.is_number() && code.number() == static_cast<double>(static_cast<int32_t>(code.number())))
      codes.insert(static_cast<int32_t>(code.number()));
  }
  rows.reset();
  return Codes(codes.begin(), codes.end());
}

Codes find_by_company(Database& db, const SearchFields& f) {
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
  PreparedStatement rows = db.prepare("SELECT CCode FROM Companies WHERE " + where);
  for (size_t i = 0; i < params.size(); ++i) rows.bind(static_cast<int>(i) + 1, params[i]);
  return codes_of(rows);
}

// Months alone: each company with a period of that many months.
Codes find_by_months(Database& db, int32_t months) {
  PreparedStatement rows = db.prepare("SELECT CCode FROM CostOfEqty WHERE SCode = 0 AND Month = ?");
  rows.bind(1, Cell(months));
  return codes_of(rows);
}

// The last historical year, alone or with the months: the companies whose
// projection starts in that year (and, with the months, whose period of that
// heading has that many months).
Codes find_by_year(Database& db, const std::string& year, std::optional<int32_t> months) {
  std::string sql = "SELECT p.CCode FROM Projection_Table AS p WHERE p.SCode = 0 AND substr(p.StartYear, -4) = ?";
  if (months)
    sql += " AND EXISTS (SELECT 1 FROM CostOfEqty AS e WHERE e.CCode = p.CCode AND e.SCode = 0 "
           "AND e.YearNum = p.StartYear AND e.Month = ?)";
  PreparedStatement rows = db.prepare(sql);
  rows.bind(1, Cell(year));
  if (months) rows.bind(2, Cell(*months));
  return codes_of(rows);
}

Codes find_by_periods(Database& db, int32_t periods) {
  PreparedStatement rows = db.prepare("SELECT CCode FROM Projection_Table WHERE SCode = 0 AND NoOfPeriods = ?");
  rows.bind(1, Cell(periods));
  return codes_of(rows);
}

// The search proper, inside the caller's read transaction; fills `found`
// when it finds companies. The companies meet every criterion typed, in the
// order of their codes.
SearchOutcome find_companies(Database& db, const Criteria& c, std::span<const CompareRead> reads, Table& found,
                             int32_t& count) {
  const SearchFields& f = c.typed;
  std::optional<Codes> codes;
  auto meet_too = [&codes](Codes more) {
    if (!codes) {
      codes = std::move(more);
      return;
    }
    Codes both;
    std::set_intersection(codes->begin(), codes->end(), more.begin(), more.end(), std::back_inserter(both));
    codes = std::move(both);
  };
  if (!f.country.empty() || !f.industry.empty()) {
    meet_too(find_by_company(db, f));
    if (codes->empty()) return SearchOutcome::NoMatches;
  }
  if (c.months || c.year) {
    Codes dated = c.year ? find_by_year(db, *c.year, c.months) : find_by_months(db, *c.months);
    if (dated.empty()) return SearchOutcome::NoMatches;
    meet_too(std::move(dated));
  }
  if (c.periods) {
    Codes projected = find_by_periods(db, *c.periods);
    if (projected.empty()) return SearchOutcome::NoMatches;
    meet_too(std::move(projected));
  }
  if (!codes) return SearchOutcome::NoCriteria;
  if (codes->empty()) return SearchOutcome::NoMatches;
  found = Load_Compare_Details(db, *codes, reads, true);
  count = static_cast<int32_t>(codes->size());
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
    // A question reads: no journal, nothing written, nothing to wait for.
    Database db = Database::open(company.CurrDB);
    Transaction search(db, Transaction::Mode::Read);
    result.outcome = find_companies(db, criteria, reads, found, count);
    search.commit();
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
    if (scratch_rows(db) == 0) return;  // the usual case: nothing is written
    Transaction clear(db);
    for (const char* table : kScratchTables) db.execute(std::string("DELETE FROM ") + table);
    clear.commit();
  } catch (const QvError& e) {
    report(e);
  }
}

}  // namespace qv

#pragma once
// The company search over the working database (CurrDB), whatever company
// is open: the list of every company, the search by fields, the selection
// by name, and the loading of each compared company's stored valuation
// results into CompareArr. No widgets: its messages go through the
// prompter.
//
// Every value typed or chosen goes into the queries as a bound parameter.
// A search runs on one connection in one read transaction: it writes
// nothing to the file, makes no journal and waits for no flush. A database
// error is reported (the program's title, its cause or the engine's text)
// and changes nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "company_state.h"
#include "table.h"

namespace qv {

// One entry of the list of companies: the company's name and code.
struct CompanyEntry {
  int32_t ccode = 0;
  std::string name;
};

// Every company with a name, of every country, by name (no subsidiaries).
// A database error is reported and gives what was read before it.
std::vector<CompanyEntry> Load_Company_List(const CompanyState& company);

// The rows a compared company's items are read from, each the company's own
// (never a subsidiary's): its projection settings (Projection_Table), its
// company row (Companies), its first specific projection period by number
// (Specific_Projection_Table) and its last cost-of-capital period
// (CostOfEqty). Each is one seek through the company's index.
enum class CompareSource { Projection, Company, Specific, CostOfCapital };

// One item the search reads for every compared company: item `item` of
// CompareArr takes field `field` of the source's row. When
// `searched_picture` is not "", the field search keeps the value as text
// through that picture; the selection by name keeps every value as stored.
// The caller (the comparison) says which items there are; the search knows
// only how to read them.
struct CompareRead {
  int item = 0;
  CompareSource source = CompareSource::Projection;
  std::string_view field;
  std::string_view searched_picture;
};

// The criteria of a field search as typed; "" for an empty box.
struct SearchFields {
  std::string country = {};     // "Resident Country"
  std::string industry = {};    // "Industry"
  std::string months = {};      // "No of Months": a whole number
  std::string periods = {};     // "No of Periods (Projected)": a whole number
  std::string last_year = {};   // "Last Historical Year": four digits
};

// The captions of the criteria boxes, which the messages name.
inline constexpr std::string_view kCountryLabel = "Resident Country";
inline constexpr std::string_view kIndustryLabel = "Industry";
inline constexpr std::string_view kMonthsLabel = "No of Months";
inline constexpr std::string_view kPeriodsLabel = "No of Periods (Projected)";
inline constexpr std::string_view kLastYearLabel = "Last Historical Year";

enum class SearchField { Country, Industry, Months, Periods, LastYear };

enum class SearchOutcome {
  Refused,     // a criterion could not be searched for: "Edit Check" shown, nothing ran
  NoCriteria,  // every box empty: no message
  NoMatches,   // "No matches" shown
  Failed,      // a database error, reported
  Compared,    // CompareArr and NumCompared hold the companies found
};

struct SearchResult {
  SearchOutcome outcome = SearchOutcome::NoCriteria;
  SearchField refused = SearchField::Country;  // the box to focus when Refused
};

// The field search. Checks the numeric criteria first (months, then
// periods, then year): a refused one shows "<caption> must be a whole
// number." (the year: " must be four digits.") under "Edit Check" and
// nothing else happens. Otherwise sets SearchByFields, clears the five
// criterion values and keeps the typed ones, then finds the companies that
// meet every criterion typed (their own rows, not their subsidiaries'), in
// the order of their codes. An empty result shows "No matches". CompareArr
// gets the items of `reads`.
SearchResult Search_By_Fields(CompanyState& company, const SearchFields& fields, std::span<const CompareRead> reads);

// The selection by name: the companies of the codes, in that order (a code
// twice is compared twice); clears SearchByFields and the five criterion
// values. CompareArr gets the items of `reads`. Compared, or Failed after a
// database error.
SearchOutcome Select_By_Codes(CompanyState& company, const std::vector<int32_t>& codes,
                              std::span<const CompareRead> reads);

// Empties the scratch tables Compare1, Compare2 and Compare3 of the
// working database, in which an earlier build's search may have left rows;
// a file without such rows is only read. A database error is reported.
void Clear_Compare_Tables(const CompanyState& company);

}  // namespace qv

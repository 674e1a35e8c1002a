#pragma once
// Database retrieval of the link: the query parameters from the condition
// texts, one query per mapped item, the reading and placing of its rows, and
// the database run over every data type with a nominated table.
//
// Values typed in the conditions are bound parameters; table and field names
// must stand in the source's catalogue and are written quoted.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "link_state.h"
#include "quarvel_gen_func.h"
#include "source_connection.h"

namespace qv {

inline constexpr const char* kRetrieveError = "Error occurred in retrieving source data.";

// A converted condition: key field = value.
struct QueryTerm {
  std::string Field;
  Cell Value;  // a number for numeric text, else the text
};

struct QueryParams {
  std::optional<QueryTerm> C1, C2, C3;  // C2 only with C1, C3 only with C2
  std::string PeriodField;              // empty: no period term
  int16_t S = 0;
  int16_t E = 0;
  // Both the first condition and the period range are usable.
  bool ready() const { return C1.has_value() && !PeriodField.empty(); }
};

// Reads the condition texts Cond1..Cond4 ("CompanyID=10", "None",
// "PeriodNum=1to6"). Shows "Please specify at least one condition (SetUp
// screen) in order to query the database." when the first is unusable, else
// "Please select a Period ID/Code." or "Invalid Period figures." when the
// period range is; S and E start from the values given.
// In years (the link library's wizard) the range is one of years, accepted
// when 1900 < S < E, with "Please select a Year ID/Code." and "Invalid year
// figures.".
QueryParams ObtainQueryParam(const std::array<std::string, 4>& conditions, int16_t S = 0, int16_t E = 0,
                             bool years = false);

// The source field names of an item (columns 2 on, empty ones skipped).
std::vector<std::string> Get_Item_Field_List(const LinkItemTable& items, int16_t item);

// The source's catalogue, read once per run: its tables, their columns and
// its identifier quote.
class SourceCatalogue {
 public:
  explicit SourceCatalogue(SourceConnection& connection);
  bool has_table(const std::string& table);
  bool has_column(const std::string& table, const std::string& column);
  // The name enclosed in the identifier quote, embedded quotes doubled.
  std::string quoted(const std::string& name) const;

 private:
  SourceConnection& connection_;
  std::vector<std::string> tables_;
  std::map<std::string, std::vector<std::string>> columns_;
  std::string quote_;
};

enum class QueryStatus : uint8_t {
  Built,    // a query to run
  Skipped,  // nothing to query: item not mapped, no table, equity outside the US layout
  Refused,  // a table or field name the source does not have
};
struct BuiltQuery {
  QueryStatus Status = QueryStatus::Skipped;
  std::string Sql;
  std::vector<Cell> Params;
};

// The query of one item of a data type:
//   SELECT "F1", "F2" FROM "T" WHERE "K1" = ? And "K2" = ? And "K3" = ?
//     And "P" >= ? AND "P" <= ? ORDER BY "P"
BuiltQuery ConstructQry(const QueryParams& params, const LinkState& link, int16_t item, int16_t data_type,
                        const std::string& country, SourceCatalogue& catalogue);

// Runs the query and places its rows as periods 1, 2, ... (at most NumCol):
// item 1 takes the last column's value as it comes, other items the sum of
// the columns' leading numbers. False when the source rejects the query (its
// diagnostics shown, text then number), when it returns other than
// `expected_rows` rows, or when a value cannot be placed.
bool RetrieveSourceData(SourceConnection& connection, const BuiltQuery& query, int16_t item, int16_t data_type,
                        LinkState& link, const LinkSettings& settings, int expected_rows);

// Queries and places every item of data type d while they succeed (n rows
// each); false at the first failure.
bool RetrieveCurrentSourceData(LinkState& link, SourceConnection& connection, SourceCatalogue& catalogue,
                               const QueryParams& params, int16_t d, const LinkSettings& settings, int n);
// The same for every other data type whose link table has source entries.
bool RetrieveOtherSourceData(LinkState& link, SourceConnection& connection, SourceCatalogue& catalogue,
                             const QueryParams& params, int16_t d, const LinkSettings& settings, int n);

// Resets the linked tables' period columns 1 to NumCol through the library's
// initialisers.
void Clear_Linked_Tables(LinkState& link, const LinkSettings& settings, IQuarvelGenFunc& lib);

// The database run: parameters, the period count check ("Too many periods to
// be linked to. Only the maximum of 44 periods is allowed."), clearing, and
// for every data type with a table its own items and then those of the other
// mapped data types. A data type that fails shows "Error occurred in
// retrieving source data." once. Success only when every data type with a
// table succeeded; then, when the P&L has a table, NumLinkedPeriods,
// LinkLastYear, LinkLastMonths (12) and LinkYearEndMonth (6) are set. With
// `years` (the link library's wizard) the range is one of years: LinkLastYear
// is its end and LinkLastMonths row 2 of the last period.
bool Process_TableLikeDBase_Details(LinkState& link, SourceConnection& connection,
                                    const std::array<std::string, 4>& conditions, const LinkSettings& settings,
                                    IQuarvelGenFunc& lib, bool years = false);

}  // namespace qv

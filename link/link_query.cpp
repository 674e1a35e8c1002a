// Database retrieval of the link.

#include "link_query.h"

#include <algorithm>

#include "country_code.h"
#include "entry_checks.h"
#include "link_placing.h"
#include "notifier.h"
#include "number_format.h"
#include "ok_box.h"
#include "statement_item.h"
#include "text_case.h"

namespace qv {
namespace {

constexpr const char* kTitle = "Quarvex - DATABASE LINKING";
constexpr const char* kTitleConditions = "Quarvex - DATABSE LINKING";

void error_box(const std::string& text, const std::string& title) {
  MessageRequest m;
  m.text = text;
  m.title = title;
  m.icon = MsgIcon::Critical;
  notify(m);
}

void advance(const LinkSettings& s, float step) {
  // The callback is optional; without one the steps are dropped.
  if (s.Progress) s.Progress(step);
}

// A whole number in 16 bits written as digits (blanks around allowed).
std::optional<int16_t> whole16(std::string_view text) {
  const std::string_view t = trim_blanks(text);
  if (t.empty()) return std::nullopt;
  size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return std::nullopt;
  long long v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    v = v * 10 + (t[i] - '0');
    // Stops long digit strings before v can overflow. 32768 is let through for the sake of the
    // minus sign: "-32768" is accepted, while "32768" is turned down by the check after the loop.
    if (v > 32768) return std::nullopt;
  }
  if (t[0] == '-') v = -v;
  if (v > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(v);
}

// Splits "F=V" at its first "="; nothing for "None" or a text without "=".
std::optional<std::pair<std::string, std::string>> split_condition(const std::string& c) {
  if (c == "None") return std::nullopt;
  const size_t eq = c.find('=');
  if (eq == std::string::npos) return std::nullopt;
  // Only the first "=" splits, so "Code=A=B" gives the field Code and the value A=B.
  return std::make_pair(c.substr(0, eq), c.substr(eq + 1));
}

std::optional<QueryTerm> convert(const std::optional<std::pair<std::string, std::string>>& fv) {
  // A term needs both a field and a value. A value that reads as a number is bound as one:
  // "CompanyID=10" yields the number 10, "CompanyID=A10" the text A10.
  if (!fv || fv->first.empty() || fv->first == "None" || fv->second.empty()) return std::nullopt;
  const std::string& v = fv->second;
  if (is_numeric_text(v)) return QueryTerm{fv->first, Cell(*parse_numeric_text(v))};
  return QueryTerm{fv->first, Cell(v)};
}

const LinkItemTable* link_table(const LinkState& link, int16_t d) {
  switch (d) {
    case kLinkPL: return &link.LinkPLItems;
    case kLinkBS: return &link.LinkBSItems;
    case kLinkAdj: return &link.LinkAdjItems;
    case kLinkSHEqty: return &link.LinkSHEqtyItems;
    default: return nullptr;
  }
}

int16_t item_count(const LinkState& link, int16_t d) {
  // The filler at 0 lets the data type index the array directly, so the entries must keep the
  // order of the kLink values.
  const int16_t counts[] = {0, link.NumPLItems, link.NumBSItems, link.NumAdjItems, link.NumSHEqtyItems};
  return d >= 1 && d <= 4 ? counts[d] : int16_t{0};
}

bool has_source_entries(const LinkState& link, int16_t d) {
  const LinkItemTable* t = link_table(link, d);
  // Source fields start in column 2, as Get_Item_Field_List reads them, so a table with one column
  // has nothing mapped.
  return t && t->last_col() > 1;
}

// Upper end of the loops over data types. It keeps equity out for other countries, in step with
// ConstructQry and Clear_Linked_Tables, which handle equity only when is_us_exact holds.
int16_t last_data_type(const LinkSettings& s) { return is_us_exact(s.Country) ? kLinkSHEqty : kLinkAdj; }

}  // namespace

// Turns the four condition texts into query terms and a period range. S and E are fallbacks, kept
// where no whole number can be read. A message is shown for the first problem found, and
// PeriodField is filled in only after the checks have passed.
QueryParams ObtainQueryParam(const std::array<std::string, 4>& conditions, int16_t S, int16_t E, bool years) {
  QueryParams out;
  out.S = S;
  out.E = E;
  out.C1 = convert(split_condition(conditions[0]));
  // Conditions count only as an unbroken run: without a second one, the third is not read.
  if (out.C1) out.C2 = convert(split_condition(conditions[1]));
  if (out.C2) out.C3 = convert(split_condition(conditions[2]));

  std::string period_field = "None";
  std::optional<int16_t> start, end;
  const std::string& c4 = conditions[3];
  const size_t eq = c4.find('=');
  if (c4 != "None" && eq != std::string::npos) {
    const std::string upper = upper_case(c4);
    // Searching after the "=" keeps a field name that contains "to" from being taken for the
    // separator. "YearID=1993 TO 1998" gives the field YearID, start 1993 and end 1998. The
    // position is found in the upper-cased copy but cuts the original, so both must be equally
    // long.
    const size_t to = upper.find("TO", eq + 1);
    if (to != std::string::npos) {
      period_field = c4.substr(0, eq);
      start = whole16(std::string_view(c4).substr(eq + 1, to - eq - 1));
      end = whole16(std::string_view(c4).substr(to + 2));
      if (start) out.S = *start;
      if (end) out.E = *end;
    }
  }
  if (!out.C1) {
    error_box("Please specify at least one condition (SetUp screen) in order to query the database.",
              kTitleConditions);
    return out;
  }
  // A starting year must be above 1900, a starting period above 0, and the end must be greater
  // than the start: 1993 to 1998 passes, 1993 to 1993 does not.
  if (period_field == "None") {
    error_box(years ? "Please select a Year ID/Code." : "Please select a Period ID/Code.", kTitle);
  } else if (!start || !end || *start <= (years ? 1900 : 0) || *start >= *end) {
    error_box(years ? "Invalid year figures." : "Invalid Period figures.", kTitle);
  } else {
    out.PeriodField = period_field;
  }
  return out;
}

std::vector<std::string> Get_Item_Field_List(const LinkItemTable& items, int16_t item) {
  std::vector<std::string> out;
  // An empty name in column 2 makes the whole item count as unmapped, while gaps in later columns
  // are just skipped. The bounds are tested before at() is called.
  if (items.last_col() < 2 || item < 1 || item > items.items() || items.at(item, 2).Name.empty()) return out;
  for (int c = 2; c <= items.last_col(); ++c)
    if (!items.at(item, c).Name.empty()) out.push_back(items.at(item, c).Name);
  return out;
}

SourceCatalogue::SourceCatalogue(SourceConnection& connection)
    : connection_(connection), tables_(connection.tables()), quote_(connection.identifier_quote()) {}

bool SourceCatalogue::has_table(const std::string& table) {
  return std::find(tables_.begin(), tables_.end(), table) != tables_.end();
}

bool SourceCatalogue::has_column(const std::string& table, const std::string& column) {
  // A table's columns are fetched at the first question and kept, because ConstructQry asks about
  // the same table for item after item. Names must match exactly, case included.
  auto it = columns_.find(table);
  if (it == columns_.end()) it = columns_.emplace(table, connection_.columns(table)).first;
  return std::find(it->second.begin(), it->second.end(), column) != it->second.end();
}

std::string SourceCatalogue::quoted(const std::string& name) const {
  if (quote_.empty()) return name;
  std::string out = quote_;
  for (size_t i = 0; i < name.size(); ++i) {
    // A quote inside the name is doubled so that it does not end the identifier: with " as the
    // quote, a"b becomes "a""b". The extra step allows for a quote longer than one character.
    if (name.compare(i, quote_.size(), quote_) == 0) {
      out += quote_ + quote_;
      i += quote_.size() - 1;
    } else {
      out.push_back(name[i]);
    }
  }
  return out + quote_;
}

BuiltQuery ConstructQry(const QueryParams& params, const LinkState& link, int16_t item, int16_t data_type,
                        const std::string& country, SourceCatalogue& catalogue) {
  // The returns before the status is set mean that the item has nothing to fetch;
  // RetrieveCurrentSourceData then goes on to the next item.
  BuiltQuery q;
  if (data_type == kLinkSHEqty && !is_us_exact(country)) return q;
  const LinkItemTable* items = link_table(link, data_type);
  if (!items || !params.ready()) return q;
  const std::vector<std::string> fields = Get_Item_Field_List(*items, item);
  if (fields.empty()) return q;
  const std::string& table = link.LinkSources[data_type].TableName;
  if (table.empty()) return q;

  // From here on a name missing from the catalogue is a failure. Setting the status ahead makes
  // each early return below report it, and RetrieveCurrentSourceData stops on it.
  q.Status = QueryStatus::Refused;
  if (!catalogue.has_table(table)) return q;
  std::vector<const QueryTerm*> terms;
  for (const auto* t : {&params.C1, &params.C2, &params.C3})
    if (t->has_value()) terms.push_back(&**t);
  for (const std::string& f : fields)
    if (!catalogue.has_column(table, f)) return q;
  for (const QueryTerm* t : terms)
    if (!catalogue.has_column(table, t->Field)) return q;
  if (!catalogue.has_column(table, params.PeriodField)) return q;

  // Names cannot be bound as parameters, so they are looked up above and written quoted; values
  // become "?". For example: SELECT "Sales" FROM "Acc" WHERE "CompanyID" = ? And "YearID" >= ? AND
  // "YearID" <= ? ORDER BY "YearID".
  std::string sql = "SELECT ";
  for (size_t i = 0; i < fields.size(); ++i) sql += (i ? ", " : "") + catalogue.quoted(fields[i]);
  sql += " FROM " + catalogue.quoted(table) + " WHERE ";
  for (const QueryTerm* t : terms) {
    sql += catalogue.quoted(t->Field) + " = ? And ";
    q.Params.push_back(t->Value);
  }
  const std::string period = catalogue.quoted(params.PeriodField);
  // Sorting by period is essential, as RetrieveSourceData places the first row as period 1, the
  // second as period 2 and so on. The parameters must follow the question marks: condition values,
  // then start, then end.
  sql += period + " >= ? AND " + period + " <= ? ORDER BY " + period;
  q.Params.push_back(Cell(int32_t{params.S}));
  q.Params.push_back(Cell(int32_t{params.E}));
  q.Sql = std::move(sql);
  q.Status = QueryStatus::Built;
  return q;
}

bool RetrieveSourceData(SourceConnection& connection, const BuiltQuery& query, int16_t item, int16_t data_type,
                        LinkState& link, const LinkSettings& settings, int expected_rows) {
  SourceRows rows;
  try {
    rows = connection.query(query.Sql, query.Params, std::min<int>(expected_rows, settings.NumCol) + 1);
  } catch (const SourceError& e) {
    for (const SourceDiagnostic& d : e.diagnostics()) ok_box(d.Text + "\n" + std::to_string(d.Number));
    return false;
  }
  // Each period needs exactly one row. For 1993 to 1998 that is six; a missing year or a duplicate
  // would shift the later rows into wrong periods.
  if (static_cast<int>(rows.Rows.size()) != expected_rows) return false;
  const int periods = std::min<int>(expected_rows, settings.NumCol);
  for (int p = 1; p <= periods; ++p) {
    const std::vector<Cell>& row = rows.Rows[static_cast<size_t>(p - 1)];
    Cell value(int32_t{0});
    // Item 1 is taken over as it is, from the last field. Other items are the sum of their fields,
    // with empty cells as 0: 100, empty and 25 give 125.
    if (item == 1) {
      if (!row.empty()) value = row.back();
    } else {
      double sum = 0;
      for (const Cell& c : row) sum += c.is_empty() ? 0.0 : cell_leading_number(c);
      value = Cell(sum);
    }
    if (Place_Linked_Item(link, data_type, value, item, static_cast<int16_t>(p), settings) ==
        PlaceOutcome::NotPlaced)
      return false;
  }
  return true;
}

void Clear_Linked_Tables(LinkState& link, const LinkSettings& settings, IQuarvelGenFunc& lib) {
  const int16_t n = settings.NumCol;
  lib.Initialise_StatPLArr(link.LinkedPLArr, 1, n, settings.Country);
  if (is_us_exact(settings.Country)) lib.Initialise_ChangeSHEqty_Arr(link.LinkedSHEqtyArr, 1, n);
  // Takes the profit and loss and equity arrays as arguments, so it runs after they have been
  // initialised.
  lib.Initialise_BSArr(link.LinkedBSArr, link.LinkedPLArr, link.LinkedSHEqtyArr, settings.Country, 1, n);
  lib.Initialise_AdjArr(link.LinkedAdjArr, settings.Country, 1, n);
}

bool RetrieveCurrentSourceData(LinkState& link, SourceConnection& connection, SourceCatalogue& catalogue,
                    const QueryParams& params, int16_t d, const LinkSettings& settings, int n) {
  const int16_t count = item_count(link, d);
  for (int16_t i = 1; i <= count; ++i) {
    const BuiltQuery q = ConstructQry(params, link, i, d, settings.Country, catalogue);
    if (q.Status == QueryStatus::Refused) return false;
    if (q.Status == QueryStatus::Built && !RetrieveSourceData(connection, q, i, d, link, settings, n)) return false;
    // Over the whole loop these steps add up to about 17.5: 40 items give four steps of 4.375.
    if (i % 10 == 0) advance(settings, 175.0f / static_cast<float>(count));
  }
  advance(settings, 17.5f);
  return true;
}

bool RetrieveOtherSourceData(LinkState& link, SourceConnection& connection, SourceCatalogue& catalogue,
                             const QueryParams& params, int16_t d, const LinkSettings& settings, int n) {
  for (int16_t e = kLinkPL; e <= last_data_type(settings); ++e)
    if (e != d && has_source_entries(link, e) &&
        !RetrieveCurrentSourceData(link, connection, catalogue, params, e, settings, n))
      return false;
  return true;
}

bool Process_TableLikeDBase_Details(LinkState& link, SourceConnection& connection,
                                    const std::array<std::string, 4>& conditions, const LinkSettings& settings,
                                    IQuarvelGenFunc& lib, bool years) {
  const QueryParams params = ObtainQueryParam(conditions, 0, 0, years);
  advance(settings, 2);
  // Both this check and the one on the number of periods come before the tables are cleared, so
  // refused conditions leave the data linked earlier in place.
  if (!params.ready()) return false;
  // Both ends count: 1993 to 1998 is 6 periods.
  const int n = params.E - params.S + 1;
  if (n > settings.NumCol) {
    ok_box("Too many periods to be linked to. Only the maximum of " + std::to_string(settings.NumCol) +
           " periods is allowed.");
    return false;
  }
  if (link.LinkedPLArr.cols() != settings.NumCol) Dimension_Linked_Tables(link, settings);
  Clear_Linked_Tables(link, settings, lib);
  advance(settings, 2);

  SourceCatalogue catalogue(connection);
  bool any = false;
  bool all = true;
  for (int16_t d = kLinkPL; d <= last_data_type(settings); ++d) {
    if (link.LinkSources[d].TableName.empty()) continue;
    any = true;
    // The other mapped data types are queried again in this data type's pass.
    const bool ok = RetrieveCurrentSourceData(link, connection, catalogue, params, d, settings, n) &&
                    RetrieveOtherSourceData(link, connection, catalogue, params, d, settings, n);
    if (!ok) {
      ok_box(kRetrieveError);
      all = false;
      // A failed data type does not stop the others, but the result is false in the end. It is
      // also false, without a message, when no data type names a table.
      continue;
    }
    if (d == kLinkPL) {
      link.NumLinkedPeriods = static_cast<int16_t>(n);
      // Column n is the last period linked. In years mode the last year is the range's end;
      // otherwise it is read from that column's heading, with 0 when the part is no whole number.
      const std::string year = Get_Heading_Part(link.LinkedPLArr(pl::Heading, n), 2);
      link.LinkLastYear = years ? params.E : whole16(year).value_or(0);
      link.LinkLastMonths = years ? whole16(cell_text(link.LinkedPLArr(pl::Months, n))).value_or(0) : 12;
      link.LinkYearEndMonth = 6;
    }
  }
  return any && all;
}

}  // namespace qv

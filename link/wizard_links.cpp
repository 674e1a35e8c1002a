// The link wizard's state between events.

#include "wizard_links.h"

#include <cmath>

#include "notifier.h"
#include "number_format.h"
#include "text_case.h"

namespace qv {
namespace {

// Holds the rules by which the link wizard's state is read and changed, with no state of its own:
// callers pass in the LinkState or table. A data type number from 1 to 4 picks the matching table,
// flags and item count, and loops over the types skip those the layout lacks. An item's source
// entries start at column 2 and are kept to the left, which the storing, removing and listing
// functions share. The checks, the write options and the table question put their messages to the
// user through notify and report the outcome in their return value.
void plain_box(const std::string& text, MsgIcon icon = MsgIcon::None) {
  MessageRequest m;
  m.text = text;
  m.icon = icon;
  notify(m);
}

std::string trimmed(const std::string& s) { return std::string(trim_blanks(s)); }

// A typed value as a bound parameter: a number for numeric text.
Cell value_cell(const std::string& v) {
  // The type of the bound value follows the text: "2001" is bound as a number, "A01" as text.
  if (auto n = parse_numeric_text(v)) return Cell(*n);
  return Cell(v);
}

}  // namespace

std::string DataType_Name(int16_t d) {
  switch (d) {
    case kLinkPL: return "Statutory Profit & Loss";
    case kLinkBS: return "Statutory Balance Sheet";
    case kLinkAdj: return "Additional Value Adjustments";
    case kLinkSHEqty: return "Statement of Changes to S/H Equity";
    default: return "";
  }
}

int16_t Get_DataType_Number(const std::string& name) {
  // Names are compared with those DataType_Name gives, so the two functions cannot drift apart.
  // None of the four is blank, so blank text gives 0.
  for (int16_t d = 1; d <= 4; ++d)
    if (same_text_any_case(name, DataType_Name(d))) return d;
  return 0;
}

bool Layout_Has_Data_Type(const std::string& country, int16_t d) {
  if (d >= 1 && d <= 3) return true;
  return d == kLinkSHEqty && country == "US";
}

LinkItemTable& Link_Table(LinkState& link, int16_t d) {
  switch (d) {
    case kLinkPL: return link.LinkPLItems;
    case kLinkBS: return link.LinkBSItems;
    case kLinkAdj: return link.LinkAdjItems;
    case kLinkSHEqty: return link.LinkSHEqtyItems;
    default: raise(kSubscript);
  }
}

const LinkItemTable& Link_Table(const LinkState& link, int16_t d) {
  // The const is cast away only to share the switch above; the table goes back as const, so
  // callers cannot write through it.
  return Link_Table(const_cast<LinkState&>(link), d);
}

ItemFlags& Sign_Table(LinkState& link, int16_t d) {
  switch (d) {
    case kLinkPL: return link.SignPLArr;
    case kLinkBS: return link.SignBSArr;
    case kLinkAdj: return link.SignAdjArr;
    case kLinkSHEqty: return link.SignSHEqtyArr;
    default: raise(kSubscript);
  }
}

int16_t Item_Count(const LinkState& link, int16_t d) {
  switch (d) {
    case kLinkPL: return link.NumPLItems;
    case kLinkBS: return link.NumBSItems;
    case kLinkAdj: return link.NumAdjItems;
    case kLinkSHEqty: return link.NumSHEqtyItems;
    // Zero instead of an error makes loops over items run empty, and lets Update_Item_Links turn
    // away a bad data type before Link_Table would raise.
    default: return 0;
  }
}

void Add_Data_Type(std::vector<int16_t>& list, int16_t d, const std::string& country) {
  if (!Layout_Has_Data_Type(country, d)) return;
  // The search needs the list sorted already, which inserting at this position preserves: adding 2
  // to {1, 3} gives {1, 2, 3}, and adding 3 changes nothing.
  auto at = std::lower_bound(list.begin(), list.end(), d);
  if (at != list.end() && *at == d) return;
  list.insert(at, d);
}

void Resize_Array(LinkState& link, int16_t d, int count) {
  if (d < 1 || d > 4) return;
  LinkItemTable& t = Link_Table(link, d);
  if (t.last_col() < count) t.resize_columns(count);
}

// The table must already reach column entries.size() + 1, which Update_Item_Links sees to. With
// three entries in a table whose last column is 6, columns 2 to 4 are written and 5 and 6 emptied.
void Copy_Selected_Fields(LinkItemTable& table, const std::vector<LinkEntry>& entries, int16_t item) {
  const int c = static_cast<int>(entries.size());
  for (int k = 1; k <= c; ++k) {
    const LinkEntry& e = entries[static_cast<size_t>(k - 1)];
    const std::string name = trimmed(e.Name);
    if (!name.empty() && e.Row > 0) table.at(item, k + 1) = {name, e.Row};
  }
  for (int col = c + 2; col <= table.last_col(); ++col) table.at(item, col) = LinkEntry();
}

void Update_Item_Links(LinkState& link, int16_t d, const std::vector<LinkEntry>& entries, int16_t item) {
  if (item < 1 || item > Item_Count(link, d)) return;
  // One more than the number of entries, because entry 1 goes into column 2: three entries need a
  // last column of 4.
  Resize_Array(link, d, static_cast<int>(entries.size()) + 1);
  Copy_Selected_Fields(Link_Table(link, d), entries, item);
  link.LinksChanged = kTrue;
}

int16_t Remove_Source_Entry(LinkItemTable& table, const std::string& name) {
  if (table.last_col() <= 1 || table.items() < 1) return 0;
  for (int item = 1; item <= table.items(); ++item) {
    for (int col = 2; col <= table.last_col(); ++col) {
      if (table.at(item, col).Name != name) continue;
      // With A, B, C, D in columns 2 to 5, taking out B leaves A, C, D and an empty column 5. The
      // last column needs emptying by itself, since nothing stands to its right to move in.
      for (int k = col; k < table.last_col(); ++k) table.at(item, k) = table.at(item, k + 1);
      table.at(item, table.last_col()) = LinkEntry();
      return static_cast<int16_t>(item);
    }
  }
  return 0;
}

std::vector<int16_t> Linked_Items(const LinkItemTable& table) {
  std::vector<int16_t> items;
  // Guards the read of column 2 below when the table has not been widened that far.
  if (table.last_col() < 2) return items;
  for (int i = 1; i <= table.items(); ++i)
    if (!trim_blanks(table.at(i, 2).Name).empty()) items.push_back(static_cast<int16_t>(i));
  return items;
}

std::vector<std::string> Item_Source_Names(const LinkItemTable& table, int16_t item) {
  std::vector<std::string> names;
  // Blank columns are skipped, so a name's place in the result does not always tell its column.
  for (int col = 2; col <= table.last_col(); ++col)
    if (!table.at(item, col).Name.empty()) names.push_back(table.at(item, col).Name);
  return names;
}

void Reset_Item_Links(LinkState& link, const std::string& country) {
  for (int16_t d = 1; d <= 4; ++d) {
    if (!Layout_Has_Data_Type(country, d)) continue;
    LinkItemTable& t = Link_Table(link, d);
    // Done before the loop so that column 2 exists in a narrower table and the columns beyond it
    // are dropped in a wider one.
    t.resize_columns(2);
    for (int i = 1; i <= t.items(); ++i) t.at(i, 2) = LinkEntry();
  }
}

void Clear_Link_Sources(LinkState& link) {
  for (int16_t d = 1; d <= 4; ++d) {
    link.LinkSources[d] = LinkSourceRecord();
    link.LinkSources[d].DataType = kLinkPL;
  }
}

void Clear_Sign_Tables(LinkState& link, const std::string& country) {
  for (int16_t d = 1; d <= 4; ++d) {
    if (!Layout_Has_Data_Type(country, d)) continue;
    ItemFlags& f = Sign_Table(link, d);
    for (int i = 1; i <= f.size(); ++i) f[i] = 0;
  }
}

void Set_Item_Sign(LinkState& link, int16_t d, int16_t item, int16_t flag) {
  ItemFlags& f = Sign_Table(link, d);
  // An item outside the flags is ignored, whereas a data type outside 1 to 4 raises an error in
  // Sign_Table.
  if (f.contains(item)) f[item] = flag;
}

int16_t First_Unnominated_Data_Type(const LinkState& link, const std::string& country) {
  // The layout is tested first, so a non-US country is never asked for a table for data type 4.
  // With tables for 1 and 3 only, the answer is 2.
  for (int16_t d = 1; d <= 4; ++d)
    if (Layout_Has_Data_Type(country, d) && link.LinkSources[d].TableName.empty()) return d;
  return 0;
}

bool Check_Nominated_Tables(LinkState& link, const std::string& country) {
  const int16_t d = First_Unnominated_Data_Type(link, country);
  if (d == 0) return false;
  MessageRequest m;
  m.text = DataType_Name(d) + " currently has not been nominated a table. Would you like to nominate a table for it?";
  m.title = "Nominate Data Source Table";
  m.buttons = MsgButtons::YesNo;
  m.icon = MsgIcon::Question;
  // Any answer but Yes lets the run go on and leaves CurrDataType as it was.
  if (notify(m) != MsgAnswer::Yes) return false;
  link.CurrDataType = d;
  return true;
}

void Check_Item_Link(LinkItemTable& table, int16_t item, int16_t col, std::vector<LinkGridRow>& grid,
                     int16_t first_row) {
  // A reference into the table, so the row number corrected further down is stored at once.
  LinkEntry& e = table.at(item, col);
  const std::string name = trimmed(e.Name);
  if (name.empty()) return;
  // With a first row of 2, stored row 5 is grid index 3. The stored row may lie outside the
  // present grid, hence the range test before it is used.
  const int k = e.Row - first_row;
  if (k >= 0 && k < static_cast<int>(grid.size()) && trimmed(grid[static_cast<size_t>(k)].Name) == name) {
    grid[static_cast<size_t>(k)].Linked = table.caption(item);
    return;
  }
  // The field is not at its stored row, so the grid is searched from the top and the first row of
  // that name wins. A match at index 6 with a first row of 2 stores row 8.
  for (size_t r = 0; r < grid.size(); ++r) {
    if (trimmed(grid[r].Name) != name) continue;
    grid[r].Linked = table.caption(item);
    e.Row = static_cast<int16_t>(static_cast<int>(r) + first_row);
    return;
  }
  MessageRequest m;
  m.text = "The link associated with \"" + name + "\" has been modified. Please check to ensure all links are correct.";
  m.icon = MsgIcon::Information;
  notify(m);
}

std::array<std::string, 4> Build_Link_Conditions(const LinkConditionScreen& s) {
  std::array<std::string, 4> c;
  for (size_t k = 0; k < 3; ++k) {
    const std::string key = trimmed(s.KeyCode[k]);
    const std::string value = trimmed(s.MatchCase[k]);
    // A half-filled row keeps its "=": key "Co" without a value gives "Co=", not "None".
    c[k] = key.empty() && value.empty() ? "None" : key + "=" + value;
  }
  // Period key "Yr" with 2001 and 2003 gives "Yr=2001to2003". This text is never "None"; with all
  // three parts blank it is "=to".
  c[3] = trimmed(s.KeyCode[3]) + "=" + trimmed(s.StartYr) + "to" + trimmed(s.EndPeriod);
  return c;
}

LinkConditionScreen Display_Link_Conditions(const std::array<std::string, 4>& conditions) {
  LinkConditionScreen s;
  auto split = [](const std::string& text, std::string& left, std::string& right) {
    const size_t eq = text.find('=');
    // Returning early leaves both controls blank, so "None" and "=5" restore nothing. Only the
    // first "=" splits; later ones stay in the value.
    if (eq == std::string::npos || eq < 1) return false;
    left = text.substr(0, eq);
    right = text.substr(eq + 1);
    return true;
  };
  for (size_t k = 0; k < 3; ++k) split(conditions[k], s.KeyCode[k], s.MatchCase[k]);
  std::string range;
  split(conditions[3], s.KeyCode[3], range);
  // The first t in either case marks the "to". In "2001to2003" it is at 4, so the start is the
  // first four characters and the end begins at 6. "1to" gives a blank end, and "to5" falls back
  // to the zeros.
  const size_t t = range.find_first_of("tT");
  if (t != std::string::npos && t >= 1 && t + 1 < range.size()) {
    s.StartYr = range.substr(0, t);
    s.EndPeriod = t + 2 <= range.size() ? range.substr(t + 2) : "";
  } else {
    s.StartYr = "0";
    s.EndPeriod = "0";
  }
  return s;
}

int16_t Check_Link_Conditions(const LinkConditionScreen& s, const std::string& file_type, bool years) {
  if (same_text_any_case(file_type, "*.xls")) return 0;
  // Only row 0 must be complete; rows 1 and 2 are not looked at.
  if (trim_blanks(s.KeyCode[0]).empty() || trim_blanks(s.MatchCase[0]).empty()) {
    plain_box("Invalid code conditions");
    return 1;
  }
  const double S = std::round(leading_number(s.StartYr));
  const double E = std::round(leading_number(s.EndPeriod));
  // Both ends are rounded first, and a range of a single period, with start equal to end, passes.
  if (trim_blanks(s.KeyCode[3]).empty() || S < (years ? 1900 : 0) || E < S) {
    plain_box("Invalid Year conditions");
    return 2;
  }
  return 0;
}

BuiltQuery Key_Field_Query(int row, const std::string& field, const LinkConditionScreen& s, const LinkState& link,
                           SourceCatalogue& catalogue, const std::string& shown_table) {
  BuiltQuery q;
  std::string table = trimmed(shown_table);
  // Stops at the first table found and does not look at data type 4, even for the US layout.
  for (int16_t d = kLinkPL; d <= kLinkAdj && table.empty(); ++d) table = trimmed(link.LinkSources[d].TableName);
  if (table.empty() || field.empty()) return q;
  // Table and column names cannot be bound as parameters, so they enter the SQL text only after
  // the catalogue knows them, and then quoted.
  if (!catalogue.has_table(table) || !catalogue.has_column(table, field)) {
    q.Status = QueryStatus::Refused;
    return q;
  }
  const std::string f = catalogue.quoted(field);
  const std::string t = catalogue.quoted(table);
  if (row == 3 && field == "PeriodNum") {
    std::string where;
    for (size_t k = 0; k < 2; ++k) {
      const std::string key = trimmed(s.KeyCode[k]);
      const std::string value = trimmed(s.MatchCase[k]);
      // A condition lacking its key or its value is left out instead of being compared with a
      // blank.
      if (key.empty() || value.empty()) continue;
      if (!catalogue.has_column(table, key)) {
        q.Status = QueryStatus::Refused;
        return q;
      }
      where += (where.empty() ? " WHERE " : " And ") + catalogue.quoted(key) + " = ?";
      // Added in the same pass as its "?", so the parameters keep the order of the markers in the
      // text.
      q.Params.push_back(value_cell(value));
    }
    q.Sql = "SELECT " + f + " FROM " + t + where + " ORDER BY " + f;
  } else if (row == 1) {
    // Row 1's list is narrowed by the condition of row 0 when that is complete; the remaining rows
    // list the whole column.
    const std::string key = trimmed(s.KeyCode[0]);
    const std::string value = trimmed(s.MatchCase[0]);
    std::string where;
    if (!key.empty() && !value.empty()) {
      if (!catalogue.has_column(table, key)) {
        q.Status = QueryStatus::Refused;
        return q;
      }
      where = " WHERE " + catalogue.quoted(key) + " = ?";
      q.Params.push_back(value_cell(value));
    }
    q.Sql = "SELECT DISTINCT " + f + " FROM " + t + where;
  } else {
    q.Sql = "SELECT DISTINCT " + f + " FROM " + t;
  }
  q.Status = QueryStatus::Built;
  return q;
}

bool Choose_Write_Mode(LinkState& link, int16_t mode, int16_t N, int16_t num_col, int16_t& count) {
  const int L = link.NumLinkedPeriods;
  const std::string too_many = "Error. Total number of years exceeds the maximum allowable of " +
                               std::to_string(num_col) +
                               " years. Reduce number of years to add then try again.";
  switch (mode) {
    case kLinkAppend:
      // With 44 columns and N = 3, up to 41 linked periods fit, and 41 of them give a count of 44.
      if (L < 1 || L > num_col - N) {
        plain_box(too_many, MsgIcon::Information);
        return false;
      }
      count = static_cast<int16_t>(N + L);
      break;
    case kLinkOverwriteLast:
      // One period is written over, so one more linked period fits than when appending: with 44
      // columns and N = 3, L = 42 gives 3 + 42 - 1 = 44.
      if (L < 1 || L > num_col + 1 - N) {
        plain_box(too_many, MsgIcon::Information);
        return false;
      }
      count = static_cast<int16_t>(N + L - 1);
      break;
    default:
      if (L != N) {
        plain_box("The current linked data set has different number of periods to that of the data set opened in "
                  "Quarvex. This only option is only possible of you have identical sets of data.",
                  MsgIcon::Information);
        return false;
      }
      count = static_cast<int16_t>(L);
      // Any mode other than the two above lands here and is recorded as overwrite all.
      mode = kLinkOverwriteAll;
      break;
  }
  // Reached only when the option was accepted; a refusal returns earlier, with both the stored
  // mode and the count untouched.
  link.LinkWriteMode = mode;
  return true;
}

}  // namespace qv

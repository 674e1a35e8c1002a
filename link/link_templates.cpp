// Link templates between the wizard's links and the working database.

#include "link_templates.h"

#include "text_case.h"
#include "wizard_links.h"

namespace qv {

// Collects all rows in memory first and hands them to Write_Template in one call, so the store is
// not touched while the links are being walked.
bool Save_Template(StoreSession& session, const std::string& name, const std::string& country,
                   const TemplateSource& s, const LinkState& link) {
  std::vector<LinkedItemRow> items;
  for (int16_t d = 1; d <= 4; ++d) {
    if (!Layout_Has_Data_Type(country, d) || link.LinkSources[d].TableName.empty()) continue;
    const LinkItemTable& t = Link_Table(link, d);
    // Sign_Table takes a non-const state, hence the cast; the flags are only read through a const
    // reference. An item without a flag is saved with sign 0.
    const ItemFlags& signs = Sign_Table(const_cast<LinkState&>(link), d);
    for (int16_t item : Linked_Items(t)) {
      LinkedItemRow row{d, item, t.caption(item), link.LinkSources[d].TableName,
                        static_cast<int16_t>(signs.contains(item) ? signs[item] : 0), {}};
      // Source entries start at column 2. Blank ones are skipped, so entries in columns 2 and 4
      // are saved as two consecutive rows and come back in columns 2 and 3.
      for (int col = 2; col <= t.last_col(); ++col) {
        const LinkEntry& e = t.at(item, col);
        if (!trim_blanks(e.Name).empty()) row.Entries.push_back(e);
      }
      items.push_back(std::move(row));
    }
  }
  return Write_Template(session, name, country, s, items);
}

// A data type without a stored table is skipped and its record left as it was, so old table names
// survive unless the caller clears them.
std::vector<int16_t> Load_Linked_Table_Names(StoreSession& session, int32_t id, LinkState& link,
                                             const std::string& country, const std::string& workbook_name) {
  std::vector<int16_t> found;
  for (int16_t d = 1; d <= 4; ++d) {
    if (!Layout_Has_Data_Type(country, d)) continue;
    const std::optional<std::string> table = Linked_Table_Name(session, id, d);
    if (!table) continue;
    LinkSourceRecord& rec = link.LinkSources[d];
    rec.TableName = workbook_name.empty() ? *table : workbook_name;
    rec.DataType = d;
    found.push_back(d);
  }
  return found;
}

// Load_Linked_Table_Names must run first, since the table names in the source records decide which
// data types are read.
void Load_Linked_Details(StoreSession& session, int32_t id, LinkState& link, const std::string& country) {
  Clear_Sign_Tables(link, country);
  Reset_Item_Links(link, country);
  for (int16_t d = 1; d <= 4; ++d) {
    if (!Layout_Has_Data_Type(country, d) || link.LinkSources[d].TableName.empty()) continue;
    std::vector<int16_t> items;
    for (const LinkedItemSign& s : Linked_Item_Signs(session, id, d, link.LinkSources[d].TableName)) {
      // Stored item numbers outside the current item list are ignored, which keeps the table
      // accesses below within range.
      if (s.ItemNum < 1 || s.ItemNum > Item_Count(link, d)) continue;
      items.push_back(s.ItemNum);
      if (s.Signage == 1) Set_Item_Sign(link, d, s.ItemNum, 1);
    }
    LinkItemTable& t = Link_Table(link, d);
    for (int16_t item : items) {
      const std::vector<LinkEntry> entries = Linked_Item_Entries(session, id, d, item);
      if (entries.empty()) continue;
      // The extra column accounts for entries starting at column 2: three entries fill columns 2
      // to 4.
      Resize_Array(link, d, static_cast<int>(entries.size()) + 1);
      int col = 2;
      for (const LinkEntry& e : entries) t.at(item, col++) = e;
    }
  }
}

}  // namespace qv

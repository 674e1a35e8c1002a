// Link templates in the working database.

#include "link_templates.h"

#include "data_sources.h"
#include "number_format.h"
#include "text_case.h"
#include "wizard_links.h"

namespace qv {
namespace {

std::string text_of(const RecordSet& rs, const char* field) {
  const Cell c = rs.field(field);
  return c.is_text() ? c.text() : (c.is_number() ? number_text(c.number()) : std::string());
}

int32_t int_of(const RecordSet& rs, const char* field, int32_t fallback = 0) {
  const Cell c = rs.field(field);
  return c.is_number() ? static_cast<int32_t>(c.number()) : fallback;
}

}  // namespace

std::vector<std::string> Template_Names(Database& db, const std::string& country) {
  std::vector<std::string> names;
  RecordSet rs = db.snapshot("SELECT TemplateName FROM LinkedTableName WHERE Country = ? ORDER BY TemplateName",
                             {country});
  for (; !rs.eof(); rs.move_next()) names.push_back(text_of(rs, "TemplateName"));
  return names;
}

std::string Template_Path(Database& db, const std::string& name, const std::string& country) {
  RecordSet rs =
      db.snapshot("SELECT Path FROM LinkedTableName WHERE TemplateName = ? And Country = ?", {name, country});
  return rs.eof() ? std::string() : text_of(rs, "Path");
}

int32_t Add_New_Template(Database& db, const std::string& name, const std::string& country) {
  db.execute("INSERT INTO LinkedTableName (TemplateName, Country) VALUES (?, ?)", {name, country});
  return Get_Template_ID(db, name, country);
}

std::optional<TemplateRow> Read_Template(Database& db, const std::string& name, const std::string& country) {
  RecordSet rs =
      db.snapshot("SELECT * FROM LinkedTableName WHERE TemplateName = ? And Country = ?", {name, country});
  if (rs.eof()) return std::nullopt;
  TemplateRow row;
  row.TemplateID = int_of(rs, "TemplateID");
  TemplateSource& s = row.Source;
  s.Path = text_of(rs, "Path");
  s.FileType = text_of(rs, "FileType");
  s.DSN = text_of(rs, "DSN");
  s.UID = text_of(rs, "UID");
  s.Conditions = {text_of(rs, "Cond1"), text_of(rs, "Cond2"), text_of(rs, "Cond3"), text_of(rs, "Cond4")};
  s.StartRow = int_of(rs, "StartRow", 1);
  s.EndRow = int_of(rs, "EndRow", 1);
  s.StartCol = text_of(rs, "StartCol");
  s.EndCol = text_of(rs, "EndCol");
  s.SheetNum = int_of(rs, "SheetNum", 1);
  return row;
}

bool Save_Template(Database& db, const std::string& name, const std::string& country, const TemplateSource& s,
                   const LinkState& link) {
  Transaction tx(db);
  const int32_t id = Get_Template_ID(db, name, country);
  if (id <= 0) return false;
  const std::string uid = std::string(trim_blanks(s.UID));
  db.execute(
      "UPDATE LinkedTableName SET Path = ?, FileType = ?, DSN = ?, UID = ?, PWD = ?, Cond1 = ?, Cond2 = ?, "
      "Cond3 = ?, Cond4 = ?, StartRow = ?, EndRow = ?, StartCol = ?, EndCol = ?, SheetNum = ? WHERE TemplateID = ?",
      {std::string(trim_blanks(s.Path)), s.FileType, std::string(trim_blanks(s.DSN)), uid.empty() ? "None" : uid,
       "None", s.Conditions[0], s.Conditions[1], s.Conditions[2], s.Conditions[3], s.StartRow, s.EndRow,
       std::string(trim_blanks(s.StartCol)), std::string(trim_blanks(s.EndCol)), s.SheetNum, id});
  db.execute("DELETE FROM LinkedItem WHERE TemplateID = ?", {id});
  db.execute("DELETE FROM LinkedData WHERE TemplateID = ?", {id});
  for (int16_t d = 1; d <= 4; ++d) {
    if (!Layout_Has_Data_Type(country, d) || link.LinkSources[d].TableName.empty()) continue;
    const LinkItemTable& t = Link_Table(link, d);
    const ItemFlags& signs = Sign_Table(const_cast<LinkState&>(link), d);
    for (int16_t item : Linked_Items(t)) {
      db.execute("INSERT INTO LinkedData (TemplateID, DataType, ItemNum, ItemName, TableName, Signage) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 {id, d, item, t.caption(item), link.LinkSources[d].TableName,
                  static_cast<int16_t>(signs.contains(item) ? signs[item] : 0)});
      for (int col = 2; col <= t.last_col(); ++col) {
        const LinkEntry& e = t.at(item, col);
        if (trim_blanks(e.Name).empty()) continue;
        db.execute("INSERT INTO LinkedItem (TemplateID, DataType, ItemNum, SrcItemName, SrcItemRow) "
                   "VALUES (?, ?, ?, ?, ?)",
                   {id, d, item, e.Name, e.Row});
      }
    }
  }
  tx.commit();
  return true;
}

std::vector<int16_t> Load_Linked_Table_Names(Database& db, int32_t id, LinkState& link, const std::string& country,
                                             const std::string& workbook_name) {
  std::vector<int16_t> found;
  for (int16_t d = 1; d <= 4; ++d) {
    if (!Layout_Has_Data_Type(country, d)) continue;
    RecordSet rs = db.snapshot("SELECT DISTINCT TableName FROM LinkedData WHERE TemplateID = ? And DataType = ?",
                               {id, d});
    if (rs.eof()) continue;
    LinkSourceRecord& rec = link.LinkSources[d];
    rec.TableName = workbook_name.empty() ? text_of(rs, "TableName") : workbook_name;
    rec.DataType = d;
    found.push_back(d);
  }
  return found;
}

void Load_Linked_Details(Database& db, int32_t id, LinkState& link, const std::string& country) {
  Clear_Sign_Tables(link, country);
  Reset_Item_Links(link, country);
  for (int16_t d = 1; d <= 4; ++d) {
    if (!Layout_Has_Data_Type(country, d) || link.LinkSources[d].TableName.empty()) continue;
    std::vector<int16_t> items;
    RecordSet rs = db.snapshot(
        "SELECT ItemNum, Signage FROM LinkedData WHERE TemplateID = ? And DataType = ? And TableName = ?",
        {id, d, link.LinkSources[d].TableName});
    for (; !rs.eof(); rs.move_next()) {
      const int16_t item = static_cast<int16_t>(int_of(rs, "ItemNum"));
      if (item < 1 || item > Item_Count(link, d)) continue;
      items.push_back(item);
      if (int_of(rs, "Signage") == 1) Set_Item_Sign(link, d, item, 1);
    }
    LinkItemTable& t = Link_Table(link, d);
    for (int16_t item : items) {
      RecordSet entries = db.snapshot(
          "SELECT SrcItemName, SrcItemRow FROM LinkedItem WHERE TemplateID = ? And DataType = ? And ItemNum = ? "
          "ORDER BY rowid",
          {id, d, item});
      const int r = entries.record_count();
      if (r == 0) continue;
      Resize_Array(link, d, r + 1);
      int col = 2;
      for (; !entries.eof(); entries.move_next(), ++col)
        t.at(item, col) = {text_of(entries, "SrcItemName"), static_cast<int16_t>(int_of(entries, "SrcItemRow"))};
    }
  }
}

void Delete_Template_Details(Database& db, int32_t id) {
  Transaction tx(db);
  db.execute("DELETE FROM LinkedItem WHERE TemplateID = ?", {id});
  db.execute("DELETE FROM LinkedData WHERE TemplateID = ?", {id});
  db.execute("DELETE FROM LinkedTableName WHERE TemplateID = ?", {id});
  tx.commit();
}

}  // namespace qv

/*
 * Turns link templates into rows of LinkedTableName, LinkedData and LinkedItem and back, through
 * parameterised SQL on the session's connection. The template row is looked up by name and
 * country; its TemplateID then ties the rows of the other two tables to it, and the item queries
 * take that id. Write_Template updates an existing row, so for a new template Add_New_Template has
 * to come first. Cells without a usable value become plain defaults here.
 */
#include "link_template_rows.h"

#include "database.h"
#include "number_format.h"
#include "text_case.h"

namespace qv {
namespace {

// A number is rendered as text by number_text; a cell that is neither text nor number gives an
// empty string.
std::string text_of(const RecordSet& rs, const char* field) {
  const Cell c = rs.field(field);
  return c.is_text() ? c.text() : (c.is_number() ? number_text(c.number()) : std::string());
}

// Only a numeric cell is converted, and the cast cuts off a fraction; text gives the fallback even
// when it consists of digits.
int32_t int_of(const RecordSet& rs, const char* field, int32_t fallback = 0) {
  const Cell c = rs.field(field);
  return c.is_number() ? static_cast<int32_t>(c.number()) : fallback;
}

}  // namespace

int32_t Get_Template_ID(StoreSession& session, const std::string& name, const std::string& country) {
  RecordSet rs = session.database().snapshot(
      "SELECT TemplateID FROM LinkedTableName WHERE TemplateName = ? And Country = ?", {name, country});
  if (rs.eof()) return 0;
  const Cell id = rs.field("TemplateID");
  // 0 stands for an id that is not a number as well as for no row; Write_Template accepts just ids
  // above 0.
  return id.is_number() ? static_cast<int32_t>(id.number()) : 0;
}

std::vector<std::string> Template_Names(StoreSession& session, const std::string& country) {
  Database& db = session.database();
  std::vector<std::string> names;
  RecordSet rs = db.snapshot("SELECT TemplateName FROM LinkedTableName WHERE Country = ? ORDER BY TemplateName",
                             {country});
  for (; !rs.eof(); rs.move_next()) names.push_back(text_of(rs, "TemplateName"));
  return names;
}

std::string Template_Path(StoreSession& session, const std::string& name, const std::string& country) {
  Database& db = session.database();
  RecordSet rs =
      db.snapshot("SELECT Path FROM LinkedTableName WHERE TemplateName = ? And Country = ?", {name, country});
  return rs.eof() ? std::string() : text_of(rs, "Path");
}

int32_t Add_New_Template(StoreSession& session, const std::string& name, const std::string& country) {
  Database& db = session.database();
  db.execute("INSERT INTO LinkedTableName (TemplateName, Country) VALUES (?, ?)", {name, country});
  // The id comes from a second lookup by name and country, so the insert has to be done before it.
  return Get_Template_ID(session, name, country);
}

std::optional<TemplateRow> Read_Template(StoreSession& session, const std::string& name, const std::string& country) {
  Database& db = session.database();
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
  // Cond1 to Cond4 fill indexes 0 to 3, the order in which Write_Template stores them. A column
  // without a value reads as "" and replaces the default set in TemplateSource.
  s.Conditions = {text_of(rs, "Cond1"), text_of(rs, "Cond2"), text_of(rs, "Cond3"), text_of(rs, "Cond4")};
  // The fallback of 1 equals the default in TemplateSource, so a row whose numbers were not filled
  // in reads as row 1 and sheet 1.
  s.StartRow = int_of(rs, "StartRow", 1);
  s.EndRow = int_of(rs, "EndRow", 1);
  s.StartCol = text_of(rs, "StartCol");
  s.EndCol = text_of(rs, "EndCol");
  s.SheetNum = int_of(rs, "SheetNum", 1);
  return row;
}

bool Write_Template(StoreSession& session, const std::string& name, const std::string& country,
                    const TemplateSource& s, const std::vector<LinkedItemRow>& items) {
  Database& db = session.database();
  Transaction tx(db);
  const int32_t id = Get_Template_ID(session, name, country);
  // No statement has written anything yet, so leaving without a commit loses nothing.
  if (id <= 0) return false;
  // A UID of blanks is stored as "None" and " abc " as "abc". Read_Template hands "None" back as
  // it stands, so reading and rewriting a template keeps it.
  const std::string uid = std::string(trim_blanks(s.UID));
  // Values are bound by position: the fourteen columns in the order of the SET list, then the id.
  // A column added to the statement needs its value at the same place in the list.
  db.execute(
      "UPDATE LinkedTableName SET Path = ?, FileType = ?, DSN = ?, UID = ?, PWD = ?, Cond1 = ?, Cond2 = ?, "
      "Cond3 = ?, Cond4 = ?, StartRow = ?, EndRow = ?, StartCol = ?, EndCol = ?, SheetNum = ? WHERE TemplateID = ?",
      {std::string(trim_blanks(s.Path)), s.FileType, std::string(trim_blanks(s.DSN)), uid.empty() ? "None" : uid,
       "None", s.Conditions[0], s.Conditions[1], s.Conditions[2], s.Conditions[3], s.StartRow, s.EndRow,
       std::string(trim_blanks(s.StartCol)), std::string(trim_blanks(s.EndCol)), s.SheetNum, id});
  // The old item rows go before the new ones are inserted; otherwise items dropped from the
  // template would stay and kept ones would appear twice.
  db.execute("DELETE FROM LinkedItem WHERE TemplateID = ?", {id});
  db.execute("DELETE FROM LinkedData WHERE TemplateID = ?", {id});
  for (const LinkedItemRow& item : items) {
    db.execute("INSERT INTO LinkedData (TemplateID, DataType, ItemNum, ItemName, TableName, Signage) "
               "VALUES (?, ?, ?, ?, ?, ?)",
               {id, item.DataType, item.ItemNum, item.ItemName, item.TableName, item.Signage});
    // The insertion order matters, because Linked_Item_Entries reads the entries back by rowid. An
    // item without entries still has its LinkedData row.
    for (const LinkEntry& e : item.Entries)
      db.execute("INSERT INTO LinkedItem (TemplateID, DataType, ItemNum, SrcItemName, SrcItemRow) "
                 "VALUES (?, ?, ?, ?, ?)",
                 {id, item.DataType, item.ItemNum, e.Name, e.Row});
  }
  tx.commit();
  return true;
}

std::optional<std::string> Linked_Table_Name(StoreSession& session, int32_t id, int16_t data_type) {
  // Relies on the items of one data type sharing a TableName, as just the first distinct name is
  // taken.
  RecordSet rs = session.database().snapshot(
      "SELECT DISTINCT TableName FROM LinkedData WHERE TemplateID = ? And DataType = ?", {id, data_type});
  if (rs.eof()) return std::nullopt;
  return text_of(rs, "TableName");
}

std::vector<LinkedItemSign> Linked_Item_Signs(StoreSession& session, int32_t id, int16_t data_type,
                                              const std::string& table) {
  std::vector<LinkedItemSign> signs;
  RecordSet rs = session.database().snapshot(
      "SELECT ItemNum, Signage FROM LinkedData WHERE TemplateID = ? And DataType = ? And TableName = ?",
      {id, data_type, table});
  for (; !rs.eof(); rs.move_next())
    signs.push_back({static_cast<int16_t>(int_of(rs, "ItemNum")), static_cast<int16_t>(int_of(rs, "Signage"))});
  return signs;
}

std::vector<LinkEntry> Linked_Item_Entries(StoreSession& session, int32_t id, int16_t data_type, int16_t item) {
  std::vector<LinkEntry> entries;
  // Sorting by rowid restores the order in which Write_Template inserted the entries; no column
  // holds that order.
  RecordSet rs = session.database().snapshot(
      "SELECT SrcItemName, SrcItemRow FROM LinkedItem WHERE TemplateID = ? And DataType = ? And ItemNum = ? "
      "ORDER BY rowid",
      {id, data_type, item});
  for (; !rs.eof(); rs.move_next())
    entries.push_back({text_of(rs, "SrcItemName"), static_cast<int16_t>(int_of(rs, "SrcItemRow"))});
  return entries;
}

void Delete_Template_Details(StoreSession& session, int32_t id) {
  Database& db = session.database();
  Transaction tx(db);
  db.execute("DELETE FROM LinkedItem WHERE TemplateID = ?", {id});
  db.execute("DELETE FROM LinkedData WHERE TemplateID = ?", {id});
  db.execute("DELETE FROM LinkedTableName WHERE TemplateID = ?", {id});
  tx.commit();
}

}  // namespace qv

#pragma once
// Link templates in the working database: the template row of
// LinkedTableName (the source, the conditions or the cell range), the
// LinkedData row of every linked item and the LinkedItem row of every source
// entry. A save rewrites a template in one transaction; names are matched
// within the country, without regard to case.
//
// The password is never stored: PWD always holds "None".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database.h"
#include "link_state.h"

namespace qv {

// The source part of a template row.
struct TemplateSource {
  std::string Path;
  std::string FileType;
  std::string DSN;
  std::string UID;  // "None" when stored blank
  std::array<std::string, 4> Conditions{"None", "None", "None", "=to"};
  int32_t StartRow = 1;
  int32_t EndRow = 1;
  std::string StartCol = "B";
  std::string EndCol = "C";
  int32_t SheetNum = 1;
};

struct TemplateRow {
  int32_t TemplateID = 0;
  TemplateSource Source;
};

// The template names of the country in name order.
std::vector<std::string> Template_Names(Database& db, const std::string& country);
// The stored path of a template, "" when there is none.
std::string Template_Path(Database& db, const std::string& name, const std::string& country);
// Adds the row of a new template (name and country only) and returns its id.
int32_t Add_New_Template(Database& db, const std::string& name, const std::string& country);
// The template row; nothing when the country has no template of that name.
std::optional<TemplateRow> Read_Template(Database& db, const std::string& name, const std::string& country);

// Rewrites the template's source part and its item rows from the wizard's
// links, in one transaction: for data types 1 to 3 (and 4 for the US
// layout) whose source record names a table, every item with a source entry
// gets its LinkedData row (caption, table, sign flag) and one LinkedItem row
// per non-empty entry in order. UID "None" when blank, PWD "None". False
// (nothing written) when the template has no row; a database error rolls
// everything back and raises.
bool Save_Template(Database& db, const std::string& name, const std::string& country, const TemplateSource& source,
                   const LinkState& link);

// The source table of each data type of the template into its source
// record (data type, table and, for a workbook, `workbook_name` in place of
// the stored one when given). Returns the data types found, in order.
std::vector<int16_t> Load_Linked_Table_Names(Database& db, int32_t id, LinkState& link, const std::string& country,
                                             const std::string& workbook_name = "");
// Clears the sign flags, cuts the link tables back to one blank source
// column, then reads the sign flags and source entries of every item of the
// data types whose source record names a table.
void Load_Linked_Details(Database& db, int32_t id, LinkState& link, const std::string& country);

// Deletes the template's item rows and its row, in one transaction.
void Delete_Template_Details(Database& db, int32_t id);

}  // namespace qv

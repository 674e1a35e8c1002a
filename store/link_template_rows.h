#pragma once
// Link templates in the working database: the template row of
// LinkedTableName (the source, the conditions or the cell range), the
// LinkedData row of every linked item and the LinkedItem row of every source
// entry. A write rewrites a template in one transaction; names are matched
// within the country, without regard to case. Each call works on the
// session's connection to the working database.
//
// The password is never stored: PWD always holds "None".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link_state.h"
#include "store_session.h"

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

// A linked item of a template: its LinkedData row and the source entries of
// its LinkedItem rows, in order.
struct LinkedItemRow {
  int16_t DataType = 0;
  int16_t ItemNum = 0;
  std::string ItemName;
  std::string TableName;
  int16_t Signage = 0;
  std::vector<LinkEntry> Entries;
};

// The TemplateID of the template of that name in the country; 0 when none.
int32_t Get_Template_ID(StoreSession& session, const std::string& name, const std::string& country);
// The template names of the country in name order.
std::vector<std::string> Template_Names(StoreSession& session, const std::string& country);
// The stored path of a template, "" when there is none.
std::string Template_Path(StoreSession& session, const std::string& name, const std::string& country);
// Adds the row of a new template (name and country only) and returns its id.
int32_t Add_New_Template(StoreSession& session, const std::string& name, const std::string& country);
// The template row; nothing when the country has no template of that name.
std::optional<TemplateRow> Read_Template(StoreSession& session, const std::string& name, const std::string& country);

// Rewrites the template's source part (UID "None" when blank, PWD "None")
// and replaces its item rows with `items`, in one transaction. False
// (nothing written) when the template has no row; a database error rolls
// everything back and raises.
bool Write_Template(StoreSession& session, const std::string& name, const std::string& country,
                    const TemplateSource& source, const std::vector<LinkedItemRow>& items);

// The source table stored for a data type of the template; nothing when it
// has no item of that type.
std::optional<std::string> Linked_Table_Name(StoreSession& session, int32_t id, int16_t data_type);

// The item numbers and sign flags of the template's items of a data type
// and table, as stored.
struct LinkedItemSign {
  int16_t ItemNum = 0;
  int16_t Signage = 0;
};
std::vector<LinkedItemSign> Linked_Item_Signs(StoreSession& session, int32_t id, int16_t data_type,
                                              const std::string& table);

// The source entries of one item, in the order they were written.
std::vector<LinkEntry> Linked_Item_Entries(StoreSession& session, int32_t id, int16_t data_type, int16_t item);

// Deletes the template's item rows and its row, in one transaction.
void Delete_Template_Details(StoreSession& session, int32_t id);

}  // namespace qv

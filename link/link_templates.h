#pragma once
// Link templates between the wizard's links and the store's rows of them
// (link_template_rows.h): a save rewrites a template's rows from the links,
// a load puts its rows back into the links.

#include <cstdint>
#include <string>
#include <vector>

#include "link_state.h"
#include "link_template_rows.h"
#include "store_session.h"

namespace qv {

// Rewrites the template's source part and its item rows from the wizard's
// links, in one transaction: for data types 1 to 3 (and 4 for the US
// layout) whose source record names a table, every item with a source entry
// gets its LinkedData row (caption, table, sign flag) and one LinkedItem row
// per non-empty entry in order. UID "None" when blank, PWD "None". False
// (nothing written) when the template has no row; a database error rolls
// everything back and raises.
bool Save_Template(StoreSession& session, const std::string& name, const std::string& country,
                   const TemplateSource& source, const LinkState& link);

// The source table of each data type of the template into its source
// record (data type, table and, for a workbook, `workbook_name` in place of
// the stored one when given). Returns the data types found, in order.
std::vector<int16_t> Load_Linked_Table_Names(StoreSession& session, int32_t id, LinkState& link,
                                             const std::string& country, const std::string& workbook_name = "");
// Clears the sign flags, cuts the link tables back to one blank source
// column, then reads the sign flags and source entries of every item of the
// data types whose source record names a table.
void Load_Linked_Details(StoreSession& session, int32_t id, LinkState& link, const std::string& country);

}  // namespace qv

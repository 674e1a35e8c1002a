#pragma once
// The analyst's names kept per company or subsidiary in TabLabel, one row per
// set type: the US line names ("SAL", "COS", "VAR", "FIX"), the
// extraordinary-items name ("EXT") and the five group labels of the graphs
// ("GRP"). The loaders put them, and every caption built from them
// (line_labels.h, group_labels.h), into the engine's label lists; the writer
// stores the group labels.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app_state.h"

namespace qv {

class Database;

// Label1..Label<n> (n = defaults.size()) of the codes' TabLabel row of that
// type, read from the working database CurrDB; with no row, and for a field
// that holds no value, the default stays. A failure raises the database
// layer's error, its text naming the table.
std::vector<std::string> Read_Label_Set(const std::string& CurrDB, int32_t CCode, int32_t SCode,
                                        std::string_view type, std::vector<std::string> defaults);

// The loaders of the US line names. A company code of 0 or less puts the
// defaults in place without opening the database. Then each writes its fixed
// and derived captions:
// sales: names into StatPL_Labels 5-14 (no indent), 16 "*Total Sales",
//   Audit_Labels 1 "Statutory " + name 1, 8 "*VBA " + name 1, VBAPL_Labels
//   33-42 copies of 5-14. Defaults "Sale1".."Sale10".
// cost of sales: 19, 20, 21, 33 fixed; each name through Update_COS_Labels.
//   Defaults "Cost1".."Cost10".
// variable expenses: 41, 42, 43, 48, 50 fixed; Update_VarExp_Labels.
//   Defaults "Var.Expense1".."Var.Expense4".
// fixed expenses: 52, 53, 54, 59, 60, 62 fixed; Update_FixExp_Labels.
//   Defaults "Fix.Expense1".."Fix.Expense4".
void Load_SAL_Labels(AppState& state, int32_t CCode, int32_t SCode);
void Load_COS_Labels(AppState& state, int32_t CCode, int32_t SCode);
void Load_VAR_Labels(AppState& state, int32_t CCode, int32_t SCode);
void Load_FIX_Labels(AppState& state, int32_t CCode, int32_t SCode);

// The extraordinary-items name (always read from the database, whatever the
// code): Label1 of "EXT" or the default "Extraord.Items" (AUS) /
// "Extraord.Income" (US) into StatPL_Labels 68 / 186, then
// Update_ExtraordItems_Labels with it.
void Load_EXT_Labels(AppState& state, int32_t CCode, int32_t SCode);

// GRP_Labels 1-5 := Label1-Label5 of the codes' "GRP" row; the defaults
// "CVA", "SWC", "SVC", "SVA", "Ecn.V" with no row, for a field holding no
// value, and for a company code of 0 or less (without opening the
// database). A failure raises the database layer's error, its text naming
// the table.
void Load_GRP_Labels(AppState& state, int32_t CCode, int32_t SCode);

// Writes GRP_Labels 1-5 (each trimmed and cut to 15 characters) into the
// codes' "GRP" row on the store's open database (the graph data's save),
// adding the row when there
// is none. A failure leaves the row as it was and is reported as message
// code 51 (ErrorFlag set); it is not raised.
void Save_GRP_Labels(AppState& state, Database& db, int32_t CCode, int32_t SCode);

}  // namespace qv

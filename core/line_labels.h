#pragma once
// The analyst's names for P&L line items, kept per company or subsidiary in
// TabLabel (one row per set type), and every caption built from them.
//
// US layout: ten sales lines ("SAL", StatPL_Labels 5-14), ten cost-of-sales
// lines ("COS", 22-31), four variable ("VAR", 44-47) and four fixed expense
// lines ("FIX", 55-58). Both layouts: the extraordinary-items line ("EXT",
// 68 AUS, 186 US). The P&L store of the library writes these rows; the
// loaders here read them back.
//
// The update operations put a new name into every caption built from it:
// the P&L caption (cost, variable and fixed names with a two-blank indent),
// the value-based P&L caption (the bare name) and the trail captions. The
// loaders use them to build the derived captions, the rename dialog to apply
// a rename.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app_state.h"

namespace qv {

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

// Sales position 0-9: StatPL_Labels(position + 5) := "  " + name,
// VBAPL_Labels(position + 33) := name; position 0 also Audit_Labels 1
// "Statutory " + name and 8 "*VBA " + name.
void Update_Sales_Labels(AppState& state, std::string name, int16_t position);
// Cost position 10-19: StatPL_Labels(position + 12), VBAPL_Labels(position +
// 44); position 10 also Audit_Labels 11 and 23.
void Update_COS_Labels(AppState& state, std::string name, int16_t position);
// Variable position 20-23: StatPL_Labels(position + 24), VBAPL_Labels(position + 52).
void Update_VarExp_Labels(AppState& state, std::string name, int16_t position);
// Fixed position 24-27: StatPL_Labels(position + 31), VBAPL_Labels(position + 62).
void Update_FixExp_Labels(AppState& state, std::string name, int16_t position);
// A position outside its range raises 5 and changes nothing. The name is
// taken as a copy, so it may be one of the captions it replaces.

// Every caption built from the extraordinary-items name in the layout of
// CurrCountry; when the statutory P&L is the current screen (CurrScreenType
// 1), its buttons take "Net " + name.
void Update_ExtraordItems_Labels(AppState& state, std::string name);

}  // namespace qv

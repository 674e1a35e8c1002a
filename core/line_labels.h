#pragma once
// The analyst's names for P&L line items, kept per company or subsidiary in
// TabLabel (one row per set type), and every caption built from them.
//
// US layout: ten sales lines ("SAL", StatPL_Labels 5-14), ten cost-of-sales
// lines ("COS", 22-31), four variable ("VAR", 44-47) and four fixed expense
// lines ("FIX", 55-58). Both layouts: the extraordinary-items line ("EXT",
// 68 AUS, 186 US). The P&L store of the library writes these rows; the
// store's loaders (label_rows.h) read them back.
//
// The update operations put a new name into every caption built from it:
// the P&L caption (cost, variable and fixed names with a two-blank indent),
// the value-based P&L caption (the bare name) and the trail captions. The
// loaders use them to build the derived captions, the rename dialog to apply
// a rename.

#include <cstdint>
#include <string>

#include "app_state.h"

namespace qv {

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

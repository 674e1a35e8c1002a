#pragma once
// Default line labels of the US P&L (sales, cost of sales, variable and fixed
// expenses) for the layout reset.
//
// These write the default labels that every company starts with. Loading a
// stored company's own labels (company code 1 or more) needs the label
// table of the working database, which these do not read yet: they raise the
// not-built error (445) for such a code and write nothing.

#include <cstdint>

#include "app_state.h"

namespace qv {

// "Sale1".."Sale10" into StatPL_Labels 5-14, "*Total Sales" into 16,
// "Statutory " and "*VBA " + item 5 into Audit_Labels 1 and 8, and items 5-14
// into VBAPL_Labels 33-42.
void Load_SAL_Labels(AppState& state, int32_t company_code, int32_t sub_code);
// "Cost1".."Cost10" into StatPL_Labels 22-31 and the fixed captions of 19, 20, 21, 33.
void Load_COS_Labels(AppState& state, int32_t company_code, int32_t sub_code);
// "Var.Expense1".."4" into 44-47 and the fixed captions of 41, 42, 43, 48, 50.
void Load_VAR_Labels(AppState& state, int32_t company_code, int32_t sub_code);
// "Fix.Expense1".."4" into 55-58 and the fixed captions of 52, 53, 54, 59, 60, 62.
void Load_FIX_Labels(AppState& state, int32_t company_code, int32_t sub_code);

}  // namespace qv

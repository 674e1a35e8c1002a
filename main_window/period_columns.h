#pragma once
// Resetting the period columns after the last period of the open company,
// so that a period added later starts clean, and keeping the saved valuation
// dates on periods that still exist once the last period is gone.

#include <cstdint>

#include "app_state.h"
#include "statement_writes.h"

namespace qv {

// Clear_StatPL_Arr: columns f to 44 of the P&L: heading 0, months 0 (12 in
// column 1), every figure row 0 except the layout's caption and separator
// rows; in the Australian layout rows 79 and 92 of each column after the
// first take row 92 of the column before. The cost-reconciliation records of
// those periods 0, 0, 0 and the tax rate on interest (WACC_Arr
// wacc::TaxIntDebt) 36. The P&L and the records are those the
// document lent the command.
void Clear_StatPL_Arr(AppState& state, const StatementWrites& tables, int16_t f);

// Clear_Cap_Arr: the capitalisation rows of columns f to 44 (rows 1, 2 and 4
// of each block at 1, 8 and 15) and the per-period fields of the three
// capitalised-expense records; the asset records stay as they are.
void Clear_Cap_Arr(AppState& state, int16_t f);

// Clear_Data_Arrays: the two above, then the balance sheet, the retained
// income carried into column f, the additional adjustments and the cost of
// capital reset from column f to 44, and the cost of capital's tax row
// (wacc::TaxIntDebt) of f := 36. f must be 2 or
// more (the retained income comes from column f - 1).
void Clear_Data_Arrays(AppState& state, const StatementWrites& tables, int16_t f);

// After the last period was removed (NumYrs already lowered): the
// valuation steps run again, following the company's new shape (its range
// by the periods' places, valuation_shape.h).
void Adjust_Valuation_Dates_After_Delete(AppState& state);

}  // namespace qv

#pragma once
// Adjustment-trail steps that both layouts run every period or from period 2:
// the provision for depreciation, the value-based cost of goods sold, the
// transfer-pricing corrections of the balance sheet and the additional
// fixed-expense adjustments. Each writes its rows of AuditArr column p (a
// value whose switch is off is written as 0); the rows depend on the layout
// (Australian for "AUS", US for any other code, letter case ignored).
//
// A statement cell that is not a number raises 13 and a sum beyond 32 bits
// raises 6, before any row of the step is written.

#include <cstdint>

#include "app_state.h"

namespace qv {

// The provision for depreciation of period p (AUS rows 198-208, US 527-537):
// the statutory provision, the depreciation the trail adds back, the balance
// (written back with ProvDep) and the running asset differences, which it
// brings up to period p (AccumCF_Calc 21-25). Returns the value-based and
// the statutory provision.
void Calc_VBA_Dep_Provision(AppState& state, int32_t& value_based, int32_t& statutory, int16_t p);

// The value-based cost of goods sold of period p, 2 or more (AUS rows 24-36,
// US 11-28): the capitalised items and assets allocated to cost of sales,
// the change of the LIFO reserve, the depreciation written back and (US) the
// fall of the provision for returns.
void Calc_VBA_COGS_Adjustments(AppState& state, int16_t p);

// Transfer pricing against bank overdraft, other debtors (AUS only) and
// other creditors of period p (AUS rows 359-375, US 552-559).
void Calc_Transfer_Pricing_BS(AppState& state, int16_t p);

// The additional fixed-expense adjustments of period p, 2 or more (AUS rows
// 51-65, US 61-81); returns the sum of the rows that enter the value-based
// fixed expenses (the US depreciation rows 79-81 stay out).
int32_t Calc_AT_FixExp_Other(AppState& state, int16_t p);

}  // namespace qv

#pragma once
// Completion of the linked statements after a retrieval run: every
// subtotal, total and derived row of the linked P&L, changes in equity,
// balance sheet and operating leases for linked periods 1..NumLinkedPeriods,
// and the cost-reconciliation record of each linked period.
//
// The section steps read cells as 32-bit whole numbers: an empty cell reads
// 0, text that is no number raises 13 and a value or sum beyond 32 bits
// raises 6 (the caller reports it and the run counts as failed).

#include "link_state.h"

namespace qv {

// The P&L: the section steps of every period, then the operating-profit
// decision (which may ask the analyst) and the retained income, which also
// writes the retained profit (AUS) into the linked balance sheet or the net
// income (US) into the linked changes in equity, and the cost records.
void Calc_StatPL_Details(LinkState& link, const LinkSettings& settings);

// The retained-income steps alone, with the operating profit decided: when
// calculate is true every period's operating profit becomes income base less
// total expenses; otherwise a zero operating profit with a non-zero base and
// zero expenses becomes the base.
void Calc_StatPL_RetInc_Aus(LinkState& link, const LinkSettings& settings, bool calculate);
void Calc_StatPL_RetInc_US(LinkState& link, const LinkSettings& settings, bool calculate);

// The US changes in equity (only for exactly "US"): end balances and retained
// earnings period by period; the linked balance sheet takes the retained
// earnings after adjustments (row 156), the net investment gain (157) and the
// paid-in capital at the end of the year (153).
void Calc_ChangeSHEqty_Details(LinkState& link, const LinkSettings& settings);

// The balance sheet of every linked period, with the US post-retirement block.
void Calc_StatBS_Details(LinkState& link, const LinkSettings& settings);

// The operating leases of every linked period: discount factors, present
// values, their total, the rate text, the lease outstanding and the
// full-year interest charge. A rate of -100 or below writes factors, present
// values, total and charge 0.
void Calc_OpLease_Details(LinkState& link, const LinkSettings& settings);

// Rows 1 and 2 of linked periods 1..L: the years Y - (L - j) and the months
// 12, the last period M, as 16-bit integers; when L + 1 < NumCol, the
// columns L + 1..NumCol get " " in both rows.
void Set_Linked_Year_Rows(Table& linked_pl, int16_t Y, int16_t L, int16_t M, int16_t NumCol);

// The whole completion in its order, the progress advancing by 5 per step.
void Complete_Linked_Statements(LinkState& link, const LinkSettings& settings);

}  // namespace qv

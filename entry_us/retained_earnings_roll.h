#pragma once
// Retained earnings of the US layout kept in step with the P&L: the
// statement of changes in shareholders' equity (ChangeEqtyArr
// us::ce::RetEarnBegYr to RetEarnEYrAfterAdj) and the equity rows of the
// balance sheet (BSArr us::bs::RetEarnEYrAfterAdj to Diff).
//
// Rows of ChangeEqtyArr (us::ce::): RetEarnBegYr retained earnings at the
// beginning of the year, NetIncome net income (to common shareholders),
// DivDeclared dividends declared, OthCharges other changes, RetEarnEYrBefAdj
// retained earnings at the end of the year before adjustments, PoolIntAdj
// pooling of interest adjustment, ReOrgAdj_RE adjustment for
// re-organisation, RetEarnEYrAfterAdj retained earnings at the end of the
// year after adjustments. BSArr (us::bs::): TA total assets, TL total
// liabilities, RetEarnEYrAfterAdj retained earnings, Total_SE equity before
// deductions, TSE total shareholders' equity, TLSE total liabilities and
// equity, Diff difference (TA - TLSE).
//
// The roll works every figure out before it writes any: a table cell that is
// not a number (error 13) or a sum beyond 32 bits (error 6) leaves the
// tables as they were and reaches the caller. The rules are the document's
// (changes_in_equity_rules.h), which writes what they work out; one period's
// retained earnings follow its P&L column through it.

#include <cstdint>
#include <optional>

#include "app_state.h"
#include "changes_in_equity_rules.h"
#include "retained_profits.h"

namespace qv {

// One period's retained earnings moved with its net income to common
// shareholders (Retained_Earnings_Moved), written through the company's
// document.
void Move_Retained_Earnings(AppState& state, int16_t p, bool keeps_opening, int32_t net_income);

// Rolls retained earnings forward over periods 1 to NumYrs
// (Retained_Earnings_Rolled: period 1 opening with `first_opening`, else its
// stored RetEarnBegYr), the balance sheet's retained earnings and equity
// totals following, written through the company's document.
void Roll_Retained_Earnings_Forward(AppState& state, std::optional<int32_t> first_opening = std::nullopt);

// The roll of the retained-earnings screen (frmRetEarn_US), callable with no
// screen open: Roll_Retained_Earnings_Forward when the open screen holds
// edits (DataChanged 1) or the periods were just rolled over (RolledOver);
// otherwise nothing. `first_opening` is the opening balance typed on a page
// from period 1; without it period 1 keeps its stored RetEarnBegYr. Flags are
// left as they are and nothing is shown.
void CalcOffScreenRetEarn(AppState& state, std::optional<int32_t> first_opening = std::nullopt);

}  // namespace qv

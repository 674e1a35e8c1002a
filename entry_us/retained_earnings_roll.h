#pragma once
// Retained earnings of the US layout kept in step with the P&L: the
// statement of changes in shareholders' equity (ChangeEqtyArr rows 14-24)
// and the equity rows of the balance sheet (BSArr 156-169).
//
// Rows of ChangeEqtyArr: 14 retained earnings at the beginning of the year,
// 15 net income (to common shareholders), 16 dividends declared, 17 other
// changes, 19 retained earnings at the end of the year before adjustments,
// 21 pooling of interest adjustment, 22 adjustment for re-organisation, 24
// retained earnings at the end of the year after adjustments. BSArr: 79
// total assets, 147 total liabilities, 156 retained earnings, 159 equity
// before deductions, 165 total shareholders' equity, 167 total liabilities
// and equity, 169 difference (79 - 167).
//
// Both procedures work every figure out before they write any: a table cell
// that is not a number (error 13) or a sum beyond 32 bits (error 6) leaves
// the tables as they were and reaches the caller.

#include <cstdint>
#include <optional>

#include "app_state.h"
#include "retained_profits.h"

namespace qv {

// The balance after adjustments: pooling of interest + the balance before
// them - the adjustment for re-organisation (32-bit). The balance before
// adjustments is the retained-profit roll of retained_profits.h (net income
// added, dividends and other changes taken off).
int32_t Retained_Earnings_After_Adjustments(int32_t before, int32_t pooling, int32_t reorganisation);

// One period's retained earnings after its net income to common shareholders
// became `net_income`: the opening balance is the stored row 14 when
// `keeps_opening` (the first shown column), else the closing balance before
// adjustments (row 19) of period p - 1. The change of opening and net income
// moves rows 19 and 24 and BSArr 159, 165 and 167 by the same amount; row 14
// := the opening, 15 := net_income, BSArr 156 := the new row 24 and 169 :=
// 79 - the new 167. Dividends, other changes and the adjustments keep their
// effect through the balances moved. Whole 32-bit amounts throughout.
void Move_Retained_Earnings(AppState& state, int16_t p, bool keeps_opening, int32_t net_income);

// Rolls retained earnings forward over periods 1 to NumYrs: each period
// opens with the closing balance before adjustments (row 19) of the one
// before it (period 1 with `first_opening`, else its stored row 14); closing
// before adjustments := opening + 15 - (16 + 17); after adjustments := 21 +
// that - 22; rows 14-24 written as whole numbers, BSArr 156 := row 24. The
// balance sheet's equity follows: 159 := rows 1 + 2 + 3 + 8 + 10 + 11 + 24 +
// 35, 165 := 159 - 37 - 38 - 39, 167 := 165 + BSArr 147, 169 := BSArr 79 -
// 167 (the leading number of each cell, in double precision).
void Roll_Retained_Earnings_Forward(AppState& state, std::optional<int32_t> first_opening = std::nullopt);

// The roll of the retained-earnings screen (frmRetEarn_US), callable with no
// screen open: Roll_Retained_Earnings_Forward when the open screen holds
// edits (DataChanged 1) or the periods were just rolled over (RolledOver);
// otherwise nothing. `first_opening` is the opening balance typed on a page
// from period 1; without it period 1 keeps its stored row 14. Flags are left
// as they are and nothing is shown.
void CalcOffScreenRetEarn(AppState& state, std::optional<int32_t> first_opening = std::nullopt);

}  // namespace qv

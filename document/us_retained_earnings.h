#pragma once
// The US retained earnings kept in step with the P&L's net income to common
// shareholders, one period at a time, no Qt: the statement of changes in
// shareholders' equity (ChangeEqtyArr us::ce::RetEarnBegYr to
// RetEarnEYrAfterAdj) and the equity rows of the balance sheet (BSArr
// us::bs::RetEarnEYrAfterAdj to Diff). The roll over every period is
// retained_earnings_roll.h's.
//
// Every figure is worked out before any is written: a table cell that is not
// a number (error 13) or a sum beyond 32 bits (error 6) leaves the tables as
// they were and reaches the caller.

#include <cstdint>
#include <vector>

#include "app_state.h"

namespace qv {

// One period's retained earnings after its net income to common shareholders
// became `net_income`: the opening balance is the stored RetEarnBegYr when
// `keeps_opening`, else the closing balance before adjustments
// (RetEarnEYrBefAdj) of period p - 1. The change of opening and net income
// moves RetEarnEYrBefAdj and RetEarnEYrAfterAdj and BSArr Total_SE, TSE and
// TLSE by the same amount; RetEarnBegYr := the opening, NetIncome :=
// net_income, BSArr RetEarnEYrAfterAdj := the new RetEarnEYrAfterAdj and
// Diff := TA - the new TLSE. Dividends, other changes and the adjustments
// keep their effect through the balances moved. Whole 32-bit amounts
// throughout.
void Move_Retained_Earnings(AppState& state, int16_t p, bool keeps_opening, int32_t net_income);

// What follows a US P&L column worked out with `net_income` to common
// shareholders: when the period's retained earnings hold another net income
// (ChangeEqtyArr NetIncome), they move with it, period 1 keeping its stored
// opening and a later period opening with the closing balance of the one
// before. Returns the balance-sheet lines written (none when they agreed).
std::vector<int16_t> Follow_US_Net_Income(AppState& state, int16_t p, int32_t net_income);

}  // namespace qv

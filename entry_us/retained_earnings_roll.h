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
// tables as they were and reaches the caller. One period's retained earnings
// follow its P&L column through the company's document
// (us_retained_earnings.h).

#include <cstdint>
#include <optional>

#include "app_state.h"
#include "retained_profits.h"
#include "us_retained_earnings.h"

namespace qv {

// The balance after adjustments: pooling of interest + the balance before
// them - the adjustment for re-organisation (32-bit). The balance before
// adjustments is the retained-profit roll of retained_profits.h (net income
// added, dividends and other changes taken off).
int32_t Retained_Earnings_After_Adjustments(int32_t before, int32_t pooling, int32_t reorganisation);

// Rolls retained earnings forward over periods 1 to NumYrs: each period
// opens with the closing balance before adjustments (RetEarnEYrBefAdj) of
// the one before it (period 1 with `first_opening`, else its stored
// RetEarnBegYr); closing before adjustments := opening + NetIncome -
// (DivDeclared + OthCharges); after adjustments := PoolIntAdj + that -
// ReOrgAdj_RE; RetEarnBegYr to RetEarnEYrAfterAdj written as whole numbers,
// BSArr RetEarnEYrAfterAdj := the ChangeEqtyArr one. The balance sheet's
// equity follows: Total_SE := the ChangeEqtyArr CommonShares + PrefStock +
// ConvSec + AddPaidInCap + Oth_Res + For_Cur + RetEarnEYrAfterAdj +
// TotNetInvestGain, TSE := Total_SE - ESOPOblig - TreasuryShares -
// MinPensionLiab, TLSE := TSE + BSArr TL, Diff := BSArr TA - TLSE (the
// leading number of each cell, in double precision).
void Roll_Retained_Earnings_Forward(AppState& state, std::optional<int32_t> first_opening = std::nullopt);

// The roll of the retained-earnings screen (frmRetEarn_US), callable with no
// screen open: Roll_Retained_Earnings_Forward when the open screen holds
// edits (DataChanged 1) or the periods were just rolled over (RolledOver);
// otherwise nothing. `first_opening` is the opening balance typed on a page
// from period 1; without it period 1 keeps its stored RetEarnBegYr. Flags are
// left as they are and nothing is shown.
void CalcOffScreenRetEarn(AppState& state, std::optional<int32_t> first_opening = std::nullopt);

}  // namespace qv

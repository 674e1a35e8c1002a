#pragma once
// The sections of the US statement of changes in shareholders' equity
// (ChangeEqtyArr) as data, in the order their screens show them. The
// balance sheet's equity rows mirror some of their lines
// (us::ce::kBalanceSheetMirror); the equity section of the balance sheet is
// us::bs::kEquity (us_balance_sections.h).

#include "section_lines.h"
#include "us_rows.h"

namespace qv::us::ce {

// clang-format off
// The statement's own screen: the capital lines, the additional paid-in
// capital (the balance at the end of the year worked out from the beginning
// less the adjustment for re-organisation), the retained earnings and the
// net investment gains (kept by their schedules) and the three deductions.
inline constexpr SectionLine kEquityStatement[] = {
    {CommonShares, LineKind::Typed, "ComShares", "Common Shares"},
    {PrefStock, LineKind::Typed, "PrefStock", "Preferred Stock"},
    {ConvSec, LineKind::Typed, "ConvSec", "Converible Securities"},
    {BalBegYr, LineKind::Typed, "BalBegOfYr", "Balance at Beginning of Year"},
    {ReOrgAdj, LineKind::Typed, "AdjReOrg", "Less Adjustment for Re-Organiz."},
    {AddPaidInCap, LineKind::WorkedOut, "BalEndOfYr", "Balance at End of Year"},
    {Oth_Res, LineKind::Typed, "Other", "Other"},
    {For_Cur, LineKind::Typed, "ForCurTrans", "Foreign  Currency Translation"},
    {RetEarnEYrAfterAdj, LineKind::Kept, "RetEarn", "&Retained Earnings"},
    {TotNetInvestGain, LineKind::Kept, "NetInvestGain", "Net &Investment Gains(Loss)"},
    {ESOPOblig, LineKind::Typed, "ESOPOblig", "Less ESOP Oblig.&&Def'd Charges"},
    {TreasuryShares, LineKind::Typed, "TreasuryShare", "Less Treasury Shares "},
    {MinPensionLiab, LineKind::Typed, "MinPenLiab", "Less Minimum Pension Liab.Adj."},
};

// The retained earnings: the opening balance (typed for the first period,
// else the closing balance before adjustments of the period before), the
// net income to common shareholders (the P&L's), the dividends and other
// changes, the closing balance before adjustments, the two adjustments and
// the closing balance after them.
inline constexpr SectionLine kRetainedEarnings[] = {
    {RetEarnBegYr, LineKind::Typed, "BalBegYr", "Balance at Beginning of Year"},
    {NetIncome, LineKind::Kept, "NetInc", "Net Income"},
    {DivDeclared, LineKind::Typed, "DivDeclared", "Less : Dividends Declared"},
    {OthCharges, LineKind::Typed, "OthChanges", "Other Changes"},
    {RetEarnEYrBefAdj, LineKind::WorkedOut, "RetEarnEYrBefAdj", "Ret.Earnings End Yr Bef' Adjust's"},
    {PoolIntAdj, LineKind::Typed, "PoolIntAdj", "Add Pooling of Interest Adjust."},
    {ReOrgAdj_RE, LineKind::Typed, "AdjReOrg", "Less Adjust. for Re-Organiz."},
    {RetEarnEYrAfterAdj, LineKind::WorkedOut, "RetEarnEYrAfterAdj", "Ret.Earnings End-of-Yr After Adjustments"},
};

// The net investment gains: each gain less its tax, and their total.
inline constexpr SectionLine kNetInvestment[] = {
    {InvestGain, LineKind::Typed, "InvGain", "Gain on Investment"},
    {TaxInvestGain, LineKind::Typed, "TaxInvGain", "Tax on Investment Gain"},
    {NetInvestGain, LineKind::WorkedOut, "NetInvGain", "Net Investment Gain"},
    {UnrealInvestGain, LineKind::Typed, "UnrealInvGain", "Unrealized Gain on Investment"},
    {TaxUnrealInvestGain, LineKind::Typed, "TaxUnrealInvGain", "Tax on Unrealized Invest. Gain"},
    {NetUnrealInvestGain, LineKind::WorkedOut, "NetUnrealInvGain", "Net Unrealiz. Gain on Invest."},
    {TotNetInvestGain, LineKind::WorkedOut, "TotNetInvGain", "Tot.Net Invest. Gains(Losses)"},
};
// clang-format on

}  // namespace qv::us::ce

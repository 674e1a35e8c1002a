#pragma once
// The US statement of changes in shareholders' equity over the tables, no
// widgets: the equity lines of a period (ChangeEqtyArr), their copies in the
// balance sheet (BSArr) and the equity totals derived from them.
//
// ChangeEqtyArr rows (us::ce::): CommonShares, PrefStock preferred stock,
// ConvSec convertible securities, BalBegYr additional paid-in capital at the
// beginning of the year, ReOrgAdj less the adjustment for re-organisation,
// AddPaidInCap its balance at the end of the year, Oth_Res other, For_Cur
// foreign currency translation, RetEarnEYrAfterAdj retained earnings at the
// end of the year after adjustments, TotNetInvestGain total net investment
// gain, and three deductions: ESOPOblig ESOP obligations and deferred
// charges, TreasuryShares treasury shares, MinPensionLiab minimum pension
// liability adjustment.
//
// BSArr rows (us::bs::): TA total assets and TL total liabilities (read);
// the copies CommonShares to Oth_Res (of the lines CommonShares, PrefStock,
// ConvSec, AddPaidInCap, For_Cur and Oth_Res) and ESOPOblig to
// MinPensionLiab (of the three deductions); the totals Total_SE equity
// before the deductions, TSE total shareholders' equity, TLSE total
// liabilities and shareholders' equity, Diff the difference TA - TLSE.
//
// Amounts are whole currency units in signed 32 bits. Every function works
// its figures out before it writes any: a table cell that is not a number
// (error 13) or a sum beyond 32 bits (error 6) leaves the tables as they
// were and reaches the caller.

#include <cstdint>

#include "app_state.h"
#include "us_rows.h"

namespace qv {

// One period's lines as the screen shows them.
struct EquityLines {
  int32_t ComShares = 0, PrefStock = 0, ConvSec = 0;
  int32_t BalBegOfYr = 0, AdjReOrg = 0, BalEndOfYr = 0;
  int32_t Other = 0, ForCurTrans = 0;
  // us::ce::RetEarnEYrAfterAdj and TotNetInvestGain: shown, written by their schedules
  int32_t RetEarn = 0, NetInvestGain = 0;
  int32_t ESOPOblig = 0, TreasuryShare = 0, MinPenLiab = 0;
};

// Each line and its ChangeEqtyArr row, in the order of the screen.
struct EquityLineRow {
  int32_t EquityLines::*line;
  int row;
};
inline constexpr EquityLineRow kEquityLineRows[] = {{&EquityLines::ComShares, us::ce::CommonShares},
                                                    {&EquityLines::PrefStock, us::ce::PrefStock},
                                                    {&EquityLines::ConvSec, us::ce::ConvSec},
                                                    {&EquityLines::BalBegOfYr, us::ce::BalBegYr},
                                                    {&EquityLines::AdjReOrg, us::ce::ReOrgAdj},
                                                    {&EquityLines::BalEndOfYr, us::ce::AddPaidInCap},
                                                    {&EquityLines::Other, us::ce::Oth_Res},
                                                    {&EquityLines::ForCurTrans, us::ce::For_Cur},
                                                    {&EquityLines::RetEarn, us::ce::RetEarnEYrAfterAdj},
                                                    {&EquityLines::NetInvestGain, us::ce::TotNetInvestGain},
                                                    {&EquityLines::ESOPOblig, us::ce::ESOPOblig},
                                                    {&EquityLines::TreasuryShare, us::ce::TreasuryShares},
                                                    {&EquityLines::MinPenLiab, us::ce::MinPensionLiab}};

struct EquityTotals {
  int32_t Total = 0;  // 159: the lines before the deductions
  int32_t TSE = 0;    // 165: Total less the three deductions
  int32_t TLSE = 0;   // 167: TSE + total liabilities
  int32_t Diff = 0;   // 169: total assets - TLSE
};

// The additional paid-in capital at the end of the year: beginning less the
// adjustment for re-organisation.
int32_t Balance_At_End_Of_Year(int32_t BalBegOfYr, int32_t AdjReOrg);

// The totals of one period's lines against its total liabilities and assets.
EquityTotals Equity_Totals(const EquityLines& lines, int32_t liabilities, int32_t assets);

// The equity totals of period n from the given lines and BSArr us::bs::TA
// and us::bs::TL of n, written into BSArr us::bs::Total_SE, TSE, TLSE and
// Diff of n.
void Calc_TLSE_Details(AppState& state, int16_t n, const EquityLines& lines);

// Stores the typed lines and the balance at the end of the year of period p
// (the ChangeEqtyArr rows above but the two below), their copies in BSArr
// and the totals (us::bs::Total_SE to Diff), all as whole numbers.
// us::ce::RetEarnEYrAfterAdj and TotNetInvestGain are not written: their
// schedules keep them.
void Save_Equity_Lines(AppState& state, int16_t p, const EquityLines& lines);

}  // namespace qv

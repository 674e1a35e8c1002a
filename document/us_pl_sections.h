#pragma once
// The sections of the US profit and loss (StatPLArr) as data, in the order
// their screens show them.

#include "section_lines.h"
#include "us_rows.h"

namespace qv::us::pl {

// Other income from continuing operations: nine lines, every one counted
// whatever its switch, and their total.
// clang-format off
inline constexpr SectionLine kOtherIncome[] = {
    {OthInc, LineKind::Typed, "OthInc", "Other Income "},
    {CapInc, LineKind::Typed, "CapInc", "Capital Income "},
    {FEGains, LineKind::Typed, "FEGains", "Foreign Exchange Gains"},
    {OthIncAdj, LineKind::Typed, "OthIncAdj", "Other Income Adjustment"},
    {RealGain_PPE, LineKind::Typed, "RealGain_PPE", "Realised gains-to PPE (O.A)"},
    {UnrealGain_SecTrad, LineKind::Typed, "UnrealGain_SecTrad", "Unreal'd gains-Sec's for Trad."},
    {RealGain_SecTrad, LineKind::Typed, "RealGain_SecTrad", "Realised gains-Sec's for Trad."},
    {RealGain_OthCA, LineKind::Typed, "RealGain_OthCA", "Realised gains-to Other CA"},
    {RealGain_Inv, LineKind::Typed, "RealGain_Inv", "Realised gains-to Invest. (OA)"},
    {Tot_OthInc, LineKind::WorkedOut, "TOInc", "Total Other Income"},
};
// clang-format on

// The statutory P&L from the sales down to the net income to common
// shareholders: the operating income, income tax, preferred stock dividends
// and minority interest typed; the sales, other income, net interest,
// discontinued operations, extraordinary income and cumulative effect kept
// by their schedules; the rest worked out with the column
// (pl_column_rules.h). The expenses shown under the sales are the period's
// automatic expenses, no line of the table.
// clang-format off
inline constexpr SectionLine kStatement[] = {
    {Tot_Sales, LineKind::Kept, "Sale", "&Sales"},
    {OperIncome, LineKind::Typed, "OpInc", "Operating Income"},
    {Tot_OthInc, LineKind::Kept, "OthInc", "Other &Income"},
    {NetIntPaid, LineKind::Kept, "NetInt", "Net Interest Exp."},
    {IncContOperBT, LineKind::WorkedOut, "IncContBT", "Income Continuing Oper's BTax"},
    {Tax, LineKind::Typed, "IncTax", "Income Tax"},
    {IncContOperAT, LineKind::WorkedOut, "IncContAT", "Income Continuing Oper's"},
    {NetOthIncDiscOper, LineKind::Kept, "DiscontOpInc", "Discont.Oper's Inc."},
    {IncBefExtrItem, LineKind::WorkedOut, "IncBefExtItem", "Inc.bef' Extr.Items&&Cum.Ch.Pol."},
    {TotNetOthExtInc, LineKind::Kept, "NetExtInc", "Net Extraord. Income"},
    {Net_CumEffect, LineKind::Kept, "NetCumEff", "NetCumEffPriorYrsAccCh."},
    {NetIncome, LineKind::WorkedOut, "NetInc", "Net Income"},
    {PrefStockDiv, LineKind::Typed, "PrefStockDiv", "Less Pref'd Stock Dividends"},
    {MinorityInt_PL, LineKind::Typed, "MinInt", "Minority Interest"},
    {NetIncCommonSH, LineKind::WorkedOut, "NetIncComSh", "Net Inc.(loss) to Common S/H's"},
};
// clang-format on

// Net interest: the three interest lines and their total paid, less the
// capitalised interest (net paid), less the interest received (net paid or
// received, the line the statement keeps).
// clang-format off
inline constexpr SectionLine kNetInterest[] = {
    {ODInt, LineKind::Typed, "ODInt", "OverDraft Interest"},
    {STInt, LineKind::Typed, "STInt", "Short Term Interest"},
    {LTInt, LineKind::Typed, "LTInt", "Long Term Interest"},
    {Tot_Int, LineKind::WorkedOut, "TotInt", "Total Interest Paid"},
    {CapInt, LineKind::Typed, "CapInt", "Less Capitalised Interest"},
    {Net_Int, LineKind::WorkedOut, "NetInt", "Net Interest Paid"},
    {IntRecv, LineKind::Typed, "IntRecv", "Less Interest Received"},
    {NetIntPaid, LineKind::WorkedOut, "NetIntRecv", "Net Interest Paid (Recvd)"},
};
// clang-format on

// Discontinued operations: the income side (gross income and the gain on
// sale, each less its tax) and the expense side (the loss and the loss on
// sale, each less its tax benefit, and the termination benefits), their
// totals and the net other income (loss), the line the statement keeps.
// clang-format off
inline constexpr SectionLine kDiscontinuedOperations[] = {
    {GrossIncome, LineKind::Typed, "GrossInc", "Gross Income"},
    {TaxGrossInc, LineKind::Typed, "IncTax", "Less Tax"},
    {NetGrossIncome, LineKind::WorkedOut, "NetInc", "Net Income"},
    {GrossGainSaleDiscOper, LineKind::Typed, "GrossGain", "Gross gain sale discont.oper's."},
    {TaxGrossGainSaleDiscOper, LineKind::Typed, "GainTax", "Less Tax "},
    {NetGainSaleDiscOper, LineKind::WorkedOut, "NetGain", "Net gain sale of discont. oper's."},
    {TotOthIncDiscontOper, LineKind::WorkedOut, "TotOthIncDiscontOp", "Tot.Oth.Inc. Discont.Oper's."},
    {GrossLoss, LineKind::Typed, "GrossLoss", "Gross Loss"},
    {TaxBen, LineKind::Typed, "LossTax", "Less Tax benefit"},
    {NetLoss, LineKind::WorkedOut, "NetLoss", "Net Loss"},
    {GrossLossSaleDiscOper, LineKind::Typed, "LossSale", "Gross loss sale discont.oper's."},
    {TaxBenLossSaleDiscOper, LineKind::Typed, "SaleTax", "Less Tax benefit"},
    {NetLossSaleDiscOper, LineKind::WorkedOut, "NetSaleLoss", "Net Loss sale discont. oper's."},
    {TerminBenefit, LineKind::Typed, "TermBen", "Termination Benefits"},
    {TotOthExpDiscOper, LineKind::WorkedOut, "TotOthExpDiscontOp", "Tot.Oth.Loss Discont.Oper's."},
    {NetOthIncDiscOper, LineKind::WorkedOut, "NetOthIncDiscontOp", "Net Oth.Inc.(Loss)Disc.Oper"},
};
// clang-format on

// The net non-operating expenses behind the expenses screen's button: the
// other losses less the other gains and the non-operating income (loss),
// which the expenses count.
// clang-format off
inline constexpr SectionLine kNonOperatingExpenses[] = {
    {OthLoss, LineKind::Typed, "VCOS", "Other Losses"},
    {OthGains, LineKind::Typed, "FCOS", "Less   Other Gains"},
    {NonOpInc, LineKind::Typed, "DepAmort", "       Non Oper. Income(Loss)"},
    {NonOpCost, LineKind::WorkedOut, "TotCOGS", "Net Tot.Non Oper.Expense"},
};
// clang-format on

}  // namespace qv::us::pl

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
// (profit_loss_rules.h). The expenses shown under the sales are the period's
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

// Extraordinary income: an income and an other income, each less its tax,
// their nets and the total net, the line the statement keeps. The screen
// builds its captions from the company's own label of the first line; these
// are the captions under the label as shipped.
// clang-format off
inline constexpr SectionLine kExtraordinaryItems[] = {
    {Ext_Income, LineKind::Typed, "ExtInc", "Ext.Inc.(Loss)"},
    {Ext_IncTax, LineKind::Typed, "ExtIncTax", "Tax on Ext.Inc.(Loss)"},
    {NetExtItems_B, LineKind::WorkedOut, "NetExtInc", "Net Ext.Inc.(Loss)"},
    {OthExtInc, LineKind::Typed, "OthExtInc", "Other Ext.Inc.(Loss)"},
    {TaxOthExtInc, LineKind::Typed, "OthExtIncTax", "Tax on Oth. Ext.Inc.(Loss)"},
    {NetOthExtInc, LineKind::WorkedOut, "NetOthExtInc", "Net Other Ext.Inc.(Loss)"},
    {TotNetOthExtInc, LineKind::WorkedOut, "TotNetExtInc", "Total Net Ext.Inc.(Loss)"},
};
// clang-format on

// Sales: the ten sales lines, which the screen captions with the company's
// own names, and their total, the line the statement keeps.
// clang-format off
inline constexpr SectionLine kSales[] = {
    {Sales1, LineKind::Typed, "Sale1", "Sales1"},
    {Sales2, LineKind::Typed, "Sale2", "Sales2"},
    {Sales3, LineKind::Typed, "Sale3", "Sales3"},
    {Sales4, LineKind::Typed, "Sale4", "Sales4"},
    {Sales5, LineKind::Typed, "Sale5", "Sales5"},
    {Sales6, LineKind::Typed, "Sale6", "Sales6"},
    {Sales7, LineKind::Typed, "Sale7", "Sales7"},
    {Sales8, LineKind::Typed, "Sale8", "Sales8"},
    {Sales9, LineKind::Typed, "Sale9", "Sales9"},
    {Sales10, LineKind::Typed, "Sale10", "Sales10"},
    {Tot_Sales, LineKind::WorkedOut, "TotSale", "Total Sales"},
};
// clang-format on

// The net cumulative effect of accounting changes on prior years: the
// income less the variable and the fixed expense, the line the statement
// keeps. Shown by the three-line schedule, whose cells bear its names.
// clang-format off
inline constexpr SectionLine kCumulativeEffect[] = {
    {Income_CumEffect, LineKind::Typed, "VCOS", "Income"},
    {VarExp_CumEffect, LineKind::Typed, "FCOS", "Expense - Variable"},
    {FixExp_CumEffect, LineKind::Typed, "DepAmort", "Expense - Fixed"},
    {Net_CumEffect, LineKind::WorkedOut, "TotCOGS", "Net Accum.Effect on Prior Years Of Acc. Change"},
};
// clang-format on

// The expense schedules behind the US expenses summary: each a list of lines
// and its total (the line the summary counts as its group).
// clang-format off
inline constexpr SectionLine kCostOfSales[] = {
    {FCS, LineKind::Typed, "FCOS", "Fixed Cost of Sales"},
    {DepCOS, LineKind::Typed, "DepExp", "Depreciation && Amort.Exp."},
    {Costs1, LineKind::Typed, "Cost1", "Costs1"},
    {Costs2, LineKind::Typed, "Cost2", "Costs2"},
    {Costs3, LineKind::Typed, "Cost3", "Costs3"},
    {Costs4, LineKind::Typed, "Cost4", "Costs4"},
    {Costs5, LineKind::Typed, "Cost5", "Costs5"},
    {Costs6, LineKind::Typed, "Cost6", "Costs6"},
    {Costs7, LineKind::Typed, "Cost7", "Costs7"},
    {Costs8, LineKind::Typed, "Cost8", "Costs8"},
    {Costs9, LineKind::Typed, "Cost9", "Costs9"},
    {Costs10, LineKind::Typed, "Cost10", "Costs10"},
    {TotCOS, LineKind::WorkedOut, "TotCOGS", "Total Cost of Goods Sold"},
};

inline constexpr SectionLine kSellGenAdmin[] = {
    {SellGenAdmin_VarExp, LineKind::Typed, "SGA_VarExp", "Selling, Gen.&& Admin.-Var. Exp"},
    {SellGenAdmin_FixExp, LineKind::Typed, "SGA_FixExp", "Selling, Gen.&& Admin.- Fixed Exp."},
    {TotSellGenAdmin, LineKind::WorkedOut, "TotSGA", "Total Selling, Gen.&& Admin."},
};

inline constexpr SectionLine kVariableExpenses[] = {
    {OthTax_V, LineKind::Typed, "OthTax", "Other Taxes && Duties"},
    {ESOPCompExp_V, LineKind::Typed, "ESOPCompExp", "Stat ESOP Comp. Expense"},
    {VarExp1, LineKind::Typed, "VarExp1", "Variable Expenses 1"},
    {VarExp2, LineKind::Typed, "VarExp2", "Variable Expenses 2"},
    {VarExp3, LineKind::Typed, "VarExp3", "Variable Expenses 3"},
    {VarExp4, LineKind::Typed, "VarExp4", "Variable Expenses 4"},
    {OthVarExp, LineKind::Typed, "OthVarExp", "Variable Expenses Other"},
    {TotVarExp, LineKind::WorkedOut, "TVC", "Total Variable Expenses"},
};

inline constexpr SectionLine kFixedExpenses[] = {
    {OthTax_F, LineKind::Typed, "OthTax", "Other Taxes && Duties"},
    {ESOPCompExp_F, LineKind::Typed, "ESOPCompExp", "Stat ESOP Comp. Expense"},
    {FixExp1, LineKind::Typed, "FixExp1", "Fixed Expenses 1"},
    {FixExp2, LineKind::Typed, "FixExp2", "Fixed Expenses 2"},
    {FixExp3, LineKind::Typed, "FixExp3", "Fixed Expenses 3"},
    {FixExp4, LineKind::Typed, "FixExp4", "Fixed Expenses 4"},
    {OthFixExp, LineKind::Typed, "OthFixExp", "Fixed Expenses Other"},
    {DepExpense, LineKind::Typed, "DepExp", "Depreciation && Amort.Exp."},
    {TotFixExp, LineKind::WorkedOut, "TFC", "Total Fixed Expenses"},
};

// The pension and retirement cost: the five components and their
// (uncaptioned) subtotal, less the actual return on plan assets, the net.
inline constexpr SectionLine kPensionRetirement[] = {
    {ServiceCost_PR, LineKind::Typed, "ServCost", "Service Cost"},
    {ProjBenObligInt, LineKind::Typed, "IntProjBenOblig", "Interest Proj. Benefit Obligations"},
    {UnrecPriorSerCostAmort, LineKind::Typed, "UnrecPriorServCost", "Amort. Unrec. Prior Service Cost"},
    {UnrecGainsAmort, LineKind::Typed, "UnrecGains", "Amort. Unrec. Gains (Losses)"},
    {UnrecPriorNetObligAmort, LineKind::Typed, "UnrecPriorNetOblig", "Amort. Unrec. Prior Net Oblig."},
    {TotPenRetCosts, LineKind::WorkedOut, "Total1", ""},
    {PlanAssetRet, LineKind::Typed, "RetPlanAsset", "Less Actual Return Plan Assets"},
    {NetPenRetCosts, LineKind::WorkedOut, "NetPenRetCost", "Net Pension && Retire. Cost"},
};

inline constexpr SectionLine kDeferredCompensation[] = {
    {ServiceCost_DC, LineKind::Typed, "ServCost", "Service Cost"},
    {Interest_DC, LineKind::Typed, "Interest", "Interest"},
    {TotDefCompCost, LineKind::WorkedOut, "TotDefdComp", "Total Defd Compens. Cost"},
};

// The other expenses from continuing operations.
inline constexpr SectionLine kOtherExpenses[] = {
    {RestructCost, LineKind::Typed, "Restruct", "Restructuring Costs"},
    {OthExpense, LineKind::Typed, "OthExp", "Other Expenses"},
    {FE_Losses_PL, LineKind::Typed, "ForExLoss", "Foreign Exchange Loss"},
    {Rev_Decr_PL, LineKind::Typed, "RevalDecr", "Revaluation Decrements"},
    {RD_WO, LineKind::Typed, "ResDevWO", "W/Off of Research && Dev."},
    {Oth_Proj_WO, LineKind::Typed, "OthProjWO", "W/Off of Oth.Project&&Cap."},
    {WOFurExp, LineKind::Typed, "WOExp", "W/Off of Further Exp.(CA)"},
    {TotOthExpContOper, LineKind::WorkedOut, "TOC", "Total Other Exp.Cont.Oper's"},
};

// The unrealised losses and their total, the realised losses and theirs, and
// the total of both.
inline constexpr SectionLine kUnrealisedLosses[] = {
    {UnrealLoss_SecTrad, LineKind::Typed, "UnrealSecTrad", "Unreal.Losses-Sec.for Trad(CA)"},
    {UnrealLoss_PPE, LineKind::Typed, "UnrealPPE", "Unreal.Losses - to PPE (OA)"},
    {UnrealLoss_Invest, LineKind::Typed, "UnrealInvest", "Unreal.Losses - to Invest.(OA)"},
    {TotUnrealLoss, LineKind::WorkedOut, "TotUnrealLoss", "Total Unrealized Losses"},
    {RealLoss_PPE, LineKind::Typed, "RealPPE", "Real.Losses - to PPE (OA)"},
    {RealLoss_SecTrad, LineKind::Typed, "RealSecTrad", "Real.Losses - Sec.for Trad.(CA)"},
    {RealLoss_OthCA, LineKind::Typed, "RealOthCA", "Real.Losses - to Other C.Assets"},
    {RealLoss_Invest, LineKind::Typed, "RealInvest", "Real.Losses - to Invest.(OA)"},
    {TotRealLoss, LineKind::WorkedOut, "TotRealLoss", "Total Realized Losses"},
    {TotUnrealRealLoss, LineKind::WorkedOut, "TotUnrealRealLoss", "Tot.Unrealiz.&& Realiz.Losses"},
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

// The expenses summary beside the statutory P&L: the nine expense groups in
// its order, each the total of its schedule above (its caption the button
// that opens the schedule), and their total, the detailed expenses the cost
// reconciliation sets against the automatic ones.
// clang-format off
inline constexpr SectionLine kExpenses[] = {
    {TotCOS, LineKind::Kept, "COGS", "Cost of &Sales"},
    {TotSellGenAdmin, LineKind::Kept, "SellGenAdmin", "Selling, General && &Admin."},
    {TotVarExp, LineKind::Kept, "VC", "Other &Variable Expenses"},
    {TotFixExp, LineKind::Kept, "FC", "Other &Fixed Expenses"},
    {NetPenRetCosts, LineKind::Kept, "PenRetCost", "&Pension && Retirement Costs"},
    {TotDefCompCost, LineKind::Kept, "DefComp", "&Def'd Compensation Costs"},
    {TotOthExpContOper, LineKind::Kept, "OC", "&Other Expenses"},
    {NonOpCost, LineKind::Kept, "NonOpCost", "Net &Non-Op. Expenses"},
    {TotUnrealRealLoss, LineKind::Kept, "UnrealRealLoss", "&Unreal.&& Realized Losses"},
    {Tot_Costs, LineKind::WorkedOut, "TC", "Total Expenses (Manual)"},
};
// clang-format on

}  // namespace qv::us::pl

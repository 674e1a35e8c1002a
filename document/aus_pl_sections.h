#pragma once
// The sections of the Australian profit and loss (StatPLArr) as data, in the
// order their screens show them.

#include "aus_rows.h"
#include "section_lines.h"

namespace qv::aus::pl {

// The statutory P&L summary, from the sales and other income down to the
// retained profit at the end of the year. The sales and other income, the
// net extraordinary items and the other appropriation are the totals of the
// schedules behind the summary's buttons; the opening retained profit is
// typed in the first period only, each later one is the closing retained
// profit of the period before. The expenses the summary shows beside the
// sales are the automatic expenses of the cost reconciliation, not a line.
// clang-format off
inline constexpr SectionLine kStatement[] = {
    {Tot_Sales, LineKind::Kept, "OthInc", "&Sales && Oth.Income"},
    {Prof_BTax, LineKind::Typed, "OpProf", "Operating Profit"},
    {Tax, LineKind::Typed, "IncTax", "Income Tax"},
    {OpProfAT_B, LineKind::WorkedOut, "OpProfAT", ""},
    {NetExtItems_B, LineKind::Kept, "ExtItem", "Net Extraord. Items "},
    {OpProfAT_A, LineKind::WorkedOut, "OpExtprofAT", "Op.&&Extraord.Profit AT"},
    {MinorityInt_PL, LineKind::Typed, "EqtyInt", "Less Minority Interest"},
    {Net_Prof, LineKind::WorkedOut, "NetProfAT", "Net Prof. AT && Minority Interest"},
    {Ret_Prof_BYr, LineKind::Typed, "RetProfBY", "Retained Profit Begin. of Year"},
    {Av_Approp, LineKind::Kept, "TotAvailApp", "Other &Appropriation"},
    {Ret_Prof_EYr, LineKind::WorkedOut, "RetProfEY", "Retained Profit at End of Year"},
};
// clang-format on

// The other appropriation behind the summary's button: the transfer from
// reserves less the dividends and the transfer to reserves, their total the
// summary's other appropriation.
// clang-format off
inline constexpr SectionLine kOtherAppropriation[] = {
    {Trans_Fr_Res, LineKind::Typed, "TransFrRes", "Transfer From Reserve"},
    {OrdDiv, LineKind::Typed, "OrdDiv", "     Ordinary Dividends"},
    {PrefDiv, LineKind::Typed, "PrefDiv", "     Preference Dividends"},
    {Trans_To_Res, LineKind::Typed, "TransToRes", "     Transfer To Reserve"},
    {Av_Approp, LineKind::WorkedOut, "TotAvailApp", "Tot. Other Appropriation"},
};
// clang-format on

// The interest behind the expenses schedule's button: the interest on
// overdraft, short-term and long-term debt, their total, the capitalised
// interest and the net interest paid the expenses count.
// clang-format off
inline constexpr SectionLine kInterest[] = {
    {ODInt, LineKind::Typed, "ODInt", "OverDraft Interest"},
    {STInt, LineKind::Typed, "STInt", "Short Term Interest"},
    {LTInt, LineKind::Typed, "LTInt", "Long Term Interest"},
    {Tot_Int, LineKind::WorkedOut, "TotInt", "Total Interest "},
    {CapInt, LineKind::Typed, "CapInt", "Less Capitalised Interest"},
    {Net_Int, LineKind::WorkedOut, "NetInt", "Net Interest Paid"},
};
// clang-format on

// The other expenses behind the expenses schedule's button: nine lines and
// their total, which the expenses count, then the tax benefit of the
// abnormal non-recurring loss, which serves the value-based adjustments
// alone and which the total leaves out.
// clang-format off
inline constexpr SectionLine kOtherCosts[] = {
    {DepExpense, LineKind::Typed, "NonCash2", "Depreciation && Amort.Exp."},
    {OthExpense, LineKind::Typed, "OthInc", "Other Expenses"},
    {Gr_Abn_NR_Loss, LineKind::Typed, "GrossAbnLoss", "Grss Abn.Non-recurr Loss"},
    {LossAsset, LineKind::Typed, "LossAsset", "Loss on sale of Assets"},
    {FE_Losses_PL, LineKind::Typed, "ForExLoss", "Foreign Exchange Loss"},
    {Rev_Decr_PL, LineKind::Typed, "RevalDecr", "Revaluation Decrements"},
    {RD_WO, LineKind::Typed, "ResDevWO", "W/Off of Resrch &&Dev."},
    {Oth_Proj_WO, LineKind::Typed, "OthProjWO", "W/Off of Oth.Proj.&&Cap."},
    {WOFurExp, LineKind::Typed, "WOExp", "W/Off Exp'd &&Curr.Assets"},
    {Oth_Costs, LineKind::WorkedOut, "TOC", "Total Other Expenses"},
    {Tax_Abn_NR_Loss, LineKind::Typed, "TaxBen", "Tax benefit  (Not included in Tot. Other Expenses)"},
};
// clang-format on

// The cost of goods sold behind the expenses schedule's button: the
// variable and fixed costs of sales and the depreciation in them, and their
// total, which the expenses count.
// clang-format off
inline constexpr SectionLine kCostOfGoodsSold[] = {
    {VCS, LineKind::Typed, "VCOS", "Variable Cost of Sales"},
    {FCS, LineKind::Typed, "FCOS", "Fixed Cost of Sales"},
    {DepCOS, LineKind::Typed, "DepAmort", "Depreciation && Amort.Exp."},
    {COGS, LineKind::WorkedOut, "TotCOGS", "Total Cost of Goods Sold"},
};
// clang-format on

// The net non-operating expenses behind the expenses schedule's button: the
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

// The expenses beside the statutory P&L: the cost of goods sold, the
// variable and fixed expenses, the other expenses, the net interest and the
// net non-operating expenses, and their total (the detailed expenses the
// cost reconciliation sets against the automatic ones).
// clang-format off
inline constexpr SectionLine kExpenses[] = {
    {COGS, LineKind::Kept, "COGS", "Cost of Goods Sold"},
    {V_Costs, LineKind::Typed, "VC", "Variable Expenses"},
    {F_Costs, LineKind::Typed, "FC", "Fixed Expenses"},
    {Oth_Costs, LineKind::Kept, "OC", "Other Expenses"},
    {Net_Int, LineKind::Kept, "NetInterest", "Interest"},
    {NonOpCost, LineKind::Kept, "NonOpCost", "Net Non-Op. Expnse"},
    {Tot_Costs, LineKind::WorkedOut, "TC", "Total Expenses (Manual)"},
};
// clang-format on

// The sales and other income behind the summary's button: the sales and the
// other income lines, their total other income and, with the sales, the
// total sales and other income the summary shows.
// clang-format off
inline constexpr SectionLine kSalesIncome[] = {
    {Sales, LineKind::Typed, "Sales", "Sales"},
    {OthInc, LineKind::Typed, "OthInc", "Other Income "},
    {IntRecv, LineKind::Typed, "IntRecv", "Interest Received"},
    {ProfAsset, LineKind::Typed, "ProfAsset", "Profit on sale of Assets"},
    {FEGains, LineKind::Typed, "FEGains", "Foreign Exchange Gains"},
    {RevalIncr, LineKind::Typed, "RevalIncr", "Reval. Increments"},
    {OthIncAdj, LineKind::Typed, "OthIncAdj", "Other Income Adj."},
    {CapInc, LineKind::Typed, "CapInc", "Capital Income "},
    {Tot_OthInc, LineKind::WorkedOut, "TOInc", "Tot. Other Income"},
    {Tot_Sales, LineKind::WorkedOut, "TotSales", "Total Sales"},
};
// clang-format on

// The extraordinary items behind the summary's two buttons: the profit
// (loss) before tax, its income tax and the net extraordinary items the
// summary shows.
// clang-format off
inline constexpr SectionLine kExtraordinaryItems[] = {
    {Ext_Prof, LineKind::Typed, "ProfExt", "Profit (Loss) "},
    {Ext_Tax, LineKind::Typed, "IncTax", "Income Tax"},
    {NetExtItems_B, LineKind::WorkedOut, "ProfAT", "Net Extraordinary Items"},
};
// clang-format on

}  // namespace qv::aus::pl

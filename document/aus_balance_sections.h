#pragma once
// The sections of the Australian balance sheet (BSArr) as data, in the order
// their screens show them.

#include "aus_rows.h"
#include "section_lines.h"
#include "shared_balance_lines.h"

namespace qv::aus::bs {

// Current assets: trade debtors net of the provision for doubtful debts, the
// further lines and the total. The net stock is kept by the stock schedule.
// clang-format off
inline constexpr SectionLine kCurrentAssets[] = {
    {Debtors, LineKind::Typed, "Dtors", "Trade Debtors"},
    {Prov_DDebts, LineKind::Typed, "DDebt", "Prov. for Doubtful Debt"},
    {Net_Debtors, LineKind::WorkedOut, "NetDDebt", "Net of Prov. Doubtful Debts"},
    {Oth_Debtors, LineKind::Typed, "OthDtors", "Other Debtors"},
    {Loans_Eqty_CA, LineKind::Typed, "Loans_Eqty", "Loans-Equity"},
    {Loans_Debt_CA, LineKind::Typed, "Loans_Debt", "Loans-Debt"},
    {ST_Dep_Dt, LineKind::Typed, "ShrtTrmDep", "Short Term Deposits - Debt"},
    {DefExp_CA, LineKind::Typed, "DefExp", "Deferred Expend./Charges"},
    {Cash, LineKind::Typed, "Cash", "Cash"},
    {NetStock, LineKind::Kept, "Stock", "Net &Stock"},
    {UnearnInc_CA, LineKind::Typed, "UnearnInc", "Unearned Income"},
    {Other_CA, LineKind::Typed, "OthCA", "Other Current Assets"},
    {TCA, LineKind::WorkedOut, "TCA", "TOT. CURRENT ASSETS"},
};

// Current liabilities: fourteen lines and their total. The total provisions
// are kept by the current provisions schedule.
inline constexpr SectionLine kCurrentLiabilities[] = {
    {Tr_Cred, LineKind::Typed, "TradeCred", "Trade Creditors"},
    {Oth_Cred, LineKind::Typed, "OthCred", "Other Creditors"},
    {Accrual, LineKind::Typed, "Accruals", "Accruals"},
    {LoansEqty, LineKind::Typed, "LoansEqty", "Assoc.Co.Loans-Eqty"},
    {Ov_Draft, LineKind::Typed, "BnkODrft", "Bank Over Draft"},
    {Bnk_Loans_CL, LineKind::Typed, "BnkLoans", "Bank Loans"},
    {Trm_Loans_CL, LineKind::Typed, "TrmLoans", "Term Loans"},
    {Bill_Fac_CL, LineKind::Typed, "BillFac", "Bill Facilities"},
    {Leases_CL, LineKind::Typed, "Leases", "Leases"},
    {Hire_CL, LineKind::Typed, "Hire", "Hire/Purchase"},
    {Oth_Dbt_CL, LineKind::Typed, "OthDebt", "Other Debt"},
    {TOF, LineKind::Kept, "TotOF", "&Provisions"},
    {AdvInc_CL, LineKind::Typed, "AdvInc", "Income in advance"},
    {Oth_CL, LineKind::Typed, "OthCL", "Other Curr. Liabilities"},
    {TCL, LineKind::WorkedOut, "TCL", "TOT. CURR. LIABILITIES"},
};

// Non-current liabilities: twelve lines and their total. The total
// provisions are kept by the non-current provisions schedule.
inline constexpr SectionLine kNonCurrentLiabilities[] = {
    {Cred, LineKind::Typed, "Cred", "Creditors"},
    {Loans_Eqty_NCL, LineKind::Typed, "LoansEqty", "Company Loans - Equity"},
    {Loans_Debt_NCL, LineKind::Typed, "LoansDebt", "Co. Loans - Debt"},
    {Bnk_Loans_NCL, LineKind::Typed, "BnkLoans", "Bank Loans"},
    {Trm_Loans_NCL, LineKind::Typed, "TrmLoans", "Term Loans"},
    {Bill_Fac_NCL, LineKind::Typed, "BillFac", "Bill Facilities"},
    {Leases_NCL, LineKind::Typed, "Leases", "Leases"},
    {Hire_NCL, LineKind::Typed, "Hire", "Hire/Purchase"},
    {Oth_Dbt_NCL, LineKind::Typed, "OthDebt", "Other Loans-Debts"},
    {TotProv_NCL, LineKind::Kept, "TotProv", "&Provisions"},
    {Oth_NCL, LineKind::Typed, "OthNCL", "Other NCL"},
    {AdvInc_NCL, LineKind::Typed, "AdvInc", "Income in advance"},
    {TNCL, LineKind::WorkedOut, "TNCL", "TOTAL NCL"},
};

// Shareholders' equity: capital, reserves and the retained profits make the
// total equity, with the minority interest the chief entity's equity; the
// numbers of issued shares and convertible notes follow, in no total. The
// retained profits are kept by the P&L (its closing retained profit).
inline constexpr SectionLine kEquity[] = {
    {Iss_Cap, LineKind::Typed, "IssCap", "Issued Capital Dollars"},
    {Conv_Notes, LineKind::Typed, "ConvNotes", "Convertible Notes"},
    {Sh_Prem, LineKind::Typed, "SharePrem", "Share Premium"},
    {Cap_Prof, LineKind::Typed, "CapProf", "Capital Profits"},
    {ARR, LineKind::Typed, "AssetReval", "Asset Revaluation Res."},
    {For_Cur, LineKind::Typed, "ForCurrTrans", "Foreign Currency Translation"},
    {Oth_Res, LineKind::Typed, "OthRes", "Other Reserves"},
    {Ret_Prof_EYr_BS, LineKind::Kept, "RetProf", "Retained Profits"},
    {Eq_Ch_Ent, LineKind::WorkedOut, "TotEqty", "Total Equity"},
    {Min_In_BS, LineKind::Typed, "MinInt", "Add Minority Interest"},
    {TSE, LineKind::WorkedOut, "TSE", "Chief Entity Equity"},
    {Num_Shares, LineKind::Typed, "NIS", "No. Issued Shares"},
    {Num_Conv_Notes, LineKind::Typed, "NCN", "No. Conv. Notes"},
};

// Non-current assets: the net amounts of the five paired asset schedules
// and of the other non-current assets schedule (kept by them), property,
// plant and equipment net of the provision for depreciation, the further
// lines and the total.
inline constexpr SectionLine kNonCurrentAssets[] = {
    {Net_Intang, LineKind::Kept, "NetIntang", "Intangibles/Goodwill"},
    {Net_DefExp, LineKind::Kept, "DefExp", "Def'd Exp.and Chrges"},
    {Net_Patents, LineKind::Kept, "Patent", "Patents and Trd. Mark"},
    {Net_Receivables, LineKind::Kept, "Recv", "Receivables"},
    {Net_Invst, LineKind::Kept, "Invst", "Investments"},
    {Inv_Eqty, LineKind::Typed, "Inv", "Inv- Assoc. Co. Equity"},
    {TONCA, LineKind::Kept, "OthNCA", "Other NCA's"},
    {PPE, LineKind::Typed, "PPE", "Property Plant && Equip.(Gross)"},
    {ProvDep, LineKind::Typed, "ProvDep", "Less Prov. for Depreciation"},
    {NetPPE, LineKind::WorkedOut, "PPENet", "Property Plant && Equip.(Net)"},
    {Cap_WIP, LineKind::Typed, "CapWIP", "Construction in progress"},
    {Oth_Dt_CA, LineKind::Typed, "OthDebt", "Other Debt"},
    {FITB, LineKind::Typed, "FutInc", "Future Inc.Tax Benefit"},
    {Owing_Debt, LineKind::Typed, "OwingDebt", "Amt.Owing by rel. Co's-Debt"},
    {Owing_Eqty, LineKind::Typed, "OwingEqty", "Amt.Owing by rel. Co's-Eqty"},
    {TNCA, LineKind::WorkedOut, "TNCA", "TOTAL NCA"},
};
// clang-format on

// Stock and the five paired assets, as both layouts show them
// (shared_balance_lines.h), over this layout's rows.
inline constexpr auto kStock =
    Stock_Lines({RM, WIP, FG, Oth_Stock, Tot_Stock, ProvObs, NetStock}, "Prov. for Obsolescence");

inline constexpr auto kIntangibles = Paired_Asset_Lines(PairedAsset::Intangibles, Intang, Prov_Amort, Net_Intang);
inline constexpr auto kDeferredExpenditure =
    Paired_Asset_Lines(PairedAsset::DeferredExpenditure, DefExp, AccumAmort_DE, Net_DefExp);
inline constexpr auto kPatents = Paired_Asset_Lines(PairedAsset::Patents, Patents, AccumAmort_P, Net_Patents);
inline constexpr auto kReceivables =
    Paired_Asset_Lines(PairedAsset::Receivables, Receivables, ProvDDebt_R, Net_Receivables);
inline constexpr auto kInvestments = Paired_Asset_Lines(PairedAsset::Investments, Invest, Prov_Dim, Net_Invst);
inline constexpr SectionLines kPairedAssets[] = {kIntangibles, kDeferredExpenditure, kPatents, kReceivables,
                                                 kInvestments};

// The other non-current assets: inventories, prepayments, other non-current
// assets and unearned income, and their total (the non-current assets' "Other
// NCA's").
// clang-format off
inline constexpr SectionLine kOtherNonCurrentAssets[] = {
    {Invent, LineKind::Typed, "Invent", "Inventories"},
    {Prepay, LineKind::Typed, "Prepay", "Prepayments"},
    {OthNCA, LineKind::Typed, "OthNCA", "Other Non-Current Assets"},
    {UnearnInc_NCA, LineKind::Typed, "UnearnInc", "Unearned Income"},
    {TONCA, LineKind::WorkedOut, "TNCA", "Total Non-Current Assets"},
};
// clang-format on

// The provisions: the current ones (the current liabilities' "Provisions")
// and the non-current ones (the non-current liabilities'), each five lines
// and their total.
// clang-format off
inline constexpr SectionLine kCurrentProvisions[] = {
    {Prov_Div_CL, LineKind::Typed, "ProvDiv", "Prov. for Dividend"},
    {Prov_IncTax_CL, LineKind::Typed, "ProvIncTax", "Prov. for Income Tax"},
    {Prov_DefTax_CL, LineKind::Typed, "DeffTax", "Prov. Deferred Income Tax"},
    {Prov_Empl_CL, LineKind::Typed, "ProvEmplEnt", "Prov. Employee Entitlement"},
    {Prov_Oth_CL, LineKind::Typed, "OthProvs", "Other Provisions"},
    {TOF, LineKind::WorkedOut, "TOF", "TOTAL PROVISIONS"},
};
inline constexpr SectionLine kNonCurrentProvisions[] = {
    {Prov_Div_NCL, LineKind::Typed, "ProvDiv", "Prov. for Dividend"},
    {Prov_Empl_NCL, LineKind::Typed, "ProvEmpEnt", "Prov. Employee Entitlement"},
    {Prov_Oth_NCL, LineKind::Typed, "OthProv", "Other Provisions"},
    {Prov_IncTax_NCL, LineKind::Typed, "ProvIncTax", "Provision for Income Tax"},
    {Prov_DefTax_NCL, LineKind::Typed, "ProvDefTax", "Provision for Deferred Tax"},
    {TotProv_NCL, LineKind::WorkedOut, "TotProv", "TOTAL PROVISIONS"},
};
// clang-format on

}  // namespace qv::aus::bs

namespace qv::aus::bs {

// The summary of the balance sheet: the totals of the five sections (kept
// by the sections it opens, each caption the button that opens one) and
// the totals worked out from them: total assets, total liabilities, total
// net assets, and the difference between net assets and total equity.
// clang-format off
inline constexpr SectionLine kSummary[] = {
    {TCA, LineKind::Kept, "TCA", "Total Curr. &Assets"},
    {TNCA, LineKind::Kept, "TNCA", "Total &Non-Curr. A"},
    {TA, LineKind::WorkedOut, "TA", "TOTAL  ASSETS"},
    {TCL, LineKind::Kept, "TCL", "Total Curr. &Liabs"},
    {TNCL, LineKind::Kept, "TNCL", "Tot. Non-&Curr. L"},
    {TL, LineKind::WorkedOut, "TL", "TOTAL LIABILITIES"},
    {TNA, LineKind::WorkedOut, "NetAssets", "TOTAL  NET ASSETS"},
    {TSE, LineKind::Kept, "TSE", "Tot.S/H E&quity"},
    {Diff, LineKind::WorkedOut, "Diff", "Difference (TNA - T.Eqty)"},
};
// clang-format on

}  // namespace qv::aus::bs

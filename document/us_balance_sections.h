#pragma once
// The sections of the US balance sheet (BSArr) as data, in the order their
// screens show them.

#include <array>
#include <cstddef>
#include <iterator>

#include "section_lines.h"
#include "shared_balance_lines.h"
#include "us_rows.h"

namespace qv::us::bs {

// Current assets: the receivables net of the allowance for doubtful
// accounts, the further lines and the total. The prepaid pension is kept by
// the pension schedule, the net stock by the stock schedule.
// clang-format off
inline constexpr SectionLine kCurrentAssets[] = {
    {AccntRecvble, LineKind::Typed, "Dtors", "Accounts Receivable"},
    {AllowDbtfulAccnt, LineKind::Typed, "DDebt", "less Allow.for Doubtful Acc."},
    {NetAccntRecvble, LineKind::WorkedOut, "NetDDebt", "Net Accounts Receivable"},
    {PrepaidExp, LineKind::Typed, "PrepaidExp", "Prepaid Expenses"},
    {OthRecvble, LineKind::Typed, "OthDtors", "Other Receivables"},
    {Loans_Eqty_CA, LineKind::Typed, "Loans_Eqty", "Loans-Equity"},
    {Loans_Debt_CA, LineKind::Typed, "Loans_Debt", "Loans-Debt"},
    {ST_Dep_Dt, LineKind::Typed, "ShrtTrmDep", "Short Term Deposit"},
    {DefExp_CA, LineKind::Typed, "DefExp", "Deferred Expenditure"},
    {Cash, LineKind::Typed, "Cash", "Cash"},
    {SecurityTrade, LineKind::Typed, "SecTrading", "Securities for Trading"},
    {PrepaidPension_CA, LineKind::Kept, "PrepaidPen", "PrepaidPension(Ret.Cost)"},
    {NetStock, LineKind::Kept, "Stock", "Net &Stock"},
    {OthDefDebit_CA, LineKind::Typed, "OthDefDebit", "Other Deferred Debits"},
    {Other_CA, LineKind::Typed, "OthCA", "Other Current Assets"},
    {UnearnInc_CA, LineKind::Typed, "UnearnInc", "Unearned Income"},
    {DefIncTax_CA, LineKind::Typed, "DefIncTax", "Deferred Income Taxes"},
    {TCA, LineKind::WorkedOut, "TCA", "TOT. CURR. ASSETS"},
};

// Current liabilities: seventeen lines and their total. The employee
// compensation and benefits are kept by the pension schedule, the total
// provisions by the current provisions schedule.
inline constexpr SectionLine kCurrentLiabilities[] = {
    {AccntPayable_CL, LineKind::Typed, "AccPayable", "Accounts Payable"},
    {EmplCompBen_CL, LineKind::Kept, "EmpComp", "EmployeeCompen.&&Ben."},
    {TermBenAccrued_CL, LineKind::Typed, "TermBenAccrd", "Termination Benefit Accrued"},
    {DefCompLiab_CL, LineKind::Typed, "DefCompLiab", "Deferred Compensation Liab."},
    {OthAccntPayable, LineKind::Typed, "OthAccPayable", "Other Accounts Payable"},
    {Accrual, LineKind::Typed, "Accruals", "Accruals"},
    {LoansEqty, LineKind::Typed, "LoansEqty", "Loans - Equity"},
    {Ov_Draft, LineKind::Typed, "BnkODrft", "Bank Overdraft"},
    {Bnk_Loans_CL, LineKind::Typed, "BnkLoans", "Bank Loans"},
    {Trm_Loans_CL, LineKind::Typed, "TrmLoans", "Term Loans"},
    {Bill_Fac_CL, LineKind::Typed, "BillFac", "Bill Facilities"},
    {Leases_CL, LineKind::Typed, "Leases", "Leases"},
    {Hire_CL, LineKind::Typed, "Hire", "Hire/Purchase"},
    {Oth_Dbt_CL, LineKind::Typed, "OthDebt", "Other Debt"},
    {TotProv_CL, LineKind::Kept, "TotOF", "&Provisions"},
    {DefdCredit_CL, LineKind::Typed, "AdvInc", "Def'd Credits(Inc.in advance)"},
    {Oth_CL, LineKind::Typed, "OthCL", "Other Current Liabilities"},
    {TCL, LineKind::WorkedOut, "TCL", "TOTAL CURRENT LIABILITIES"},
};

// Other (non-current) liabilities: seventeen lines and their total. The
// employee compensation and benefits are kept by the pension schedule, the
// total provisions by the non-current provisions schedule.
inline constexpr SectionLine kOtherLiabilities[] = {
    {AccntPayable_NCL, LineKind::Typed, "AccPayable", "Accounts Payable"},
    {EmplCompBen_NCL, LineKind::Kept, "EmpComp", "Employee Compen.&&Ben."},
    {TermBenAccrued_NCL, LineKind::Typed, "TermBenAccrued", "Termination Benefit Accrued"},
    {DefCompLiab_NCL, LineKind::Typed, "DefCompLiab", "Deferred Compensation Liab."},
    {Loans_Eqty_NCL, LineKind::Typed, "LoansEqty", "Assoc. Co. Loans - Equity"},
    {Loans_Debt_NCL, LineKind::Typed, "LoansDebt", "Assoc. Co. Loans - Debt"},
    {Bnk_Loans_NCL, LineKind::Typed, "BnkLoans", "Bank Loans"},
    {Trm_Loans_NCL, LineKind::Typed, "TrmLoans", "Term Loans"},
    {Bill_Fac_NCL, LineKind::Typed, "BillFac", "Bill Facilities"},
    {Leases_NCL, LineKind::Typed, "Leases", "Leases"},
    {Hire_NCL, LineKind::Typed, "Hire", "Hire/Purchase"},
    {Oth_Dbt_NCL, LineKind::Typed, "OthDebt", "Other Debt"},
    {TotProv_NCL, LineKind::Kept, "TotProv", "&Provisions"},
    {OthLiab, LineKind::Typed, "OthNCL", "Other Liabilities"},
    {DefdCredit_NCL, LineKind::Typed, "AdvInc", "Deferred Credits (Inc.in adv.)"},
    {MinInterest_NCL, LineKind::Typed, "MinInterest", "Minority Interest"},
    {OthCommitment, LineKind::Typed, "OthCommit", "Other commitments"},
    {TOL, LineKind::WorkedOut, "TNCL", "TOTAL OTHER LIABILITIES"},
};

// Other (non-current) assets: the net amounts of the five paired asset
// schedules and of the other non-current assets schedule, the prepaid
// pension kept by the pension schedule, the typed lines, property, plant and
// equipment net of its depreciation, and the total.
inline constexpr SectionLine kOtherAssets[] = {
    {Net_Intang, LineKind::Kept, "NetIntang", "Intangibles/Goodwill"},
    {Net_DefExp, LineKind::Kept, "DefExp", "Deferred Expenditure"},
    {Net_Patents, LineKind::Kept, "Patent", "Patents && Trade Marks"},
    {Net_Receivables, LineKind::Kept, "Recv", "Receivables(Oth.Loans)"},
    {Net_Invst, LineKind::Kept, "Invst", "Investments"},
    {Inv_Eqty, LineKind::Typed, "Inv", "Inv- Assoc. Co. Equity"},
    {TONCA, LineKind::Kept, "OthNCA", "Other Assets"},
    {PrepaidRetCost, LineKind::Kept, "PrepaidPen", "PrepaidPension(Ret.Cost)"},
    {PPE, LineKind::Typed, "PPE", "Property Plant && Equip.(Gross)"},
    {ProvDep, LineKind::Typed, "ProvDep", "Less Prov. for Depreciation"},
    {NetPPE, LineKind::WorkedOut, "PPENet", "Property Plant && Equip.(Net)"},
    {Cap_WIP, LineKind::Typed, "CapWIP", "Construction-in-progress"},
    {Oth_Dt_CA, LineKind::Typed, "OthDebt", "Other Loans-Debt"},
    {DefdIncTax_OA, LineKind::Typed, "DefIncTax", "Deferred IncomeTaxes"},
    {OthDefDebit_OA, LineKind::Typed, "OthDefDebit", "Other Deferred Debits"},
    {Owing_Debt, LineKind::Typed, "OwingDebt", "Assoc. Co. Loans - Debt"},
    {Owing_Eqty, LineKind::Typed, "OwingEqty", "Assoc. Co. Loans - Equity"},
    {UnearnInc_OA, LineKind::Typed, "UnearnInc", "Unearned Income"},
    {TOA, LineKind::WorkedOut, "TNCA", "TOTAL OTHER ASSETS"},
};

// Shareholders' equity: the equity lines the statement of changes in
// shareholders' equity keeps (the retained earnings and the net investment
// gains by their schedules), their subtotal, the three deductions, total
// shareholders' equity, total liabilities and equity, and the share counts,
// the only typed lines (they enter no total).
inline constexpr SectionLine kEquity[] = {
    {CommonShares, LineKind::Kept, "ComShares", "Common Shares"},
    {PrefStock, LineKind::Kept, "PrefStock", "Preferred Stock"},
    {ConvSec, LineKind::Kept, "ConvSec", "Convertible Securities"},
    {AddPaidInCap, LineKind::Kept, "PaidInCap", "Additional Paid-in-Capital"},
    {For_Cur, LineKind::Kept, "ForCurTrans", "Foreign Currency Translation"},
    {Oth_Res, LineKind::Kept, "Other", "Other"},
    {RetEarnEYrAfterAdj, LineKind::Kept, "RetEarnEYr", "Retained Earnings End-of-Year"},
    {TotNetInvestGain, LineKind::Kept, "NetInvGain", "Net Investment Gains(Losses)"},
    {Total_SE, LineKind::WorkedOut, "Total1", ""},
    {ESOPOblig, LineKind::Kept, "ESOPOblig", "Less ESOP Oblig.&&Def' Charges"},
    {TreasuryShares, LineKind::Kept, "TreasuryStock", "Less Treasury Stock"},
    {MinPensionLiab, LineKind::Kept, "MinPenLiab", "Less Minimum Pension Liab.Adj."},
    {TSE, LineKind::WorkedOut, "TSE", "Total Shareholder's Equity"},
    {TLSE, LineKind::WorkedOut, "TLSE", "Tot.Liabs. && S/holder's Equity"},
    {Num_Shares, LineKind::Typed, "NIS", "No. Issued Shares"},
    {NumPrefStock, LineKind::Typed, "NPS", "No. Preferred Stock"},
    {NumCommonStockEquiv, LineKind::Typed, "NCN", "No. Common Stock Equivalents"},
};
// clang-format on

namespace detail {
constexpr int kNetReceivablesLine = line_of(kCurrentAssets, NetAccntRecvble);
constexpr size_t counted_after_net() {
  size_t n = 1;
  for (size_t i = kNetReceivablesLine + 1; i < std::size(kCurrentAssets); ++i)
    if (kCurrentAssets[i].kind != LineKind::WorkedOut) ++n;
  return n;
}
}  // namespace detail

// What the total current assets adds, in the section's order: the net
// receivables and every line after them that is not worked out.
inline constexpr std::array<int16_t, detail::counted_after_net()> kCurrentAssetsCounted = [] {
  std::array<int16_t, detail::counted_after_net()> items{};
  size_t n = 0;
  items[n++] = NetAccntRecvble;
  for (size_t i = detail::kNetReceivablesLine + 1; i < std::size(kCurrentAssets); ++i)
    if (kCurrentAssets[i].kind != LineKind::WorkedOut) items[n++] = kCurrentAssets[i].item;
  return items;
}();

// Stock and the five paired assets, as both layouts show them
// (shared_balance_lines.h), over this layout's rows.
inline constexpr auto kStock =
    Stock_Lines({RM, WIP, FG, Oth_Stock, Tot_Stock, ProvObs, NetStock}, "Allow. for Obsolete Stock");

inline constexpr auto kIntangibles = Paired_Asset_Lines(PairedAsset::Intangibles, Intang, Prov_Amort, Net_Intang);
inline constexpr auto kDeferredExpenditure =
    Paired_Asset_Lines(PairedAsset::DeferredExpenditure, DefExp, AccumAmort_DE, Net_DefExp);
inline constexpr auto kPatents = Paired_Asset_Lines(PairedAsset::Patents, Patents, AccumAmort_P, Net_Patents);
inline constexpr auto kReceivables =
    Paired_Asset_Lines(PairedAsset::Receivables, Receivables, AllowDbtfulLoan, Net_Receivables);
inline constexpr auto kInvestments = Paired_Asset_Lines(PairedAsset::Investments, Invest, AllowDiminution, Net_Invst);
inline constexpr SectionLines kPairedAssets[] = {kIntangibles, kDeferredExpenditure, kPatents, kReceivables,
                                                 kInvestments};

// The provisions: the current ones (the current liabilities' "Provisions")
// and the other ones (the other liabilities'), each their lines and total.
// clang-format off
inline constexpr SectionLine kCurrentProvisions[] = {
    {DivPayable_CL, LineKind::Typed, "ProvDiv", "Dividends Payable"},
    {AccruedPrefDiv_CL, LineKind::Typed, "AccPrefDiv", "Accrued Preferred Dividends"},
    {AccruedIncTax_CL, LineKind::Typed, "ProvIncTax", "Accrued Income Tax"},
    {Prov_DefTax_CL, LineKind::Typed, "DeffTax", "Deferred Income Tax"},
    {PostEmpBen_CL, LineKind::Typed, "PostEmpBen", "Post Employment Benefit"},
    {OthEmployeeOblig_CL, LineKind::Typed, "ProvEmplEnt", "Other Employee Obligations"},
    {OthContingProv_CL, LineKind::Typed, "OthProvs", "Oth.contingencies&&Provisions"},
    {WarrantyProv, LineKind::Typed, "WarrProv", "Warranty Provision"},
    {ProvCOSRet, LineKind::Typed, "ProvCostSaleRet", "Prov. Cost of Sales Returns"},
    {AccruedCOPRet, LineKind::Typed, "AccCPRS", "Accrued Cost Proc.Ret.Sales"},
    {TotProv_CL, LineKind::WorkedOut, "TOF", "Total Provisions"},
};
inline constexpr SectionLine kOtherProvisions[] = {
    {DivPayable_NCL, LineKind::Typed, "DivPayable", "Dividends Payable"},
    {AccruedPrefDiv_NCL, LineKind::Typed, "AccPrefDiv", "Accrued Preferred Dividends"},
    {PostEmpBen_NCL, LineKind::Typed, "PostEmpBen", "Post Employment Benefit"},
    {OthEmployeeOblig_NCL, LineKind::Typed, "ProvEmpEnt", "Other Employee Obligations"},
    {OthContingProv_NCL, LineKind::Typed, "OthProv", "Oth. Contingencies && Prov."},
    {AccruedIncTax_NCL, LineKind::Typed, "ProvIncTax", "Accrued Inc.Tax(Tax Prov)"},
    {Prov_DefTax_NCL, LineKind::Typed, "ProvDefTax", "Deferred Income Tax"},
    {TotProv_NCL, LineKind::WorkedOut, "TotProv", "Total Provision"},
};
// clang-format on

}  // namespace qv::us::bs

namespace qv::us::bs {

// The summary of the balance sheet: the totals of the five sections (kept
// by the sections it opens, each caption the button that opens one) and
// the totals worked out from them: total assets, total liabilities, total
// liabilities and equity, and the difference.
// clang-format off
inline constexpr SectionLine kSummary[] = {
    {TCA, LineKind::Kept, "TCA", "Total Curr. &Assets"},
    {TOA, LineKind::Kept, "TNCA", "Total &Other Assets"},
    {TA, LineKind::WorkedOut, "TA", "TOTAL  ASSETS"},
    {TCL, LineKind::Kept, "TCL", "Total Curr. &Liabilities"},
    {TOL, LineKind::Kept, "TNCL", "Total Other Liabilities"},
    {TL, LineKind::WorkedOut, "TL", "TOTAL LIABILITIES"},
    {TSE, LineKind::Kept, "TSE", "Total S/H E&quity"},
    {TLSE, LineKind::WorkedOut, "NetAssets", "TOT. LIABS && S/H EQTY"},
    {Diff, LineKind::WorkedOut, "Diff", "Difference (TA - T.L.&&S.Eqty)"},
};
// clang-format on

}  // namespace qv::us::bs

namespace qv::us::bs {

// The other non-current assets (the other assets' "Other Assets", kept by
// its schedule): inventories, prepayments and other investments, and their
// total.
// clang-format off
inline constexpr SectionLine kOtherNonCurrentAssets[] = {
    {Invent, LineKind::Typed, "VCOS", "Inventories"},
    {Prepay, LineKind::Typed, "FCOS", "Prepayments"},
    {Oth_Inv, LineKind::Typed, "DepAmort", "Other Investments"},
    {TONCA, LineKind::WorkedOut, "TotCOGS", "Total Other NCA"},
};
// clang-format on

}  // namespace qv::us::bs

namespace qv::us::bs {

// The defined-benefit and post-retirement block (the pension schedule): the
// four plan components and their total, the four obligations and theirs,
// the net prepayment before plan assets, the plan assets at fair value, and
// the two results, the prepaid pension cost and employee compensation and
// benefits, which the schedule posts into the sections the analyst chose.
// clang-format off
inline constexpr SectionLine kPension[] = {
    {AnnuityPartAsset, LineKind::Typed, "AnnParAsset", "Annuity Participation Asset"},
    {UnrecogPriorServCost, LineKind::Typed, "UnrecogPriorServCost", "Unrecognized Prior Service Cost"},
    {UnrecogNetOblig, LineKind::Typed, "UnrecogNetOblig", "Unrecognized Net Obligations"},
    {UnrecogNetLoss, LineKind::Typed, "UnrecogNetLoss", "Unrecognized Net Loss"},
    {TotalPart1, LineKind::WorkedOut, "Total1", ""},
    {PVBenOblig, LineKind::Typed, "PVBenOblig", "PV Benefit Obligations (Actuarial)"},
    {PVPostRetOblig, LineKind::Typed, "PVPostRetOblig", "PV Post Retirement Obligations"},
    {UnrecogNetBen, LineKind::Typed, "UnrecogNetBen", "Unrecognized Net Benefits"},
    {UnrecogNetGain, LineKind::Typed, "UnrecogNetGain", "Unrecognized Net Gain"},
    {TotalPart2, LineKind::WorkedOut, "Total2", ""},
    {NetPrepayObligBefPlanAsset, LineKind::WorkedOut, "NetPrepay", "NetPrepay.(Oblig)Bef'PlanAsset"},
    {PlanAssetFairVal, LineKind::Typed, "PlanAssetFairVal", "Plan Assets Fair Value"},
    {PrepaidPension, LineKind::WorkedOut, "PrepaidPen", "Prepaid Pension (Ret.Cost)"},
    {EmpCompBen, LineKind::WorkedOut, "EmpCompBen", "Employee Compens.&& Ben."},
};
// clang-format on

}  // namespace qv::us::bs

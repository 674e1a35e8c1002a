#pragma once
// The sections of the US balance sheet (BSArr) as data, in the order their
// screens show them.

#include "section_lines.h"
#include "us_rows.h"

namespace qv::us::bs {

// Current assets: the receivables net of the allowance for doubtful
// accounts, the further lines and the total. The prepaid pension is kept by
// the pension schedule, the net stock by the stock schedule.
// clang-format off
inline constexpr SectionLine kCurrentAssets[] = {
    {AccntRecvble, LineKind::Typed},
    {AllowDbtfulAccnt, LineKind::Typed},
    {NetAccntRecvble, LineKind::WorkedOut},
    {PrepaidExp, LineKind::Typed},
    {OthRecvble, LineKind::Typed},
    {Loans_Eqty_CA, LineKind::Typed},
    {Loans_Debt_CA, LineKind::Typed},
    {ST_Dep_Dt, LineKind::Typed},
    {DefExp_CA, LineKind::Typed},
    {Cash, LineKind::Typed},
    {SecurityTrade, LineKind::Typed},
    {PrepaidPension_CA, LineKind::Kept},
    {NetStock, LineKind::Kept},
    {OthDefDebit_CA, LineKind::Typed},
    {Other_CA, LineKind::Typed},
    {UnearnInc_CA, LineKind::Typed},
    {DefIncTax_CA, LineKind::Typed},
    {TCA, LineKind::WorkedOut},
};

// Current liabilities: seventeen lines and their total. The employee
// compensation and benefits are kept by the pension schedule, the total
// provisions by the current provisions schedule.
inline constexpr SectionLine kCurrentLiabilities[] = {
    {AccntPayable_CL, LineKind::Typed},
    {EmplCompBen_CL, LineKind::Kept},
    {TermBenAccrued_CL, LineKind::Typed},
    {DefCompLiab_CL, LineKind::Typed},
    {OthAccntPayable, LineKind::Typed},
    {Accrual, LineKind::Typed},
    {LoansEqty, LineKind::Typed},
    {Ov_Draft, LineKind::Typed},
    {Bnk_Loans_CL, LineKind::Typed},
    {Trm_Loans_CL, LineKind::Typed},
    {Bill_Fac_CL, LineKind::Typed},
    {Leases_CL, LineKind::Typed},
    {Hire_CL, LineKind::Typed},
    {Oth_Dbt_CL, LineKind::Typed},
    {TotProv_CL, LineKind::Kept},
    {DefdCredit_CL, LineKind::Typed},
    {Oth_CL, LineKind::Typed},
    {TCL, LineKind::WorkedOut},
};
// clang-format on

}  // namespace qv::us::bs

#include "opening_writebacks.h"

#include "carried_forward_values.h"
#include "int16.h"
#include "row_names.h"
#include "trail_line_names.h"
#include "trail_lines.h"

namespace qv {
namespace {

// Balances that the value-based accounts write back: {AUS row, US row,
// source, AUS item, US item, how, switch}.
constexpr TrailLine kAmortProvisions[] = {
    {123, 274, BS, ab::Prov_Amort, ub::Prov_Amort, Val, &S::Prov_Amort},
    {124, 275, BS, ab::AccumAmort_DE, ub::AccumAmort_DE, Val, &S::AccumAmort_DE},
    {125, 276, BS, ab::AccumAmort_P, ub::AccumAmort_P, Val, &S::AccumAmort_P},
    {126, 277, BS, ab::ProvDDebt_R, ub::AllowDbtfulLoan, Val, &S::ProvDDebt_R},
    {127, 278, BS, ab::Prov_Dim, ub::AllowDiminution, Val, &S::Prov_Dim},
};

constexpr TrailLine kCurrentProvisions[] = {
    {132, 283, BS, ab::Prov_Empl_CL, ub::OthEmployeeOblig_CL, Val, &S::Prov_Empl_CL},
    {134, 285, BS, ab::Prov_Oth_CL, ub::OthContingProv_CL, Val, &S::Prov_Oth_CL},
    {0, 237, BS, 0, ub::PostEmpBen_CL, Val, &S::PostEmpBen_CL, kOn, US},
    {0, 246, BS, 0, ub::WarrantyProv, Val, &S::WarrantyProv, kOn, US},
    {0, 247, BS, 0, ub::ProvCOSRet, Val, &S::ProvCOSRet, kOn, US},
    {0, 248, BS, 0, ub::AccruedCOPRet, Val, &S::AccruedCOPRet, kOn, US},
};

constexpr TrailLine kNonCurrentProvisions[] = {
    {133, 284, BS, ab::Prov_Empl_NCL, ub::OthEmployeeOblig_NCL, Val, &S::Prov_Empl_NCL},
    {136, 287, BS, ab::Prov_Oth_NCL, ub::OthContingProv_NCL, Val, &S::Prov_Oth_NCL},
    {0, 238, BS, 0, ub::PostEmpBen_NCL, Val, &S::PostEmpBen_NCL, kOn, US},
};

constexpr TrailLine kPensionItems[] = {
    us_line(239, W, 45),  // ESOP compensation decreases, variable and fixed
    us_line(240, W, 46),
    us_line(241, BS, ub::NetPrepayObligBefPlanAsset, Neg, &S::PrepaidPension),
    us_line(242, From::AdjNumber, ua::DecrPlanAssetPlan, Neg, &S::DecrPlanAssetVal),
    us_line(243, BS, ub::TermBenAccrued_CL, Val, &S::TermBenAccrued_CL),
    us_line(243, BS, ub::TermBenAccrued_NCL, Val, &S::TermBenAccrued_NCL),
    us_line(244, From::Equity, uc::MinPensionLiab, Neg, &S::MinPenLiab),
    // One switch for the current and the other deferred compensation liability.
    us_line(245, BS, ub::DefCompLiab_CL, Val, &S::DefCompLiab_CL),
    us_line(245, BS, ub::DefCompLiab_NCL, Val, &S::DefCompLiab_CL),
    us_line(253, BS, ub::OthDefDebit_CA, Neg, &S::OthDefDebit_CA),
    us_line(254, BS, ub::OthDefDebit_OA, Neg, &S::OthDefDebit_NCA),
};

// Working totals 33 to 42 in order.
constexpr TrailLine kGainsLosses[] = {
    us_line(257, W, 33), us_line(258, W, 34), us_line(260, W, 35), us_line(261, W, 36), us_line(262, W, 37),
    us_line(263, W, 38), us_line(264, W, 39), us_line(265, W, 40), us_line(267, W, 41), us_line(268, W, 42),
};

constexpr TrailLine kWriteBacks[] = {
    {128, 279, W, 10, 10},  // research and development written off, net of amortisation
    {129, 280, W, 1, 1},    // other projects
    {138, 289, W, 32, 32},  // depreciation in cost of sales
    {139, 290, W, 31, 31},  // depreciation and amortisation expense
    // With ProvDep the provision for depreciation less what the two rows
    // above already add back.
    {140, 291, BS, ab::ProvDep, ub::ProvDep, Val, &S::ProvDep},
    {140, 291, W, 32, 32, Neg, &S::ProvDep},
    {140, 291, W, 31, 31, Neg, &S::ProvDep},
    {141, 292, From::AdjText, aa::LifoRes, ua::LifoRes, Val, &S::Lifo},
    {143, 294, W, 11, 11},
    {144, 295, W, 13, 13},
    {145, 296, BS, ab::DefExp_CA, ub::DefExp_CA, Neg, &S::DefExp},
    {146, 297, BS, ab::UnearnInc_CA, ub::UnearnInc_CA, Neg, &S::UnearnInc_CA},
    {149, 299, W, 18, 18},
    {150, 300, W, 19, 19},
    {151, 301, W, 21, 21, Neg},  // asset depreciation differences 1 to 5
    {152, 302, W, 22, 22, Neg},
    {153, 303, W, 23, 23, Neg},
    {154, 304, W, 24, 24, Neg},
    {155, 305, W, 25, 25, Neg},
    {156, 306, W, 14, 14},
    {157, 307, BS, ab::UnearnInc_NCA, ub::UnearnInc_OA, Neg, &S::UnearnInc_NCA},
};

// Writes the lines into column 1 and returns the sum of their rows.
template <const auto& Lines>
int32_t opening_lines(AppState& state) {
  TrailStep step(state, 1, state.engine.AuditArr);
  step.run<Lines>();
  const int32_t sum = step.total();
  step.write();
  return sum;
}

}  // namespace

int32_t Calc_AT_Opening_CL_Provs(AppState& state, int16_t) { return opening_lines<kCurrentProvisions>(state); }

int32_t Calc_AT_Opening_NCL_Provs(AppState& state, int16_t) {
  return opening_lines<kNonCurrentProvisions>(state);
}

int32_t Calc_AT_Opening_Amort_Provs(AppState& state) { return opening_lines<kAmortProvisions>(state); }

int32_t Calc_AT_Opening_Pension_Items(AppState& state, int16_t) { return opening_lines<kPensionItems>(state); }

int32_t Calc_Opening_Gains_Losses_US(AppState& state, int16_t) { return opening_lines<kGainsLosses>(state); }

void Calc_Opening_WriteBacks(AppState& state, int32_t& total) {
  int32_t a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, differences = 0;
  Accumulate_Asset_Dep_Adjustments(state, a1, a2, a3, a4, a5, differences, 1);
  total = add32(total, opening_lines<kWriteBacks>(state));
}

}  // namespace qv

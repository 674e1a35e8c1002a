#include "trail_period_steps.h"

#include <array>
#include <string_view>

#include "carried_forward_values.h"
#include "period_cells.h"
#include "row_names.h"
#include "text_compare.h"
#include "trail_line_names.h"
#include "trail_lines.h"

namespace qv {
namespace {

// {AUS row, US row, source, AUS item, US item, how, switch}
constexpr TrailLine kDepProvisionLines[] = {
    {198, 527, BS, ab::ProvDep, ub::ProvDep},  // statutory provision
    {199, 528, W, 32, 32, Neg},
    {200, 529, W, 31, 31, Neg},
    // The depreciation added back, less the provision when it is written back.
    {201, 530, W, 32, 32},
    {201, 530, W, 31, 31},
    {201, 530, BS, ab::ProvDep, ub::ProvDep, Neg, &S::ProvDep},
    {202, 531, W, 21, 21},  // running asset differences 1 to 5
    {203, 532, W, 22, 22},
    {204, 533, W, 23, 23},
    {205, 534, W, 24, 24},
    {206, 535, W, 25, 25},
    {208, 537, Sum, 198, 527},  // value-based provision
};

// Given amounts: 0 research and development, 1 other projects, 2 further
// expenditure, 3-7 assets 1 to 5 (those allocated to cost of sales).
constexpr TrailLine kCogsLines[] = {
    {24, 11, PL, ap::COGS, up::Costs1},  // statutory cost of goods sold
    {0, 12, BS, 0, ub::ProvCOSRet, Take::Fall, &S::ProvCOSRet},
    {25, 13, G, 0, 0},
    {26, 14, G, 1, 1},
    {27, 15, G, 2, 2},
    {28, 16, G, 3, 3},
    {29, 17, G, 4, 4},
    {30, 18, G, 5, 5},
    {31, 19, G, 6, 6},
    {32, 20, G, 7, 7},
    {33, 0, PL, ap::DepCOS, 0, Neg, &S::DepExp_COGS},
    {34, 21, From::AdjText, aa::LifoRes, ua::LifoRes, Take::Fall, &S::Lifo},  // fall of the LIFO reserve
    {36, 23, Sum, 24, 11},
    // US: depreciation in cost of sales and its write-back.
    {0, 25, PL, 0, up::DepCOS},
    {0, 26, PL, 0, up::DepCOS, Neg, &S::DepExp_COGS},
    {0, 28, Sum, 0, 25},
};

constexpr TrailLine kTransferPricingLines[] = {
    {359, 552, BS, ab::Ov_Draft, ub::Ov_Draft},  // bank overdraft
    {360, 553, W, 28, 28, Neg},
    {361, 554, W, 30, 30},
    {363, 555, Sum, 359, 552},
    {366, 0, BS, ab::Oth_Debtors, 0},  // other debtors
    {367, 0, W, 27, 0},
    {369, 0, Sum, 366, 0},
    {372, 557, BS, ab::Oth_Cred, ub::OthAccntPayable},  // other creditors, other accounts payable
    {373, 558, W, 29, 29},
    {375, 559, Sum, 372, 557},
};

// Given amounts: 0 further expenditure, 1 research and development, 2 other
// projects (those allocated to fixed costs), 3-7 assets 1 to 5, 8 transfer
// pricing.
constexpr TrailLine kFixExpOtherLines[] = {
    {51, 61, G, 0, 0},
    {52, 62, From::AdjText, aa::DecrFixExp_CA, ua::DecrFixExp_CA, Neg, &S::DecrFixExp_CA},
    {53, 63, BS, ab::DefExp_CA, ub::DefExp_CA, Take::Change, &S::DefExp},
    {56, 65, G, 1, 1},
    {57, 66, G, 2, 2},
    {58, 67, G, 3, 3},
    {59, 68, G, 4, 4},
    {60, 69, G, 5, 5},
    {61, 70, G, 6, 6},
    {62, 71, G, 7, 7},
    {0, 72, From::Trail, 0, 530, Take::Change, &S::DepExp_OC},  // change of the depreciation balance
    {63, 73, From::AdjText, aa::DecrFixExp_NCA, ua::DecrFixExp_NCA, Neg, &S::DecrFixExp_NCA},
    {64, 74, From::AdjNumber, aa::Int_Chrge, ua::Int_Chrge, Neg, &S::Int_Chrge},  // interest of the operating leases
    {65, 75, G, 8, 8},
    // US: the statutory depreciation and amortisation expense, outside the total.
    {0, 79, PL, 0, up::DepExpense, Val, nullptr, kOn, Only::US},
    {0, 80, PL, 0, up::DepExpense, Neg, &S::DepExp_OC, kOn, Only::US},
    {0, 81, Sum, 0, 79},
};

// The value-based amortisation of period p of a capitalised item allocated
// to `allocation` (any letter case) while its switch is on, made whole.
int32_t allocated_amortisation(const CapExp_Record& r, int16_t sw, int p, std::string_view allocation) {
  return sw != 0 && equals_ignoring_case(r.Allocation, allocation) ? whole_amount(r.VBA_Amort[p]) : 0;
}

// The asset depreciation differences of period p allocated to `allocation`,
// into given[first .. first + 4].
void allocated_assets(AppState& state, int16_t p, std::string_view allocation, int32_t* first) {
  int32_t total = 0;
  Allocate_Asset_Dep_Adjustments(state, first[0], first[1], first[2], first[3], first[4], total, p, allocation);
}

}  // namespace

void Calc_VBA_Dep_Provision(AppState& state, int32_t& value_based, int32_t& statutory, int16_t p) {
  int32_t a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, differences = 0;
  Accumulate_Asset_Dep_Adjustments(state, a1, a2, a3, a4, a5, differences, p);
  TrailStep step(state, p, state.engine.AuditArr);
  step.run<kDepProvisionLines>();
  const bool aus = step.aus();
  statutory = step.amount(aus ? 198 : 527);
  value_based = step.amount(aus ? 208 : 537);
  step.write();
}

void Calc_VBA_COGS_Adjustments(AppState& state, int16_t p) {
  const EngineState& e = state.engine;
  const AdjustmentSwitches& sw = e.Switches;
  std::array<int32_t, 8> given{
      allocated_amortisation(e.CapExp_RESDEV, sw.RD_WO, p, "FCOS"),
      allocated_amortisation(e.CapExp_CAPEXP, sw.Oth_Proj_WO, p, "FCOS"),
      allocated_amortisation(e.CapExp_FUREXP, sw.WOExp, p, "FCOS"),
  };
  allocated_assets(state, p, "FCOS", &given[3]);
  TrailStep step(state, p, state.engine.AuditArr);
  step.run<kCogsLines>(given);
  step.write();
}

void Calc_Transfer_Pricing_BS(AppState& state, int16_t p) { write_trail_lines<kTransferPricingLines>(state, p); }

int32_t Calc_AT_FixExp_Other(AppState& state, int16_t p) {
  const EngineState& e = state.engine;
  const AdjustmentSwitches& sw = e.Switches;
  const PeriodCells c(state, p);
  std::array<int32_t, 9> given{
      allocated_amortisation(e.CapExp_FUREXP, sw.WOExp, p, "FC"),
      allocated_amortisation(e.CapExp_RESDEV, sw.RD_WO, p, "FC"),
      allocated_amortisation(e.CapExp_CAPEXP, sw.Oth_Proj_WO, p, "FC"),
  };
  allocated_assets(state, p, "FC", &given[3]);
  // The increase of other creditors and the decrease of bank are added as
  // text values first and made whole once.
  given[8] = c.when(sw.TransPrice, [&] {
    return whole_amount(c.V(c.row(aa::IncrOthCred, ua::IncrOthAccPay)) + c.V(c.row(aa::DecrBank, ua::DecrBank)));
  });

  TrailStep step(state, p, state.engine.AuditArr);
  step.run<kFixExpOtherLines>(given);
  const int32_t total = step.aus() ? step.total(51, 65) : step.total(61, 75);
  step.write();
  return total;
}

}  // namespace qv

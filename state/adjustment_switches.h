#pragma once
// The adjustment switches: one 16-bit value per value-based adjustment, named
// after the status-table field that stores it. A switch is on when it is not
// 0; the group commands store 1 and 0, a switch loaded from its yes/no field
// holds -1 or 0, and the allocation switches hold a small code.
//
// The catalogue lists every switch once with its group and position (the
// order of the lock file's status strings), the layouts whose save writes it,
// its kind, and what the group setters and the Edit menu's three commands do
// to it. The five asset switches are the AssetAdjOn members of the asset
// records; switch_ref reaches either kind.

#include <array>
#include <cstdint>
#include <string_view>

namespace qv {

struct AdjustmentSwitches {
  // Group 1: other income
  int16_t ProfAsset = 0, FEGains = 0, RevalIncr = 0, OthIncAdj = 0, CapInc = 0, ExtItems = 0, Disp_Before = 0,
          DepExp_COGS = 0, UnrealGain_SecTrad = 0, RealGain_SecTrad = 0, RealGain_OthCA = 0, RealGain_Inv = 0,
          GrssGainSaleDiscOper = 0, GrssLossSaleDiscOper = 0, ExtInc = 0, OthExtInc = 0, DiscontOperAlloc = 0;
  // Group 2: other costs
  int16_t Gr_Abn_NR_Loss = 0, Tax_Abn_NR_Loss = 0, LossAsset = 0, FE_Losses_PL = 0, Rev_Decr_PL = 0, RD_WO = 0,
          Oth_Proj_WO = 0, WOExp = 0, CapInt = 0, DepExp_OC = 0, UnrealLoss_SecTrad = 0, UnrealLoss_PPE = 0,
          UnrealLoss_Inv = 0, RealLoss_SecTrad = 0, RealLoss_OthCA = 0, RealLoss_Inv = 0, PenRetAlloc = 0,
          DefCompAlloc = 0, AccumEffAlloc = 0;
  // Group 3: current assets
  int16_t Prov_DDebts = 0, DefExp = 0, PrepaidPension = 0, ProvObs = 0, OthDefDebit_CA = 0, UnearnInc_CA = 0,
          PrepaidAlloc_Stat = 0, PrepaidAlloc_VBA = 0, EmpCompAlloc_Stat = 0, EmpCompAlloc_VBA = 0;
  // Group 4: non-current assets
  int16_t Prov_Amort = 0, AccumAmort_DE = 0, AccumAmort_P = 0, ProvDDebt_R = 0, Prov_Dim = 0, ConsIP = 0,
          ProvDep = 0, OthDefDebit_NCA = 0, UnearnInc_NCA = 0;
  // Group 5: current liabilities
  int16_t Prov_Empl_CL = 0, Prov_Oth_CL = 0, AdvInc_CL = 0, TermBenAccrued_CL = 0, DefCompLiab_CL = 0,
          PostEmpBen_CL = 0, WarrantyProv = 0, ProvCOSRet = 0, AccruedCOPRet = 0;
  // Group 6: non-current liabilities
  int16_t Prov_Empl_NCL = 0, Prov_Oth_NCL = 0, AdvInc_NCL = 0, TermBenAccrued_NCL = 0, PostEmpBen_NCL = 0,
          ProvIncTax_OthFund = 0;
  // Group 7: shareholders' equity
  int16_t ARR = 0, For_Cur = 0, NetInvGains = 0, ReorgAdj_BYr = 0, PoolInt = 0, ReorgAdj_EYr = 0, InvGain = 0,
          UnrealInvGain = 0, MinPenLiab = 0, TreasuryAlloc = 0;
  // Group 8: additional adjustments
  int16_t DecrFixExp_NCA = 0, DecrFixExp_CA = 0, MN_IncrInc = 0, MN_IncrARR = 0, MN_IncrARRRes = 0, TransPrice = 0,
          DecrESOPCompExp_Var = 0, DecrESOPCompExp_Fix = 0, DecrPlanAssetVal = 0, Tot_PV_L = 0, Int_Chrge = 0,
          Lifo = 0;
  // US balance-sheet switches outside every group (not in the lock file).
  int16_t DefIncTax_CA = 0, DefIncTax_NCA = 0;

  bool operator==(const AdjustmentSwitches&) const = default;
};

// The capitalised-expense record whose rolled-over mark guards a switch.
enum class RollOverGuard : int8_t { None, RESDEV, CAPEXP, FUREXP };

// What a switch holds: an adjustment on or off, an allocation code (0 the
// first option, anything else the second), or the P&L's display option.
enum class SwitchKind : int8_t { OnOff, Code, DisplayOption };

// For which layouts the company save writes the switch's field.
enum class SwitchLayouts : int8_t { Both, US, NotWritten };

inline constexpr int8_t kKeep = -1;  // a group command leaves the switch alone

struct SwitchDef {
  std::string_view name;                    // the status-table field; "Asset1".."Asset5" for the assets
  int16_t AdjustmentSwitches::*member;      // nullptr for an asset switch
  int8_t asset;                             // 1..5 for an asset switch, else 0
  int8_t group;                             // 1..9; 0 for the two switches outside every group
  int8_t pos;                               // position within the group, from 1
  SwitchLayouts layouts;
  SwitchKind kind;
  int8_t on;                                // value the group's On setter stores, or kKeep
  int8_t off;                               // value the group's Off setter stores, or kKeep
  // What the Edit menu's three commands leave in the switch, or kKeep.
  int8_t ecnv_on;                           // "Turn All EcnV Adjustments ON"
  int8_t cva_on;                            // "Turn All CVA Adjustments ON"
  int8_t all_off;                           // "Turn All Adjustments OFF"
  RollOverGuard guard = RollOverGuard::None;  // set only while that record is not rolled over

  constexpr bool us_only() const { return layouts != SwitchLayouts::Both; }
};

inline constexpr int kSwitchGroups = 9;
inline constexpr std::array<int, kSwitchGroups + 1> kGroupSizes{0, 17, 19, 10, 9, 9, 6, 10, 12, 5};

namespace switch_catalogue_detail {
using S = AdjustmentSwitches;
inline constexpr SwitchLayouts BOTH = SwitchLayouts::Both, US = SwitchLayouts::US,
                                NONE = SwitchLayouts::NotWritten;
inline constexpr SwitchKind ONOFF = SwitchKind::OnOff, CODE = SwitchKind::Code, SHOWN = SwitchKind::DisplayOption;
inline constexpr int8_t K = kKeep;
}  // namespace switch_catalogue_detail

// Every switch, groups 1 to 9 in lock-file order (entries 1 to 97 of the
// switch set), then the two outside the groups.
inline constexpr auto kAdjustmentSwitches = [] {
  using namespace switch_catalogue_detail;
  using enum RollOverGuard;
  return std::array<SwitchDef, 99>{{
      // 1 other income
      {"ProfAsset", &S::ProfAsset, 0, 1, 1, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"FEGains", &S::FEGains, 0, 1, 2, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"RevalIncr", &S::RevalIncr, 0, 1, 3, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"OthIncAdj", &S::OthIncAdj, 0, 1, 4, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"CapInc", &S::CapInc, 0, 1, 5, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"ExtItems", &S::ExtItems, 0, 1, 6, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"Disp_Before", &S::Disp_Before, 0, 1, 7, BOTH, SHOWN, K, K, K, K, K},
      {"DepExp_COGS", &S::DepExp_COGS, 0, 1, 8, BOTH, ONOFF, K, K, 0, 1, 0},
      {"UnrealGain_SecTrad", &S::UnrealGain_SecTrad, 0, 1, 9, US, ONOFF, 1, 0, 1, 1, 0},
      {"RealGain_SecTrad", &S::RealGain_SecTrad, 0, 1, 10, US, ONOFF, 1, 0, 1, 1, 0},
      {"RealGain_OthCA", &S::RealGain_OthCA, 0, 1, 11, US, ONOFF, 1, 0, 1, 1, 0},
      {"RealGain_Inv", &S::RealGain_Inv, 0, 1, 12, US, ONOFF, 1, 0, 1, 1, 0},
      {"GrssGainSaleDiscOper", &S::GrssGainSaleDiscOper, 0, 1, 13, US, ONOFF, 1, 0, 1, 1, 0},
      {"GrssLossSaleDiscOper", &S::GrssLossSaleDiscOper, 0, 1, 14, US, ONOFF, 1, 0, 1, 1, 0},
      {"ExtInc", &S::ExtInc, 0, 1, 15, US, ONOFF, 1, 0, 1, 1, 0},
      {"OthExtInc", &S::OthExtInc, 0, 1, 16, US, ONOFF, 1, 0, 1, 1, 0},
      {"DiscontOperAlloc", &S::DiscontOperAlloc, 0, 1, 17, US, CODE, K, 0, K, K, 0},
      // 2 other costs
      {"Gr_Abn_NR_Loss", &S::Gr_Abn_NR_Loss, 0, 2, 1, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"Tax_Abn_NR_Loss", &S::Tax_Abn_NR_Loss, 0, 2, 2, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"LossAsset", &S::LossAsset, 0, 2, 3, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"FE_Losses_PL", &S::FE_Losses_PL, 0, 2, 4, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"Rev_Decr_PL", &S::Rev_Decr_PL, 0, 2, 5, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"RD_WO", &S::RD_WO, 0, 2, 6, BOTH, ONOFF, 1, 0, 1, 1, 0, RESDEV},
      {"Oth_Proj_WO", &S::Oth_Proj_WO, 0, 2, 7, BOTH, ONOFF, 1, 0, 1, 1, 0, CAPEXP},
      {"WOExp", &S::WOExp, 0, 2, 8, BOTH, ONOFF, 1, 0, 1, 1, 0, FUREXP},
      {"CapInt", &S::CapInt, 0, 2, 9, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"DepExp_OC", &S::DepExp_OC, 0, 2, 10, BOTH, ONOFF, K, K, 0, 1, 0},
      {"UnrealLoss_SecTrad", &S::UnrealLoss_SecTrad, 0, 2, 11, US, ONOFF, 1, 0, 1, 1, 0},
      {"UnrealLoss_PPE", &S::UnrealLoss_PPE, 0, 2, 12, US, ONOFF, 1, 0, 1, 1, 0},
      {"UnrealLoss_Inv", &S::UnrealLoss_Inv, 0, 2, 13, US, ONOFF, 1, 0, 1, 1, 0},
      {"RealLoss_SecTrad", &S::RealLoss_SecTrad, 0, 2, 14, US, ONOFF, 1, 0, 1, 1, 0},
      {"RealLoss_OthCA", &S::RealLoss_OthCA, 0, 2, 15, US, ONOFF, 1, 0, 1, 1, 0},
      {"RealLoss_Inv", &S::RealLoss_Inv, 0, 2, 16, US, ONOFF, 1, 0, 1, 1, 0},
      {"PenRetAlloc", &S::PenRetAlloc, 0, 2, 17, US, CODE, K, 0, K, K, 0},
      {"DefCompAlloc", &S::DefCompAlloc, 0, 2, 18, US, CODE, K, 0, K, K, 0},
      {"AccumEffAlloc", &S::AccumEffAlloc, 0, 2, 19, US, CODE, K, 0, K, K, 0},
      // 3 current assets
      {"Prov_DDebts", &S::Prov_DDebts, 0, 3, 1, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"DefExp", &S::DefExp, 0, 3, 2, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"PrepaidPension", &S::PrepaidPension, 0, 3, 3, US, ONOFF, 1, 0, 1, 1, 0},
      {"ProvObs", &S::ProvObs, 0, 3, 4, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"OthDefDebit_CA", &S::OthDefDebit_CA, 0, 3, 5, US, ONOFF, 1, 0, 1, 1, 0},
      {"UnearnInc_CA", &S::UnearnInc_CA, 0, 3, 6, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"PrepaidAlloc_Stat", &S::PrepaidAlloc_Stat, 0, 3, 7, US, CODE, K, 0, K, K, 0},
      {"PrepaidAlloc_VBA", &S::PrepaidAlloc_VBA, 0, 3, 8, NONE, CODE, K, 2, K, K, 2},
      {"EmpCompAlloc_Stat", &S::EmpCompAlloc_Stat, 0, 3, 9, US, CODE, K, 0, K, K, 0},
      {"EmpCompAlloc_VBA", &S::EmpCompAlloc_VBA, 0, 3, 10, NONE, CODE, K, 2, K, K, 2},
      // 4 non-current assets
      {"Prov_Amort", &S::Prov_Amort, 0, 4, 1, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"AccumAmort_DE", &S::AccumAmort_DE, 0, 4, 2, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"AccumAmort_P", &S::AccumAmort_P, 0, 4, 3, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"ProvDDebt_R", &S::ProvDDebt_R, 0, 4, 4, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"Prov_Dim", &S::Prov_Dim, 0, 4, 5, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"ConsIP", &S::ConsIP, 0, 4, 6, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"ProvDep", &S::ProvDep, 0, 4, 7, BOTH, ONOFF, K, 0, 0, 1, 0},
      {"OthDefDebit_NCA", &S::OthDefDebit_NCA, 0, 4, 8, US, ONOFF, 1, 0, 1, 1, 0},
      {"UnearnInc_NCA", &S::UnearnInc_NCA, 0, 4, 9, BOTH, ONOFF, 1, 0, 1, 1, 0},
      // 5 current liabilities
      {"Prov_Empl_CL", &S::Prov_Empl_CL, 0, 5, 1, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"Prov_Oth_CL", &S::Prov_Oth_CL, 0, 5, 2, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"AdvInc_CL", &S::AdvInc_CL, 0, 5, 3, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"TermBenAccrued_CL", &S::TermBenAccrued_CL, 0, 5, 4, US, ONOFF, 1, 0, 1, 1, 0},
      {"DefCompLiab_CL", &S::DefCompLiab_CL, 0, 5, 5, US, ONOFF, 1, 0, 1, 1, 0},
      {"PostEmpBen_CL", &S::PostEmpBen_CL, 0, 5, 6, US, ONOFF, 1, 0, 1, 1, 0},
      {"WarrantyProv", &S::WarrantyProv, 0, 5, 7, US, ONOFF, 1, 0, 1, 1, 0},
      {"ProvCOSRet", &S::ProvCOSRet, 0, 5, 8, US, ONOFF, 1, 0, 1, 1, 0},
      {"AccruedCOPRet", &S::AccruedCOPRet, 0, 5, 9, US, ONOFF, 1, 0, 1, 1, 0},
      // 6 non-current liabilities
      {"Prov_Empl_NCL", &S::Prov_Empl_NCL, 0, 6, 1, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"Prov_Oth_NCL", &S::Prov_Oth_NCL, 0, 6, 2, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"AdvInc_NCL", &S::AdvInc_NCL, 0, 6, 3, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"TermBenAccrued_NCL", &S::TermBenAccrued_NCL, 0, 6, 4, US, ONOFF, 1, 0, 1, 1, 0},
      {"PostEmpBen_NCL", &S::PostEmpBen_NCL, 0, 6, 5, US, ONOFF, 1, 0, 1, 1, 0},
      {"ProvIncTax_OthFund", &S::ProvIncTax_OthFund, 0, 6, 6, BOTH, CODE, K, K, K, K, K},
      // 7 shareholders' equity
      {"ARR", &S::ARR, 0, 7, 1, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"For_Cur", &S::For_Cur, 0, 7, 2, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"NetInvGains", &S::NetInvGains, 0, 7, 3, US, ONOFF, 1, 0, 1, 1, 0},
      {"ReorgAdj_BYr", &S::ReorgAdj_BYr, 0, 7, 4, US, ONOFF, 1, 0, 1, 1, 0},
      {"PoolInt", &S::PoolInt, 0, 7, 5, US, ONOFF, 1, 0, 1, 1, 0},
      {"ReorgAdj_EYr", &S::ReorgAdj_EYr, 0, 7, 6, US, ONOFF, 1, 0, 1, 1, 0},
      {"InvGain", &S::InvGain, 0, 7, 7, US, ONOFF, 1, 0, 1, 1, 0},
      {"UnrealInvGain", &S::UnrealInvGain, 0, 7, 8, US, ONOFF, 1, 0, 1, 1, 0},
      {"MinPenLiab", &S::MinPenLiab, 0, 7, 9, US, ONOFF, 1, 0, 1, 1, 0},
      {"TreasuryAlloc", &S::TreasuryAlloc, 0, 7, 10, US, CODE, K, K, K, K, K},
      // 8 additional adjustments
      {"DecrFixExp_NCA", &S::DecrFixExp_NCA, 0, 8, 1, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"DecrFixExp_CA", &S::DecrFixExp_CA, 0, 8, 2, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"MN_IncrInc", &S::MN_IncrInc, 0, 8, 3, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"MN_IncrARR", &S::MN_IncrARR, 0, 8, 4, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"MN_IncrARRRes", &S::MN_IncrARRRes, 0, 8, 5, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"TransPrice", &S::TransPrice, 0, 8, 6, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"DecrESOPCompExp_Var", &S::DecrESOPCompExp_Var, 0, 8, 7, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"DecrESOPCompExp_Fix", &S::DecrESOPCompExp_Fix, 0, 8, 8, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"DecrPlanAssetVal", &S::DecrPlanAssetVal, 0, 8, 9, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"Tot_PV_L", &S::Tot_PV_L, 0, 8, 10, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"Int_Chrge", &S::Int_Chrge, 0, 8, 11, BOTH, ONOFF, 1, 0, 1, 1, 0},
      {"Lifo", &S::Lifo, 0, 8, 12, BOTH, ONOFF, 1, 0, 1, 1, 0},
      // 9 asset depreciation
      {"Asset1", nullptr, 1, 9, 1, BOTH, ONOFF, K, K, 1, 0, 0},
      {"Asset2", nullptr, 2, 9, 2, BOTH, ONOFF, K, K, 1, 0, 0},
      {"Asset3", nullptr, 3, 9, 3, BOTH, ONOFF, K, K, 1, 0, 0},
      {"Asset4", nullptr, 4, 9, 4, BOTH, ONOFF, K, K, 1, 0, 0},
      {"Asset5", nullptr, 5, 9, 5, BOTH, ONOFF, K, K, 1, 0, 0},
      // outside the groups
      {"DefIncTax_CA", &S::DefIncTax_CA, 0, 0, 0, US, ONOFF, K, K, K, K, K},
      {"DefIncTax_NCA", &S::DefIncTax_NCA, 0, 0, 0, US, ONOFF, K, K, K, K, K},
  }};
}();

// The switch set: entries 1 to 97, the catalogue's first 97 rows.
inline constexpr int kSwitchSetSize = 97;
constexpr const SwitchDef& switch_entry(int entry) { return kAdjustmentSwitches[static_cast<size_t>(entry - 1)]; }

static_assert([] {
  int entry = 0;
  for (int g = 1; g <= kSwitchGroups; ++g)
    for (int pos = 1; pos <= kGroupSizes[static_cast<size_t>(g)]; ++pos, ++entry)
      if (kAdjustmentSwitches[static_cast<size_t>(entry)].group != g ||
          kAdjustmentSwitches[static_cast<size_t>(entry)].pos != pos)
        return false;
  return entry == kSwitchSetSize && kAdjustmentSwitches[kSwitchSetSize].group == 0;
}(), "the switch set is groups 1 to 9 in order, then the switches outside them");

// The catalogue index of the switch stored in that field (letter case
// ignored), or -1.
constexpr int switch_index(std::string_view name) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t k = 0; k < kAdjustmentSwitches.size(); ++k) {
    const std::string_view n = kAdjustmentSwitches[k].name;
    if (n.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) same = lower(n[i]) == lower(name[i]);
    if (same) return static_cast<int>(k);
  }
  return -1;
}

// The switch stored in that field (letter case ignored), or nullptr.
constexpr const SwitchDef* find_switch(std::string_view name) {
  const int k = switch_index(name);
  return k < 0 ? nullptr : &kAdjustmentSwitches[static_cast<size_t>(k)];
}

// The same for tables built at compile time: a name that is no switch stops
// the build.
consteval const SwitchDef* require_switch(std::string_view name) {
  const int k = switch_index(name);
  if (k < 0) throw "no switch of that name";
  return &kAdjustmentSwitches[static_cast<size_t>(k)];
}

// The value of a switch in the engine state: a member of its Switches, or the
// AssetAdjOn of an asset record.
template <typename Engine>
auto& switch_ref(Engine& engine, const SwitchDef& def) {
  return def.asset != 0 ? engine.Asset_Recs[def.asset].AssetAdjOn : engine.Switches.*def.member;
}

// Every switch of the catalogue, the five asset switches among them, :=
// value (what none of the group commands does: they follow the catalogue's
// On and Off columns).
template <typename Engine>
void set_every_switch(Engine& engine, int16_t value) {
  for (const SwitchDef& def : kAdjustmentSwitches) switch_ref(engine, def) = value;
}

}  // namespace qv

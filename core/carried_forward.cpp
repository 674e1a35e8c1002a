/*
 * Ties each carried-forward entry number to its database field, its switch and its group in one
 * constant table, and resets the running totals held in the engine state. The position in the
 * table is the entry number, and the same number indexes AccumCF_Arr, so inserting or reordering
 * lines would attach amounts to the wrong items. Several entries can share one switch: 26 to 29
 * all follow TransPrice, and 6 and 7 both follow Gr_Abn_NR_Loss.
 */
#include "carried_forward.h"

#include <array>
#include <string>

#include "qv_error.h"

namespace qv {
namespace {

using enum AccumCF_Group;

// Being consteval, it runs while the program is compiled: a switch name whose lookup is not a
// constant expression stops the build instead of failing at run time.
consteval AccumCF_Def def(std::string_view field, std::string_view sw, AccumCF_Group group) {
  return {field, require_switch(sw), group};
}

// Entries 1 to 48 (index 0 unused).
constexpr std::array<AccumCF_Def, kAccumCFEntries + 1> kCarriedForwardEntries{{
    {},
    def("Accum_OthIncAdj", "OthIncAdj", OtherIncome),
    def("Accum_FEGains", "FEGains", OtherIncome),
    def("Accum_RevalIncr", "RevalIncr", OtherIncome),
    def("Accum_CapInc", "CapInc", OtherIncome),
    def("Accum_FELoss", "FE_Losses_PL", OtherCosts),
    def("Accum_AbnLoss", "Gr_Abn_NR_Loss", OtherCosts),
    def("Accum_TaxBen", "Gr_Abn_NR_Loss", OtherCosts),
    def("Accum_RevalDecr", "Rev_Decr_PL", OtherCosts),
    def("Accum_IntCap", "CapInt", OtherCosts),
    def("Accum_DecrExp_CA", "DecrFixExp_CA", Additional),
    def("Accum_DecrExp_NCA", "DecrFixExp_NCA", Additional),
    def("Accum_IncrInc", "MN_IncrInc", Additional),
    def("Accum_IncrARR_P", "MN_IncrARR", Additional),
    def("Accum_IncrARR_R", "MN_IncrARRRes", Additional),
    def("Accum_Net_ExtItem", "ExtItems", OtherIncome),
    def("Accum_RD", "RD_WO", Capitalisation),
    def("Accum_Exp", "Oth_Proj_WO", Capitalisation),
    def("Accum_FurExp", "WOExp", Capitalisation),
    def("Accum_Asset1", "Asset1", Assets),
    def("Accum_Asset2", "Asset2", Assets),
    def("Accum_Asset3", "Asset3", Assets),
    def("Accum_Asset4", "Asset4", Assets),
    def("Accum_Asset5", "Asset5", Assets),
    def("Accum_ProfAsset", "ProfAsset", OtherIncome),
    def("Accum_LossAsset", "LossAsset", OtherCosts),
    def("Accum_IncrOthDtor", "TransPrice", Additional),
    def("Accum_IncrBank", "TransPrice", Additional),
    def("Accum_IncrOthCred", "TransPrice", Additional),
    def("Accum_DecrBank", "TransPrice", Additional),
    def("Accum_DepCOS", "DepExp_COGS", OtherIncome),
    def("Accum_DepExp", "DepExp_OC", OtherCosts),
    def("Accum_OthExtItems", "OthExtInc", OtherIncome),
    def("Accum_UnrealGains_SecTrad", "UnrealGain_SecTrad", OtherIncome),
    def("Accum_RealGains_SecTrad", "RealGain_SecTrad", OtherIncome),
    def("Accum_RealGains_OthCA", "RealGain_OthCA", OtherIncome),
    def("Accum_RealGains_Invest", "RealGain_Inv", OtherIncome),
    def("Accum_UnrealLoss_SecTrad", "UnrealLoss_SecTrad", OtherCosts),
    def("Accum_UnrealLoss_PPE", "UnrealLoss_PPE", OtherCosts),
    def("Accum_UnrealLoss_OthInv", "UnrealLoss_Inv", OtherCosts),
    def("Accum_RealLoss_SecTrad", "RealLoss_SecTrad", OtherCosts),
    def("Accum_RealLoss_OthCA", "RealLoss_OthCA", OtherCosts),
    def("Accum_RealLoss_Invest", "RealLoss_Inv", OtherCosts),
    def("Accum_GainSaleDiscOper", "GrssGainSaleDiscOper", OtherIncome),
    def("Accum_LossSaleDiscOper", "GrssLossSaleDiscOper", OtherIncome),
    def("Accum_TaxGainSaleDiscOper", "GrssGainSaleDiscOper", OtherIncome),
    def("Accum_TaxLossSaleDiscOper", "GrssLossSaleDiscOper", OtherIncome),
    def("Accum_DecrESOP_VE", "DecrESOPCompExp_Var", Additional),
    def("Accum_DecrESOP_FE", "DecrESOPCompExp_Fix", Additional),
}};

}  // namespace

// The check runs before the array is read. Index 0 exists in the array but is an empty placeholder
// without a switch, so 0 is refused just like 49. The returned reference points into the constant
// table and stays valid for the whole run.
const AccumCF_Def& AccumCF_Entry_Def(int entry) {
  if (entry < 1 || entry > kAccumCFEntries) raise(kSubscript);
  return kCarriedForwardEntries[entry];
}

// Overwrites the totals in memory only; the stored row is not touched.
void Clear_AccumCF_Arr(AppState& state) { state.engine.AccumCF_Arr.fill(AccumCF_Entry{}); }

}  // namespace qv

#include "carried_forward.h"

#include <array>
#include <initializer_list>
#include <string>

#include "company_rows.h"
#include "number_format.h"
#include "number_format.h"

namespace qv {
namespace {

using enum AccumCF_Group;

consteval AccumCF_Def def(std::string_view field, std::string_view sw, AccumCF_Group group) {
  return {field, require_switch(sw), group};
}

// Entries 1 to 48 (index 0 unused).
constexpr std::array<AccumCF_Def, kAccumCFEntries + 1> kEntries{{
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

// Reads the entries in the order given: the accumulated amount (two decimals
// at most), then the adjustment when the entry's switch is on.
void load_entries(AppState& state, const RecordSet& row, std::initializer_list<int> entries) {
  for (int entry : entries) {
    const AccumCF_Def& d = kEntries[entry];
    const Cell stored = row.field(std::string(d.field));
    const double amount =
        stored.is_null() ? 0.0 : round_by_picture(cell_to_double(stored), "#0.##");
    AccumCF_Entry& e = state.engine.AccumCF_Arr[entry];
    e.Amount = amount;
    if (switch_ref(state.engine, *d.sw) != 0) e.Adjustment = amount;
  }
}

}  // namespace

const AccumCF_Def& AccumCF_Entry_Def(int entry) {
  if (entry < 1 || entry > kAccumCFEntries) raise(kSubscript);
  return kEntries[entry];
}

void Clear_AccumCF_Arr(AppState& state) { state.engine.AccumCF_Arr.fill(AccumCF_Entry{}); }

void Load_AccumCF_OthInc(AppState& state, const RecordSet& row) {
  load_entries(state, row, {1, 24, 2, 3, 4, 30, 15, 32, 33, 34, 35, 36, 43, 45, 44, 46});
}
void Load_AccumCF_OthCost(AppState& state, const RecordSet& row) {
  load_entries(state, row, {25, 5, 6, 7, 8, 9, 31, 37, 38, 39, 40, 41, 42});
}
void Load_AccumCF_Additional(AppState& state, const RecordSet& row) {
  load_entries(state, row, {10, 11, 12, 13, 14, 26, 27, 28, 29, 47, 48});
}
void Load_AccumCF_Capital(AppState& state, const RecordSet& row) { load_entries(state, row, {16, 17, 18}); }
void Load_AccumCF_Assets(AppState& state, const RecordSet& row) { load_entries(state, row, {19, 20, 21, 22, 23}); }

void Load_AccumCF_Table(AppState& state, int32_t CCode, int32_t SCode) {
  Clear_AccumCF_Arr(state);
  load_naming_table("AccumCF_Table", [&] {
    Database db = Database::open(state.company.CurrDB);
    RecordSet row = select_company_rows(db, "AccumCF_Table", CCode, SCode);
    if (row.record_count() == 0) return;
    row.move_first();
    Load_AccumCF_OthInc(state, row);
    Load_AccumCF_OthCost(state, row);
    Load_AccumCF_Additional(state, row);
    Load_AccumCF_Capital(state, row);
    Load_AccumCF_Assets(state, row);
  });
  state.company.ErrorFlag = kFalse;
}

void Save_AccumCF_Table(AppState& state, int32_t CCode, int32_t SCode) {
  constexpr int16_t kUpdateCode = 46;  // "update Accumulated Carried Forward"
  store_in_transaction(state.company, kUpdateCode, [&](Database& db) {
    RecordSet row = update_company_rows(db, "AccumCF_Table", CCode, SCode);
    edit_or_add_company_row(row, CCode, SCode);
    for (int entry = 1; entry <= kAccumCFEntries; ++entry)
      row.set_field(std::string(kEntries[entry].field), Cell(state.engine.AccumCF_Arr[entry].Amount));
    row.update();
  });
}

}  // namespace qv

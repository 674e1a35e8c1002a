/*
 * Moves the adjustment switches between the engine state and the tables StatPLStatus, StatBSStatus
 * and AdjStatus. A constant descriptor for each table holds its name, message codes and field
 * list, and one shared load and one shared save walk that list, so the public functions only
 * choose a descriptor. Fields marked as US ones are passed over for other countries.
 * Write_Locked_Switch_Row stands apart: it takes its values from the company's locked set and not
 * from the engine.
 */
#include "switch_tables.h"

#include <span>
#include <string>

#include "adjustment_switches.h"
#include "company_rows.h"
#include "country_code.h"
#include "database.h"
#include "error_messages.h"
#include "number_format.h"
#include "prompter.h"

namespace qv {
namespace {

// The name in def serves twice: as the column in the status table, and through switch_ref as the
// way to the engine's switch.
struct StatusField {
  const SwitchDef* def;
  bool us_only;
  bool write_only;  // written for a US company, never read back
};

// As these are consteval, the name is looked up during compilation and no search is left for run
// time.
consteval StatusField common(std::string_view name) { return {require_switch(name), false, false}; }
consteval StatusField us(std::string_view name) { return {require_switch(name), true, false}; }
consteval StatusField us_written(std::string_view name) { return {require_switch(name), true, true}; }

// Fields in reading order; the blocks alternate between common and US fields.
constexpr StatusField kStatPLFields[] = {
    common("Gr_Abn_NR_Loss"), common("Tax_Abn_NR_Loss"), common("LossAsset"), common("FE_Losses_PL"),
    common("Rev_Decr_PL"), common("RD_WO"), common("Oth_Proj_WO"), common("WOExp"), common("CapInt"),
    common("DepExp_OC"),
    us("UnrealLoss_SecTrad"), us("UnrealLoss_PPE"), us("UnrealLoss_Inv"), us("RealLoss_SecTrad"),
    us("RealLoss_OthCA"), us("RealLoss_Inv"), us("PenRetAlloc"), us("DefCompAlloc"), us("AccumEffAlloc"),
    common("ProfAsset"), common("FEGains"), common("RevalIncr"), common("OthIncAdj"), common("CapInc"),
    common("ExtItems"), common("Disp_Before"), common("DepExp_COGS"),
    us("UnrealGain_SecTrad"), us("RealGain_SecTrad"), us("RealGain_OthCA"), us("RealGain_Inv"),
    us("GrssGainSaleDiscOper"), us("GrssLossSaleDiscOper"), us("ExtInc"), us("OthExtInc"),
    us("DiscontOperAlloc"),
};

// The only list with write-only fields: DefIncTax_CA and DefIncTax_NCA are saved for a US company,
// but a load leaves the engine's values as they are.
constexpr StatusField kStatBSFields[] = {
    common("Prov_DDebts"), common("DefExp"), common("ProvObs"), common("UnearnInc_CA"),
    us_written("DefIncTax_CA"), us("PrepaidPension"), us("OthDefDebit_CA"), us("PrepaidAlloc_Stat"),
    us("EmpCompAlloc_Stat"),
    common("Prov_Amort"), common("AccumAmort_DE"), common("AccumAmort_P"), common("ProvDDebt_R"),
    common("Prov_Dim"), common("ConsIP"), common("ProvDep"), common("UnearnInc_NCA"),
    us("OthDefDebit_NCA"), us_written("DefIncTax_NCA"),
    common("Prov_Empl_CL"), common("Prov_Oth_CL"), common("AdvInc_CL"),
    us("TermBenAccrued_CL"), us("DefCompLiab_CL"), us("PostEmpBen_CL"), us("WarrantyProv"), us("ProvCOSRet"),
    us("AccruedCOPRet"),
    common("Prov_Empl_NCL"), common("Prov_Oth_NCL"), common("AdvInc_NCL"), common("ProvIncTax_OthFund"),
    us("TermBenAccrued_NCL"), us("PostEmpBen_NCL"),
    common("ARR"), common("For_Cur"),
    us("NetInvGains"), us("ReorgAdj_BYr"), us("PoolInt"), us("ReorgAdj_EYr"), us("InvGain"), us("UnrealInvGain"),
    us("MinPenLiab"), us("TreasuryAlloc"),
};

// All of these are common fields, so the country makes no difference to AdjStatus.
constexpr StatusField kAdjFields[] = {
    common("DecrFixExp_NCA"), common("DecrFixExp_CA"), common("MN_IncrInc"), common("MN_IncrARR"),
    common("MN_IncrARRRes"), common("TransPrice"), common("Lifo"), common("Tot_PV_L"), common("Int_Chrge"),
    common("DecrESOPCompExp_Var"), common("DecrESOPCompExp_Fix"), common("DecrPlanAssetVal"),
    common("Asset1"), common("Asset2"), common("Asset3"), common("Asset4"), common("Asset5"),
};

// The two codes are the message numbers for a failed load and a failed save. fields is only a view
// of one of the arrays above, which last for the whole program.
struct StatusTable {
  const char* table;
  int16_t read_code;
  int16_t update_code;
  const char* not_found;
  std::span<const StatusField> fields;
};

constexpr StatusTable kStatPL{"StatPLStatus", 19, 48, "Statutory P/Loss adjustment details not found.", kStatPLFields};
constexpr StatusTable kStatBS{"StatBSStatus", 20, 49, "Statutory B/Sheet adjustment details not found.", kStatBSFields};
constexpr StatusTable kAdj{"AdjStatus", 21, 50, "Additional adjustment details not found.", kAdjFields};

// A stored switch as a 16-bit value; a field never written reads 0.
int16_t switch_value(const Cell& c) { return c.is_null() ? int16_t{0} : cell_to_int16(c); }

// Reads the first row of the codes into the switches and clears ErrorFlag;
// with no row says so, a failure reports the read code.
void load_status(AppState& state, const StatusTable& t, int32_t ccode, int32_t scode) {
  const bool us_fields = is_us_any_case(state.company.CurrCountry);
  // Declared outside the try block because the choice of message comes after it.
  bool found = false;
  try {
    Database db = Database::open(state.company.CurrDB);
    RecordSet rows = select_company_rows(db, t.table, ccode, scode);
    found = rows.record_count() > 0;
    if (found) {
      rows.move_first();
      for (const StatusField& f : t.fields) {
        // A skipped switch keeps the value it had in the engine; it is not reset to 0.
        if ((f.us_only && !us_fields) || f.write_only) continue;
        switch_ref(state.engine, *f.def) = switch_value(rows.field(std::string(f.def->name)));
      }
    }
  } catch (const QvError&) {
    Show_Error_Message(state.company, t.read_code);
    // Returns before the flag is cleared at the end, which would otherwise hide the failure just
    // reported.
    return;
  }
  // Shown once the block above has released the rows and the database. A missing row is not a
  // failure: the switches keep their values and ErrorFlag still ends up false.
  if (!found) message_box(t.not_found, MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
  state.company.ErrorFlag = kFalse;
}

// The write side of load_status, reporting a failure under update_code.
void save_status(AppState& state, const StatusTable& t, int32_t ccode, int32_t scode) {
  store_in_transaction(state.company, t.update_code, [&](Database& db) {
    const bool us_fields = is_us_any_case(state.company.CurrCountry);
    RecordSet rows = update_company_rows(db, t.table, ccode, scode);
    // Has to come before the first set_field, as it puts the set on the row to fill, be it an
    // existing or a new one.
    edit_or_add_company_row(rows, ccode, scode);
    for (const StatusField& f : t.fields) {
      // Only us_only is tested here, so the write-only fields are stored for a US company. For
      // another country the US columns are not set at all.
      if (f.us_only && !us_fields) continue;
      rows.set_field(std::string(f.def->name), Cell(switch_ref(state.engine, *f.def)));
    }
    rows.update();
  });
}

}  // namespace

void Load_StatPLStatus_Table(AppState& state, int32_t CCode, int32_t SCode) { load_status(state, kStatPL, CCode, SCode); }
void Load_StatBSStatus_Table(AppState& state, int32_t CCode, int32_t SCode) { load_status(state, kStatBS, CCode, SCode); }
void Load_AdjStatus_Table(AppState& state, int32_t CCode, int32_t SCode) { load_status(state, kAdj, CCode, SCode); }

void Save_StatPLStatus_Table(AppState& state, int32_t CCode, int32_t SCode) { save_status(state, kStatPL, CCode, SCode); }
void Save_StatBSStatus_Table(AppState& state, int32_t CCode, int32_t SCode) { save_status(state, kStatBS, CCode, SCode); }
void Save_AdjStatus_Table(AppState& state, int32_t CCode, int32_t SCode) { save_status(state, kAdj, CCode, SCode); }

// The caller picks the table and the range. There is no test of the country, so each entry in the
// range is written.
bool Write_Locked_Switch_Row(CompanyState& company, const char* table, int16_t failure_code, int first, int last,
                             int32_t ComCode, int32_t SubCode) {
  return store_in_transaction(company, failure_code, [&](Database& db) {
    RecordSet rows = update_company_rows(db, table, ComCode, SubCode);
    edit_or_add_company_row(rows, ComCode, SubCode);
    // Both ends count: 3 to 5 writes three fields. With first above last no switch is set, yet the
    // row is still added or updated.
    for (int k = first; k <= last; ++k)
      rows.set_field(std::string(switch_entry(k).name), Cell(company.Locked_Status_Arr[k]));
    rows.update();
  });
}

}  // namespace qv

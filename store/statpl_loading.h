#pragma once
// Loading a company's or subsidiary's statutory P&L: one StatPL row per
// period into the period columns of StatPLArr, in the layout of CurrCountry
// ("AUS" in any letter case the Australian one, every other code the US
// one), with the values that travel with a row, then the line labels.
//
// Besides its P&L cells a row fills, for its column n: CostRec_Arr(n) (AUS:
// Tot_Costs twice and 0; US: Tot_Costs, Aut_Costs, Dif_Costs), Cap_Arr rows
// 1, 8, 15 and WO_CapExp(n) of the three capitalised-expense records from
// RD_WO, Oth_Proj_WO, WOFurExp; US: ChangeEqtyArr(15, n) := NetIncCommonSH;
// AUS: row 67 and its caption by Disp_Before (off: "Op.Prof.AT&Before
// ExtItems" and OpProfAT_B; on: a blank in both), row 81 := Net_Prof +
// Ret_Prof_BYr.
//
// A field holding no value reads 0 (the heading: the cell keeps what it
// held). A missing field or a value the cell cannot take raises the
// database layer's or the conversion's error.

#include <cstdint>

#include "app_state.h"
#include "stored_rows.h"

namespace qv {

// Reads the rows of the codes in PeriodNum order into columns 1, 2, ... (at
// most 44, whatever their PeriodNum; later columns keep their contents), then
// loads the line labels: Load_EXT_Labels, and for "US" (any letter case)
// Load_SAL_Labels, Load_COS_Labels, Load_FIX_Labels, Load_VAR_Labels. With no
// row it shows "Error. Statutory P&L Record not found." (stop icon, title
// "Quarvex") and still loads the labels. Ends with ErrorFlag false; any
// failure ends it at once, reported as message code 9 (ErrorFlag set), the
// labels not loaded.
void Load_StatPL_Details(AppState& state, int32_t CCode, int32_t SCode);

// Copies the row the set stands on into column n (1 to 44) and entry n of
// the side tables; does not move the set. Failures reach the caller.
void Load_StatPL_Record(AppState& state, const StoredRows& row, int16_t n);

// The section readers Load_StatPL_Record runs after its own fields: each
// fills only its own rows of column n in the layout of CurrCountry (the US
// sections nothing in the Australian layout); Load_StatPL_OthCost also the
// Cap_Arr cells and WO_CapExp elements of period n.
void Load_StatPL_Sales(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_SellGenAdmin(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_VarExp(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_FixExp(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_PenRet(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_DefComp(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_UnrealRealLoss(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_DiscontOper(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_NetAccumEff(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_OthInc(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_COGS(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_Interest(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_NonOpCost(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_OthCost(AppState& state, const StoredRows& row, int16_t n);
void Load_StatPL_ExtItems(AppState& state, const StoredRows& row, int16_t n);

}  // namespace qv

#pragma once
// The statement tables of a company or subsidiary in the working database:
// one row per period in StatPL (the statutory P&L), StatBSheet (the balance
// sheet), ChangeSHEqty (the US changes in equity), Adjustments and
// CostOfEqty (the cost of capital). The program loads and saves them here,
// and only here:
//
//   table         load                                    save
//   StatPL        Load_StatPL_Details                     Save_StatPL_Table
//   StatBSheet    Load_StatBSheet_Table (with the US      Save_StatBSheet_Table
//   ChangeSHEqty    changes in equity)                    Save_ChangeSHEqty_Table
//   Adjustments   Load_Adjustments_Table                  Save_Adjustments_Table
//   CostOfEqty    Load_CostOfEqty_Table                   Save_CostOfEqty_Table
//
// The P&L's load is the store's own. The other loads and every save are
// the business library's period records (Qurvel2's QuarvelGenFunc members
// Load_*_Details and Update_*_Details, in business_library/*_record.cpp,
// which hosts that load the library call through its entry points): the
// functions here hand them the open company's tables. Each save writes the
// periods 1 to NumYrs (the rows kept in order, missing ones added, surplus
// ones deleted) in one transaction, a savepoint of a session's; its failure
// reaches the caller with nothing of it kept. A load fills at most NumCol
// period columns.
//
// Loading the P&L: one StatPL row per period into the period columns of
// StatPLArr, in the layout of CurrCountry ("AUS" in any letter case the
// Australian one, every other code the US one), with the values that travel
// with a row, then the line labels.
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
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app_state.h"
#include "balance_sheet_record.h"
#include "cell.h"
#include "company_rows.h"
#include "period_records.h"
#include "statement_writes.h"
#include "store_session.h"

namespace qv {

// The tables a P&L row is loaded into, lent by the company document: StatPLArr, CostRec_Arr and (US) ChangeEqtyArr.
struct StatPLRowTables {
  Table& pl;
  PeriodArray<CostRec>& costs;
  Table& equity;
};

// Reads the rows of the codes in PeriodNum order into columns 1, 2, ... (at
// most 44, whatever their PeriodNum; later columns keep their contents), then
// loads the line labels: Load_EXT_Labels, and for "US" (any letter case)
// Load_SAL_Labels, Load_COS_Labels, Load_FIX_Labels, Load_VAR_Labels. With no
// row it shows "Error. Statutory P&L Record not found." (stop icon, title
// "Quarvex") and still loads the labels. Ends with ErrorFlag false; any
// failure ends it at once, reported as message code 9 (ErrorFlag set), the
// labels not loaded.
// Returns the period columns the rows filled (those whole when a row fails).
int16_t Load_StatPL_Details(AppState& state, const StatementWrites& tables, int32_t CCode, int32_t SCode);

// The rows of StatPLArr (true at the row's index) Load_StatPL_Details writes
// in every period column it fills, in the layout of `country`: the months,
// the amounts of the record and of the section readers and, Australian, row
// 67 and row 81. The heading, written only when stored, is none of them.
std::vector<bool> StatPL_Load_Rows(const std::string& country);

// A stored P&L row as the load reads it: the StatPL query of the codes,
// standing on the row being loaded, and the positions of the fields the load
// reads, found once for all the rows (a row is not copied: each cell is read
// from the query into its place).
class StatPLRow {
 public:
  struct Columns;  // the positions, the load's own
  StatPLRow(const period_records::PeriodReader& reader, const Columns& columns) : reader_(reader), columns_(columns) {}
  const period_records::PeriodReader& reader() const { return reader_; }
  const Columns& columns() const { return columns_; }

 private:
  const period_records::PeriodReader& reader_;
  const Columns& columns_;
};

// Runs each(row, n) over the StatPL rows of the codes in PeriodNum order, n
// from 1 to at most 44, on the session's connection; the fields are those
// of the layout of `country`. False when the codes have no row.
bool For_Each_StatPL_Row(StoreSession& session, const std::string& country, int32_t CCode, int32_t SCode,
                         const std::function<void(const StatPLRow& row, int16_t n)>& each);

// Copies the row into column n (1 to 44) of the P&L and entry n of the side
// tables. Failures reach the caller.
void Load_StatPL_Record(AppState& state, const StatPLRowTables& into, const StatPLRow& row, int16_t n);

// The section readers Load_StatPL_Record runs after its own fields: each
// fills only its own rows of column n of the P&L pl in the layout of
// CurrCountry (the US sections nothing in the Australian layout);
// Load_StatPL_OthCost also the Cap_Arr cells and WO_CapExp elements of
// period n.
void Load_StatPL_Sales(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_SellGenAdmin(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_VarExp(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_FixExp(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_PenRet(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_DefComp(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_UnrealRealLoss(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_DiscontOper(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_NetAccumEff(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_OthInc(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_COGS(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_Interest(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_NonOpCost(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_OthCost(AppState& state, Table& pl, const StatPLRow& row, int16_t n);
void Load_StatPL_ExtItems(AppState& state, Table& pl, const StatPLRow& row, int16_t n);

// ---- The library's loads and saves, over the open company's tables.

// BSArr from StatBSheet and, for the code "US" exactly, ChangeEqtyArr (and
// its balance-sheet rows) from ChangeSHEqty; "Error. Statutory B/Sheet
// Record not found." without balance-sheet rows. Returns the period columns
// the StatBSheet rows and the ChangeSHEqty rows filled.
BalanceSheetFill Load_StatBSheet_Table(AppState& state, const StatementWrites& tables, int32_t CCode, int32_t SCode,
                                       int16_t NumCol);
// The rows of BSArr that load fills in every column its StatBSheet rows
// reach (the changes in equity's mirror rows are not among them).
std::vector<bool> StatBSheet_Load_Rows(const std::string& country);
// AdjArr from Adjustments in the layout of CurrCountry. Returns the period
// columns filled.
int16_t Load_Adjustments_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumCol);
// WACC_Arr from CostOfEqty. Returns the period columns filled.
int16_t Load_CostOfEqty_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumCol);

// StatPLArr with its line labels (US) and the display switch Disp_Before
// (AUS) into StatPL.
void Save_StatPL_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumYrs, int16_t Disp_Before);
// BSArr into StatBSheet in the layout of CurrCountry.
void Save_StatBSheet_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumYrs);
// ChangeEqtyArr into ChangeSHEqty.
void Save_ChangeSHEqty_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumYrs);
// AdjArr into Adjustments in the layout of CurrCountry.
void Save_Adjustments_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumYrs);
// WACC_Arr into CostOfEqty.
void Save_CostOfEqty_Table(AppState& state, int32_t CCode, int32_t SCode, int16_t NumYrs);

// ---- The last stored periods. Codes go into the queries as bound
// parameters; database errors reach the caller.

struct StoredPeriodRow {
  Cell YearNum;  // the period's heading
  Cell Month;    // the months it covers
};

// The heading and months of the company's or subsidiary's last StatPL period
// (the largest PeriodNum, of equal ones the last written), as the Open Files
// screen shows it; nothing when it has no StatPL row.
std::optional<StoredPeriodRow> Read_Last_StatPL_Period(const std::string& CurrDB, int32_t CCode, int32_t SCode);

// The YearNum heading of the last stored cost-of-capital period (the largest
// PeriodNum) of the company or subsidiary, where the valuation's ranges
// start; nothing when it has no CostOfEqty row.
std::optional<std::string> Last_Stored_WACC_Heading(const std::string& CurrDB, int32_t CCode, int32_t SCode);

}  // namespace qv

#pragma once
// The capitalised-expense records (CapExp_RESDEV, CapExp_CAPEXP,
// CapExp_FUREXP: items 1-3, codes "RESDEV", "CAPEXP", "FUREXP") and the five
// asset write-off records in the working database:
//  * WO_CapExpense: one row per item and period, the record's single values
//    repeated in every row; History_Table: one row per history entry 1..TOS
//    of an item.
//  * WO_Capital: one row per asset (AssetNum) and period; WO_History_Table:
//    one row per history entry of an asset, keyed by the asset's name.
// Period rows belong to periods 1, 2, ... in PeriodNum order; history rows
// to entries 1, 2, ... in the order they were added. Names are stored in
// capitals and matched without regard to letter case; every value passes as
// a bound parameter.
//
// Loading rounds amounts to two decimals ("#0.##"), rates to two decimals as
// singles ("#0.0#") and MnthRem to one decimal; a field holding no value
// reads 0 (a text field its reset value: "NONE", "FC", "ASSET n"). A stored
// TOS outside 0 to 44 fails the load (error 9 naming the item). The loaders
// raise every failure to the caller, with the table's name in its text.
//
// Besides the load and the save of the open company: the rows of one item
// read on a store session's connection (the consolidation, the export), and
// the clearing of a company's records before another is saved over it. The
// steps that take a Database or a RecordSet are the store's own, run on the
// connection it holds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app_state.h"
#include "company_rows.h"
#include "store_session.h"

namespace qv {

class Database;
class RecordSet;

// The member of a history entry that a column stores.
using HistoryMember = std::variant<int16_t History_Entry::*, int32_t History_Entry::*, double History_Entry::*,
                                   float History_Entry::*, std::string History_Entry::*>;

// The member stored in that column of History_Table (asset false) or
// WO_History_Table (asset true), letter case ignored; none when the table
// keeps no such column.
std::optional<HistoryMember> History_Column_Member(bool asset, std::string_view column);

// The three expenditure records with their Cap_Arr rows and histories, then
// the five assets. Items and assets without rows keep their values.
void Load_Capitalisation_Tables(AppState& state, int32_t CCode, int32_t SCode);

// Expenditure item 1-3 from its WO_CapExpense rows: Method, Allocation,
// Percent_Dep, TOS and RollOver from the first row; WO_CapExp, WO_Month,
// VBA_Amort (as stored for method "SL") and Years_To_Dep of period p from the
// p-th row (at most 44); Cap_Arr(base, p) := WO_Month, Cap_Arr(base + 2, p)
// := VBA_Amort rounded (base 2, 9, 16). Then its history.
void Load_WO_CapExpense_Table(AppState& state, Database& db, CapExp_Record& record, int32_t CCode, int32_t SCode,
                              int16_t item);

// The History_Table rows of item "1", "2" or "3" (any other text: none) into
// history entries 1, 2, ... (at most 44); TOS is not touched.
void Load_History_Table(Database& db, int32_t CCode, int32_t SCode, CapExp_Record& record, const std::string& item);

// The five assets from their WO_Capital rows (single values from the first
// row, period p from the p-th row, each period copied into the report grid),
// each with the history under its name; on a connection of its own.
void Load_WO_Capital_Table(AppState& state, int32_t CCode, int32_t SCode);

// The WO_History_Table rows of that name (letter case ignored) into the
// history entries of asset `asset` (its number as text).
void Load_WO_History_Table(AppState& state, Database& db, int32_t CCode, int32_t SCode, const std::string& name,
                           const std::string& asset);

// Period p of asset n into its three Cap_WO_Arr rows d = 4n - 3 .. d + 2
// (Cap_WO as a 32-bit cell, Cap_DepWB and VBA_Dep as doubles) and their
// captions: the name, "Depreciation W/B of " + name, "VBA Depreciation of " +
// name.
void Copy_Asset_To_CapWO_Report(AppState& state, int16_t n, int16_t p);

// Saves the three expenditure records with their histories, then the assets,
// in one transaction (a savepoint of the company save's when it holds the
// database). Clears ErrorFlag first; the first failure rolls everything back,
// is reported as message code 44 (expenditure or history) or 45 (assets),
// hides the progress bar and leaves ErrorFlag set.
void Save_Capitalisation_Tables(AppState& state, int32_t CCode, int32_t SCode);

// Brings an item's WO_CapExpense rows (the set, in PeriodNum order) in line
// with periods 1 to NumYrs: rewritten in order, missing ones added, surplus
// ones deleted; then saves its history. Failures reach the caller.
void Save_WO_CapExpense_Table(AppState& state, Database& db, RecordSet& rows, int32_t CCode, int32_t SCode,
                              const CapExp_Record& record, const std::string& item);

// Sets every field of the row the set is on (in edit mode or added) from
// period p of the record, and stores it.
void Save_WO_CapExpense_Record(AppState& state, RecordSet& rows, int32_t CCode, int32_t SCode,
                               const CapExp_Record& record, const std::string& item, int16_t p);

// Brings the item's History_Table rows in line with entries 1 to TOS (TOS
// outside 0 to 44 raises 9). Failures reach the caller.
void Save_History_Table(Database& db, int32_t CCode, int32_t SCode, const CapExp_Record& record,
                        const std::string& item);
void Save_History_Record(RecordSet& rows, int32_t CCode, int32_t SCode, const HistoryArray& history,
                         const std::string& item, int16_t k);

// Saves the five assets in one transaction: each asset's WO_Capital rows are
// rewritten as periods 1, 2, ... and completed to NumYrs (rows beyond NumYrs
// stay, refreshed from the record), then its history under its name in
// capitals; history rows under a name no asset carries any more are
// removed. Does not clear ErrorFlag; a failure rolls the assets back, is
// reported as message code 45, hides the progress bar and sets ErrorFlag.
void Save_WO_Capital_Table(AppState& state, int32_t CCode, int32_t SCode);

void Save_WO_Capital_Record(AppState& state, RecordSet& rows, int32_t CCode, int32_t SCode, int16_t n, int16_t p);

// Brings the WO_History_Table rows of asset n's name in line with its
// entries 1 to TOS. Failures reach the caller.
void Save_WO_History_Table(Database& db, int32_t CCode, int32_t SCode,
                           const BoundedArray<Asset_Record, 1, kNumAssets>& assets, int16_t n);
void Save_WO_History_Record(RecordSet& rows, int32_t CCode, int32_t SCode, const HistoryArray& history,
                            const std::string& name, int16_t k);

// Deletes every capitalisation and asset record of the codes (within a
// session's transaction when one is open). Database errors reach the caller.
void Clear_Capital_Rows(const std::string& CurrDB, int32_t CCode, int32_t SCode);

// How the rows of a capitalisation or asset item come: in the order written,
// or by period number, then in the order written.
enum class RowOrder { Written, ByPeriod };

// The WO_CapExpense rows of a capitalisation item (ItemName "RESDEV",
// "CAPEXP", "FUREXP").
StoredRows Read_Capital_Item_Rows(StoreSession& session, int32_t CCode, int32_t SCode, const std::string& item,
                                  RowOrder order);

// The WO_Capital rows of asset 1 to 5.
StoredRows Read_Asset_Rows(StoreSession& session, int32_t CCode, int32_t SCode, int16_t asset, RowOrder order);

// The History_Table rows of a capitalisation item in the order written, the
// first `limit` of them when given.
StoredRows Read_History_Rows(StoreSession& session, int32_t CCode, int32_t SCode, const std::string& item,
                             std::optional<int> limit = std::nullopt);

// The WO_History_Table rows of an asset by its name in the order written,
// the name matched regardless of letter case when `any_case`, the first
// `limit` of them when given.
StoredRows Read_Asset_History_Rows(StoreSession& session, int32_t CCode, int32_t SCode, const std::string& name,
                                   bool any_case, std::optional<int> limit = std::nullopt);

}  // namespace qv

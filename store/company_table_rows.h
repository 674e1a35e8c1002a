#pragma once
// The rows of one company or subsidiary in the per-company tables of the
// working database, read on a store session's connection for the code that
// turns them into tables (the consolidation, the export). Every value goes
// into its statement as a bound parameter; a database error reaches the
// caller.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "period_records.h"
#include "store_session.h"
#include "stored_rows.h"

namespace qv {

// The rows of the codes in `table` (a per-company table such as
// StatPLStatus, StatBSStatus or AccumCF_Table) in the order written.
StoredRows Read_Company_Rows(StoreSession& session, const std::string& table, int32_t CCode, int32_t SCode);

// The rows of the codes in the period table `table` (StatPL, StatBSheet,
// CostOfEqty, GraphData, ...) by period number, then in the order written.
StoredRows Read_Period_Rows(StoreSession& session, const std::string& table, int32_t CCode, int32_t SCode);

// The period query of one owner in `table`, run read-only on the session's
// connection (the load of a period table by its row maps).
period_records::PeriodReader Read_Period_Records(StoreSession& session, std::string_view table,
                                                 period_records::Owner owner);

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

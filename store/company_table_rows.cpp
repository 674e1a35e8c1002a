/*
 * Fetches the rows of one owner, given by its codes, over the connection of a StoreSession. The
 * results go straight back as StoredRows or, for the row maps of a period table, as a
 * PeriodReader. Where a statement is spelled out here, its cells must follow the order of its
 * question marks. The two helpers supply the ORDER BY and LIMIT endings, which are joined in as
 * text.
 */
#include "company_table_rows.h"

#include "company_rows.h"
#include "database.h"
#include "period_records.h"

namespace qv {
namespace {

std::string limit_clause(std::optional<int> limit) {
  // Without a limit the text is empty and all matching rows come; a limit of 5 gives " LIMIT 5".
  // The leading blank keeps it apart from the "rowid" before it.
  return limit ? " LIMIT " + std::to_string(*limit) : std::string();
}

// The rowid settles ties: two rows of period 3 come in the order of their rowids, where PeriodNum
// alone would leave their order open.
const char* order_clause(RowOrder order) { return order == RowOrder::ByPeriod ? "PeriodNum, rowid" : "rowid"; }

}  // namespace

StoredRows Read_Company_Rows(StoreSession& session, const std::string& table, int32_t CCode, int32_t SCode) {
  return StoredRows(select_company_rows(session.database(), table, CCode, SCode));
}

StoredRows Read_Period_Rows(StoreSession& session, const std::string& table, int32_t CCode, int32_t SCode) {
  return StoredRows(session.database().snapshot(period_records::period_query(table), {Cell(CCode), Cell(SCode)}));
}

period_records::PeriodReader Read_Period_Records(StoreSession& session, std::string_view table,
                                                 period_records::Owner owner) {
  return period_records::PeriodReader(session.database(), table, owner);
}

StoredRows Read_Capital_Item_Rows(StoreSession& session, int32_t CCode, int32_t SCode, const std::string& item,
                                  RowOrder order) {
  return StoredRows(session.database().snapshot(
      std::string("SELECT * FROM WO_CapExpense WHERE CCode = ? And SCode = ? And ItemName = ? ORDER BY ") +
          order_clause(order),
      {Cell(CCode), Cell(SCode), Cell(item)}));
}

StoredRows Read_Asset_Rows(StoreSession& session, int32_t CCode, int32_t SCode, int16_t asset, RowOrder order) {
  return StoredRows(session.database().snapshot(
      std::string("SELECT * FROM WO_Capital WHERE CCode = ? And SCode = ? And AssetNum = ? ORDER BY ") +
          order_clause(order),
      {Cell(CCode), Cell(SCode), Cell(asset)}));
}

StoredRows Read_History_Rows(StoreSession& session, int32_t CCode, int32_t SCode, const std::string& item,
                             std::optional<int> limit) {
  return StoredRows(session.database().snapshot(
      "SELECT * FROM History_Table WHERE CCode = ? And SCode = ? And ItemName = ? ORDER BY rowid" +
          limit_clause(limit),
      {Cell(CCode), Cell(SCode), Cell(item)}));
}

StoredRows Read_Asset_History_Rows(StoreSession& session, int32_t CCode, int32_t SCode, const std::string& name,
                                   bool any_case, std::optional<int> limit) {
  // NOCASE belongs to the ItemName comparison, so it has to stand before ORDER BY. With it "Plant"
  // also finds "PLANT"; SQLite folds ASCII letters only.
  return StoredRows(session.database().snapshot(
      std::string("SELECT * FROM WO_History_Table WHERE CCode = ? And SCode = ? And ItemName = ?") +
          (any_case ? " COLLATE NOCASE" : "") + " ORDER BY rowid" + limit_clause(limit),
      {Cell(CCode), Cell(SCode), Cell(name)}));
}

}  // namespace qv

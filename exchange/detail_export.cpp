/*
 * Fills the detailed lines of an exchange file from stored rows and from the engine's switches.
 * The layout for the company's country supplies line numbers, fields and formats, so the code
 * walks layout entries and assigns each result to that entry's line in the shared text table.
 * Capital items and assets pass one row cursor through helpers that move it forward, which makes
 * the order of reads matter. Where a source has no rows, its lines are left untouched, except for
 * settings lines, which get defaults.
 */
#include "detail_export.h"

#include <string_view>

#include "adjustment_switches.h"
#include "capitalisation_tables.h"
#include "company_rows.h"
#include "exchange_lines.h"
#include "exchange_text.h"
#include "number_format.h"
#include "period_lines.h"

namespace qv {

using exchange::Writer;

namespace {

// Every stored row up to the number of period columns.
constexpr int16_t kStoredRows = 44;

// The switch lines of the status table.
void write_switches(const AppState& context, std::string_view table, TextTable& ExportArr) {
  for (const auto& e : exchange::writer_lines(exchange::exchange_layout(context.company.CurrCountry), Writer::Switches)) {
    // The switches writer lists the lines of several status tables; skipping the others lets each
    // loader fill its own lines alone.
    if (table != e.table) continue;
    std::string line;
    for (size_t k = 0; k < e.fields.size(); ++k) {
      if (k > 0) line += ',';
      // The lookup result is dereferenced unchecked, so each field name in the layout's switch
      // lines must be a known switch.
      line += std::to_string(switch_ref(context.engine, *find_switch(e.fields[k])));
    }
    ExportArr(e.line) = line;
  }
}

// The fields of the row, joined.
std::string joined_fields(const exchange::ExchangeLine& e, const StoredRows& row) {
  std::string line;
  for (size_t k = 0; k < e.fields.size(); ++k) {
    // The comma depends on the position, not on the text, so an empty value still keeps its place
    // in the line.
    if (k > 0) line += ',';
    line += exchange::value_text(row.field(e.fields[k]), exchange::field_format(e.table, e.fields[k]));
  }
  return line;
}

// An item's or asset's block: the settings line from the first row (or the
// defaults), the schedule lines from every row up to 44.
void write_block(Writer writer, const CompanyState& company, const std::string& item, StoredRows& rows,
                 const std::string& defaults, TextTable& ExportArr) {
  const auto layout = exchange::exchange_layout(company.CurrCountry);
  for (const auto& e : exchange::writer_lines(layout, writer)) {
    if (e.item != item || e.kind != exchange::LineKind::Settings) continue;
    // Must run before the schedule loop: here the cursor still stands on the first row, and being
    // at the end means that the item has no rows at all.
    ExportArr(e.line) = rows.eof() ? defaults : joined_fields(e, rows);
  }
  // Moves the caller's cursor, which ends past the last row used. Anything needed from the first
  // row has to be taken before this.
  for (int16_t i = 1; i <= kStoredRows && !rows.eof(); ++i, rows.move_next()) {
    // Each row adds one cell to every schedule line of the item: amounts 100 and 200 in two rows
    // make a line "100" and then "100,200".
    for (const auto& e : exchange::writer_lines(layout, writer)) {
      if (e.item != item || e.kind != exchange::LineKind::Period) continue;
      std::string cell = exchange::value_text(rows.field(e.field), e.format);
      if (i > 1) ExportArr(e.line) += ',';
      // The first row appends as well, so the line has to be empty on entry; a second run on the
      // same table would join onto the old text.
      ExportArr(e.line) += cell;
    }
  }
}

// Up to ten history entries, in the order stored.
void write_history(Writer writer, const CompanyState& company, const std::string& item, StoredRows& rows,
                   TextTable& ExportArr) {
  for (const auto& e : exchange::writer_lines(exchange::exchange_layout(company.CurrCountry), writer)) {
    // Each history line in the layout takes one row, so the number of those lines is what caps the
    // entries; further rows are never read.
    if (e.item != item || e.kind != exchange::LineKind::History) continue;
    if (rows.eof()) return;
    ExportArr(e.line) = joined_fields(e, rows);
    rows.move_next();
  }
}

}  // namespace

void Load_Capital_Export_Details(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr) {
  StoreSession db(company.CurrDB, StoreSession::Mode::Connection);
  for (const char* item : {"RESDEV", "CAPEXP", "FUREXP"}) {
    StoredRows rows = Read_Capital_Item_Rows(db, CCode, SCode, item, RowOrder::ByPeriod);
    write_block(Writer::Capital, company, item, rows, "None,FC,0,0,0", ExportArr);
    // Runs whether or not the item has schedule rows, as the history is found by the item's own
    // code. An item can therefore show default settings above a filled history.
    Load_Capital_Export_History(db, company, CCode, SCode, item, ExportArr);
  }
}

void Load_Capital_Export_History(StoreSession& db, const CompanyState& company, int32_t CCode, int32_t SCode,
                                 const std::string& item, TextTable& ExportArr) {
  StoredRows rows = Read_History_Rows(db, CCode, SCode, item);
  write_history(Writer::Capital, company, item, rows, ExportArr);
}

void Load_CapWO_Export_Details(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr) {
  StoreSession db(company.CurrDB, StoreSession::Mode::Connection);
  for (int asset = 1; asset <= 5; ++asset) {
    StoredRows rows = Read_Asset_Rows(db, CCode, SCode, static_cast<int16_t>(asset), RowOrder::ByPeriod);
    // Both this flag and the name are taken before write_block moves the cursor off the first row.
    const bool stored = !rows.eof();
    const std::string name = stored ? cell_text(rows.field("ItemName")) : std::string();
    // The layout identifies assets by their number as text. Asset 3 without rows gets
    // "None,FC,Asset3,0,0,0,0".
    write_block(Writer::CapWO, company, std::to_string(asset), rows,
                "None,FC,Asset" + std::to_string(asset) + ",0,0,0,0", ExportArr);
    // Asset history is stored under the asset's name, not its number, so without a stored row
    // there is nothing to search by.
    if (stored) Load_CapWO_Export_History(db, company, CCode, SCode, asset, name, ExportArr);
  }
}

void Load_CapWO_Export_History(StoreSession& db, const CompanyState& company, int32_t CCode, int32_t SCode, int asset,
                               const std::string& name, TextTable& ExportArr) {
  StoredRows rows = Read_Asset_History_Rows(db, CCode, SCode, name, false);
  write_history(Writer::CapWO, company, std::to_string(asset), rows, ExportArr);
}

void Load_StatPLStatus_Export(const AppState& context, TextTable& ExportArr) {
  write_switches(context, "StatPLStatus", ExportArr);
}
void Load_StatBSStatus_Export(const AppState& context, TextTable& ExportArr) {
  write_switches(context, "StatBSStatus", ExportArr);
}
void Load_AdjStatus_Export(const AppState& context, TextTable& ExportArr) {
  write_switches(context, "AdjStatus", ExportArr);
}
void Load_Adjustment_Status_Export(const AppState& context, TextTable& ExportArr) {
  Load_StatPLStatus_Export(context, ExportArr);
  Load_StatBSStatus_Export(context, ExportArr);
  Load_AdjStatus_Export(context, ExportArr);
}

void Load_WACC_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr) {
  // The limit is the fixed row count, so rows beyond the company's own number of periods are
  // exported too.
  For_Each_Period_Row(company.CurrDB, "CostOfEqty", CCode, SCode, kStoredRows, [&](const StoredRows& rs, int16_t i) {
    Append_Period_Cells(Writer::WACC, company.CurrCountry, rs, i, ExportArr);
  });
}

void Load_GraphData_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr) {
  const auto layout = exchange::exchange_layout(company.CurrCountry);
  For_Each_Period_Row(company.CurrDB, "GraphData", CCode, SCode, kStoredRows, [&](const StoredRows& rs, int16_t i) {
    // These lines hold a single value; without the test each later row would overwrite it.
    if (i == 1) {
      for (const auto& e : exchange::writer_lines(layout, Writer::GraphData)) {
        if (e.kind == exchange::LineKind::FirstRow) ExportArr(e.line) = exchange::value_text(rs.field(e.field), e.format);
      }
    }
    Append_Period_Cells(Writer::GraphData, company.CurrCountry, rs, i, ExportArr);
  });
}

void Load_AccumCF_Export_Details(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr) {
  StoreSession db(company.CurrDB, StoreSession::Mode::Connection);
  StoredRows rs = Read_Company_Rows(db, "AccumCF_Table", CCode, SCode);
  if (rs.eof()) return;
  for (const auto& e : exchange::writer_lines(exchange::exchange_layout(company.CurrCountry), Writer::AccumCF)) {
    std::string line;
    for (size_t k = 0; k < e.fields.size(); ++k) {
      if (k > 0) line += ',';
      // One format serves the whole line here, whereas joined_fields looks up a format for each
      // field.
      line += exchange::value_text(rs.field(e.fields[k]), e.format);
    }
    ExportArr(e.line) = line;
  }
}

}  // namespace qv

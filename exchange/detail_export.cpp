#include "detail_export.h"

#include <string_view>

#include "adjustment_switches.h"
#include "database.h"
#include "exchange_lines.h"
#include "exchange_text.h"
#include "period_lines.h"

namespace qv {

using exchange::Writer;

namespace {

// Every stored row up to the number of period columns.
constexpr int16_t kStoredRows = 44;

// The switch lines of the status table.
void write_switches(const AppState& context, std::string_view table, TextTable& ExportArr) {
  for (const auto& e : exchange::writer_lines(exchange::exchange_layout(context.company.CurrCountry), Writer::Switches)) {
    if (table != e.table) continue;
    std::string line;
    for (size_t k = 0; k < e.fields.size(); ++k) {
      if (k > 0) line += ',';
      line += std::to_string(switch_ref(context.engine, *find_switch(e.fields[k])));
    }
    ExportArr(e.line) = line;
  }
}

}  // namespace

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
  For_Each_Period_Row(company.CurrDB, "CostOfEqty", CCode, SCode, kStoredRows, [&](const RecordSet& rs, int16_t i) {
    Append_Period_Cells(Writer::WACC, company.CurrCountry, rs, i, ExportArr);
  });
}

void Load_GraphData_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr) {
  const auto layout = exchange::exchange_layout(company.CurrCountry);
  For_Each_Period_Row(company.CurrDB, "GraphData", CCode, SCode, kStoredRows, [&](const RecordSet& rs, int16_t i) {
    if (i == 1) {
      for (const auto& e : exchange::writer_lines(layout, Writer::GraphData)) {
        if (e.kind == exchange::LineKind::FirstRow) ExportArr(e.line) = exchange::value_text(rs.field(e.field), e.format);
      }
    }
    Append_Period_Cells(Writer::GraphData, company.CurrCountry, rs, i, ExportArr);
  });
}

void Load_AccumCF_Export_Details(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr) {
  Database db = Database::open(company.CurrDB);
  RecordSet rs = db.snapshot("SELECT * FROM AccumCF_Table WHERE CCode = ? AND SCode = ? ORDER BY rowid",
                             {Cell(CCode), Cell(SCode)});
  if (rs.eof()) return;
  for (const auto& e : exchange::writer_lines(exchange::exchange_layout(company.CurrCountry), Writer::AccumCF)) {
    std::string line;
    for (size_t k = 0; k < e.fields.size(); ++k) {
      if (k > 0) line += ',';
      line += exchange::value_text(rs.field(e.fields[k]), e.format);
    }
    ExportArr(e.line) = line;
  }
}

}  // namespace qv

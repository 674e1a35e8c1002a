#include "statpl_export.h"

#include "country_code.h"
#include "exchange_lines.h"
#include "exchange_text.h"
#include "line_labels.h"
#include "number_format.h"
#include "prompter.h"

namespace qv {
namespace {

using exchange::ExchangeLine;
using exchange::Writer;

// The cell of one line for the row the set stands on. The computed line
// works in 64 bits, so two 32-bit amounts of opposite sign cannot overflow.
std::string line_cell(const ExchangeLine& e, const RecordSet& row) {
  if (e.kind == exchange::LineKind::Computed) {
    auto whole = [&row](const char* field) {
      const Cell c = row.field(field);
      return c.is_null() || c.is_empty() ? 0LL : static_cast<long long>(cell_to_double(c));
    };
    return std::to_string(whole(e.field) - whole(e.minus));
  }
  return exchange::value_text(row.field(e.field), e.format);
}

// Appends period i of every line of the writer.
void write_period(Writer writer, const std::string& country, const RecordSet& row, int16_t i,
                  TextTable& ExportArr) {
  for (const ExchangeLine& e : exchange::writer_lines(exchange::exchange_layout(country), writer)) {
    std::string cell = line_cell(e, row);
    std::string& line = ExportArr(e.line);
    if (i > 1) line += ',';
    line += cell;
  }
}

}  // namespace

void Load_PL_Sales_Export(const std::string& c, const RecordSet& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_Sales, c, row, i, a);
}
void Load_PL_OthInc_Export(const std::string& c, const RecordSet& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_OthInc, c, row, i, a);
}
void Load_PL_COGS_Export(const std::string& c, const RecordSet& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_COGS, c, row, i, a);
}
void Load_PL_Interest_Export(const std::string& c, const RecordSet& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_Interest, c, row, i, a);
}
void Load_PL_NonOpCost_Export(const std::string& c, const RecordSet& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_NonOpCost, c, row, i, a);
}
void Load_PL_VarExp_Export(const std::string& c, const RecordSet& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_VarExp, c, row, i, a);
}
void Load_PL_FixExp_Export(const std::string& c, const RecordSet& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_FixExp, c, row, i, a);
}
void Load_PL_OthCost_Export(const std::string& c, const RecordSet& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_OthCost, c, row, i, a);
}
void Load_PL_ExtItems_Export(const std::string& c, const RecordSet& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_ExtItems, c, row, i, a);
}

void Load_StatPL_Export(AppState& context, int32_t CCode, int32_t SCode, TextTable& ExportArr, int16_t NumPeriods) {
  const std::string& country = context.company.CurrCountry;
  {
    Database db = Database::open(context.company.CurrDB);
    RecordSet rs = db.snapshot("SELECT * FROM StatPL WHERE CCode = ? AND SCode = ? ORDER BY PeriodNum, rowid",
                               {Cell(CCode), Cell(SCode)});
    if (rs.eof()) {
      message_box("Error. Statutory P&L Record not found.", MsgButtons::Ok, MsgIcon::Exclamation, "");
    }
    for (int16_t i = 1; i <= NumPeriods && !rs.eof(); ++i, rs.move_next()) {
      write_period(Writer::StatPL, country, rs, i, ExportArr);
      Load_PL_Sales_Export(country, rs, i, ExportArr);
      Load_PL_OthInc_Export(country, rs, i, ExportArr);
      Load_PL_COGS_Export(country, rs, i, ExportArr);
      Load_PL_Interest_Export(country, rs, i, ExportArr);
      Load_PL_NonOpCost_Export(country, rs, i, ExportArr);
      Load_PL_VarExp_Export(country, rs, i, ExportArr);
      Load_PL_FixExp_Export(country, rs, i, ExportArr);
      Load_PL_OthCost_Export(country, rs, i, ExportArr);
      Load_PL_ExtItems_Export(country, rs, i, ExportArr);
    }
  }
  Load_EXT_Labels(context, CCode, SCode);
  if (is_us_exact(country)) {
    Load_SAL_Labels(context, CCode, SCode);
    Load_COS_Labels(context, CCode, SCode);
    Load_FIX_Labels(context, CCode, SCode);
    Load_VAR_Labels(context, CCode, SCode);
  }
}

}  // namespace qv

/*
 * Turns the stored rows of a period table into comma-separated cells on the export lines. The row
 * loop opens the database and passes each row with its running number to a callback, which appends
 * one cell to each line that the given writers own. Cells fall in the right column only because
 * the periods arrive in ascending order, starting at 1.
 */
#include "period_lines.h"

#include "company_rows.h"
#include "exchange_text.h"
#include "number_format.h"

namespace qv {
namespace {

using exchange::ExchangeLine;

// The cell of one line for the row the set stands on. The computed line
// works in 64 bits, so two 32-bit amounts of opposite sign cannot overflow.
std::string line_cell(const ExchangeLine& e, const StoredRows& row) {
  // A null or empty operand counts as 0 and decimals are cut off towards zero, so an empty field
  // less 5.9 gives "-5".
  if (e.kind == exchange::LineKind::Computed) {
    auto whole = [&row](const char* field) {
      const Cell c = row.field(field);
      return c.is_null() || c.is_empty() ? 0LL : static_cast<long long>(cell_to_double(c));
    };
    return std::to_string(whole(e.field) - whole(e.minus));
  }
  return exchange::value_text(row.field(e.field), e.format);
}

}  // namespace

void Append_Period_Cells(exchange::Writer writer, const std::string& CurrCountry, const StoredRows& row, int16_t i,
                         TextTable& ExportArr) {
  for (const ExchangeLine& e : exchange::writer_lines(exchange::exchange_layout(CurrCountry), writer)) {
    if (e.kind == exchange::LineKind::Copy || e.kind == exchange::LineKind::FirstRow) continue;
    std::string cell = line_cell(e, row);
    std::string& line = ExportArr(e.line);
    // The comma depends on the period and not on the line's content, so an empty first cell keeps
    // its place: empty, then 7, gives ",7".
    if (i > 1) line += ',';
    line += cell;
  }
}

bool For_Each_Period_Row(const std::string& CurrDB, const std::string& table, int32_t CCode, int32_t SCode,
                         int16_t NumPeriods, const std::function<void(const StoredRows&, int16_t)>& each) {
  StoreSession session(CurrDB, StoreSession::Mode::Connection);
  StoredRows rs = Read_Period_Rows(session, table, CCode, SCode);
  // False means no rows at all. With rows present but NumPeriods at 0, the loop below makes no
  // call and the result is still true.
  if (rs.eof()) return false;
  for (int16_t i = 1; i <= NumPeriods && !rs.eof(); ++i, rs.move_next()) each(rs, i);
  return true;
}

bool Append_Period_Rows(const std::string& CurrDB, const std::string& CurrCountry, const std::string& table,
                        int32_t CCode, int32_t SCode, int16_t NumPeriods, std::span<const exchange::Writer> writers,
                        TextTable& ExportArr) {
  return For_Each_Period_Row(CurrDB, table, CCode, SCode, NumPeriods, [&](const StoredRows& rs, int16_t i) {
    for (const exchange::Writer w : writers) Append_Period_Cells(w, CurrCountry, rs, i, ExportArr);
  });
}

}  // namespace qv

/*
 * Appends the balance sheet, adjustments and equity sections to the export lines. Each function
 * names its table and its writers, lets Append_Period_Rows do the reading and appending, and then
 * acts on whether any row was found. The equity section also repeats finished lines, so the lines
 * it copies from must be complete in ExportArr before it runs.
 */
#include "statement_export.h"

#include "exchange_lines.h"
#include "period_lines.h"
#include "prompter.h"

namespace qv {

using exchange::Writer;

void Load_StatBS_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr,
                        int16_t NumPeriods) {
  constexpr Writer kWriters[] = {Writer::BS_CA, Writer::BS_NCA, Writer::BS_CL, Writer::BS_NCL, Writer::BS_SE};
  const bool found = Append_Period_Rows(company.CurrDB, company.CurrCountry, "StatBSheet", CCode, SCode, NumPeriods,
                                        kWriters, ExportArr);
  // The message does not stop the export, as the function returns normally after it. A period
  // count of 0 with rows stored counts as found and shows nothing.
  if (!found) message_box("Error. Statutory B/Sheet Record not found.", MsgButtons::Ok, MsgIcon::Exclamation, "");
}

void Load_Adjustments_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr,
                             int16_t NumPeriods) {
  constexpr Writer kWriters[] = {Writer::Adjustments, Writer::OpLease};
  const bool found = Append_Period_Rows(company.CurrDB, company.CurrCountry, "Adjustments", CCode, SCode, NumPeriods,
                                        kWriters, ExportArr);
  if (!found) {
    message_box("Error. Additional Adjustments Record not found.", MsgButtons::Ok, MsgIcon::Exclamation, "");
  }
}

void Load_ChangeSHEqty_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr,
                              int16_t NumPeriods) {
  const std::string& c = company.CurrCountry;
  constexpr Writer kWriters[] = {Writer::ChangeSHEqty};
  const bool found =
      Append_Period_Rows(company.CurrDB, c, "ChangeSHEqty", CCode, SCode, NumPeriods, kWriters, ExportArr);
  // Leaving here also skips the copy below, so a copied line stays empty even when its source line
  // is filled.
  if (!found) return;
  for (const auto& e : exchange::writer_lines(exchange::exchange_layout(c), Writer::ChangeSHEqty)) {
    // The whole line is taken once, after the last period, so it can hold more cells than its
    // neighbours: four P&L periods beside three equity rows give four cells here and three around
    // it.
    if (e.kind == exchange::LineKind::Copy) ExportArr(e.line) = ExportArr(e.source_line);
  }
}

}  // namespace qv

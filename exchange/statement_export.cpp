#include "statement_export.h"

#include "exchange_lines.h"
#include "period_lines.h"
#include "prompter.h"

namespace qv {

using exchange::Writer;

void Load_BS_CA_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  Append_Period_Cells(Writer::BS_CA, c, row, i, a);
}
void Load_BS_NCA_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  Append_Period_Cells(Writer::BS_NCA, c, row, i, a);
}
void Load_BS_CL_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  Append_Period_Cells(Writer::BS_CL, c, row, i, a);
}
void Load_BS_NCL_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  Append_Period_Cells(Writer::BS_NCL, c, row, i, a);
}
void Load_BS_SE_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  Append_Period_Cells(Writer::BS_SE, c, row, i, a);
}
void Load_OpLease_Export_Details(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  Append_Period_Cells(Writer::OpLease, c, row, i, a);
}

void Load_StatBS_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr,
                        int16_t NumPeriods) {
  const std::string& c = company.CurrCountry;
  const bool found = For_Each_Period_Row(company.CurrDB, "StatBSheet", CCode, SCode, NumPeriods,
                                         [&](const StoredRows& rs, int16_t i) {
                                           Load_BS_CA_Export(c, rs, i, ExportArr);
                                           Load_BS_NCA_Export(c, rs, i, ExportArr);
                                           Load_BS_CL_Export(c, rs, i, ExportArr);
                                           Load_BS_NCL_Export(c, rs, i, ExportArr);
                                           Load_BS_SE_Export(c, rs, i, ExportArr);
                                         });
  if (!found) message_box("Error. Statutory B/Sheet Record not found.", MsgButtons::Ok, MsgIcon::Exclamation, "");
}

void Load_Adjustments_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr,
                             int16_t NumPeriods) {
  const std::string& c = company.CurrCountry;
  const bool found = For_Each_Period_Row(company.CurrDB, "Adjustments", CCode, SCode, NumPeriods,
                                         [&](const StoredRows& rs, int16_t i) {
                                           Append_Period_Cells(Writer::Adjustments, c, rs, i, ExportArr);
                                           Load_OpLease_Export_Details(c, rs, i, ExportArr);
                                         });
  if (!found) {
    message_box("Error. Additional Adjustments Record not found.", MsgButtons::Ok, MsgIcon::Exclamation, "");
  }
}

void Load_ChangeSHEqty_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr,
                              int16_t NumPeriods) {
  const std::string& c = company.CurrCountry;
  const bool found = For_Each_Period_Row(company.CurrDB, "ChangeSHEqty", CCode, SCode, NumPeriods,
                                         [&](const StoredRows& rs, int16_t i) {
                                           Append_Period_Cells(Writer::ChangeSHEqty, c, rs, i, ExportArr);
                                         });
  if (!found) return;
  for (const auto& e : exchange::writer_lines(exchange::exchange_layout(c), Writer::ChangeSHEqty)) {
    if (e.kind == exchange::LineKind::Copy) ExportArr(e.line) = ExportArr(e.source_line);
  }
}

}  // namespace qv

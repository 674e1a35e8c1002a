#include "statpl_export.h"

#include "country_code.h"
#include "exchange_lines.h"
#include "label_rows.h"
#include "line_labels.h"
#include "period_lines.h"
#include "prompter.h"

namespace qv {
namespace {

using exchange::Writer;

void write_period(Writer writer, const std::string& country, const StoredRows& row, int16_t i, TextTable& ExportArr) {
  Append_Period_Cells(writer, country, row, i, ExportArr);
}

}  // namespace

void Load_PL_Sales_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_Sales, c, row, i, a);
}
void Load_PL_OthInc_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_OthInc, c, row, i, a);
}
void Load_PL_COGS_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_COGS, c, row, i, a);
}
void Load_PL_Interest_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_Interest, c, row, i, a);
}
void Load_PL_NonOpCost_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_NonOpCost, c, row, i, a);
}
void Load_PL_VarExp_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_VarExp, c, row, i, a);
}
void Load_PL_FixExp_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_FixExp, c, row, i, a);
}
void Load_PL_OthCost_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_OthCost, c, row, i, a);
}
void Load_PL_ExtItems_Export(const std::string& c, const StoredRows& row, int16_t i, TextTable& a) {
  write_period(Writer::PL_ExtItems, c, row, i, a);
}

void Load_StatPL_Export(AppState& context, int32_t CCode, int32_t SCode, TextTable& ExportArr, int16_t NumPeriods) {
  const std::string& country = context.company.CurrCountry;
  const bool found = For_Each_Period_Row(context.company.CurrDB, "StatPL", CCode, SCode, NumPeriods,
                                         [&](const StoredRows& rs, int16_t i) {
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
                                         });
  if (!found) message_box("Error. Statutory P&L Record not found.", MsgButtons::Ok, MsgIcon::Exclamation, "");
  Load_EXT_Labels(context, CCode, SCode);
  if (is_us_exact(country)) {
    Load_SAL_Labels(context, CCode, SCode);
    Load_COS_Labels(context, CCode, SCode);
    Load_FIX_Labels(context, CCode, SCode);
    Load_VAR_Labels(context, CCode, SCode);
  }
}

}  // namespace qv

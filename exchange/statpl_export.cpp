/*
 * Fills the P&L lines of an export table from a source's stored period rows, then refreshes the
 * label lists that the label lines are written from. The writer list decides which line-table
 * entries the call covers, so a schedule left out of it would leave its lines empty.
 */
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

// The P&L's own lines, then the schedules', in the order they are written.
constexpr Writer kPLWriters[] = {Writer::StatPL,      Writer::PL_Sales,     Writer::PL_OthInc, Writer::PL_COGS,
                                 Writer::PL_Interest, Writer::PL_NonOpCost, Writer::PL_VarExp, Writer::PL_FixExp,
                                 Writer::PL_OthCost,  Writer::PL_ExtItems};

}  // namespace

void Load_StatPL_Export(AppState& context, int32_t CCode, int32_t SCode, TextTable& ExportArr, int16_t NumPeriods) {
  const std::string& country = context.company.CurrCountry;
  const bool found =
      Append_Period_Rows(context.company.CurrDB, country, "StatPL", CCode, SCode, NumPeriods, kPLWriters, ExportArr);
  // There is no early return here: the file carries the source's labels even when it has no
  // periods, so the loaders below must still run.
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

/*
 * Gathers the stored figures, switches and labels of one source into a table of text lines counted
 * from 1. Build_Export_Lines checks the source, reads the two numbers of the header, sizes the
 * table and then has the section loaders fill it. Two states are in play: the open one gives the
 * database path, the country and the progress counters, while a separate context takes the labels
 * and switches the loaders bring in. The table must be sized before a line is written, and the
 * labels loaded before Load_Labels_Export copies them.
 */
#include "export_builder.h"

#include "asset_records.h"
#include "aus_rows.h"
#include "company_context.h"
#include "company_document.h"
#include "company_tables.h"
#include "country_code.h"
#include "detail_export.h"
#include "dimension_arrays.h"
#include "error_messages.h"
#include "label_rows.h"
#include "messages_afterwards.h"
#include "exchange_lines.h"
#include "exchange_text.h"
#include "group_labels.h"
#include "new_company_defaults.h"
#include "number_format.h"
#include "profit_loss_maps.h"
#include "progress_bar.h"
#include "prompter.h"
#include "qv_error.h"
#include "statement_export.h"
#include "statpl_export.h"
#include "statpl_layout.h"
#include "store_session.h"
#include "switch_tables.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr const char* kExportTitle = "Export File";

// Only an absent number gives `missing`; a stored 0 comes back as 0, for the year-end month too.
int16_t owner_number(const std::string& CurrDB, int32_t CCode, int32_t SCode, CompanyNumber field, int16_t missing) {
  const std::optional<int32_t> n = Read_Company_Number(CurrDB, CCode, SCode, field);
  return n ? cell_to_int16(Cell(*n)) : missing;
}

// Both ends are included: 1 to 5 gives five fields and four commas, and equal ends give one field
// without a comma. The label is brought to its stored form first, so what text_cell adds does not
// count towards its length.
std::string joined_labels(const TextTable& labels, int first, int last) {
  std::string line;
  for (int r = first; r <= last; ++r) {
    if (r > first) line += ',';
    line += exchange::text_cell(profit_loss::stored_label(labels(r)));
  }
  return line;
}

// The count is put at the total before a step of 0, so the bar is finished however far the
// sections had got.
void hide_progress(CompanyState& company, MainWindowView& view) {
  company.ProgressValue = company.ProgressTotal;
  Advance_Progress_Bar(company, view, 0, kFalse);
  view.set_progress_bar_visible(false);
}

// For failures a loader has already shown: no second message, just the false for the caller to
// pass on.
bool fail_quietly(CompanyState& company, MainWindowView& view) {
  hide_progress(company, view);
  return false;
}

}  // namespace

int16_t Get_NumPeriods(const std::string& CurrDB, int32_t CCode, int32_t SCode) {
  return owner_number(CurrDB, CCode, SCode, CompanyNumber::Periods, 0);
}

int16_t Get_YearEndMonth(const std::string& CurrDB, int32_t CCode, int32_t SCode) {
  return owner_number(CurrDB, CCode, SCode, CompanyNumber::YearEnd, 6);
}

void Resize_Array(const std::string& CurrCountry, bool detailed, TextTable& ExportArr, int16_t& NumLines) {
  NumLines = exchange::line_count(exchange::exchange_layout(CurrCountry), detailed);
  ExportArr.dimension(NumLines);
}

void Load_Labels_Export(const AppState& context, TextTable& ExportArr) {
  const auto layout = exchange::exchange_layout(context.company.CurrCountry);
  const TextTable& pl = context.engine.StatPL_Labels;
  const int16_t first = exchange::first_label_line(layout);
  const bool aus = layout == exchange::Layout::Aus;
  const int extraordinary = aus ? aus::pl::ExtItemsLabel : us::pl::Ext_Income;
  ExportArr(first) = joined_labels(pl, extraordinary, extraordinary);
  ExportArr(first + 1) = joined_labels(context.engine.GRP_Labels, 1, 5);
  // The lines from here on exist in the US layout alone. The label sets take them one after
  // another, so the order of us_labels is the order in the file.
  if (aus) return;
  int line = first + 2;
  for (const profit_loss::LabelSet& set : profit_loss::us_labels())
    ExportArr(line++) = joined_labels(pl, set.first, set.first + set.count - 1);
}

std::unique_ptr<AppState> Make_Export_Context(const AppState& open) {
  auto context = Make_Company_Context(open);
  // What the export reads of the context, as a full reset leaves it: the
  // switches at the new-company defaults, the asset switches on, the tables
  // shaped for the country and the P&L and group labels at their defaults.
  // The figures are read from the database, so the figure tables stay empty.
  Set_New_Company_Defaults(*context);
  Initialise_Asset_Records(*context);
  // The tables get their shape before the default labels are written into them, both within one
  // replacement.
  company_document(*context).replace([&context](const StatementWrites& tables) {
    Dimension_Arrays(*context, tables);
    Initialise_StatPL_Details(*context, tables);
  });
  // The codes 0 and 0 leave the group labels at their defaults; a detailed export calls this again
  // with the codes of the source.
  Load_GRP_Labels(*context, 0, 0);
  return context;
}

bool Build_Export_Lines(AppState& state, MainWindowView& view, const ExportSource& source, bool detailed,
                        TextTable& ExportArr, int16_t& NumPeriods, int16_t& YearEndMonth, int16_t& NumLines) {
  CompanyState& company = state.company;
  const std::string& country = company.CurrCountry;
  const std::string& path = company.CurrDB;
  try {
    // What the export has to tell the analyst waits until its read is over:
    // the read keeps others from saving to the file.
    MessagesAfterwards told_afterwards;
    // Declared after told_afterwards and so destroyed before it on every way out of the block,
    // which ends the read before the held messages come up.
    StoreSession reads(path, StoreSession::Mode::Read);
    if (!Company_Of_Country_Exists(path, source.CCode, source.SCode, country)) {
      message_box("An error has occurred. This file cannot be found, or has been corrupted.", MsgButtons::Ok,
                  MsgIcon::Critical, kExportTitle);
      // The bar has not been reset for this export yet, so there is nothing to hide here, unlike
      // in the later failures.
      return false;
    }
    NumPeriods = Get_NumPeriods(path, source.CCode, source.SCode);
    YearEndMonth = Get_YearEndMonth(path, source.CCode, source.SCode);
    Resize_Array(country, detailed, ExportArr, NumLines);
    std::unique_ptr<AppState> context = Make_Export_Context(state);

    company.ProgressTotal = NumLines;
    Reset_Progress_Bar(company, view);
    // The steps are percentages of NumLines. The five shared ones make 25, and either branch below
    // adds another 25, as one step or as five of 5, so both kinds of export end at 50. A section
    // added to one branch must keep that sum.
    auto advance = [&](float percent) { Advance_Progress_Bar(company, view, percent, kTrue); };
    advance(5);

    // NumLines was set by Resize_Array just above. The name is free text and goes through
    // text_cell; the other fields are written bare, so 3 periods and a June year end close the
    // line with ",3,6".
    ExportArr(1) = exchange::text_cell(source.name) + ',' + country + ',' + std::to_string(NumLines) + ',' +
                   std::to_string(NumPeriods) + ',' + std::to_string(YearEndMonth);
    Load_StatPL_Export(*context, source.CCode, source.SCode, ExportArr, NumPeriods);
    advance(5);
    Load_StatBS_Export(company, source.CCode, source.SCode, ExportArr, NumPeriods);
    advance(5);
    Load_Adjustments_Export(company, source.CCode, source.SCode, ExportArr, NumPeriods);
    advance(5);
    // The step after this section is taken for both countries, so the sum of the steps does not
    // depend on the layout.
    if (is_us_exact(country)) Load_ChangeSHEqty_Export(company, source.CCode, source.SCode, ExportArr, NumPeriods);
    advance(5);
    if (!detailed) {
      advance(25);
    } else {
      Load_WACC_Export(company, source.CCode, source.SCode, ExportArr);
      Load_Capital_Export_Details(company, source.CCode, source.SCode, ExportArr);
      advance(5);
      Load_CapWO_Export_Details(company, source.CCode, source.SCode, ExportArr);
      advance(5);
      Load_AccumCF_Export_Details(company, source.CCode, source.SCode, ExportArr);
      // The source's switches, read into the context; a read failure has been
      // reported by its loader and stops the export.
      Load_StatPLStatus_Table(*context, source.CCode, source.SCode);
      if (is_true(context->company.ErrorFlag)) return fail_quietly(company, view);
      Load_StatBSStatus_Table(*context, source.CCode, source.SCode);
      if (is_true(context->company.ErrorFlag)) return fail_quietly(company, view);
      advance(5);
      Load_AdjStatus_Table(*context, source.CCode, source.SCode);
      if (is_true(context->company.ErrorFlag)) return fail_quietly(company, view);
      // Takes no codes: it works from the context, so it has to follow Load_AdjStatus_Table.
      Load_Adjustment_Status_Export(*context, ExportArr);
      advance(5);
      Load_GraphData_Export(company, source.CCode, source.SCode, ExportArr);
      // Puts the group labels of the source in place of the defaults, which Load_Labels_Export
      // would otherwise write.
      Load_GRP_Labels(*context, source.CCode, source.SCode);
      advance(5);
      Load_Labels_Export(*context, ExportArr);
    }
    reads.commit();
    return true;
  } catch (const QvError& e) {
    // The session and the held messages went out of scope before this handler runs, so the read is
    // over when the box opens.
    hide_progress(company, view);
    message_box(Error_Cause_Text(e), MsgButtons::Ok, MsgIcon::Critical, kExportTitle);
    return false;
  }
}

}  // namespace qv

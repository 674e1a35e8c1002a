#pragma once
// Building the lines of an exchange file for one company or subsidiary of
// the current country, whichever company is open: the header line, then
// every section from the source's stored records, then (detailed export) the
// label lines. All reads run in one read transaction of the working
// database, so the file shows one state of it.
//
// The label loaders (and, in a detailed export, the switch loaders) fill the
// program's label lists and switches. They run on a company context of their
// own, a fresh state reset for the current country, so the open company's
// labels, captions, group labels and switches never change.

#include <cstdint>
#include <memory>
#include <string>

#include "app_state.h"
#include "main_window_view.h"
#include "table.h"

namespace qv {

// The company or subsidiary to export: the name it is chosen by (the
// header's first field) and its codes (SCode 0 for a company).
struct ExportSource {
  std::string name;
  int32_t CCode = 0;
  int32_t SCode = 0;
};

// Builds every line: ExportArr gets NumLines lines (189/324 statutory,
// 344/483 detailed), line 1 the header "name,country,lines,periods,year-end
// month". The main window's progress bar stands at half the lines when it
// returns. Returns false, having shown why and hidden the bar, when the codes
// name no company or subsidiary of the current country ("An error has
// occurred. This file cannot be found, or has been corrupted.", title
// "Export File") or when a database error stops the reads (its message,
// title "Export File"); ExportArr is then of no use.
bool Build_Export_Lines(AppState& state, MainWindowView& view, const ExportSource& source, bool detailed,
                        TextTable& ExportArr, int16_t& NumPeriods, int16_t& YearEndMonth, int16_t& NumLines);

// Periods / YearEnd of the Subsidiaries row of the codes (SCode not 0) or of
// the Companies row; 0 periods and month 6 when there is no row or no value.
int16_t Get_NumPeriods(const std::string& CurrDB, int32_t CCode, int32_t SCode);
int16_t Get_YearEndMonth(const std::string& CurrDB, int32_t CCode, int32_t SCode);

// NumLines := the line count of the layout of CurrCountry and the option;
// ExportArr sized to it, every line empty.
void Resize_Array(const std::string& CurrCountry, bool detailed, TextTable& ExportArr, int16_t& NumLines);

// Writes the label lines of a detailed export from the context's labels:
// the extraordinary-items label, the five group labels and (US layout) the
// sales, cost, variable and fixed-expense labels, each as stored (trimmed,
// at most 15 characters).
void Load_Labels_Export(const AppState& context, TextTable& ExportArr);

// A company context for reading a source's labels and switches: a fresh
// state with the paths, message table and country of `open`, its labels and
// switches as a reset for a new company leaves them and its tables shaped
// for the country but empty (its screen code stays 0, so no open screen is
// redrawn).
std::unique_ptr<AppState> Make_Export_Context(const AppState& open);

}  // namespace qv

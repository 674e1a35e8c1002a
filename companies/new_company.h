#pragma once
// Creating a company or subsidiary (the new-company dialog's OK): the period
// fields checked, the names checked against the working database, the row
// added, the program switched to the company's country and reset, the years,
// months and headings of its periods written and the new company saved at
// once. Plain C++ over the program state; the dialog is new_company_dialog.h.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app_state.h"
#include "main_window_view.h"
#include "statement_writes.h"

namespace qv {

struct PeriodDetails {
  int16_t last_year = 0;
  int16_t num_years = 0;
  int16_t months = 0;    // of the last period
  int16_t year_end = 0;  // month
};

// isValidNumYears: a numeric text from 2 to 44 (nearest whole number); a
// non-numeric text is false without a message, any other number false after
// "Incorrect number of years. Must be between 2 and 44 inclusively.".
bool isValidNumYears(const std::string& text, const std::string& help_file);

// Which box a failed check puts the focus on.
enum class PeriodField { None, LastYear, NumYears, NumMonths, YearEnd };

// Validate_Period_Details over the four texts (the year-end text's number is
// its first two characters): the library's checks in order, the first
// failure named. Fills `out` when all pass.
PeriodField Validate_Period_Details(const CompanyState& company, const std::string& last_year,
                                    const std::string& num_years, const std::string& months,
                                    const std::string& year_end, PeriodDetails& out);

// What Process_New_Company asks of its dialog.
enum class NewCompanyCheck { Created, Refused, SubsidiaryTaken, RowFailed, SaveFailed };

// Process_New_Company: the name rules of the country, then the Companies or
// Subsidiaries row added (Create_New_Company). A refused name is reported;
// SubsidiaryTaken asks the dialog to empty and focus the subsidiary box; a
// row that could not be added (messages 30, 34) stops with nothing else
// written. On Created the company panel shows the new name and FileChanged
// is 1.
NewCompanyCheck Process_New_Company(AppState& state, MainWindowView& view, const std::string& ComName,
                                    const std::string& SubName, const PeriodDetails& details,
                                    const std::string& country);

// Initialise_Details: the country switched when it differs (layout, Country
// menu, P&L caption 67 for "AUS", the reconciliation records zeroed), every
// table reset, every adjustment on, the new-company defaults, the analysis
// labels and tables, the main menu's buttons and the company commands on.
void Initialise_Details(AppState& state, const StatementWrites& tables, MainWindowView& view,
                        const std::string& country);

// Calc_Year_Month: rows 1 (years back from LastPeriodYear) and 2 (12 months,
// LastPeriodMonths in the last period) of StatPLArr for periods 1 to NumYrs.
void Calc_Year_Month(AppState& state, const StatementWrites& tables);

// Save_Year_List: TblYear of the names database holds exactly `years`, in
// order, in one transaction; a failure is reported and leaves it as it was.
bool Save_Year_List(const CompanyState& company, const std::vector<std::string>& years);
// Display_Year_List: the years of TblYear in table order.
std::vector<std::string> Display_Year_List(const CompanyState& company);

// OK after the names were checked and the row added: the open screen closed
// (`unload_current`), the country and tables reset, the period state and
// headings written, the company saved at once; FileChanged stays 1. True
// when the save went through.
bool Start_New_Company(AppState& state, const StatementWrites& tables, MainWindowView& view, const std::string& ComName,
                       const std::string& SubName, const PeriodDetails& details, const std::string& country,
                       const std::function<void()>& unload_current);

// OK after the period fields were checked: Process_New_Company and
// Start_New_Company in one transaction of the working database, so the new
// row and the first save of the company are stored together or not at all
// (a kill at any moment included). A failure is reported once (by the step
// that failed, or message 30 or 34 when the transaction cannot begin or
// end). SaveFailed: nothing was stored and the program, already switched
// to the new company, is left with no company open and the main menu shown.
// From Start_New_Company on (the open screen's close) to that end the tables
// change as a whole: that part runs in `replace_tables`, also when it fails.
NewCompanyCheck Create_New_Company_Whole(AppState& state, MainWindowView& view, const std::string& ComName,
                                         const std::string& SubName, const PeriodDetails& details,
                                         const std::string& country, const ReplaceTables& replace_tables,
                                         const std::function<void()>& unload_current);

}  // namespace qv

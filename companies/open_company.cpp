/*
 * Opens a stored company or subsidiary into the tables in memory and afterwards checks its
 * recorded expenses. Process_Data_For_Open_File finds the codes and reads the period details
 * first, then borrows the tables through the window and has Process_Open_File reset, load and
 * recalculate them. Loaders report failure through the company's ErrorFlag, which is tested
 * between steps, while other failures arrive as exceptions; once the new names are set, either way
 * ends with no company open. Check_Expenses_After_Open works on a company already loaded and
 * borrows the tables only when figures disagree.
 */
#include "open_company.h"

#include <cmath>

#include "adjustment_commands.h"
#include "adjustments_record.h"
#include "analysis.h"
#include "aus_rows.h"
#include "balance_sheet_record.h"
#include "capitalisation_tables.h"
#include "carried_forward.h"
#include "carried_forward_rows.h"
#include "cell.h"
#include "company_tables.h"
#include "cost_of_capital_record.h"
#include "country_code.h"
#include "entry_checks.h"
#include "error_messages.h"
#include "graph_data.h"
#include "kept_connection.h"
#include "main_commands.h"
#include "messages_afterwards.h"
#include "number_format.h"
#include "period_pages.h"
#include "progress_bar.h"
#include "projection_tables.h"
#include "prompter.h"
#include "qv_error.h"
#include "recalc_driver.h"
#include "reset_all_tables.h"
#include "statement_initialisers.h"
#include "statement_tables.h"
#include "store_session.h"
#include "switch_tables.h"
#include "us_rows.h"
#include "valuation_actuals.h"
#include "valuation_periods.h"
#include "valuation_results.h"
#include "value_based_bs.h"
#include "value_based_pl.h"

namespace qv {

namespace {

// Taken by Display_YearEnd when the stored month is missing or 0; month 6 is June.
constexpr int16_t kDefaultYearEnd = 6;

// The flag stays set until someone clears it, so Process_Open_File sets it to kFalse before the
// first load.
bool failed(const AppState& state) { return state.company.ErrorFlag != kFalse; }

void advance(AppState& state, MainWindowView& view, float step) {
  Advance_Progress_Bar(state.company, view, step, kFalse);
}

// No company open any more: what a reset leaves, the company commands and the
// main menu's buttons disabled, the progress bar hidden.
void close_half_open(AppState& state, const StatementWrites& tables, MainWindowView& view) {
  Initialisation(state, tables, view);
  Disable_Main_Commands(state, view);
  Disable_Cmds(view);
  view.set_company_caption("");
  view.set_progress_bar_visible(false);
}

// The whole number of a stored value; 0 for an empty or null field.
int32_t whole(const Cell& c) { return c.is_empty() || c.is_null() ? 0 : cell_to_int32(c); }

}  // namespace

// Only collects the details in out and leaves the open company's own fields for Process_Open_File
// to set. A SCode of 0 means the company itself. False means the analyst has been told why; out
// may then be partly filled and must not be used.
bool Display_Years_and_Period_Details(AppState& state, int32_t CCode, int32_t SCode, StoredPeriods& out) {
  CompanyState& c = state.company;
  const bool sub = SCode > 0;
  std::optional<int32_t> periods;
  try {
    periods = Read_Company_Number(c.CurrDB, CCode, SCode, CompanyNumber::Periods);
  } catch (const QvError&) {
    Show_Error_Message(c, sub ? 6 : 2);
    return false;
  }
  // A count outside the tables' 44 periods cannot be opened.
  if (!periods || *periods < 1 || *periods > kPeriodCols) {
    message_box(sub ? "Error in retrieving this Subsidiary records." : "Error in retrieving this Company records.",
                MsgButtons::Ok, MsgIcon::Critical, "Record retrieval error.");
    return false;
  }
  out.NumYrs = static_cast<int16_t>(*periods);
  // Emptied first because a company without a stored P&L period is no error: it returns true with
  // no last year and 0 months.
  out.LastYear.clear();
  out.LastPeriodMonths = 0;
  try {
    if (const std::optional<StoredPeriodRow> last = Read_Last_StatPL_Period(c.CurrDB, CCode, SCode)) {
      out.LastYear = Get_Heading_Part(last->YearNum, 2);
      out.LastPeriodMonths = static_cast<int16_t>(whole(last->Month));
    }
  } catch (const QvError&) {
    Show_Error_Message(c, 9);
    return false;
  }
  return true;
}

void Display_YearEnd(AppState& state, int32_t CCode, int32_t SCode) {
  CompanyState& c = state.company;
  int32_t month = 0;
  try {
    month = Read_Company_Number(c.CurrDB, CCode, SCode, CompanyNumber::YearEnd).value_or(0);
  } catch (const QvError&) {
    Show_Error_Message(c, 1);
    return;
  }
  c.CurrYearEndMonth = static_cast<int16_t>(month == 0 ? kDefaultYearEnd : month);
}

// The stored statements, adjustments and cost of capital are loaded before the calculations on
// them run. Only a failed P&L load returns early; a later failure leaves the flag set for the
// caller to test when this returns.
void Load_Data_Into_Arrays(AppState& state, const StatementWrites& tables, MainWindowView& view, int32_t CCode,
                           int32_t SCode, const StatementLoadRows& loading) {
  CompanyState& c = state.company;
  const int16_t pl_filled = Load_StatPL_Details(state, tables, CCode, SCode);
  // The load says how many columns it filled, and the reset deals with the rest: with 6 of 44
  // filled, columns 7 to 44. It precedes the failure test, so it also follows a load that stopped
  // early.
  Reset_Rows_After_Load(tables.pl, Statement::ProfitLoss, c.CurrCountry, loading.pl, pl_filled, kPeriodCols);
  if (failed(state)) return;
  advance(state, view, 10);
  const BalanceSheetFill bs_filled = Load_StatBSheet_Table(state, tables, CCode, SCode, c.NumYrs);
  Reset_Rows_After_Load(tables.bs, Statement::BalanceSheet, c.CurrCountry, loading.bs, bs_filled.columns, kPeriodCols);
  Reset_Rows_After_Load(tables.equity, Statement::ChangesInEquity, c.CurrCountry, loading.equity, bs_filled.equity,
                        kPeriodCols);
  // These balance sheet rows mirror the changes in equity, so they go by the equity count and not
  // by the balance sheet's own column count.
  Reset_Rows_After_Load(tables.bs, Statement::BalanceSheet, c.CurrCountry, loading.mirror, bs_filled.equity,
                        kPeriodCols);
  advance(state, view, 10);
  const int16_t adj_filled = Load_Adjustments_Table(state, CCode, SCode, c.NumYrs);
  Reset_Adjustments_After_Load(state.engine.AdjArr, c.CurrCountry, loading.adj, adj_filled, kPeriodCols);
  advance(state, view, 5);
  const int16_t wacc_filled = Load_CostOfEqty_Table(state, CCode, SCode, c.NumYrs);
  Reset_Cost_Of_Capital_After_Load(state.engine.WACC_Arr, loading.wacc, wacc_filled, kPeriodCols);
  advance(state, view, 5);
  Load_Capitalisation_Tables(state, CCode, SCode);
  advance(state, view, 10);
  Load_AccumCF_Table(state, CCode, SCode);
  advance(state, view, 3);
  Calculate_Adjustments(state, c.NumYrs);
  advance(state, view, 10);
  Calculate_VBA_PL(state, c.NumYrs);
  advance(state, view, 5);
  // The balance sheet calculation returns its cells instead of storing them; they reach the
  // statements through the borrowed tables.
  Put_Statement_Cells(tables, Calculate_VBA_BS(state, c.NumYrs));
  advance(state, view, 5);
  Load_GraphData_Table(state, CCode, SCode);
  advance(state, view, 5);
  Recalculate_Analysis(state, kTrue);
  Load_Labels(state);
}

// NotFound is returned before the open company's names and codes are touched. After that point a
// failure closes everything, by returning Failed or by passing the exception on, and only Opened
// leaves a company in place.
OpenResult Process_Open_File(AppState& state, const StatementWrites& tables, MainWindowView& view,
                             OpenFileWindow& window, IQuarvelGenFunc& lib, const std::string& ComName,
                             const std::string& SubName, const StoredPeriods& stored,
                             const StatementLoadRows& loading) {
  CompanyState& c = state.company;
  int32_t ccode = 0;
  int32_t scode = 0;
  // The subsidiary's look-up gives both codes, so the company name is not looked up in that case.
  // For a company scode stays 0.
  if (lib.IsSubsidiaryExist(c.CurrDB, SubName, c.CurrCountry) != kFalse) {
    lib.GetSubCode(c.CurrDB, SubName, c.CurrCountry, ccode, scode);
  } else if (lib.IsCompanyExist(c.CurrDB, ComName, c.CurrCountry) == kFalse) {
    message_box("An error has occurred. This file cannot be found, or has been corrupted.", MsgButtons::Ok,
                MsgIcon::Critical, "Open File");
    view.set_progress_bar_visible(false);
    return OpenResult::NotFound;
  } else {
    ccode = lib.GetComCode(c.CurrDB, ComName, c.CurrCountry);
  }

  c.CurrComName = ComName;
  c.CurrSubName = SubName;
  c.CurrComCode = ccode;

  // From here a failure would leave the new names over reset or half-loaded
  // tables: no company stays open then.
  try {
    c.NumYrs = stored.NumYrs;
    // A company without stored periods has no last year; it becomes 0 here instead of converting
    // an empty text.
    c.LastPeriodYear = stored.LastYear.empty() ? int16_t{0} : cell_to_int16(Cell(stored.LastYear));
    c.LastPeriodMonths = stored.LastPeriodMonths;
    c.FirstDispPeriod = 1;
    c.ErrorFlag = kFalse;
    Reset_Columns_After(state, lib, c.NumYrs);
    // The same row sets go to this reset and to the loads. With different sets, a row skipped here
    // as one the loads fill could keep the previous company's figures.
    Initialise_Arrays_Before_Load(state, tables, lib, c.NumYrs, loading);
    advance(state, view, 10);
    // The first failure skips the remaining loads and falls through to the one place that closes
    // the company.
    Load_StatPLStatus_Table(state, ccode, scode);
    if (!failed(state)) Load_StatBSStatus_Table(state, ccode, scode);
    if (!failed(state)) Load_AdjStatus_Table(state, ccode, scode);
    if (!failed(state)) {
      advance(state, view, 10);
      Load_Data_Into_Arrays(state, tables, view, ccode, scode, loading);
    }
    if (!failed(state)) Display_YearEnd(state, ccode, scode);
    if (failed(state)) {
      close_half_open(state, tables, view);
      return OpenResult::Failed;
    }
    Set_Period_Headings(state, view);
    Load_Valuation_Details(state, c.NumYrs);
    advance(state, view, 5);
    Load_Projection_Details(state, ccode, scode);
    c.ValResults = Saved_Valuation_Results(Load_Stored_Target_Results(c.CurrDB, ccode, scode));
    c.ValuedShape.reset();  // the valuation stands on the company as it opens
    c.ValuedShapeChanged = false;
    Calc_Projected_Periods(state);
    Calc_Valuation_Results(state);
    advance(state, view, 5);
  } catch (...) {
    close_half_open(state, tables, view);
    throw;
  }

  Enable_MainMenu_Buttons(view);
  Enable_Main_Commands(state, view);
  Set_Period_Page_Controls(state, view);
  // Cleared after the loads and calculations, so that opening a company does not count as changing
  // it.
  c.DataChanged = 0;
  c.FileChanged = 0;
  window.Unload_Current_Frm();
  view.set_company_caption(SubName.empty() ? ComName : SubName);
  window.Set_Edit_Items_By_Lock(Is_Adjustment_Locked(c) != kFalse);
  window.Show_Company_On_Main_Menu(state);
  view.show_main_menu();
  return OpenResult::Opened;
}

// The order must follow the fields of StatementLoadRows. Only the cost of capital rows are the
// same for every country.
StatementLoadRows Statement_Load_Rows(const std::string& country) {
  return {StatPL_Load_Rows(country),        StatBSheet_Load_Rows(country),
          Change_Equity_Load_Rows(country), Balance_Sheet_Mirror_Load_Rows(country),
          Adjustments_Load_Rows(country),   Cost_Of_Capital_Load_Rows()};
}

OpenResult Process_Data_For_Open_File(AppState& state, MainWindowView& view, OpenFileWindow& window,
                                      IQuarvelGenFunc& lib, const std::string& ComName,
                                      const std::string& SubName) {
  CompanyState& c = state.company;
  // The look-ups and loaders of the open share one connection, the working
  // database's kept one, and one read transaction: every read sees the file
  // as it stood at the first. What the open has to tell the analyst waits
  // until the read is over: the read keeps others from saving to the file.
  keep_working_connection(state.working_database, c.CurrDB);
  // Declared before the read session because C++ destroys locals in reverse order: the session
  // ends first and the messages follow, on early returns and exceptions too.
  MessagesAfterwards told_afterwards;
  StoreSession reading(c.CurrDB, StoreSession::Mode::Read);
  int32_t ccode = 0;
  int32_t scode = 0;
  if (!SubName.empty()) {
    lib.GetSubCode(c.CurrDB, SubName, c.CurrCountry, ccode, scode);
  } else {
    ccode = lib.GetComCode(c.CurrDB, ComName, c.CurrCountry);
  }
  // The steps of a full open add up to this: 2 below, 30 in Process_Open_File and 68 in
  // Load_Data_Into_Arrays. A new step has to be taken out of another.
  c.ProgressTotal = 100;
  Reset_Progress_Bar(c, view);
  StoredPeriods stored;
  const bool read = Display_Years_and_Period_Details(state, ccode, scode, stored);
  advance(state, view, 2);
  if (!read) {
    view.set_progress_bar_visible(false);
    return OpenResult::NotStarted;
  }
  OpenResult result = OpenResult::NotFound;
  window.Replace_Tables(state, [&](const StatementWrites& tables) {
    // The rows the loads fill are reset only where they leave them.
    result = Process_Open_File(state, tables, view, window, lib, ComName, SubName, stored,
                               Statement_Load_Rows(c.CurrCountry));
  });
  reading.commit();
  return result;
}

// Compares each period's recorded expenses with sales less profit. True means they all agree and
// the main menu is shown; false means the records have been brought up to date and the
// reconciliation screen is shown.
bool Check_Expenses_After_Open(AppState& state, MainWindowView& view, OpenFileWindow& window) {
  const EngineState& e = state.engine;
  const bool aus = is_aus_exact(state.company.CurrCountry);
  const int sales = aus ? aus::pl::Tot_Sales : us::pl::Tot_Sales;
  const int profit = aus ? aus::pl::Prof_BTax : us::pl::OperIncome;
  const int16_t n = state.company.NumYrs;
  auto automatic = [&](int p) { return cell_to_double(e.StatPLArr(sales, p)) - cell_to_double(e.StatPLArr(profit, p)); };

  bool agree = true;
  for (int p = 1; p <= n; ++p) {
    if (automatic(p) != static_cast<double>(e.CostRec_Arr[p].Automatic)) {
      agree = false;
      break;
    }
  }
  if (agree) {
    view.show_main_menu();
    return true;
  }
  window.Replace_Tables(state, [&](const StatementWrites& tables) {
    PeriodArray<CostRec>& records = tables.costs;
    // Once one period disagrees all are rewritten; one that agreed gets a Difference of 0.
    for (int q = 1; q <= n; ++q) {
      CostRec& r = records[q];
      const auto fresh = static_cast<int32_t>(std::nearbyint(automatic(q)));
      // Must come before Automatic is overwritten. With 750 recorded, sales of 1000 and profit of
      // 200, fresh is 800, Difference becomes -50 and Automatic 800.
      r.Difference = r.Automatic - fresh;
      r.Automatic = fresh;
    }
  });
  window.Show_StatPL_Not_Reconciled();
  return false;
}

}  // namespace qv

#pragma once
// Opening a company or subsidiary of the working database: the procedures of
// the Open Files screen that read the stored period details and year-end
// month, reset the tables and load, recalculate and value the company, and
// the check of the automatic expenses that follows an open. Plain C++ over
// the program state; the screens are reached through OpenFileWindow.

#include <cstdint>
#include <functional>
#include <string>

#include "app_state.h"
#include "main_window_view.h"
#include "quarvel_gen_func.h"
#include "statement_initialisers.h"
#include "statement_writes.h"

namespace qv {

// What an open asks of the main window beyond its view. The program's screen
// host and main menu screen answer it; tests record the calls.
class OpenFileWindow {
 public:
  virtual ~OpenFileWindow() = default;
  // The main menu screen's labels and year-end box show the current company.
  virtual void Show_Company_On_Main_Menu(const AppState& state) = 0;
  // Closes the open screen with its unload handling (Unload_Current_Frm).
  virtual void Unload_Current_Frm() = 0;
  // Shows the statutory P&L screen of the layout (StatPLFrm for "AUS",
  // frmStatPL_US otherwise) with lblOpProfBckgrnd green (&HFF00).
  virtual void Show_StatPL_Not_Reconciled() = 0;
  // The Edit menu by the adjustment lock: locked disables the three group
  // commands and "&Lock Adjustments" and enables "&Unlock Adjustments";
  // unlocked the reverse.
  virtual void Set_Edit_Items_By_Lock(bool locked) = 0;
  // Runs a change of the state's tables as a whole (the open, which
  // replaces the tables of the company open before), lending it the tables
  // to fill, so that the views over them follow.
  virtual void Replace_Tables(AppState& state, const std::function<void(const StatementWrites&)>& change) = 0;
};

// What the working database holds of a company or subsidiary before it is
// opened.
struct StoredPeriods {
  int16_t NumYrs = 0;
  std::string LastYear;         // the year of the last period's heading, "" without P&L rows
  int16_t LastPeriodMonths = 0;  // 0 without P&L rows
};

// Display_Years_and_Period_Details: the stored number of periods of the
// company (SCode 0) or subsidiary and the year and months of its last P&L
// period. Without a Companies / Subsidiaries row, or with a period count
// outside 1 to 44, shows "Error in retrieving this Company records." or
// "...Subsidiary records." (critical, "Record retrieval error.") and returns
// false. A database error is reported as message 2 (company), 6 (subsidiary)
// or 9 (P&L rows) and returns false.
bool Display_Years_and_Period_Details(AppState& state, int32_t CCode, int32_t SCode, StoredPeriods& out);

// Display_YearEnd: CurrYearEndMonth := the stored year-end month, 6 when
// there is none or it is 0. A database error is reported as message 1.
void Display_YearEnd(AppState& state, int32_t CCode, int32_t SCode);

// Load_Data_Into_Arrays: the stored figures of the codes into the reset
// tables, the first three recalculation steps, the graph data, the analysis
// and its labels, advancing the progress bar by 68 in all. Ends after the
// P&L when its loader sets ErrorFlag. The rows `loading` marks, which the
// reset left to the loads, take their starting values in the columns the
// loads leave.
void Load_Data_Into_Arrays(AppState& state, const StatementWrites& tables, MainWindowView& view, int32_t CCode,
                           int32_t SCode, const StatementLoadRows& loading);

enum class OpenResult {
  Opened,      // the company is open
  NotFound,    // the names are not in the database: nothing changed
  NotStarted,  // the stored details could not be read: nothing changed
  Failed,      // a step failed after the reset: no company is open any more
};

// Process_Open_File: resolves the names within CurrCountry, sets the current
// company, resets the tables, loads the switch tables and the figures, sets
// the year-end month and the headings, values the company, enables the
// commands, clears both change flags and shows the main menu. A failure after
// the names were taken leaves no company open (the tables reset, the company
// commands and the main menu's buttons disabled, CurrCom empty) and hides the
// progress bar; the failing step's message stands. The reset leaves the
// rows `loading` marks to the loads (Statement_Load_Rows); with none marked
// it is the whole reset.
OpenResult Process_Open_File(AppState& state, const StatementWrites& tables, MainWindowView& view,
                             OpenFileWindow& window, IQuarvelGenFunc& lib, const std::string& ComName,
                             const std::string& SubName, const StoredPeriods& stored,
                             const StatementLoadRows& loading = {});

// The rows of the statements, the adjustments and the cost of capital the
// open's loads fill in the layout of `country`.
StatementLoadRows Statement_Load_Rows(const std::string& country);

// Process_Data_For_Open_File: resolves the codes by name, starts the progress
// bar at 0 of 100, reads the stored details (advancing by 2) and, when they
// were read, runs Process_Open_File. The whole open runs on one connection to
// the working database, closed when it returns.
OpenResult Process_Data_For_Open_File(AppState& state, MainWindowView& view, OpenFileWindow& window,
                                      IQuarvelGenFunc& lib, const std::string& ComName,
                                      const std::string& SubName);

// The expense check after an open: the automatic expenses of each period
// (total sales less the profit: items 15 and 64 for "AUS", 16 and 122 for any
// other code) against the automatic totals in CostRec_Arr. When any period
// differs, every period's automatic total is rewritten with its difference
// (old - new), a change of the tables as a whole (OpenFileWindow::
// Replace_Tables), and the statutory P&L screen is shown flagged; otherwise
// the main menu. Returns true when the expenses agreed.
bool Check_Expenses_After_Open(AppState& state, MainWindowView& view, OpenFileWindow& window);

}  // namespace qv

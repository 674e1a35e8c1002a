#pragma once
// Writing the whole open company or subsidiary back to the working database.
//
// The save driver resolves the codes of the open company or subsidiary by
// name and country, then, on one connection and in one transaction, has the
// library rewrite its period tables and runs the program's savers in a fixed
// order with the main window's progress bar running to 100:
//
//   year-end month 5, P&L and labels 15, balance sheet 15, changes in equity
//   (US only; 10 in every layout), adjustments 15, cost of capital, then
//   capitalisation and asset records 10, carried-forward totals 5, graph data
//   5, the P&L 5, balance-sheet 10 and additional-adjustment switches, the
//   projection settings 5, the valuation results and, unless the analyst has
//   overwritten the default, the nominated WACC.
//
// The first failure stops the save and rolls all of it back, so the file
// holds either the whole company as it is now or the company as it was. A
// saver reports its own failure (message codes 44-50); a failure of the
// library's stores is reported as the update code of its table (year-end 32,
// P&L 38, changes in equity 39, balance sheet 40, adjustments 41, cost of
// capital 43) and of the other steps as 64 ("save current data."), with the
// fault of the file it met (another program's lock, a read-only file or
// folder, a full disk) in place of the possible causes. A stop leaves the
// progress bar at the share reached. The save is reported as its commit
// ended: saved when the file holds it, failed when it holds none of it.
//
// The save runs on the working database's kept connection, which is opened
// again first when it was opened read-only and the file may be written now.
// A store that fails with a read-only or input/output error of the
// connection is tried once more on a connection opened afresh before the
// failure is reported.

#include <cstdint>
#include <optional>
#include <string>

#include "app_state.h"
#include "main_window_view.h"
#include "quarvel_gen_func.h"
#include "store_session.h"

namespace qv {

// Saves the open company, or the open subsidiary (adding its row first when
// it is not yet in the database), with the hourglass showing. DataChanged and
// FileChanged are cleared only when the save went through; true then.
bool Save_Current_Company(AppState& state, MainWindowView& view);

// The save driver, using the library object its caller created. A company
// that is not in the database is refused with "Error. Company does not
// exist. Update unsucessful." before anything is written or the progress bar
// is touched. Clears FileChanged and returns true when every step was stored.
bool Save_All_Details(AppState& state, MainWindowView& view, IQuarvelGenFunc& genFunc);

// One transaction on the working database's kept connection, for a new row
// and the first save that follows it, so that the two are stored together or
// not at all: rolled back when it goes uncommitted.
class CompanyTransaction {
 public:
  // Begins it; false, after message `code`, when it cannot begin.
  bool begin(AppState& state, int16_t code);
  // Commits it; false, after message `code`, when the commit fails.
  bool commit(CompanyState& company, int16_t code);

 private:
  std::optional<StoreSession> session_;
};

// Adds the subsidiary row under company CCode (counted in the company's
// NumOfSub), then saves the whole open company under the new subsidiary code,
// all in one transaction: a failure keeps neither the row nor any record.
// When the row cannot be added nothing is saved; when its code cannot be
// found afterwards, "Error occurred in saving <name> Subsidiary." Returns true
// when the company was saved.
bool Save_New_Subsidiary(AppState& state, MainWindowView& view, int32_t CCode, const std::string& SubName,
                         const std::string& Country);

}  // namespace qv

#pragma once
// Saving the open company or subsidiary under another name of the current
// country (the save-as dialog's Save): choosing the target, new or existing,
// and writing every table of the open company under its codes in one
// transaction. Plain C++ over the program state; the dialog is save_as_dialog.h.

#include <cstdint>
#include <functional>
#include <string>

#include "app_state.h"
#include "main_window_view.h"

namespace qv {

enum class SaveAsResult {
  Saved,     // the target is the open company now
  Refused,   // a name rule refused the target: nothing written
  Declined,  // the analyst declined to overwrite: nothing written
  Failed,    // a write failed and was reported: everything rolled back
};

// What the save tells the screens after a success: the main menu screen's
// labels when it is the current screen (code 14).
using SaveAsShown = std::function<void(const AppState& state)>;

// What the status bar says after a Save As while target results are held:
// the save-as writes none of them.
inline constexpr const char* kSaveAsKeepsNoTargetResults =
    "Not saved: Save As does not store the target results of the valuation. File Save stores them with the "
    "company.";

// Saves the open company under ComName, or under subsidiary SubName of it
// (names trimmed; "" for a company). The target's rows are added when it is
// new; an existing target is overwritten after "This Subsidiary already
// exist. Overwrite?" or "This Company already exist. Overwrite?" (an existing
// subsidiary is written under its own company). Everything, the added row
// included, is one transaction: the first failure rolls all of it back, is
// reported once and leaves names, flags and tables as they were. A write
// that fails with a read-only or input/output error of the working
// database's connection is tried once more on the file opened afresh before
// the failure is reported, as the save does. On success
// the target is the open company (names, CurrComCode, both change flags 0,
// the company panel) and the figures are recalculated by `recalculate` (the
// chain, its statement cells written by the company's document:
// document/recalculation.h, as the main window hands it). Target results
// held are not written (the dialog says so, kSaveAsKeepsNoTargetResults).
SaveAsResult Save_Company_As(AppState& state, MainWindowView& view, const std::string& ComName,
                             const std::string& SubName, const std::function<void(AppState&)>& recalculate,
                             const SaveAsShown& shown = {});

// SaveAs_Capital: the capitalisation schedules with their histories when any
// of the three records has a method other than "NONE", the asset records when
// any of the five has. Savers report their own failures (ErrorFlag).
void SaveAs_Capital(AppState& state, int32_t CCode, int32_t SCode);
// SaveAs_Adj_Status: the P&L, balance-sheet and additional-adjustment switches.
void SaveAs_Adj_Status(AppState& state, int32_t CCode, int32_t SCode);
// SaveAs_GraphData_Details: exactly one GraphData row per period 1 to NumYrs
// (rows rewritten in order, added or deleted); the series names are not
// written. Database errors reach the caller.
void SaveAs_GraphData_Details(AppState& state, int32_t CCode, int32_t SCode);

}  // namespace qv

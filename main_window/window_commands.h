#pragma once
// The command procedures of the main window: the menus, the toolbar and the
// main menu screen call one of these, inside the window's command boundary
// (MainWindow::run_command). Each runs its guard, leaves or commits the open
// screen and shows its target. "Leaving" is: hourglass, Unload_Current_Frm,
// the target shown only when FormUnloaded is True, default pointer; the
// pointer is restored on every path, errors included.

#include <cstdint>
#include <functional>
#include <string>

#include "app_state.h"
#include "main_window_view.h"
#include "screen_host.h"
#include "statement_writes.h"
#include "vb_bool.h"

namespace qv {

// A valuation values the periods after the one it starts from, and the first
// period holds no number of shares and no cost of capital: a company of one
// period has nothing to value.
inline constexpr const char* kValuationNeedsTwoPeriods =
    "This feature cannot be enabled until the company has at least two periods: a valuation starts after the "
    "first period, which holds no number of shares and no cost of capital.";

// What the commands show or call besides the screens of the registry.
class CommandTargets {
 public:
  virtual ~CommandTargets() = default;
  // frmRecAsset, modal: sets RecAssetCmd (0 Continue, 1 OK).
  virtual void RecAsset(AppState& state) = 0;
  // frmView, the report selector, not modal.
  virtual void View(AppState& state) = 0;
  // frmUnLock, modal: locks or unlocks the adjustment switches.
  virtual void UnLock(AppState& state) = 0;
  // frmWACC, modal: the cost of capital.
  virtual void WACC(AppState& state) = 0;
  // Prints the report of the open screen.
  virtual void Print_Reports(AppState& state) = 0;
  // Reconciles the switches with the locked set; false when the analyst
  // declines to take the locked set over (nothing is then saved).
  virtual bool Process_Adjustment_Details(AppState& state) = 0;
  // Writes the open company to the working database (clears both change
  // flags only when it was stored).
  virtual bool Save_Current_Company(AppState& state, MainWindowView& view) = 0;
  // Writes the current country into the configuration file.
  virtual void Save_Last_Accessed_Country(AppState& state) = 0;
  // A dialog or window by its form name, modal or not: the company dialogs
  // (frmNew, frmSave, frmDelete, frmDBase), the company search
  // (frmSearchCriteria), the asset depreciation (frmWOCap), the print dialog
  // (frmPrint) and the economic-value-added screens (frmECNFramework,
  // frmECNSpread).
  virtual void Show_Form(AppState& state, const std::string& form_name, bool modal) = 0;

  // The delete dialog frmDelete, modal; true when the open company or
  // subsidiary was among those deleted (DelCurCom). By default the form is
  // shown by name and nothing counts as deleted.
  virtual bool Delete_Companies(AppState& state) {
    Show_Form(state, "frmDelete", true);
    return false;
  }

  // The import/export dialog frmImport, modal; true when it imported a
  // company (the open screen is then closed before the imported company's
  // tables take the place of the open company's). By default the form is
  // shown by name and nothing counts as imported.
  virtual bool Import_Export(AppState& state, MainWindowView&) {
    Show_Form(state, "frmImport", true);
    return false;
  }

  // The external data link: the link wizard, then the merge of the periods
  // it retrieved (headings and page controls refreshed after a merge), the
  // tables written are those the document lent the command.
  virtual void Link_External_Data_Source(AppState& state, const StatementWrites&, MainWindowView&) {
    Show_Form(state, "Link_External_Data_Source", true);
  }
};

// What the toolbar's valuation reaches of the valuation screen (frmValHist):
// the screen derives from it.
class ValuationGrowthBoxes {
 public:
  virtual ~ValuationGrowthBoxes() = default;
  virtual std::string Growth_Text() const = 0;      // txtGrowth
  virtual std::string Perp_WACC_Text() const = 0;   // txtPerpWACC
  virtual void Clear_And_Focus_Growth() = 0;        // txtGrowth emptied and focused
};

// What a menu click leaves for the window itself to do.
enum class MenuOutcome { Done, CloseWindow };

class WindowCommands {
 public:
  WindowCommands(AppState& state, ScreenHost& screens, CommandTargets& targets, MainWindowView& view)
      : state_(state), screens_(screens), targets_(targets), view_(view) {}

  // The navigation guard; True means the command must not go on.
  // Unreconciled expenses: the expenses message, True. Every period
  // balances: False. Otherwise with another screen open than the layout's
  // statutory balance sheet: the balance message, that screen closed and the
  // balance sheet shown, True; with the balance sheet open: frmRecAsset,
  // True exactly when the analyst chose OK.
  VbBool TotalNotBalanced();

  // The guarded switch to the screen of `code`.
  void Process_And_Display_Screen(ScreenCode code);

  // File "&Consolidation": the guard, the unsaved-changes question (No
  // drops the changes), then frmConSol (11).
  void Process_Consol_Cmd();
  void Process_Graph_Cmd();         // frmAnalysis (13)
  void Process_MainMenu_Cmd();      // frmMainMenu (14)
  void Process_Transfer_Cmd();      // frmTransfer (12)
  // File "Import - &Export": the guard, then the import/export dialog; after
  // an import the imported company is shown: its name in the company panel,
  // the progress bar hidden, the open screen closed, the first page of
  // periods, the company commands enabled, the statutory P&L screen. After
  // an export nothing more.
  void Process_Import_Export();
  void Process_Open_Cmd();          // frmOpen (10), the loaded P&L screens closed first
  // File "&Delete": the guard, then the delete dialog. When the open company
  // was deleted: Close_Open_Company. Otherwise the open, consolidation or
  // transfer screen fills its company tree again (its redisplay).
  void Process_Delete();
  // The window without an open company, once the open company has gone
  // (deleted, or left behind by a command that ends with no company): the
  // open screen closed without storing anything, the current company and
  // every table reset with both change flags clear (no question about it
  // later), the company commands and the main menu's buttons disabled, the
  // main menu shown with its year-end box empty, the company panel and the
  // page box empty, the period arrows disabled.
  void Close_Open_Company();
  void Process_StatBS_Cmd();        // statutory balance sheet (2): expenses test only
  void Process_StatPL_Cmd();        // statutory P&L (1): balance test only
  void Process_ChangeSHEqty_Cmd();  // changes in equity (3): unbalanced only warns
  void Process_Print_Cmd();         // commit, print the open screen's report
  void Process_Save_Cmd();          // commit, reconcile the lock, save
  void Process_View_Cmd();          // commit, the report selector; the open screen stays
  void Process_Lock_Cmd();          // the lock dialog; the open screen stays
  void Process_WACC_Cmd();          // commit, the cost-of-capital dialog; the open screen stays

  // The question before the open company's changes would be left behind:
  // with DataChanged or FileChanged set, "Save changes to the existing
  // file ?" (Yes/No/Cancel). Yes: commit, reconcile the switches with the
  // locked set, save. No: `no_commits` true commits the open screen (the
  // changes go with the command), false drops both change flags. Returns
  // false when the command must end: Cancel, a declined reconciliation or a
  // failed save (the flags then stay set). `saved`, when given, tells
  // whether the company was saved (Yes).
  bool Ask_To_Save_Changes(bool no_commits = false, bool* saved = nullptr);

  // The country switch to "US" or "AUS" (the Country menu): nothing when the
  // country is already current or the guard refuses or the analyst cancels
  // the question; otherwise the open screen closes, every table is reset for
  // the country, the commands that need a company are disabled, the main menu
  // shows with its buttons disabled, the country's item is ticked and its help
  // file chosen.
  void Process_Country_US();
  void Process_Country_AUS();
  // "United &Kingdom": "U.K. is under development.", then the switch to "AUS".
  void Process_Country_UK();

  // GoTo "&Operating Leases": the expenses test (error icon, no Help), the
  // balance test with its own message or frmRecAsset, then frmOpLeases.
  void Process_OpLeases_Cmd();

  // File "S&hift Left": the value-based balance sheet in front (through the
  // guarded switch), its balance check, no straight-line amortisation, 12
  // months in period 1, the question when period 2 is not 12 months; then
  // Process_ShiftLeft; in the Australian layout the retained profit rolled
  // forward and the equity totals of periods 24 on worked out again, whatever
  // the roll-over did. RolledOver is left to the roll-over itself.
  void Process_ShiftLeft_Checks();
  // The guard, the unsaved-changes question (No drops the changes), the
  // roll-over, the focus into the open screen's first year cell.
  void Process_ShiftLeft();
  // The roll-over Process_ShiftLeft runs (ShiftLeft_All_Details by
  // default); a test puts a recorder in its place.
  void set_roll_over(std::function<void()> roll_over) { roll_over_ = std::move(roll_over); }
  // SetFocus_On_CurrentScreen: the first year cell of frmStatPL_US,
  // frmStatBS_US, frmChangeSHEqty, frmManAdj_US or frmOpLeases when in front.
  void SetFocus_On_CurrentScreen();

  // The value-based balance check before graphs and the valuation: every
  // period's balance item (VBABS_Arr 127 Australian, 177 US) as the
  // balance-sheet report shows it (balance_check.h) must read 0; otherwise
  // "This feature cannot be enabled until the VBA Balance Sheet is
  // balanced." and false.
  bool VBA_Balance_Check();
  // Before the valuation opens: the value-based balance check, then at
  // least two periods (kValuationNeedsTwoPeriods otherwise, and false).
  bool Valuation_Check();
  // The toolbar's valuation: the check, the value report then the valuation
  // screen, the growth test.
  void Process_Valuation_Cmd();
  // File "&Open" and the toolbar's tbOpen: a 24-period company gets "Add
  // Last Period" off, "Delete Last Period" and "S&hift Left" on; then
  // Process_Open_Cmd; WACCChanged := False, FileOpened := True.
  void Process_File_Open();

  // The menus and the toolbar by index or key. Unknown indexes and keys do
  // nothing; the File menu's separators beep.
  MenuOutcome fileitem_Click(int16_t index);
  void gotoitem_Click(int16_t index);
  void country_Click(int16_t index);
  void viewitemReport_Click(int16_t index);
  void Toolbar_Click(const std::string& tables);

  // The main window's QueryUnload: false (stay open) when the guard refuses
  // or the analyst cancels the question (or the save fails); otherwise the
  // country is written to the configuration file and true.
  bool May_Close();
  // The program ending without the analyst (the system asked it to): what
  // May_Close does that asks nothing. The country is written to the
  // configuration file; unsaved changes are left unsaved.
  void End_Without_Questions();

 private:
  void leave_to(ScreenCode code);
  // A command refused while the totals do not balance; otherwise the open
  // screen's figures saved under the hourglass, then `command`.
  void after_saving_screen(const std::function<void()>& command);
  void switch_country(const std::string& code);
  void show_rec_asset();

  AppState& state_;
  ScreenHost& screens_;
  CommandTargets& targets_;
  MainWindowView& view_;
  std::function<void()> roll_over_;
};

}  // namespace qv

#pragma once
// The program's own CommandTargets: the reconciliation dialog, the lock
// dialog, the reconciliation with the locked set, the company save, the
// cost-of-capital dialog, the report selector, the toolbar's print of the
// current screen, and the dialogs the main window registers by form name
// (add_form). A form name nothing was registered under shows the placeholder
// window of placeholder_dialog.h.

#include <functional>
#include <map>

#include "adjustment_host.h"
#include "report_print_run.h"
#include "screen_host.h"
#include "statement_writes.h"
#include "window_commands.h"

class QWidget;

namespace qv {

class QtCommandTargets : public CommandTargets {
 public:
  QtCommandTargets(ScreenHost& screens, QWidget* parent) : screens_(screens), parent_(parent) {}

  void RecAsset(AppState& state) override;
  void View(AppState& state) override;
  void UnLock(AppState& state) override;
  void WACC(AppState& state) override;
  void Print_Reports(AppState& state) override;
  bool Process_Adjustment_Details(AppState& state) override;
  bool Save_Current_Company(AppState& state, MainWindowView& view) override;
  void Save_Last_Accessed_Country(AppState& state) override;
  void Show_Form(AppState& state, const std::string& form_name, bool modal) override;
  bool Import_Export(AppState& state, MainWindowView& view) override;

  // The dialog Show_Form of `form_name` shows (`modal` passed on).
  using FormShower = std::function<void(AppState& state, bool modal)>;
  void add_form(const std::string& form_name, FormShower show) { forms_[form_name] = std::move(show); }

  // The delete dialog, modal; true when it deleted the open company or
  // subsidiary.
  using DeleteShower = std::function<bool(AppState& state)>;
  void set_delete_dialog(DeleteShower show) { delete_dialog_ = std::move(show); }
  bool Delete_Companies(AppState& state) override;

  // The host the lock dialog works through; set before the first command.
  void set_adjustment_host(AdjustmentHost* host) { adjustments_ = host; }
  // The window whose progress bar the toolbar's print moves; set before the
  // first command.
  void set_view(MainWindowView* view) { view_ = view; }

  // The link wizard over the program state, then the merge.
  void Link_External_Data_Source(AppState& state, const StatementWrites& tables, MainWindowView& view) override;

 private:
  std::map<std::string, FormShower> forms_;
  DeleteShower delete_dialog_;
  AdjustmentHost* adjustments_ = nullptr;
  MainWindowView* view_ = nullptr;
  ScreenHost& screens_;
  QWidget* parent_;
};

}  // namespace qv

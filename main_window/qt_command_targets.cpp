/*
 * Carries the main window's commands to the dialogs and free functions that do the work. Several
 * commands give their dialog a callback into the screen host, so that the open screen is redrawn
 * or unloaded when the dialog calls for it. Deleting, locking and printing use a hook or pointer
 * set beforehand and have a fallback while it is unset.
 */
#include "qt_command_targets.h"

#include <QDialog>

#include "asset_depreciation_dialog.h"
#include "company_save.h"
#include "country_file.h"
#include "locked_set.h"
#include "lock_dialogs.h"
#include "placeholder_dialog.h"
#include "import_export_dialog.h"
#include "rec_asset_dialog.h"
#include "report_selector.h"
#include "valuation_printing.h"
#include "wacc_dialog.h"
#include "adjustment_host.h"

#include "link_wizard_runner.h"
#include "period_pages.h"
#include "quarvel_gen_func.h"
#include "recalculation.h"

namespace qv {

void QtCommandTargets::RecAsset(AppState& state) { Show_RecAsset(state, &screens_, parent_); }

void QtCommandTargets::View(AppState& state) { Show_View_Reports(state, screens_, parent_); }

void QtCommandTargets::Show_Form(AppState& state, const std::string& form_name, bool modal) {
  // A registered form comes first, even before the frmWOCap branch below, and is the one that
  // decides what modal means for it.
  if (auto it = forms_.find(form_name); it != forms_.end()) {
    it->second(state, modal);
    return;
  }
  // The asset depreciation dialog: modeless, the main window disabled while it is loaded.
  if (form_name == "frmWOCap") {
    AssetDialogHooks hooks;
    // The dialog outlives this call, so this object must still exist whenever the hook runs.
    hooks.redisplay = [this](AppState&) { screens_.Redisplay_After_Dialog(); };
    hooks.recalculate = Recalculate_Company;
    Show_WOCap_Dialog(state, std::move(hooks), parent_);
    return;
  }

  if (modal) {
    Show_Modal_Placeholder(form_name, parent_);
    return;
  }
  QDialog* d = Placeholder_Dialog(form_name, parent_);
  // Nothing here keeps the pointer after the return, so the window deletes itself on closing.
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->show();
}

bool QtCommandTargets::Delete_Companies(AppState& state) {
  return delete_dialog_ ? delete_dialog_(state) : CommandTargets::Delete_Companies(state);
}

bool QtCommandTargets::Import_Export(AppState& state, MainWindowView& view) {
  // An import closes the open screen before the new company's tables take
  // the place of the open company's.
  return Show_Import_Export(state, view, parent_, [this] { screens_.Unload_Current_Frm(); });
}

void QtCommandTargets::UnLock(AppState& state) {
  // Without an adjustment host the command does nothing.
  if (adjustments_) Show_Lock_Dialog(state, *adjustments_, parent_);
}
void QtCommandTargets::WACC(AppState& state) {
  // The close redisplays the open value report, analysis or valuation screen.
  frmWACC dialog(state, [this] { screens_.Redisplay_After_Dialog(); }, parent_);
  dialog.exec();
}
void QtCommandTargets::Print_Reports(AppState& state) {
  // Stands in for the window when no view is set, because the print run takes a view by reference.
  RecordingMainWindowView no_window;
  qv::Print_Reports(state, view_ ? *view_ : no_window, [this] {
    // The valuation screen prints its own data.
    if (auto* valuation = dynamic_cast<ValuationPrinting*>(screens_.active_screen())) valuation->Print_Valuation_Data();
  });
}

bool QtCommandTargets::Process_Adjustment_Details(AppState& state) {
  VbBool ok = kFalse;
  // ok starts as false, so an outcome the function leaves unset counts as failure.
  qv::Process_Adjustment_Details(state, ok);
  return is_true(ok);
}

bool QtCommandTargets::Save_Current_Company(AppState& state, MainWindowView& view) {
  return qv::Save_Current_Company(state, view);
}

void QtCommandTargets::Save_Last_Accessed_Country(AppState& state) { qv::Save_Last_Accessed_Country(state); }

void QtCommandTargets::Link_External_Data_Source(AppState& state, const StatementWrites& tables, MainWindowView& view) {
  QuarvelGenFunc lib;
  QtLinkWizardRunner wizard(parent_, lib);
  // Read before the wizard runs, since linking may change NumYrs. The test below therefore asks
  // whether the company had periods before the link.
  const int16_t periods = state.company.NumYrs;
  const int16_t button =
      qv::Link_External_Data_Source(state, tables, wizard, lib, [&] { Set_Period_Headings(state, view); });
  if (button != kLinkButtonStart || state.link.NumLinkedPeriods < 1 || periods < 1) return;
  // The period count may have changed: the page starts again at period 1.
  state.company.FirstDispPeriod = 1;
  // Reads FirstDispPeriod, so it must follow the assignment above.
  Set_Period_Page_Controls(state, view);
}

}  // namespace qv

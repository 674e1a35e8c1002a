#pragma once
// The program's own CommandTargets: the reconciliation dialog, the company
// save, and placeholders for the dialogs not built yet (frmView, frmUnLock,
// frmWACC, report printing), each an empty dialog titled with its form name.

#include "screen_host.h"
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

  // The link wizard over the program state, then the merge.
  void Link_External_Data_Source(AppState& state, MainWindowView& view) override;

 private:
  ScreenHost& screens_;
  QWidget* parent_;
};

}  // namespace qv

#pragma once
// The program's own CommandTargets: the reconciliation dialog, the lock
// dialog, the reconciliation with the locked set, the company save, and
// placeholders for the dialogs not built yet (frmView, frmWACC, report
// printing), each an empty dialog titled with its form name.

#include "adjustment_host.h"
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

  // The host the lock dialog works through; set before the first command.
  void set_adjustment_host(AdjustmentHost* host) { adjustments_ = host; }

 private:
  AdjustmentHost* adjustments_ = nullptr;
  ScreenHost& screens_;
  QWidget* parent_;
};

}  // namespace qv

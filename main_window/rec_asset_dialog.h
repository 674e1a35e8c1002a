#pragma once
// The assets-and-equity reconciliation dialog frmRecAsset: lists the periods
// whose statutory balance sheet does not balance, and either posts each
// difference to bank overdraft (Continue) or leaves the reconciling to the
// analyst (OK). Shown, waiting, while the statutory balance sheet is open.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "period_grid_dialog.h"

class QLabel;
class QPushButton;

namespace qv {

class ScreenHost;

// What Continue shows on the open statutory balance sheet: the balance-sheet
// screens of both layouts derive from it. `column` is the period's position
// on the shown page (0 for FirstDispPeriod); `text` the amount as shown.
class BalanceTotalsBoxes {
 public:
  virtual ~BalanceTotalsBoxes() = default;
  virtual void Show_Balance_Total(int16_t item, int16_t column, const std::string& text) = 0;
};

// Continue's work: every period's balance-sheet difference posted to bank
// overdraft (Post_Balance_Differences, reconciliation_postings.h: all periods
// or, on error 13 or 6, none). Then DataChanged := 1, the shown periods'
// totals go to the open balance-sheet screen (TA, TNA, TCL, TL and Diff, or
// TCL, TA, TL, TLSE and Diff) when it shows boxes, and RecAssetCmd := 0.
void Rec_Asset_Continue(AppState& state, ScreenHost* screens);

class RecAssetDialog : public PeriodGridDialog {
  Q_OBJECT
 public:
  RecAssetDialog(AppState& state, ScreenHost* screens, QWidget* parent = nullptr);

  QLabel* heading() const { return heading_; }
  QPushButton* continue_button() const { return continue_; }
  QPushButton* ok_button() const { return ok_; }

 private:
  void fill();

  AppState& state_;
  ScreenHost* screens_;
  QLabel* heading_;
  QPushButton* continue_;
  QPushButton* ok_;
};

// Shows frmRecAsset modally; RecAssetCmd holds the answer afterwards.
void Show_RecAsset(AppState& state, ScreenHost* screens, QWidget* parent);

}  // namespace qv

#pragma once
// The assets-and-equity reconciliation dialog frmRecAsset: lists the periods
// whose statutory balance sheet does not balance, and either posts each
// difference to bank overdraft (Continue) or leaves the reconciling to the
// analyst (OK). Shown, waiting, while the statutory balance sheet is open.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "dialog_frame.h"

class QLabel;
class QPushButton;
class QTableWidget;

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

// Continue's work: for each period 1 to NumYrs whose difference D (BSArr 157
// Australian, 169 US) is not 0, bank overdraft and total current liabilities
// rise by D and the totals follow (Australian 91, 112, 138, 140, 157; US 90,
// 114, 147, 167, 169). Every period is worked out before any cell is written:
// a cell that does not convert (13) or a sum past 32 bits (6) raises its
// error and nothing is posted. Then DataChanged := 1, the shown periods'
// totals go to the open balance-sheet screen (items 84, 140, 112, 138, 157 or
// 114, 79, 147, 167, 169) when it shows boxes, and RecAssetCmd := 0.
void Rec_Asset_Continue(AppState& state, ScreenHost* screens);

class RecAssetDialog : public ButtonOnlyDialog {
  Q_OBJECT
 public:
  RecAssetDialog(AppState& state, ScreenHost* screens, QWidget* parent = nullptr);

  QLabel* heading() const { return heading_; }
  QTableWidget* grid() const { return grid_; }
  QPushButton* continue_button() const { return continue_; }
  QPushButton* ok_button() const { return ok_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void fill();

  AppState& state_;
  ScreenHost* screens_;
  QLabel* heading_;
  QTableWidget* grid_;
  QPushButton* continue_;
  QPushButton* ok_;
};

// Shows frmRecAsset modally; RecAssetCmd holds the answer afterwards.
void Show_RecAsset(AppState& state, ScreenHost* screens, QWidget* parent);

}  // namespace qv

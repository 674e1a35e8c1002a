#pragma once
// IncTaxStatus: the allocation choice, where an item appears in the
// value-based balance sheet. The opener sets AllocType in the company state
// and shows it modally:
// - 0, income-tax provisions ("Tax Allocation"), switch ProvIncTax_OthFund:
//   1 "Other Funding", 0 "Existing Locations";
// - 3, treasury stock ("Treasury Stock Allocation"), switch TreasuryAlloc:
//   1 "Equity", 0 "Debt".
// A switch is shown selected when it is not 0 (so -1 as loaded reads on).
// Close, the default button (Enter), writes the switch from the selection
// every time and leaves the change flags alone; pressing an option marks
// DataChanged. The options are disabled while the adjustments are locked.

#include <functional>
#include <string>

#include "dialog_frame.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

struct AppState;

class IncTaxStatus : public ButtonOnlyDialog {
  Q_OBJECT

 public:
  // `show_info` shows the information text over the dialog; by default the
  // information box, waiting.
  using InfoShower = std::function<void(const std::string& text, QWidget* over)>;
  explicit IncTaxStatus(AppState& state, QWidget* parent = nullptr, InfoShower show_info = {});

  // The text of the "..." button.
  static const char* const kInfoText;

  int16_t AllocType() const { return AllocType_; }
  QLabel* Label1(int index) const { return labels_[index]; }
  QGroupBox* Frame1() const { return Frame1_; }
  QRadioButton* chkOthFund() const { return chkOthFund_; }
  QRadioButton* chkCL() const { return chkCL_; }
  QPushButton* cmdInfo() const { return cmdInfo_; }
  QPushButton* cmdClose() const { return cmdClose_; }

  void cmdInfo_Click();
  void cmdClose_Click();

 private:
  void Display_Alloc_Status();

  AppState& state_;
  int16_t AllocType_;
  InfoShower show_info_;
  QLabel* labels_[4];
  QGroupBox* Frame1_;
  QRadioButton* chkOthFund_;
  QRadioButton* chkCL_;
  QButtonGroup* options_;
  QPushButton* cmdInfo_;
  QPushButton* cmdClose_;
};

}  // namespace qv

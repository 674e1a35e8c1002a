#pragma once
// The "Sensitivity" tab of the valuation screen: how the share price reacts
// to yearly changes of NOPAT, capital and WACC over a number of future
// periods, in four frames (title, range, the three changes, the prices).

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qv {

class SpinButton;

struct SensitivityTab {
  QLabel* lblTitle = nullptr;  // "Sensitivity on Price Using Value Based Data"
  QPushButton* bttnCostInfo = nullptr;
  QLineEdit* txtNumberOfYears = nullptr;
  QLineEdit* txtStartDate = nullptr;
  QLineEdit* txtEndDate = nullptr;
  QLineEdit* txtNopat1 = nullptr;  // opening data
  QLineEdit* txtCapital1 = nullptr;
  QLineEdit* txtWACC1 = nullptr;
  QLineEdit* txtNopatChange = nullptr;  // % change per year
  QLineEdit* txtCapitalChange = nullptr;
  QLineEdit* txtWACCChange = nullptr;
  SpinButton* spnNopatInc = nullptr;
  SpinButton* spnCapitalInc = nullptr;
  SpinButton* spnWACCInc = nullptr;
  QLineEdit* txtNopatInc = nullptr;  // new price of each change alone
  QLineEdit* txtCapitalInc = nullptr;
  QLineEdit* txtWACCInc = nullptr;
  QLineEdit* txtCurrentSharePrice = nullptr;
  QLineEdit* txtPercentChange = nullptr;
  SpinButton* spnGlobalInc = nullptr;
  QLineEdit* txtNewSharePrice = nullptr;
  QPushButton* cmdClose = nullptr;
};

SensitivityTab Build_Sensitivity_Tab(QWidget& page);

}  // namespace qv

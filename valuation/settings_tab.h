#pragma once
// The "Settings" tab of the valuation screen: the frame "Valuations" (range,
// method, report title, end value, perpetuity WACC, growth, end values) and
// the frame "Report" (report type, share prices, summary and target-result
// boxes).

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace qv {

struct SettingsTab {
  QGroupBox* fraValuations = nullptr;
  QComboBox* cboStartDate = nullptr;  // editable lists
  QComboBox* cboEndDate = nullptr;
  QComboBox* cboSWCMethod = nullptr;  // "Capital Charge", "Spread", "Free Cash Flow (FCF)"
  QComboBox* cboNameList = nullptr;   // editable
  std::array<QRadioButton*, 4> optPerpetuity{};
  QButtonGroup* perpetuity_group = nullptr;
  QGroupBox* fraPerpWACC = nullptr;
  QLineEdit* txtPerpWACC = nullptr;
  QCheckBox* chkOverwriteWACC = nullptr;
  QLineEdit* txtGrowth = nullptr;
  QLineEdit* txtVBANominatedSWC = nullptr;  // current end values
  QLineEdit* txtStatNominatedSWC = nullptr;
  QLineEdit* txtValEV = nullptr;  // estimated end values
  QLineEdit* txtStatEV = nullptr;

  QGroupBox* fraReport = nullptr;
  std::array<QRadioButton*, 3> optReportType{};
  QButtonGroup* report_type_group = nullptr;
  std::array<QLineEdit*, 2> txtSharePrice{};
  std::array<QLabel*, 2> lblSharePrice{};  // Label1(4), Label1(5)
  std::array<QLineEdit*, 12> Text1{};
  QLineEdit* Text2 = nullptr;
  QLineEdit* Text3 = nullptr;
};

// Builds the tab's controls on `page`, every list filled with its fixed
// entries and none selected.
SettingsTab Build_Settings_Tab(QWidget& page);

}  // namespace qv

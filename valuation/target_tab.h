#pragma once
// The "Target" tab of the valuation screen: the yearly change of NOPAT,
// capital or WACC that reaches a targeted share price, in four frames
// (title, range, prices, changes required).

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qv {

class SpinButton;

struct TargetTab {
  QLabel* Label7 = nullptr;  // "Targeting Price Using Value Based Data"
  QLineEdit* txtTargetNumberOfYears = nullptr;
  QLineEdit* txtTargetStartDate = nullptr;
  QLineEdit* txtTargetEndDate = nullptr;
  QLineEdit* txtTargetCurrentPrice = nullptr;
  QLineEdit* txtTargetIncrement = nullptr;
  QLineEdit* txtTargetedPrice = nullptr;
  QLineEdit* txtTargetNewSharePrice = nullptr;
  QLineEdit* txtTargetOpenNopat = nullptr;  // opening data
  QLineEdit* txtTargetOpenCapital = nullptr;
  QLineEdit* txtTargetOpenWACC = nullptr;
  QLineEdit* txtTargetChangeNopat = nullptr;  // % change required
  QLineEdit* txtTargetChangeCapital = nullptr;
  QLineEdit* txtTargetChangeWACC = nullptr;
  QLineEdit* txtTargetActualNopat = nullptr;  // actual %
  QLineEdit* txtTargetActualCapital = nullptr;
  QLineEdit* txtTargetActualWACC = nullptr;
  SpinButton* spnNopatTarget = nullptr;
  SpinButton* spnCapitalTarget = nullptr;
  SpinButton* spnWACCTarget = nullptr;
  QLineEdit* txtTargetNopat = nullptr;  // individual result
  QLineEdit* txtTargetCapital = nullptr;
  QLineEdit* txtTargetWACC = nullptr;
  QPushButton* cmdExit = nullptr;
};

TargetTab Build_Target_Tab(QWidget& page);

}  // namespace qv

#pragma once
// The " Projection" tab of the valuation screen: what is projected (NOPAT or
// EcRoce), the constant or the period-by-period projection with their boxes,
// and the Project button.

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qv {

struct ProjectionTab {
  QPushButton* cmdProject = nullptr;
  QGroupBox* fraProjectionOf = nullptr;
  std::array<QRadioButton*, 2> optProjection{};  // "Nopat", "EcRoce"
  QButtonGroup* projection_group = nullptr;
  QGroupBox* fraMethod = nullptr;
  std::array<QRadioButton*, 2> optProjectionMethod{};  // constant, period by period
  QButtonGroup* method_group = nullptr;
  QLineEdit* txtNumYears = nullptr;
  QLineEdit* txtNopat = nullptr;
  QLabel* Label1_3 = nullptr;  // "Nopat %"
  QLineEdit* txtCapital = nullptr;
  QLineEdit* txtNumYearToProject = nullptr;
  QPushButton* cmdDummy = nullptr;  // takes the focus; never shown
};

ProjectionTab Build_Projection_Tab(QWidget& page);

}  // namespace qv

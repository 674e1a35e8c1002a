#pragma once
// The " Print" tab of the valuation screen: what to print (the graphs on
// show or the report's data sections), the print and printer set-up buttons.

#include <array>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qv {

struct PrintTab {
  QGroupBox* fraPrintWhat = nullptr;
  std::array<QRadioButton*, 2> optPrint{};  // "Current Graph(s)", "Data"
  QButtonGroup* print_group = nullptr;
  QComboBox* cboPrintData = nullptr;  // filled by the report type
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdPrinterSetup = nullptr;
};

PrintTab Build_Print_Tab(QWidget& page);

}  // namespace qv

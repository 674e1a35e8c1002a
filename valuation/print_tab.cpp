#include "print_tab.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tab_controls.h"

namespace qv {

using namespace valuation_tabs;

PrintTab Build_Print_Tab(QWidget& page) {
  PrintTab t;
  t.fraPrintWhat = named(new QGroupBox("Print what "), "fraPrintWhat");
  auto* grid = new QGridLayout(t.fraPrintWhat);
  t.print_group = option_group(t.optPrint, "optPrint", {"Current Graph(s)", "Data"}, t.fraPrintWhat);
  grid->addWidget(t.optPrint[0], 0, 0);
  grid->addWidget(t.optPrint[1], 1, 0);
  t.cboPrintData = named(new QComboBox, "cboPrintData");
  t.cboPrintData->setMinimumContentsLength(30);
  grid->addWidget(t.cboPrintData, 1, 1);
  grid->setColumnStretch(2, 1);

  t.cmdPrint = named(new QPushButton("&Print"), "cmdPrint");
  t.cmdPrinterSetup = named(new QPushButton("Printer &Setup"), "cmdPrinterSetup");
  auto* layout = new QVBoxLayout(&page);
  layout->addWidget(t.fraPrintWhat);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(t.cmdPrint);
  buttons->addWidget(t.cmdPrinterSetup);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addStretch();
  return t;
}

}  // namespace qv

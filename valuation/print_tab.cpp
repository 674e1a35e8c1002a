/*
 * Builds the print page: a choice between graphs and data, a combo box naming the data, and two
 * buttons. The constructor only creates widgets and wires clicks; the combo box gets its entries
 * from Load_Choices or Fill_Data_List, and selection goes through the shell.
 */
#include "print_tab.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "screen_support.h"
#include "tab_controls.h"
#include "valuation_shell.h"

namespace qv {

using namespace valuation_tabs;
using valuation_screen::kHelpProperty;

PrintTab::PrintTab(ValuationShell& shell) : ValuationTab(shell) {
  Controls& t = ui_;
  t.fraPrintWhat = named(new QGroupBox("Print what "), "fraPrintWhat");
  auto* grid = new QGridLayout(t.fraPrintWhat);
  // Must run before the grid calls below, which read the buttons it puts in optPrint.
  t.print_group = option_group(t.optPrint, "optPrint", {"Current Graph(s)", "Data"}, t.fraPrintWhat);
  grid->addWidget(t.optPrint[0], 0, 0);
  grid->addWidget(t.optPrint[1], 1, 0);
  t.cboPrintData = named(new QComboBox, "cboPrintData");
  t.cboPrintData->setMinimumContentsLength(30);
  grid->addWidget(t.cboPrintData, 1, 1);
  // Column 2 is empty and absorbs spare width, keeping the combo box beside its "Data" button.
  grid->setColumnStretch(2, 1);

  t.cmdPrint = named(new QPushButton("&Print"), "cmdPrint");
  t.cmdPrinterSetup = named(new QPushButton("Printer &Setup"), "cmdPrinterSetup");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(t.fraPrintWhat);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(t.cmdPrint);
  buttons->addWidget(t.cmdPrinterSetup);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addStretch();
  // Passing this as context ends the connection when the tab is destroyed.
  connect(t.cmdPrint, &QPushButton::clicked, this, [this] { shell_.on_event([this] { cmdPrint_Click(); }); });
  connect(t.cmdPrinterSetup, &QPushButton::clicked, this, [this] { shell_.on_event([this] { cmdPrinterSetup_Click(); }); });
}

// Index 1 is "Data". The list is filled before entry 0 is selected.
void PrintTab::Load_Choices() {
  ui_.optPrint[1]->setChecked(true);
  refill(*ui_.cboPrintData, {"Value Data"});
  shell_.select_entry(*ui_.cboPrintData, 0);
}

void PrintTab::Set_Help_Context_IDs(int topic) { ui_.cboPrintData->setProperty(kHelpProperty, topic); }

// Selects nothing itself; Choose_First_Data does that as a separate step.
void PrintTab::Fill_Data_List(const QStringList& entries) { refill(*ui_.cboPrintData, entries); }

void PrintTab::Choose_First_Data() { shell_.select_entry(*ui_.cboPrintData, 0); }

}  // namespace qv

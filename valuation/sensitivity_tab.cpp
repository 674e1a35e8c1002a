#include "sensitivity_tab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "spin_button.h"
#include "tab_controls.h"

namespace qv {

using namespace valuation_tabs;

SensitivityTab Build_Sensitivity_Tab(QWidget& page) {
  SensitivityTab t;
  t.lblTitle = named(new QLabel("Sensitivity on Price Using Value Based Data"), "lblTitle");
  t.bttnCostInfo = named(new QPushButton("?"), "bttnCostInfo");
  t.bttnCostInfo->setFixedWidth(28);
  QFrame* title = title_panel(t.lblTitle, t.bttnCostInfo);

  QFrame* range = panel();
  add_row(*new QGridLayout(range), 0,
          {{"Number of Periods", &t.txtNumberOfYears, "txtNumberOfYears", 6},
           {"Start Date", &t.txtStartDate, "txtStartDate"},
           {"End Date", &t.txtEndDate, "txtEndDate"}});

  QFrame* items = panel();
  auto* grid = new QGridLayout(items);
  grid->addWidget(caption("Opening Data"), 0, 1);
  grid->addWidget(caption("% Change"), 0, 2);
  grid->addWidget(caption("New Price"), 0, 4);
  add_row(*grid, 1,
          {{"NOPAT", &t.txtNopat1, "txtNopat1", 14},
           {nullptr, &t.txtNopatChange, "txtNopatChange", 8},
           {.name = "spnNopatInc", .spinner = &t.spnNopatInc},
           {nullptr, &t.txtNopatInc, "txtNopatInc"}});
  add_row(*grid, 2,
          {{"Capital", &t.txtCapital1, "txtCapital1", 14},
           {nullptr, &t.txtCapitalChange, "txtCapitalChange", 8},
           {.name = "spnCapitalInc", .spinner = &t.spnCapitalInc},
           {nullptr, &t.txtCapitalInc, "txtCapitalInc"}});
  add_row(*grid, 3,
          {{"WACC %", &t.txtWACC1, "txtWACC1", 14},
           {nullptr, &t.txtWACCChange, "txtWACCChange", 8},
           {.name = "spnWACCInc", .spinner = &t.spnWACCInc},
           {nullptr, &t.txtWACCInc, "txtWACCInc"}});

  QFrame* prices = panel();
  add_row(*new QGridLayout(prices), 0,
          {{"Current Share Price", &t.txtCurrentSharePrice, "txtCurrentSharePrice"},
           {"% Change", &t.txtPercentChange, "txtPercentChange", 8},
           {.name = "spnGlobalInc", .spinner = &t.spnGlobalInc},
           {"New Share Price", &t.txtNewSharePrice, "txtNewSharePrice"}});

  t.cmdClose = named(new QPushButton("&Close"), "cmdClose");
  auto* layout = new QVBoxLayout(&page);
  for (QFrame* f : {title, range, items, prices}) layout->addWidget(f);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(t.cmdClose);
  layout->addLayout(buttons);
  layout->addStretch();
  return t;
}

}  // namespace qv

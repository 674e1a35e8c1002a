#include "sensitivity_tab.h"

#include <QFont>
#include <QFrame>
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
  auto* title_frame = panel();
  auto* title = new QHBoxLayout(title_frame);
  t.lblTitle = named(new QLabel("Sensitivity on Price Using Value Based Data"), "lblTitle");
  QFont bold = t.lblTitle->font();
  bold.setBold(true);
  t.lblTitle->setFont(bold);
  t.bttnCostInfo = named(new QPushButton, "bttnCostInfo");
  t.bttnCostInfo->setText("?");
  t.bttnCostInfo->setFixedWidth(28);
  title->addWidget(t.lblTitle);
  title->addStretch();
  title->addWidget(t.bttnCostInfo);

  auto* range_frame = panel();
  auto* range = new QGridLayout(range_frame);
  t.txtNumberOfYears = text_box("txtNumberOfYears", 6);
  t.txtStartDate = text_box("txtStartDate", 10);
  t.txtEndDate = text_box("txtEndDate", 10);
  range->addWidget(caption("Number of Periods"), 0, 0);
  range->addWidget(t.txtNumberOfYears, 0, 1);
  range->addWidget(caption("Start Date"), 0, 2);
  range->addWidget(t.txtStartDate, 0, 3);
  range->addWidget(caption("End Date"), 0, 4);
  range->addWidget(t.txtEndDate, 0, 5);
  range->setColumnStretch(6, 1);

  auto* items_frame = panel();
  auto* items = new QGridLayout(items_frame);
  items->addWidget(caption("Opening Data"), 0, 1);
  items->addWidget(caption("% Change"), 0, 2);
  items->addWidget(caption("New Price"), 0, 4);
  struct Item {
    const char* label;
    QLineEdit** opening;
    const char* opening_name;
    QLineEdit** change;
    const char* change_name;
    SpinButton** spinner;
    const char* spinner_name;
    QLineEdit** result;
    const char* result_name;
  };
  const Item rows[] = {
      {"NOPAT", &t.txtNopat1, "txtNopat1", &t.txtNopatChange, "txtNopatChange", &t.spnNopatInc, "spnNopatInc",
       &t.txtNopatInc, "txtNopatInc"},
      {"Capital", &t.txtCapital1, "txtCapital1", &t.txtCapitalChange, "txtCapitalChange", &t.spnCapitalInc,
       "spnCapitalInc", &t.txtCapitalInc, "txtCapitalInc"},
      {"WACC %", &t.txtWACC1, "txtWACC1", &t.txtWACCChange, "txtWACCChange", &t.spnWACCInc, "spnWACCInc",
       &t.txtWACCInc, "txtWACCInc"},
  };
  int row = 1;
  for (const Item& item : rows) {
    *item.opening = text_box(item.opening_name, 14);
    *item.change = text_box(item.change_name, 8);
    *item.spinner = named(new SpinButton, item.spinner_name);
    *item.result = text_box(item.result_name, 10);
    items->addWidget(caption(item.label), row, 0);
    items->addWidget(*item.opening, row, 1);
    items->addWidget(*item.change, row, 2);
    items->addWidget(*item.spinner, row, 3);
    items->addWidget(*item.result, row, 4);
    ++row;
  }
  items->setColumnStretch(5, 1);

  auto* prices_frame = panel();
  auto* prices = new QGridLayout(prices_frame);
  t.txtCurrentSharePrice = text_box("txtCurrentSharePrice", 10);
  t.txtPercentChange = text_box("txtPercentChange", 8);
  t.spnGlobalInc = named(new SpinButton, "spnGlobalInc");
  t.txtNewSharePrice = text_box("txtNewSharePrice", 10);
  prices->addWidget(caption("Current Share Price"), 0, 0);
  prices->addWidget(t.txtCurrentSharePrice, 0, 1);
  prices->addWidget(caption("% Change"), 0, 2);
  prices->addWidget(t.txtPercentChange, 0, 3);
  prices->addWidget(t.spnGlobalInc, 0, 4);
  prices->addWidget(caption("New Share Price"), 0, 5);
  prices->addWidget(t.txtNewSharePrice, 0, 6);
  prices->setColumnStretch(7, 1);

  t.cmdClose = named(new QPushButton("&Close"), "cmdClose");
  auto* layout = new QVBoxLayout(&page);
  for (QFrame* f : {title_frame, range_frame, items_frame, prices_frame}) layout->addWidget(f);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(t.cmdClose);
  layout->addLayout(buttons);
  layout->addStretch();
  return t;
}

}  // namespace qv

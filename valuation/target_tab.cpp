#include "target_tab.h"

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

TargetTab Build_Target_Tab(QWidget& page) {
  TargetTab t;
  auto* title_frame = panel();
  auto* title = new QHBoxLayout(title_frame);
  t.Label7 = named(new QLabel("Targeting Price Using Value Based Data"), "Label7");
  QFont bold = t.Label7->font();
  bold.setBold(true);
  t.Label7->setFont(bold);
  title->addWidget(t.Label7);
  title->addStretch();

  auto* range_frame = panel();
  auto* range = new QGridLayout(range_frame);
  t.txtTargetNumberOfYears = text_box("txtTargetNumberOfYears", 6);
  t.txtTargetStartDate = text_box("txtTargetStartDate", 10);
  t.txtTargetEndDate = text_box("txtTargetEndDate", 10);
  range->addWidget(caption("Number of Periods"), 0, 0);
  range->addWidget(t.txtTargetNumberOfYears, 0, 1);
  range->addWidget(caption("Start Date"), 0, 2);
  range->addWidget(t.txtTargetStartDate, 0, 3);
  range->addWidget(caption("End Date"), 0, 4);
  range->addWidget(t.txtTargetEndDate, 0, 5);
  range->setColumnStretch(6, 1);

  auto* prices_frame = panel();
  auto* prices = new QGridLayout(prices_frame);
  t.txtTargetCurrentPrice = text_box("txtTargetCurrentPrice", 10);
  t.txtTargetIncrement = text_box("txtTargetIncrement", 10);
  t.txtTargetedPrice = text_box("txtTargetedPrice", 10);
  t.txtTargetedPrice->setText(" ");
  t.txtTargetNewSharePrice = text_box("txtTargetNewSharePrice", 10);
  prices->addWidget(caption("Share Price(NoChanges)"), 0, 0);
  prices->addWidget(t.txtTargetCurrentPrice, 0, 1);
  prices->addWidget(caption("Targeted Price"), 0, 2);
  prices->addWidget(t.txtTargetedPrice, 0, 3);
  prices->addWidget(caption("Increment"), 1, 0);
  prices->addWidget(t.txtTargetIncrement, 1, 1);
  prices->addWidget(caption("New Share Price"), 1, 2);
  prices->addWidget(t.txtTargetNewSharePrice, 1, 3);
  prices->setColumnStretch(4, 1);

  auto* changes_frame = panel();
  auto* changes = new QGridLayout(changes_frame);
  changes->addWidget(caption("Opening Data"), 0, 1);
  changes->addWidget(caption("% Change Required"), 0, 2);
  changes->addWidget(caption("Actual %"), 0, 3);
  changes->addWidget(caption("Individual Result"), 0, 5);
  struct Item {
    const char* label;
    QLineEdit** opening;
    const char* opening_name;
    QLineEdit** required;
    const char* required_name;
    QLineEdit** actual;
    const char* actual_name;
    SpinButton** spinner;
    const char* spinner_name;
    QLineEdit** result;
    const char* result_name;
  };
  const Item rows[] = {
      {"NOPAT", &t.txtTargetOpenNopat, "txtTargetOpenNopat", &t.txtTargetChangeNopat, "txtTargetChangeNopat",
       &t.txtTargetActualNopat, "txtTargetActualNopat", &t.spnNopatTarget, "spnNopatTarget", &t.txtTargetNopat,
       "txtTargetNopat"},
      {"Capital", &t.txtTargetOpenCapital, "txtTargetOpenCapital", &t.txtTargetChangeCapital,
       "txtTargetChangeCapital", &t.txtTargetActualCapital, "txtTargetActualCapital", &t.spnCapitalTarget,
       "spnCapitalTarget", &t.txtTargetCapital, "txtTargetCapital"},
      {"WACC %", &t.txtTargetOpenWACC, "txtTargetOpenWACC", &t.txtTargetChangeWACC, "txtTargetChangeWACC",
       &t.txtTargetActualWACC, "txtTargetActualWACC", &t.spnWACCTarget, "spnWACCTarget", &t.txtTargetWACC,
       "txtTargetWACC"},
  };
  int row = 1;
  for (const Item& item : rows) {
    *item.opening = text_box(item.opening_name, 14);
    *item.required = text_box(item.required_name, 8);
    *item.actual = text_box(item.actual_name, 8);
    *item.spinner = named(new SpinButton, item.spinner_name);
    *item.result = text_box(item.result_name, 10);
    changes->addWidget(caption(item.label), row, 0);
    changes->addWidget(*item.opening, row, 1);
    changes->addWidget(*item.required, row, 2);
    changes->addWidget(*item.actual, row, 3);
    changes->addWidget(*item.spinner, row, 4);
    changes->addWidget(*item.result, row, 5);
    ++row;
  }
  changes->setColumnStretch(6, 1);

  t.cmdExit = named(new QPushButton("&Close"), "cmdExit");
  auto* layout = new QVBoxLayout(&page);
  for (QFrame* f : {title_frame, range_frame, prices_frame, changes_frame}) layout->addWidget(f);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(t.cmdExit);
  layout->addLayout(buttons);
  layout->addStretch();
  return t;
}

}  // namespace qv

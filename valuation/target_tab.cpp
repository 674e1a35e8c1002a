#include "target_tab.h"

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
  t.Label7 = named(new QLabel("Targeting Price Using Value Based Data"), "Label7");
  QFrame* title = title_panel(t.Label7);

  QFrame* range = panel();
  add_row(*new QGridLayout(range), 0,
          {{"Number of Periods", &t.txtTargetNumberOfYears, "txtTargetNumberOfYears", 6},
           {"Start Date", &t.txtTargetStartDate, "txtTargetStartDate"},
           {"End Date", &t.txtTargetEndDate, "txtTargetEndDate"}});

  QFrame* prices = panel();
  auto* price_grid = new QGridLayout(prices);
  add_row(*price_grid, 0,
          {{"Share Price(NoChanges)", &t.txtTargetCurrentPrice, "txtTargetCurrentPrice"},
           {"Targeted Price", &t.txtTargetedPrice, "txtTargetedPrice"}});
  add_row(*price_grid, 1,
          {{"Increment", &t.txtTargetIncrement, "txtTargetIncrement"},
           {"New Share Price", &t.txtTargetNewSharePrice, "txtTargetNewSharePrice"}});
  t.txtTargetedPrice->setText(" ");

  QFrame* changes = panel();
  auto* grid = new QGridLayout(changes);
  grid->addWidget(caption("Opening Data"), 0, 1);
  grid->addWidget(caption("% Change Required"), 0, 2);
  grid->addWidget(caption("Actual %"), 0, 3);
  grid->addWidget(caption("Individual Result"), 0, 5);
  add_row(*grid, 1,
          {{"NOPAT", &t.txtTargetOpenNopat, "txtTargetOpenNopat", 14},
           {nullptr, &t.txtTargetChangeNopat, "txtTargetChangeNopat", 8},
           {nullptr, &t.txtTargetActualNopat, "txtTargetActualNopat", 8},
           {.name = "spnNopatTarget", .spinner = &t.spnNopatTarget},
           {nullptr, &t.txtTargetNopat, "txtTargetNopat"}});
  add_row(*grid, 2,
          {{"Capital", &t.txtTargetOpenCapital, "txtTargetOpenCapital", 14},
           {nullptr, &t.txtTargetChangeCapital, "txtTargetChangeCapital", 8},
           {nullptr, &t.txtTargetActualCapital, "txtTargetActualCapital", 8},
           {.name = "spnCapitalTarget", .spinner = &t.spnCapitalTarget},
           {nullptr, &t.txtTargetCapital, "txtTargetCapital"}});
  add_row(*grid, 3,
          {{"WACC %", &t.txtTargetOpenWACC, "txtTargetOpenWACC", 14},
           {nullptr, &t.txtTargetChangeWACC, "txtTargetChangeWACC", 8},
           {nullptr, &t.txtTargetActualWACC, "txtTargetActualWACC", 8},
           {.name = "spnWACCTarget", .spinner = &t.spnWACCTarget},
           {nullptr, &t.txtTargetWACC, "txtTargetWACC"}});

  t.cmdExit = named(new QPushButton("&Close"), "cmdExit");
  auto* layout = new QVBoxLayout(&page);
  for (QFrame* f : {title, range, prices, changes}) layout->addWidget(f);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(t.cmdExit);
  layout->addLayout(buttons);
  layout->addStretch();
  return t;
}

}  // namespace qv

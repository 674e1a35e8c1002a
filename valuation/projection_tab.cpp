#include "projection_tab.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tab_controls.h"

namespace qv {

using namespace valuation_tabs;

ProjectionTab Build_Projection_Tab(QWidget& page) {
  ProjectionTab t;
  t.fraProjectionOf = named(new QGroupBox("Projection of :"), "fraProjectionOf");
  auto* of = new QHBoxLayout(t.fraProjectionOf);
  t.projection_group = option_group(t.optProjection, "optProjection", {"Nopat", "EcRoce"}, t.fraProjectionOf);
  for (QRadioButton* option : t.optProjection) of->addWidget(option);
  of->addStretch();

  t.fraMethod = named(new QGroupBox("Method of projection"), "fraMethod");
  auto* grid = new QGridLayout(t.fraMethod);
  t.method_group = option_group(t.optProjectionMethod, "optProjectionMethod",
                                {"Constant projection from year-end (Value && Statutory data) :",
                                 "Specific projection from year-end"},
                                t.fraMethod);
  t.txtNumYears = text_box("txtNumYears", 6);
  t.txtNopat = text_box("txtNopat", 8);
  t.txtCapital = text_box("txtCapital", 8);
  t.txtNumYearToProject = text_box("txtNumYearToProject", 6);
  t.Label1_3 = named(new QLabel("Nopat %"), "Label1_3");
  grid->addWidget(t.optProjectionMethod[0], 0, 0, 1, 4);
  grid->addWidget(caption("No. of periods"), 1, 1);
  grid->addWidget(t.txtNumYears, 1, 2);
  grid->addWidget(caption("(up to 20 periods of data)"), 1, 3);
  grid->addWidget(t.Label1_3, 2, 1);
  grid->addWidget(t.txtNopat, 2, 2);
  grid->addWidget(caption("Capital %"), 3, 1);
  grid->addWidget(t.txtCapital, 3, 2);
  grid->addWidget(caption("(Sum of Debt, Equity && Oth. Balances)"), 3, 3);
  grid->addWidget(t.optProjectionMethod[1], 4, 0, 1, 4);
  grid->addWidget(caption("No. of periods"), 5, 1);
  grid->addWidget(t.txtNumYearToProject, 5, 2);
  grid->addWidget(caption("(up to 20 periods of data)"), 5, 3);
  grid->setColumnMinimumWidth(0, 20);
  grid->setColumnStretch(4, 1);

  t.cmdProject = named(new QPushButton("&Project"), "cmdProject");
  t.cmdDummy = named(new QPushButton(&page), "cmdDummy");
  t.cmdDummy->hide();

  auto* layout = new QVBoxLayout(&page);
  layout->addWidget(t.fraProjectionOf);
  layout->addWidget(t.fraMethod);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(t.cmdProject);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addStretch();
  return t;
}

}  // namespace qv

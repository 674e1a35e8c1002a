#include "settings_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "form_helpers.h"
#include "tab_controls.h"

namespace qv {

using namespace valuation_tabs;

namespace {

QComboBox* list(const QString& name, bool editable) {
  auto* box = named(new QComboBox, name);
  box->setEditable(editable);
  if (editable) box->setInsertPolicy(QComboBox::NoInsert);
  box->setMinimumContentsLength(16);
  return box;
}

void build_valuations_frame(SettingsTab& t) {
  t.fraValuations = named(new QGroupBox("Valuations"), "fraValuations");
  auto* grid = new QGridLayout(t.fraValuations);
  t.cboStartDate = list("cboStartDate", true);
  t.cboEndDate = list("cboEndDate", true);
  t.cboSWCMethod = list("cboSWCMethod", false);
  t.cboSWCMethod->addItems({"Capital Charge", "Spread", "Free Cash Flow (FCF)"});
  t.cboSWCMethod->setCurrentIndex(-1);
  t.cboNameList = list("cboNameList", true);
  grid->addWidget(caption("Start Date :"), 0, 0);
  grid->addWidget(t.cboStartDate, 0, 1);
  grid->addWidget(caption("End Date :"), 0, 2);
  grid->addWidget(t.cboEndDate, 0, 3);
  grid->addWidget(caption("Valuation Method :"), 1, 0);
  grid->addWidget(t.cboSWCMethod, 1, 1);
  grid->addWidget(caption("Select a title for the report :"), 1, 2);
  grid->addWidget(t.cboNameList, 1, 3);

  grid->addWidget(caption("Choose End-Value Method :"), 2, 0, 1, 2);
  t.perpetuity_group = option_group(t.optPerpetuity, "optPerpetuity",
                                    {"NOPAT in perpetuity", "EcROCE in perpetuity", "Growth in perpetuity (%)",
                                     "Realised End Capital Value"},
                                    t.fraValuations);
  for (int i = 0; i < 4; ++i) grid->addWidget(t.optPerpetuity[static_cast<size_t>(i)], 3 + i, 0, 1, 2);
  t.txtGrowth = text_box("txtGrowth", 8);
  auto* growth = new QHBoxLayout;
  growth->addWidget(t.txtGrowth);
  growth->addWidget(caption("(type in rate and press Enter)"));
  growth->addStretch();
  grid->addLayout(growth, 5, 2, 1, 2);

  t.fraPerpWACC = named(new QGroupBox("WACC in perpetuity calculation"), "fraPerpWACC");
  auto* wacc = new QHBoxLayout(t.fraPerpWACC);
  t.txtPerpWACC = text_box("txtPerpWACC", 8);
  Lock_TextBox(*t.txtPerpWACC);
  t.chkOverwriteWACC = named(new QCheckBox("Overwrite default WACC"), "chkOverwriteWACC");
  wacc->addWidget(t.txtPerpWACC);
  wacc->addWidget(t.chkOverwriteWACC);
  wacc->addStretch();
  grid->addWidget(t.fraPerpWACC, 3, 2, 2, 2);

  auto* values = new QGridLayout;
  values->addWidget(caption("Current End-Value"), 0, 1);
  values->addWidget(caption("Estimated End-Value"), 0, 2);
  values->addWidget(caption("Value-Based"), 1, 0);
  values->addWidget(caption("Statutory"), 2, 0);
  t.txtVBANominatedSWC = text_box("txtVBANominatedSWC", 14);
  t.txtStatNominatedSWC = text_box("txtStatNominatedSWC", 14);
  t.txtValEV = text_box("txtValEV", 14);
  t.txtStatEV = text_box("txtStatEV", 14);
  for (QLineEdit* box : {t.txtVBANominatedSWC, t.txtStatNominatedSWC}) {
    box->setText("0");
    Lock_TextBox(*box);
  }
  t.txtValEV->setText("0");
  t.txtStatEV->setText("0");
  values->addWidget(t.txtVBANominatedSWC, 1, 1);
  values->addWidget(t.txtStatNominatedSWC, 2, 1);
  values->addWidget(t.txtValEV, 1, 2);
  values->addWidget(t.txtStatEV, 2, 2);
  values->setColumnStretch(3, 1);
  grid->addLayout(values, 6, 2, 2, 2);
  grid->setColumnStretch(4, 1);
}

// A caption and a locked result box in the next row of `grid`.
QLineEdit* result_row(QGridLayout& grid, int row, int column, const QString& label, const QString& name) {
  auto* box = text_box(name, 14);
  Lock_TextBox(*box);
  grid.addWidget(caption(label), row, column);
  grid.addWidget(box, row, column + 1);
  return box;
}

void build_report_frame(SettingsTab& t) {
  t.fraReport = named(new QGroupBox("Report"), "fraReport");
  auto* grid = new QGridLayout(t.fraReport);
  auto* types = new QHBoxLayout;
  types->addWidget(caption("Show in report the data of :"));
  t.report_type_group = option_group(t.optReportType, "optReportType", {"Value", "Both", "Statutory "}, t.fraReport);
  for (QRadioButton* option : t.optReportType) types->addWidget(option);
  types->addStretch();
  grid->addLayout(types, 0, 0, 1, 4);

  const char* const price_captions[] = {"Value-Based Share Price", "Statutory Share Price"};
  for (int i = 0; i < 2; ++i) {
    auto* label = named(new QLabel(price_captions[i]), element("Label1", 4 + i));
    auto* box = text_box(element("txtSharePrice", i), 12);
    Lock_TextBox(*box);
    t.lblSharePrice[static_cast<size_t>(i)] = label;
    t.txtSharePrice[static_cast<size_t>(i)] = box;
    grid->addWidget(label, 1, 2 * i);
    grid->addWidget(box, 1, 2 * i + 1);
  }

  const char* const summary[] = {"Opening Capital:",
                                 "MVA:",
                                 "Est Market Value:",
                                 "    - Less Debt and Other Balances:",
                                 "Est Market Capitalisation:",
                                 "Number of Shares:"};
  for (int i = 0; i < 6; ++i)
    t.Text1[static_cast<size_t>(i)] = result_row(*grid, 2 + i, 0, summary[i], element("Text1", i));

  // The target results, in the order the frame shows them.
  struct Target {
    const char* label;
    int index;  // Text1 index; -1 Text2, -2 Text3
  };
  const Target targets[] = {{" With Target Price Of:", 6}, {"Value of Future Growth (VFG):", 7},
                            {"VFG / MVA % ", 8},           {"MVA (Required):", 9},
                            {"No of Future Periods", -1},  {"Progressive Increase NOPAT%", -2},
                            {"Cap Gr Premium %", 10},      {"Market Value", 11}};
  int row = 2;
  for (const Target& target : targets) {
    const QString name = target.index >= 0 ? element("Text1", target.index) : target.index == -1 ? "Text2" : "Text3";
    QLineEdit* box = result_row(*grid, row++, 2, target.label, name);
    if (target.index >= 0)
      t.Text1[static_cast<size_t>(target.index)] = box;
    else if (target.index == -1)
      t.Text2 = box;
    else
      t.Text3 = box;
  }
  grid->setColumnStretch(4, 1);
}

}  // namespace

SettingsTab Build_Settings_Tab(QWidget& page) {
  SettingsTab t;
  build_valuations_frame(t);
  build_report_frame(t);
  auto* layout = new QVBoxLayout(&page);
  layout->addWidget(t.fraValuations);
  layout->addWidget(t.fraReport);
  layout->addStretch();
  return t;
}

}  // namespace qv

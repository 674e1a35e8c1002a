// The valuation screen's tabs: the tab switch with what it does for the
// Edit menu, the graph tab, the Sensitivity and the Target tab, the two
// close buttons, the arrangement of the graphs when the screen is resized,
// the graph and print lists of a report type, and the start dates of the
// Sensitivity and Target ranges.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <utility>

#include "country_code.h"
#include "entry_checks.h"
#include "form_helpers.h"
#include "graph_tab.h"
#include "number_format.h"
#include "print_tab.h"
#include "projection_tab.h"
#include "prompter.h"
#include "qt_chart.h"
#include "range_dates.h"
#include "screen_support.h"
#include "settings_tab.h"
#include "valuation_screen.h"

namespace qv {

using namespace valuation_screen;

const char* const kValuationSaveNote =
    "If you want to save the above changes (data) you do so by using the File/Save, File/SaveAs menu options or "
    "the Save button.";

namespace {

// The Edit menu's group commands and adjustment table.
constexpr int kEditItems[] = {0, 1, 2, 4};

// Value report rows of the last actual period's NOPAT, capital and WACC %.
constexpr int kValRepNopat = 12, kValRepCapital = 37, kValRepWACCAus = 71, kValRepWACCUs = 69;

}  // namespace

// ---- Tabs ----

// The last actual period's NOPAT, capital and WACC % from the value report.
std::array<QString, 3> frmValHist::opening_data() const {
  const CompanyState& c = state_.company;
  const Table& report_table = state_.engine.ValueReportArr;
  const int wacc_row = is_aus_exact(c.CurrCountry) ? kValRepWACCAus : kValRepWACCUs;
  return {q(format_cell(report_table(kValRepNopat, c.NumYrs), kPicRate)),
          q(format_cell(report_table(kValRepCapital, c.NumYrs), kPicRate)),
          q(format_cell(report_table(wacc_row, c.NumYrs), kPicRate))};
}

void frmValHist::Refresh_Opening_Data() {
  const std::array<QString, 3> opening = opening_data();
  sensitivity_->Show_Opening_Data(opening[0], opening[1], opening[2]);
  target_->Show_Opening_Data(opening[0], opening[1], opening[2]);
  Mark_Negative_Openings(leading_number(opening[0].toStdString()) < 0, leading_number(opening[1].toStdString()) < 0);
}

void frmValHist::Mark_Negative_Openings(bool nopat, bool capital) {
  const std::pair<VbBool*, bool> marks[] = {{&NegativeNopat, nopat}, {&NegativeCapital, capital}};
  for (size_t i = 0; i < 2; ++i) {
    const auto [flag, negative] = marks[i];
    if (is_true(*flag) == negative) continue;
    *flag = to_vb(negative);
    const TargetDriver driver = i == 0 ? TargetDriver::Nopat : TargetDriver::Capital;
    sensitivity_->Mark_Negative_Opening(driver, negative);
    target_->Mark_Negative_Opening(driver, negative);
  }
}

void frmValHist::SSTab1_Click() {
  CompanyState& c = state_.company;
  Valuation_Run_Flags& flags = state_.engine.RunFlags;
  const int tab = SSTab1->currentIndex();
  // A growth box a refused rate left empty shows the rate still applied.
  settings_->Refill_Empty_Growth();
  for (int item : kEditItems) view_.set_menu_item_enabled(MainMenu::Edit, item, tab <= 3);
  if (tab == 0) flags.SensitivityRun = kFalse;
  c.ValHistTab1 = tab == 1 ? kTrue : kFalse;
  if (tab == 2 && settings_->Shows_Free_Cash_Flow()) cboSWCMethod_Click();
  if (tab == 3) flags.SensitivityRun = kFalse;
  ProjectFromTab = kTrue;

  if (tab == 5) {
    projection_->Choose_Nopat_Projection();
    flags.WACCChangeSet = kFalse;
    // The opening data first: a negative figure is left out of the run.
    Refresh_Opening_Data();
    sensitivity_->Shown();
  }

  if (tab == 6) {
    Refresh_Opening_Data();
    projection_->Choose_Nopat_Projection();
    target_->Shown(settings_->Share_Price_Text());
  }
}

void frmValHist::show_info(const std::string& text) {
  if (links_.show_info)
    links_.show_info(text);
  else
    message_box(text, MsgButtons::Ok, MsgIcon::Information, "Information");
}

void frmValHist::cmdClose_Click() {
  show_info(kValuationSaveNote);
  SSTab1->setCurrentIndex(0);
  rethrow_pending();
}

void frmValHist::cmdExit_Click() { cmdClose_Click(); }

// ---- Resizing ----

void frmValHist::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (loaded_) on_event([this] { SSResizer1_ResizeComplete(); });
}

void frmValHist::SSResizer1_ResizeComplete() {
  Arrange_Graphs();
  graph_->Show_Graph_Type();
  Update_Graph();
  Display_Report_Grid();
}

void frmValHist::Arrange_Graphs() { graph_->Arrange_Graphs(pixels_to_twips(*SSTab1, SSTab1->width())); }

// ---- The graph and print lists of a report type ----

void frmValHist::Fill_Graph_Print_Lists(int16_t report_type) {
  GraphStyleInd = 4;
  graph_->Choose_3D_Bar();
  QStringList graphs;
  QStringList data;
  switch (report_type) {
    case 1:
      graphs = {"Value Graph"};
      data = {"Value Data"};
      GraphTypeInd = 3;
      break;
    case 2:
      graphs = {"Value and Statutory graphs together", "Value and Statutory graphs separately", "Value graph only",
                "Statutory graph only"};
      data = {"Value Data", "Value Data and Statutory Data", "Statutory Data"};
      GraphTypeInd = 1;
      break;
    case 3:
      graphs = {"Statutory Graph"};
      data = {"Statutory Data"};
      GraphTypeInd = 4;
      break;
    default: break;
  }
  graph_->Fill_Graph_Types(graphs);
  print_->Fill_Data_List(data);
  graph_->Choose_First_Graph_Type();
  print_->Choose_First_Data();
}

// ---- Sensitivity and Target ranges ----

void frmValHist::Set_Range_Start_Dates(int32_t CCode) {
  const QString start = q(Range_Start_Date(state_, CCode));
  sensitivity_->Show_Start_Date(start);
  target_->Show_Start_Date(start);
}

}  // namespace qv

// The valuation screen's tabs: the tab switch with what it does for the
// Edit menu, the graph tab, the Sensitivity and the Target tab, the two
// close buttons, and the arrangement of the graphs when the screen is
// resized.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <algorithm>

#include "country_code.h"
#include "entry_checks.h"
#include "form_helpers.h"
#include "number_format.h"
#include "prompter.h"
#include "qt_chart.h"
#include "screen_support.h"
#include "valuation_screen.h"
#include "year_column_grid.h"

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

void frmValHist::Clear_Target_Boxes() {
  for (QLineEdit* box : {target.txtTargetIncrement, target.txtTargetedPrice, target.txtTargetNewSharePrice,
                         target.txtTargetChangeNopat, target.txtTargetChangeCapital, target.txtTargetChangeWACC,
                         target.txtTargetActualNopat, target.txtTargetActualCapital, target.txtTargetActualWACC,
                         target.txtTargetNopat, target.txtTargetCapital, target.txtTargetWACC})
    box->clear();
}

// ---- Tabs ----

void frmValHist::show_opening_data(QLineEdit& nopat, QLineEdit& capital, QLineEdit& wacc) {
  const CompanyState& c = state_.company;
  const Table& report_table = state_.engine.ValueReportArr;
  const int wacc_row = is_aus_exact(c.CurrCountry) ? kValRepWACCAus : kValRepWACCUs;
  nopat.setText(q(format_cell(report_table(kValRepNopat, c.NumYrs), kPicRate)));
  capital.setText(q(format_cell(report_table(kValRepCapital, c.NumYrs), kPicRate)));
  wacc.setText(q(format_cell(report_table(wacc_row, c.NumYrs), kPicRate)));
}

void frmValHist::SSTab1_Click() {
  CompanyState& c = state_.company;
  Valuation_Run_Flags& flags = state_.engine.RunFlags;
  const int tab = SSTab1->currentIndex();
  // A growth box a refused rate left empty shows the rate still applied.
  if (is_true(isBlankText(Cell(text_of(*settings.txtGrowth)))))
    settings.txtGrowth->setText(q(format_number(state_.engine.ProjectionSettings.GrowthRate, kPicRate)));
  for (int item : kEditItems) view_.set_menu_item_enabled(MainMenu::Edit, item, tab <= 3);
  if (tab == 0) flags.SensitivityRun = kFalse;
  c.ValHistTab1 = tab == 1 ? kTrue : kFalse;
  if (tab == 2 && settings.cboSWCMethod->currentText().startsWith('F')) cboSWCMethod_Click();
  if (tab == 3) flags.SensitivityRun = kFalse;
  ProjectFromTab = kTrue;

  if (tab == 5) {
    if (!projection.optProjection[0]->isChecked()) select_option(*projection.optProjection[0]);
    flags.WACCChangeSet = kFalse;
    sensitivity.txtNumberOfYears->setFocus();
    if (!is_true(isBlankText(Cell(text_of(*sensitivity.txtNumberOfYears))))) {
      Show_List_Text(*settings.cboStartDate, text_of(*sensitivity.txtStartDate));
      int16_t enter = 13;
      txtNumberOfYears_KeyPress(enter);
    }
    show_opening_data(*sensitivity.txtNopat1, *sensitivity.txtCapital1, *sensitivity.txtWACC1);
  }

  if (tab == 6) {
    show_opening_data(*target.txtTargetOpenNopat, *target.txtTargetOpenCapital, *target.txtTargetOpenWACC);
    if (!projection.optProjection[0]->isChecked()) select_option(*projection.optProjection[0]);
    if (!target.txtTargetNumberOfYears->text().isEmpty())
      Show_List_Text(*settings.cboStartDate, text_of(*target.txtTargetStartDate));
    target.txtTargetNumberOfYears->setFocus();
    flags.RestoreTargetStart = kTrue;
    flags.SensitivityRun = kFalse;

    const QString price = settings.txtSharePrice[0]->text();
    if (!is_true(isBlankText(Cell(text_of(*target.txtTargetNumberOfYears)))) &&
        target.txtTargetNewSharePrice->text() != price && target.txtTargetedPrice->text() != price &&
        target.txtTargetCurrentPrice->text() != price) {
      target.txtTargetNumberOfYears->setFocus();
      Clear_Target_Boxes();
      int16_t enter = 13;
      txtTargetNumberOfYears_KeyPress(enter);
      for (QLineEdit* box : {target.txtTargetOpenNopat, target.txtTargetOpenCapital, target.txtTargetOpenWACC,
                             target.txtTargetChangeNopat, target.txtTargetChangeCapital, target.txtTargetChangeWACC})
        Lock_TextBox(*box);
      for (QLineEdit* box : {target.txtTargetActualNopat, target.txtTargetActualCapital, target.txtTargetActualWACC})
        Unlock_TextBox(*box);
    }
    // Opening figures and their required changes by sign: 0 counts as positive.
    const std::pair<QLineEdit*, QLineEdit*> pairs[] = {{target.txtTargetOpenNopat, target.txtTargetChangeNopat},
                                                       {target.txtTargetOpenCapital, target.txtTargetChangeCapital},
                                                       {target.txtTargetOpenWACC, target.txtTargetChangeWACC}};
    for (const auto& [opening, change] : pairs) {
      const bool positive = leading_number(text_of(*opening)) >= 0;
      for (QLineEdit* box : {opening, change}) positive ? Lock_TextBox(*box) : Lock_TextBox_Red(*box);
    }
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
  graph.ValueGraph->set_visible(GraphTypeInd != 1);
  graph.StatGraph->set_visible(GraphTypeInd != 1);
  graph.CombinedGraph->set_visible(GraphTypeInd == 1);
  Update_Graph();
  Display_Report_Grid();
}

void frmValHist::Arrange_Graphs() {
  QWidget& page = *graph_page_;
  constexpr int kDesignTop = 100;  // twips: the value graph's top on its tab
  constexpr int kGap = 6;          // pixels below the lists
  QComboBox& type = *graph.cboGraphType;
  QComboBox& style = *graph.cboGraphStyle;
  const int list_height = type.sizeHint().height();
  const int list_top = std::max(0, page.height() - list_height - kGap);
  const GraphPlaces p = qv::Arrange_Graphs(pixels_to_twips(*SSTab1, SSTab1->width()), kDesignTop,
                                           pixels_to_twips(page, list_top));
  auto px = [&page](int twips) { return twips_to_pixels(page, twips); };
  type.setGeometry(px(p.margin), list_top, std::max(type.sizeHint().width(), 260), list_height);
  style.setGeometry(type.geometry().right() + 12, list_top, std::max(style.sizeHint().width(), 120), list_height);
  graph.value_view->setGeometry(px(p.margin), px(kDesignTop), px(p.width), px(p.height));
  graph.stat_view->setGeometry(px(p.margin), px(p.stat_top), px(p.width), px(p.height));
  graph.combined_view->setGeometry(px(p.margin), px(kDesignTop), px(p.width), px(p.combined_height));
  // The single graph stands where the combined one does.
  graph.single_view->setGeometry(graph.combined_view->geometry());
}

}  // namespace qv

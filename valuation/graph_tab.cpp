/*
 * Builds the tab's graphs and lists, places them and tells which graphs are on show. Placing takes
 * two steps: the free Arrange_Graphs works out places in twips from the tab's width and the top of
 * the lists, and the member of the same name turns them into pixels. A choice in either list goes
 * to the shell's handler through on_event, while the session's GraphTypeInd decides which graphs
 * count as shown.
 */
#include "graph_tab.h"

#include <QComboBox>
#include <algorithm>

#include "number_format.h"
#include "qt_chart.h"
#include "screen_support.h"
#include "tab_controls.h"
#include "valuation_shell.h"
#include "valuation_session.h"
#include "year_column_grid.h"

namespace qv {

using namespace valuation_tabs;
using valuation_screen::pixels_to_twips;

GraphTab::GraphTab(ValuationShell& shell) : ValuationTab(shell) {
  QWidget& page = *this;
  Controls& t = ui_;
  t.value_view = named(new QtChart(&page), "ValueGraph");
  t.stat_view = named(new QtChart(&page), "StatGraph");
  t.combined_view = named(new QtChart(&page), "CombinedGraph");
  t.single_view = named(new QtChart(&page), "SingleGraph");
  t.ValueGraph = t.value_view;
  t.StatGraph = t.stat_view;
  t.CombinedGraph = t.combined_view;
  t.SingleGraph = t.single_view;
  t.cboGraphType = named(new QComboBox(&page), "cboGraphType");
  t.cboGraphStyle = named(new QComboBox(&page), "cboGraphStyle");
  t.cboGraphType->setMinimumContentsLength(30);
  t.cboGraphStyle->addItems({"2D Bar", "3D Bar", "Line"});
  // Adding entries to an empty list selects the first, so the choice is cleared again. This
  // happens before the connections below, so no handler runs during construction.
  t.cboGraphStyle->setCurrentIndex(-1);
  connect(t.cboGraphType, &QComboBox::currentIndexChanged, this,
          [this] { shell_.on_event([this] { shell_.cboGraphType_Click(); }); });
  connect(t.cboGraphStyle, &QComboBox::currentIndexChanged, this,
          [this] { shell_.on_event([this] { shell_.cboGraphStyle_Click(); }); });
}

// The graphs follow the tab's size, also when it is laid out while another
// tab is shown.
void GraphTab::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!screen_closing()) shell_.Arrange_Graphs();
}

void GraphTab::Arrange_Graphs(int tab_width_twips) {
  QWidget& page = *this;
  constexpr int kDesignTop = 100;  // twips: the value graph's top on its tab
  constexpr int kGap = 6;          // pixels below the lists
  QComboBox& type = *ui_.cboGraphType;
  QComboBox& style = *ui_.cboGraphStyle;
  const int list_height = type.sizeHint().height();
  // The lists stand at the foot of the tab: on a page 600 pixels high, lists of 24 start at 570. A
  // very low page puts them at 0.
  const int list_top = std::max(0, page.height() - list_height - kGap);
  // The qualifier is needed because the member hides the free function.
  const GraphPlaces p = qv::Arrange_Graphs(tab_width_twips, kDesignTop, pixels_to_twips(page, list_top));
  auto px = [&page](int twips) { return twips_to_pixels(page, twips); };
  type.setGeometry(px(p.margin), list_top, std::max(type.sizeHint().width(), 260), list_height);
  style.setGeometry(type.geometry().right() + 12, list_top, std::max(style.sizeHint().width(), 120), list_height);
  ui_.value_view->setGeometry(px(p.margin), px(kDesignTop), px(p.width), px(p.height));
  ui_.stat_view->setGeometry(px(p.margin), px(p.stat_top), px(p.width), px(p.height));
  ui_.combined_view->setGeometry(px(p.margin), px(kDesignTop), px(p.width), px(p.combined_height));
  // The single graph stands where the combined one does.
  ui_.single_view->setGeometry(ui_.combined_view->geometry());
}

void GraphTab::Show_Graph_Type() {
  const int16_t type = session_.GraphTypeInd;
  ui_.ValueGraph->set_visible(type != 1);
  ui_.StatGraph->set_visible(type != 1);
  ui_.CombinedGraph->set_visible(type == 1);
}

std::vector<Chart*> GraphTab::Shown_Graphs() const {
  // The upper graph comes first; an index outside 1 to 4 gives an empty list.
  switch (session_.GraphTypeInd) {
    case 2: return {ui_.ValueGraph, ui_.StatGraph};
    case 1: return {ui_.CombinedGraph};
    case 3:
    case 4: return {ui_.SingleGraph};
    default: return {};
  }
}

// Entry 1 is the place of "3D Bar" in the constructor's list, so the two must change together.
void GraphTab::Choose_3D_Bar() { shell_.select_entry(*ui_.cboGraphStyle, 1); }

void GraphTab::Fill_Graph_Types(const QStringList& entries) { refill(*ui_.cboGraphType, entries); }

void GraphTab::Choose_First_Graph_Type() { shell_.select_entry(*ui_.cboGraphType, 0); }

GraphPlaces Arrange_Graphs(int tab_width, int graph_top, int list_top) {
  auto whole = [](double v) { return static_cast<int>(round_half_even(v)); };
  GraphPlaces p;
  p.margin = whole(tab_width * 0.01);
  // With a width of 10000, a graph top of 100 and a list top of 6100, the margin is 100, the
  // combined height 5900, each stacked height 2900 and the second graph's top 3100. It ends at
  // 6000, one margin above the lists.
  p.combined_height = (list_top - p.margin) - graph_top;
  p.height = whole(p.combined_height / 2.0 - p.margin / 2.0);
  p.width = tab_width - 2 * p.margin;
  p.stat_top = graph_top + p.height + p.margin;
  return p;
}

}  // namespace qv
